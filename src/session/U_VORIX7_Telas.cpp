// Screen routines of the shared unit: control enabling, check box state,
// text replacement and the filter settings file.
#include "session/U_VORIX7.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorix {

namespace {

QList<QWidget *> filhosDiretos(QWidget *w)
{
    return w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Edits that stay enabled and only become read-only, so their text can still
// be selected and copied.
bool ehEdicaoSimples(const QWidget *w)
{
    if (w->inherits("vorix::TDBEdit"))
        return true;
    if (w->metaObject() != &QLineEdit::staticMetaObject)
        return false;
    return static_cast<const QLineEdit *>(w)->inputMask().isEmpty();
}

bool ehControleDeEntrada(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || w->inherits("vorix::TDBMemo")
        || w->inherits("vorix::TDBCheckBox") || w->inherits("vorix::TDBRadioGroup") || w->inherits("vorix::TDBDateEdit");
}

// Child widgets of these are the control's own parts (the editor inside a
// spin box or combo box, a line edit's clear button, a view's cell editors),
// not controls placed on the screen, so they are not visited.
bool temPartesInternas(const QWidget *w)
{
    return ehEdicaoSimples(w) || ehControleDeEntrada(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

const QString kComponentes = QStringLiteral("<componentes>");
const QString kFimComponentes = QStringLiteral("</componentes>");
const QString kInicioValor = QStringLiteral("=\"");
const QString kFimValor = QStringLiteral("\">");
const QString kFimComponente = QStringLiteral("</componente>");

QString linhaComponente(const QWidget *checkBox)
{
    const auto *cb = qobject_cast<const QCheckBox *>(checkBox);
    // Only the kinds MarcaCheckBox can restore keep their state.
    const bool marcado = cb && cb->metaObject() == &QCheckBox::staticMetaObject && cb->isChecked();
    return QStringLiteral("componente valor=\"%1\">%2</componente>")
        .arg(marcado ? QStringLiteral("-1") : QStringLiteral("0"), checkBox->objectName());
}

// The component named on the line: the text between the first `">` and the
// `</componente>` after it.
QString nomeNaLinha(const QString &linha)
{
    const qsizetype inicio = linha.indexOf(kFimValor);
    if (inicio < 0)
        return QString();
    const qsizetype fim = linha.indexOf(kFimComponente, inicio + kFimValor.size());
    if (fim < 0)
        return QString();
    return linha.mid(inicio + kFimValor.size(), fim - inicio - kFimValor.size());
}

std::optional<bool> valorNaLinha(const QString &linha)
{
    const qsizetype inicio = linha.indexOf(kInicioValor);
    const qsizetype fim = linha.indexOf(kFimValor);
    if (inicio < 0 || fim < inicio + kInicioValor.size())
        return std::nullopt;
    const QString valor = linha.mid(inicio + kInicioValor.size(), fim - inicio - kInicioValor.size()).trimmed();
    if (valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (valor.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    if (!ok || !std::isfinite(numero))
        return std::nullopt;
    return numero != 0.0;
}

qsizetype linhaContendo(const QStringList &linhas, const QString &texto, qsizetype de, qsizetype ate)
{
    for (qsizetype i = qMax<qsizetype>(de, 0); i <= ate && i < linhas.size(); ++i)
        if (linhas.at(i).contains(texto))
            return i;
    return -1;
}

qsizetype linhaDoComponente(const QStringList &linhas, const QString &nome, qsizetype de, qsizetype ate)
{
    for (qsizetype i = qMax<qsizetype>(de, 0); i <= ate && i < linhas.size(); ++i)
        if (nomeNaLinha(linhas.at(i)) == nome)
            return i;
    return -1;
}

// The file lives in a folder of the user's own (the temporary folder of the
// system is shared by every user, and a name there can be taken by anyone).
// Whatever is found at the folder's or the file's name that the user did not
// make is refused rather than followed: a link, a pipe or a device, a file of
// someone else, a folder others may write in. A refused file means the check
// boxes keep their states, as with a damaged one.
const QString kNomeArquivo = QStringLiteral("FiltrosTelemarketing.ini");
const QString kNomePasta = QStringLiteral("vorix");

// A few sections of a few lines each; a bigger file is not one of ours.
constexpr qint64 kTamanhoMaximo = 1024 * 1024;

QString pastaFiltrosTela()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    return QDir(base).filePath(kNomePasta);
}

bool pastaDoUsuario(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Creates the missing folders of the path, each for the user alone.
bool criarPasta(const QString &pasta)
{
    const QString pai = QFileInfo(pasta).path();
    const QByteArray caminho = QFile::encodeName(pasta);
    struct stat info {};
    if (pai != pasta && ::stat(QFile::encodeName(pai).constData(), &info) != 0
        && (errno != ENOENT || !criarPasta(pai)))
        return false;
    return ::mkdir(caminho.constData(), 0700) == 0 || errno == EEXIST;
}

// The folder of the file when it is the user's own; created when missing and
// asked to.
bool pastaUtilizavel(const QString &pasta, bool criar)
{
    if (pasta.isEmpty())
        return false;
    const QByteArray caminho = QFile::encodeName(pasta);
    struct stat info {};
    if (::lstat(caminho.constData(), &info) != 0) {
        if (errno != ENOENT || !criar || !criarPasta(pasta) || ::lstat(caminho.constData(), &info) != 0)
            return false;
    }
    return pastaDoUsuario(info);
}

enum class Leitura { Lido, Ausente, Recusado };

// Reads the file without following a link, after checking the opened file
// itself: a regular file of the user, within the size cap (also if it grows
// while read). O_NONBLOCK keeps a pipe from blocking the open.
Leitura lerArquivo(const QString &caminho, QByteArray &dados)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Leitura::Ausente : Leitura::Recusado;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || info.st_size > kTamanhoMaximo) {
        ::close(fd);
        return Leitura::Recusado;
    }
    QFile arquivo;
    if (!arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Leitura::Recusado;
    }
    dados = arquivo.read(kTamanhoMaximo + 1);
    if (arquivo.error() != QFileDevice::NoError || dados.size() > kTamanhoMaximo)
        return Leitura::Recusado;
    return Leitura::Lido;
}

// Accepts CRLF (as the file has always been written), LF and CR line ends.
// No lines when the file is missing, nothing when it is refused.
std::optional<QStringList> lerLinhas(const QString &caminho)
{
    QByteArray dados;
    if (lerArquivo(caminho, dados) == Leitura::Recusado)
        return std::nullopt;
    QString texto = QString::fromUtf8(dados);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.isEmpty())
        return QStringList();
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    return texto.split(QLatin1Char('\n'));
}

bool gravarTudo(int fd, const QByteArray &dados)
{
    qsizetype escrito = 0;
    while (escrito < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + escrito, size_t(dados.size() - escrito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        escrito += n;
    }
    return true;
}

// Writes a new file, private to the user, beside the old one and renames it
// into place: the rename replaces whatever has the name without writing
// through it, and a reader never sees half a file.
bool gravarLinhas(const QString &caminho, const QStringList &linhas)
{
    QByteArray dados;
    for (const QString &linha : linhas) {
        dados += linha.toUtf8();
        dados += "\r\n";
    }
    QByteArray novo = QFile::encodeName(caminho) + ".XXXXXX";
    const int fd = ::mkostemp(novo.data(), O_CLOEXEC); // created 0600, never an existing name
    if (fd < 0)
        return false;
    const bool gravado = gravarTudo(fd, dados) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !gravado
        || ::rename(novo.constData(), QFile::encodeName(caminho).constData()) != 0) {
        ::unlink(novo.constData());
        return false;
    }
    return true;
}

// The tag holds the bare class name, as in the files written before the port
// (screens are declared inside a namespace, which className() includes).
QString classeDaTela(const QWidget *tela)
{
    const QString nome = QString::fromLatin1(tela->metaObject()->className());
    const qsizetype separador = nome.lastIndexOf(QLatin1String("::"));
    return separador < 0 ? nome : nome.mid(separador + 2);
}

struct Secao {
    qsizetype inicio = -1; // the class tag line; -1 when the screen has none
    qsizetype de = 0;      // range searched for the screen's lines
    qsizetype ate = -1;
};

Secao localizarSecao(const QStringList &linhas, const QString &classe)
{
    Secao secao;
    const qsizetype ultima = linhas.size() - 1;
    secao.inicio = linhaContendo(linhas, QLatin1Char('<') + classe + QLatin1Char('>'), 0, ultima);
    const qsizetype fim = secao.inicio < 0
        ? -1
        : linhaContendo(linhas, QLatin1String("</") + classe + QLatin1Char('>'), secao.inicio, ultima);
    if (secao.inicio >= 0 && fim >= 0) {
        secao.de = secao.inicio;
        secao.ate = fim;
    } else {
        secao.de = 0;
        secao.ate = ultima;
    }
    return secao;
}

bool salvarFiltros(const QString &classe, const QList<QWidget *> &checkBoxes)
{
    if (!pastaUtilizavel(pastaFiltrosTela(), true))
        return false;
    const QString caminho = arquivoFiltrosTela();
    auto lidas = lerLinhas(caminho);
    if (!lidas)
        return false;
    QStringList linhas = *lidas;

    Secao secao = localizarSecao(linhas, classe);
    if (secao.inicio < 0) {
        linhas << QLatin1Char('<') + classe + QLatin1Char('>') << kComponentes;
        for (const QWidget *cb : checkBoxes)
            linhas << linhaComponente(cb);
        linhas << kFimComponentes << QLatin1String("</") + classe + QLatin1Char('>');
    } else {
        for (const QWidget *cb : checkBoxes) {
            const qsizetype existente = linhaDoComponente(linhas, cb->objectName(), secao.de, secao.ate);
            if (existente >= 0) {
                linhas[existente] = linhaComponente(cb);
                continue;
            }
            const qsizetype fimComponentes = linhaContendo(linhas, kFimComponentes, secao.de, secao.ate);
            if (fimComponentes < 0)
                return false; // damaged section: leave the file as it is
            linhas.insert(fimComponentes, linhaComponente(cb));
            ++secao.ate;
        }
    }
    return gravarLinhas(caminho, linhas);
}

bool restaurarFiltros(QWidget *tela, const QList<QWidget *> &checkBoxes)
{
    if (!pastaUtilizavel(pastaFiltrosTela(), false))
        return false;
    // A missing file has no section either.
    const auto linhas = lerLinhas(arquivoFiltrosTela());
    if (!linhas)
        return false;
    const Secao secao = localizarSecao(*linhas, classeDaTela(tela));
    if (secao.inicio < 0)
        return false;

    for (const QWidget *cb : checkBoxes) {
        const QString nome = cb->objectName();
        const qsizetype linha = linhaDoComponente(*linhas, nome, secao.de, secao.ate);
        if (linha < 0)
            continue;
        const auto estado = valorNaLinha(linhas->at(linha));
        if (!estado)
            continue;
        if (QWidget *componente = tela->findChild<QWidget *>(nome))
            MarcaCheckBox(*estado, componente);
    }
    return true;
}

} // namespace

void HabilitaControles(QWidget *container, bool habilitar)
{
    if (!container)
        return;
    for (QWidget *filho : filhosDiretos(container)) {
        if (!temPartesInternas(filho) && !filhosDiretos(filho).isEmpty())
            HabilitaControles(filho, habilitar);

        if (ehEdicaoSimples(filho))
            filho->setProperty("readOnly", !habilitar);
        else if (ehControleDeEntrada(filho))
            filho->setEnabled(habilitar);
    }
}

void MarcaCheckBox(bool estado, QObject *componente)
{
    if (!componente || componente->metaObject() != &QCheckBox::staticMetaObject)
        return;
    auto *checkBox = static_cast<QCheckBox *>(componente);
    const QSignalBlocker semEventos(checkBox);
    checkBox->setChecked(estado);
}

QString SubstituiTexto(const QString &texto, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return texto;
    QString resultado = texto;
    return resultado.replace(find, replacement, Qt::CaseSensitive);
}

QString arquivoFiltrosTela()
{
    const QString pasta = pastaFiltrosTela();
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(kNomeArquivo);
}

bool FiltrosTela(QChar modo, QWidget *tela, const QList<QWidget *> &checkBoxes)
{
    if (checkBoxes.isEmpty() || !tela)
        return false;

    // A check box without a name could never be found again (and an empty
    // name would match any component on the screen when restoring).
    QList<QWidget *> nomeados;
    for (QWidget *cb : checkBoxes)
        if (cb && !cb->objectName().isEmpty())
            nomeados << cb;

    if (modo == QLatin1Char('E') || modo == QLatin1Char('e'))
        return salvarFiltros(classeDaTela(tela), nomeados);
    return restaurarFiltros(tela, nomeados);
}

} // namespace vorix

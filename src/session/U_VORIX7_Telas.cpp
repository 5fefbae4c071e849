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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <optional>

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

// Accepts CRLF (as the file has always been written), LF and CR line ends.
std::optional<QStringList> lerLinhas(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray dados = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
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

bool gravarLinhas(const QString &caminho, const QStringList &linhas)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    QByteArray dados;
    for (const QString &linha : linhas) {
        dados += linha.toUtf8();
        dados += "\r\n";
    }
    if (arquivo.write(dados) != dados.size())
        return false;
    return arquivo.commit();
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
    const QString caminho = arquivoFiltrosTela();
    QStringList linhas;
    if (QFile::exists(caminho)) {
        auto lidas = lerLinhas(caminho);
        if (!lidas)
            return false;
        linhas = *lidas;
    }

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
    const QString caminho = arquivoFiltrosTela();
    if (!QFile::exists(caminho))
        return false;
    const auto linhas = lerLinhas(caminho);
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
    return QDir(QDir::tempPath()).filePath(QStringLiteral("FiltrosTelemarketing.ini"));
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

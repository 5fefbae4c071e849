#include "session/RolePassword.h"

#include <QHash>

#include "session/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorix {

namespace {

// The file holds one short line; anything bigger is not this file.
constexpr qint64 kTamanhoMaximo = 64 * 1024;

// Closes the descriptor unless a QFile took it over.
class Descritor {
public:
    explicit Descritor(int fd)
        : m_fd(fd)
    {
    }
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

QString RolePassword::settingsFilePath()
{
    const QString configured = qEnvironmentVariable("TELEMARKETING_SETTINGS");
    if (!configured.isEmpty())
        return configured;
    return QDir::homePath() + QStringLiteral("/.config/vorix/telemarketing.conf");
}

QString RolePassword::load()
{
    return loadFrom(settingsFilePath());
}

// The file is opened without following a link and everything is checked on the
// opened file itself, so what is checked is what is read: a link, a file that
// someone else owns or may open, a folder or a pipe put at the name are refused.
QHash<QString, QString> RolePassword::settingsFrom(const QString &path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    Descritor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            throw Error(QStringLiteral("Arquivo de configuração %1 não encontrado.").arg(path));
        if (errno == ELOOP)
            throw Error(QStringLiteral("O arquivo de configuração %1 não pode ser um link simbólico.").arg(path));
        throw Error(QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw Error(QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
    if (!S_ISREG(info.st_mode))
        throw Error(QStringLiteral("O arquivo de configuração %1 não é um arquivo comum.").arg(path));
    if (info.st_uid != ::geteuid())
        throw Error(QStringLiteral("O arquivo de configuração %1 pertence a outro usuário.").arg(path));
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        throw Error(QStringLiteral("O arquivo de configuração %1 não pode ser acessível a outros usuários.").arg(path));
    if (info.st_size > kTamanhoMaximo)
        throw Error(QStringLiteral("O arquivo de configuração %1 é grande demais.").arg(path));

    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        throw Error(QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
    fd.release();
    // Read at most the cap, whatever the file grows to after the check.
    const QByteArray content = file.read(kTamanhoMaximo + 1);
    if (content.size() > kTamanhoMaximo)
        throw Error(QStringLiteral("O arquivo de configuração %1 é grande demais.").arg(path));
    QHash<QString, QString> settings;
    QTextStream in(content);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype igual = line.indexOf(QLatin1Char('='));
        if (igual > 0 && !settings.contains(line.left(igual)))
            settings.insert(line.left(igual), line.mid(igual + 1));
    }
    return settings;
}

QString RolePassword::loadFrom(const QString &path)
{
    const QString password = settingsFrom(path).value(QStringLiteral("role_password"));
    if (password.isEmpty())
        throw Error(QStringLiteral("Senha da role VORIX_USER não configurada em %1.").arg(path));
    return password;
}

QString RolePassword::setting(const QString &name)
{
    return settingsFrom(settingsFilePath()).value(name);
}

} // namespace vorix

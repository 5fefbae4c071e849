#include "session/RolePassword.h"

#include "session/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace vorix {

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

QString RolePassword::loadFrom(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("Arquivo de configuração %1 não encontrado.").arg(path));
    const QFileDevice::Permissions othersMayRead =
        QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (file.permissions() & othersMayRead)
        throw Error(QStringLiteral("O arquivo de configuração %1 não pode ser acessível a outros usuários.").arg(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
    QTextStream in(&file);
    const QString key = QStringLiteral("role_password=");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(key) && line.size() > key.size())
            return line.mid(key.size());
    }
    throw Error(QStringLiteral("Senha da role VORIX_USER não configurada em %1.").arg(path));
}

} // namespace vorix

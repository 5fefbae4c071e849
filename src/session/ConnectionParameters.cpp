/*
 * Looks names up in the host's text on demand: parse only keeps the text, and each value call
 * splits it into lines again. ServerAddress splits SERVER NAME at its last slash, then at the last
 * colon before it.
 */
#include "session/ConnectionParameters.h"

#include "session/DatabaseError.h"

#include <QRegularExpression>

namespace vorix {

ConnectionParameters ConnectionParameters::parse(const QString &text)
{
    ConnectionParameters parameters;
    parameters.m_text = text;
    return parameters;
}

ConnectionParameters ConnectionParameters::fromHostText(const char *text)
{
    // A null pointer yields empty text, so every value comes back empty.
    return parse(text ? QString::fromLocal8Bit(text) : QString());
}

QString ConnectionParameters::value(const QString &name) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = m_text.split(lineBreak);
    for (const QString &line : lines) {
        // Only the first = divides, so PASSWORD=a=b gives a=b.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        if (line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

ServerAddress ServerAddress::parse(const QString &serverName)
{
    ServerAddress address;
    const qsizetype slash = serverName.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        address.database = serverName;
        return address;
    }
    // Example: /tmp/erp gives host /tmp, database erp and port 5432; db:5433/erp gives host db and
    // port 5433.
    address.database = serverName.mid(slash + 1);
    QString hostAndPort = serverName.left(slash);
    const qsizetype colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        const int port = hostAndPort.mid(colon + 1).toInt(&ok);
        // A missing, non-numeric or out-of-range port, as in db:/erp or db:0/erp, throws instead
        // of falling back to 5432.
        if (!ok || port <= 0 || port > 65535)
            throw Error(QStringLiteral("Porta inválida no nome do servidor: %1").arg(serverName));
        address.port = port;
        hostAndPort.truncate(colon);
    }
    address.host = hostAndPort;
    return address;
}

} // namespace vorix

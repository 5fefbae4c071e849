#pragma once

#include <QString>

namespace vorix {

// The host's connection parameter text: lines of name=value separated by CR LF,
// CR or LF. Names match without regard to case but exactly otherwise (no blanks
// trimmed); the first matching line wins; a missing name gives an empty value.
class ConnectionParameters {
public:
    static ConnectionParameters parse(const QString &text);
    // The host hands 8-bit text in the locale's encoding.
    static ConnectionParameters fromHostText(const char *text);

    QString value(const QString &name) const;

    QString serverName() const { return value(QStringLiteral("SERVER NAME")); }
    QString userName() const { return value(QStringLiteral("USER NAME")); }
    QString password() const { return value(QStringLiteral("PASSWORD")); }
    QString defaultCompany() const { return value(QStringLiteral("DEFAULT COMPANY")); }

private:
    QString m_text;
};

// "SERVER NAME" names the PostgreSQL server and database as
//   [host][:port]/database   or just   database
// where host is a name, an address or a unix socket directory (starting with /).
// Port 5432 and the client's default host apply when left out.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;

    static ServerAddress parse(const QString &serverName);
};

} // namespace vorix

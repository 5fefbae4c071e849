#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// A plain database connection as a demo agent to the test program's database,
// for checking the ERP side in SQL as any client would see it.
class AgentConnection {
public:
    enum class Role { Enabled, NotEnabled };

    // With Role::Enabled the application role is enabled and the session
    // prepared, as the module does when it connects.
    explicit AgentConnection(const QString &login = QStringLiteral("mcosta"), Role role = Role::Enabled);
    ~AgentConnection();

    AgentConnection(const AgentConnection &) = delete;
    AgentConnection &operator=(const AgentConnection &) = delete;

    // Enables the application role with its password and prepares the session,
    // as the module does; false when the database refused either step.
    bool enableRole() const;
    // Enables the application role with the given password, as the module
    // does; the refusal's text, or empty when the role is enabled.
    QString enableRole(const QString &password) const;
    void close();
    QSqlDatabase database() const;

    // Runs sql; returns the first column of the first row as text (empty
    // without a row), or "ERROR: " and the database's text.
    QString query(const QString &sql) const;
    // The same for one statement with its :names bound to values.
    QString query(const QString &sql, const QVariantMap &values) const;

    // Runs sql; the first column of the first row as text ("<null>" for null,
    // "<no row>" without a row), or "ERROR: " and the database's message
    // (its first line, without the server's own prefix).
    QString value(const QString &sql) const;
    // Runs sql (one query string, which may hold several statements);
    // empty, or "ERROR: " and the database's message as value() gives it.
    QString call(const QString &sql) const;
    // Runs statements separated by ';' one after the other, each on its own
    // as a client sends them; empty, or the error of the first that failed
    // (the rest are not run).
    QString callEach(const QString &sql) const;

    // The application role's password of the test cluster.
    static QString rolePassword();

private:
    QString m_name;
};

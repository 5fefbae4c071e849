/*
 * Opens a named Qt PostgreSQL connection to the shared test database under a given login. When
 * asked, it then enables the application role through vorix::RoleChallenge and runs
 * vorix.set_nls_parameters(). Its helpers run SQL and turn the outcome into text. Failures come
 * back as strings starting with "ERROR: ", so tests compare them directly; only the constructor
 * throws. The connection is registered under a name unique to each object, and close() unregisters
 * it, which the destructor repeats harmlessly.
 */
#include "support/AgentConnection.h"

#include "support/ErpTestDatabase.h"

#include "session/RoleChallenge.h"

#include <QFile>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <stdexcept>

namespace {
// Numbers each connection so two objects for the same login get different names, for example
// "agent:x:1" and "agent:x:2"; otherwise addDatabase would replace the first one's connection.
int g_counter = 0;
}

AgentConnection::AgentConnection(const QString &login, Role role)
    : m_name(QStringLiteral("agent:%1:%2").arg(login).arg(++g_counter))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    // A host given as a directory path makes the PostgreSQL driver connect through the Unix socket
    // in that directory.
    db.setHostName(erpTestDatabase().socketDirectory());
    db.setPort(erpTestDatabase().port());
    db.setDatabaseName(erpTestDatabase().name());
    db.setUserName(login);
    db.setPassword(erpTestDatabase().agentPassword(login));
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    // The role can only be enabled once the connection is open.
    if (role == Role::Enabled && !enableRole())
        throw std::runtime_error("the application role was refused");
}

AgentConnection::~AgentConnection()
{
    close();
}

void AgentConnection::close()
{
    // Returning early when the name is gone lets an explicit close() be followed by the
    // destructor's close().
    if (!QSqlDatabase::contains(m_name))
        return;
    // open=false fetches the connection without reopening it. The temporary copy dies at the end
    // of the statement, before removeDatabase runs.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase AgentConnection::database() const
{
    // After close() the name is unregistered, so this returns an invalid connection.
    return QSqlDatabase::database(m_name);
}

bool AgentConnection::enableRole() const
{
    // Short-circuit: the NLS query runs only when the role was accepted (empty refusal text). A
    // result text starting with "ERROR" counts as failure.
    return enableRole(rolePassword()).isEmpty()
           && !query(QStringLiteral("SELECT vorix.set_nls_parameters()")).startsWith(QStringLiteral("ERROR"));
}

QString AgentConnection::enableRole(const QString &password) const
{
    try {
        vorix::RoleChallenge::enableRole(database(), password);
        return QString();
    } catch (const std::exception &error) {
        // The exception's text becomes the result; an empty result is the only success signal.
        return QString::fromUtf8(error.what());
    }
}

QString AgentConnection::query(const QString &sql) const
{
    QSqlQuery q(database());
    if (!q.exec(sql))
        return QStringLiteral("ERROR: ") + q.lastError().databaseText();
    // A null first column also gives an empty string, so null and no row look alike here.
    return q.next() ? q.value(0).toString() : QString();
}

QString AgentConnection::query(const QString &sql, const QVariantMap &values) const
{
    QSqlQuery q(database());
    q.prepare(sql);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        q.bindValue(QLatin1Char(':') + value.key(), value.value());
    if (!q.exec())
        return QStringLiteral("ERROR: ") + q.lastError().databaseText();
    return q.next() ? q.value(0).toString() : QString();
}

namespace {
QString failure(const QSqlQuery &q)
{
    // Keeps the first line only, drops a leading "ERROR:" and spaces, then adds "ERROR: " back. So
    // "ERROR:  bad\nDETAIL: ..." becomes "ERROR: bad".
    QString message = q.lastError().databaseText().section(QLatin1Char('\n'), 0, 0);
    message.remove(QRegularExpression(QStringLiteral("^ERROR:\\s*")));
    return QStringLiteral("ERROR: ") + message;
}
} // namespace

QString AgentConnection::value(const QString &sql) const
{
    QSqlQuery q(database());
    if (!q.exec(sql))
        return failure(q);
    if (!q.next())
        return QStringLiteral("<no row>");
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
}

QString AgentConnection::call(const QString &sql) const
{
    QSqlQuery q(database());
    return q.exec(sql) ? QString() : failure(q);
}

QString AgentConnection::callEach(const QString &sql) const
{
    // For "a; ;b;" the split yields "a", " ", "b". The blank piece is skipped, so "a" and then "b"
    // run, each trimmed.
    for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        if (const QString erro = call(statement.trimmed()); !erro.isEmpty())
            return erro;
    }
    return QString();
}

QString AgentConnection::rolePassword()
{
    QFile file(erpTestDatabase().settingsFile());
    file.open(QIODevice::ReadOnly);
    // Takes everything after the first '=' and trims it: "key = abc\n" gives "abc", and "k=a=b"
    // gives "a=b".
    return QString::fromUtf8(file.readAll()).section(QLatin1Char('='), 1).trimmed();
}

/*
 * Creates one ERP database per test process on the throwaway cluster whose directory TM_TEST_ERPDB
 * names. It clones the template "vorix", runs vorix.configurar_banco() as superuser and exports
 * TELEMARKETING_SETTINGS. The other methods build agent connection details from files in that
 * directory, run superuser SQL, pin the database clock and end server processes. A single instance
 * lives in g_database: erpTestDatabase() creates it lazily, and releaseErpTestDatabase() drops it
 * after the tests have run.
 */
#include "support/ErpTestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() +
                                 " (run the tests through scripts/test)");
    return QString::fromUtf8(file.readAll());
}

QSqlDatabase openSuperuser(const QString &connection, const QString &dir, int port, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    // The cluster's sockets are in the "sock" subdirectory of the cluster directory.
    db.setHostName(dir + QStringLiteral("/sock"));
    db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(QStringLiteral("postgres"));
    if (!db.open())
        throw std::runtime_error("cannot connect as superuser: " + db.lastError().text().toStdString());
    return db;
}

void run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    // The exception text holds both the statement and the driver's error.
    if (!query.exec(sql))
        throw std::runtime_error(sql.toStdString() + ": " + query.lastError().text().toStdString());
}
} // namespace

ErpTestDatabase::ErpTestDatabase()
{
    m_dir = qEnvironmentVariable("TM_TEST_ERPDB");
    if (m_dir.isEmpty())
        throw std::runtime_error("TM_TEST_ERPDB is not set: run the tests through scripts/test");
    // toInt() yields 0 if the port file does not hold a number.
    m_port = readFile(m_dir + QStringLiteral("/port")).trimmed().toInt();
    // Lowercases the application name and turns each character outside [a-z0-9] into '_';
    // "Attendance Tests" with pid 4242 gives "t_attendance_tests_4242". The result is a plain
    // identifier that needs no quoting in the SQL below, and the pid keeps concurrent programs
    // apart.
    const QString program = QCoreApplication::applicationName().toLower().replace(QRegularExpression("[^a-z0-9]"), "_");
    m_name = QStringLiteral("t_%1_%2").arg(program).arg(::getpid());
    m_connection = QStringLiteral("superuser:") + m_name;

    {
        // Creating or dropping a database needs a connection to another database, hence this
        // separate one to "postgres". The inner scope ends the last copy of db before
        // removeDatabase.
        const QString admin = m_connection + QStringLiteral(":admin");
        {
            QSqlDatabase db = openSuperuser(admin, m_dir, m_port, QStringLiteral("postgres"));
            // Dropping first clears a leftover database that carries the same name.
            run(db, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
            run(db, QStringLiteral("CREATE DATABASE %1 TEMPLATE vorix").arg(m_name));
        }
        QSqlDatabase::removeDatabase(admin);
    }
    // This superuser connection to the new database stays registered under m_connection for
    // superuser(), scalar() and exec().
    run(openSuperuser(m_connection, m_dir, m_port, m_name), QStringLiteral("SELECT vorix.configurar_banco()"));
    // The module reads the role password from this file.
    qputenv("TELEMARKETING_SETTINGS", settingsFile().toUtf8());
}

ErpTestDatabase::~ErpTestDatabase()
{
    // Our own connection to m_name is closed first. WITH (FORCE) then ends any other sessions
    // still attached so the drop can go ahead.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    const QString admin = m_connection + QStringLiteral(":admin");
    try {
        {
            QSqlDatabase db = openSuperuser(admin, m_dir, m_port, QStringLiteral("postgres"));
            run(db, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        }
        QSqlDatabase::removeDatabase(admin);
    } catch (const std::exception &) {
        // The cluster is thrown away after the run anyway.
    }
}

QString ErpTestDatabase::socketDirectory() const
{
    return m_dir + QStringLiteral("/sock");
}

QString ErpTestDatabase::serverName() const
{
    return QStringLiteral("%1:%2/%3").arg(socketDirectory()).arg(m_port).arg(m_name);
}

QString ErpTestDatabase::agentPassword(const QString &login) const
{
    const QString params = readFile(m_dir + QLatin1Char('/') + login + QStringLiteral(".params"));
    const QRegularExpression password(QStringLiteral("^PASSWORD=(.*)$"), QRegularExpression::MultilineOption);
    // Multiline mode matches the first line starting with "PASSWORD="; with no such line the
    // capture, and so the result, is empty.
    return password.match(params).captured(1).trimmed();
}

QString ErpTestDatabase::agentParameters(const QString &login, const QString &defaultCompany) const
{
    // Lines end in CRLF. A null defaultCompany leaves out the DEFAULT COMPANY line, while an empty
    // non-null one still writes "DEFAULT COMPANY=".
    QString text = QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\n")
                       .arg(serverName(), login, agentPassword(login));
    if (!defaultCompany.isNull())
        text += QStringLiteral("DEFAULT COMPANY=%1\r\n").arg(defaultCompany);
    return text;
}

QString ErpTestDatabase::settingsFile() const
{
    return m_dir + QStringLiteral("/telemarketing.conf");
}

QSqlDatabase ErpTestDatabase::superuser() const
{
    return QSqlDatabase::database(m_connection);
}

QVariant ErpTestDatabase::scalar(const QString &sql) const
{
    QSqlQuery query(superuser());
    // Failure and an empty result both give an invalid QVariant, so callers cannot tell them from
    // each other here.
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

void ErpTestDatabase::exec(const QString &sql) const
{
    QSqlQuery query(superuser());
    if (!query.exec(sql))
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

void ErpTestDatabase::pinClock(const QDateTime &wallClock) const
{
    // Clearing the table first leaves at most one pinned time; an invalid wallClock leaves it
    // empty.
    exec(QStringLiteral("DELETE FROM vorix.relogio_fixo"));
    if (wallClock.isValid())
        exec(QStringLiteral("INSERT INTO vorix.relogio_fixo (data_hora) VALUES ('%1')")
                 .arg(wallClock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
}

void ErpTestDatabase::endBackendOf(const QSqlDatabase &connection) const
{
    QSqlQuery pid(connection);
    // The pid is read over the connection that is to be ended, so it names that session's own
    // server process.
    if (!pid.exec(QStringLiteral("SELECT pg_backend_pid()")) || !pid.next())
        throw std::runtime_error("no backend to end: " + pid.lastError().text().toStdString());
    // Waits until the backend is gone.
    exec(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid.value(0).toInt()));
}

namespace {
std::unique_ptr<ErpTestDatabase> g_database;
}

ErpTestDatabase &erpTestDatabase()
{
    // The first call clones and configures the database, so the first test to use it pays that
    // cost.
    if (!g_database)
        g_database = std::make_unique<ErpTestDatabase>();
    return *g_database;
}

void releaseErpTestDatabase()
{
    // Destroying the object drops the database; a later erpTestDatabase() call would create a new
    // one.
    g_database.reset();
}

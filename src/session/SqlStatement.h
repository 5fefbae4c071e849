#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QList>
#include <QMetaType>
#include <QVariant>

class QSqlError;

namespace vorix {

// A short-lived statement: created, bound by parameter name, executed, read and
// freed. Result values come with the session's type mapping applied. Errors are
// thrown as DatabaseError. An empty text binds as null, as the ERP expects.
class SqlStatement {
public:
    // On the session's main connection.
    explicit SqlStatement(const QString &sql);
    SqlStatement(const QSqlDatabase &connection, const QString &sql);

    ~SqlStatement();

    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    // Binds :name (given without the colon).
    SqlStatement &bind(const QString &name, const QVariant &value);
    SqlStatement &exec();

    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    QSqlRecord record() const;
    int rowsAffected() const;

    // Runs a statement that returns nothing of interest.
    static void run(const QString &sql);

private:
    void runOnConnection(const QString &sql);
    [[noreturn]] void fail();
    // The error as the session sees it: a lost connection, or what the
    // database said.
    [[noreturn]] void throwFor(const QSqlError &error) const;

    QSqlQuery m_query;
    QString m_connectionName;
    QString m_savepoint;
    QSqlRecord m_record;        // the result's columns, read once after exec
    QList<QMetaType> m_types;   // their mapped types
};

} // namespace vorix

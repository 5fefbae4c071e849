#pragma once

#include "framework/data/TDataSet.h"

#include <QSqlDatabase>

namespace vorix {

// A SQL statement with parameters bound by name (Q_ objects). Opening reads
// every row with the session's type mapping; ExecSQL runs a statement that
// returns no rows. Runs on the session's main connection unless told otherwise.
class TSQLQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TSQLQuery(QObject *parent = nullptr);

    QString SQL() const { return m_sql; }
    void setSQL(const QString &sql) { m_sql = sql; }
    void setConnection(const QSqlDatabase &connection) { m_connection = connection; m_hasConnection = true; }
    QSqlDatabase connection() const;

    // Runs a statement without a result; returns the rows it affected.
    int ExecSQL();

    // The parameter markers of the SQL text (":name" outside quotes and
    // comments, not "::" casts), as written, each spelling once. Values are
    // looked up by name without regard to case.
    static QStringList parameterNames(const QString &sql);

protected:
    void doOpen() override;

private:
    void bindParameters(class SqlStatement &statement) const;

    QString m_sql;
    QSqlDatabase m_connection;
    bool m_hasConnection = false;
};

} // namespace vorix

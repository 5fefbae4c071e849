#include "session/Transaction.h"

#include "session/DatabaseError.h"

#include <QSet>
#include <QSqlError>

namespace vorix {

namespace {
// Connections with an open explicit transaction (all on the UI thread).
QSet<QString> &openTransactions()
{
    static QSet<QString> names;
    return names;
}
} // namespace

void Transaction::start(const QSqlDatabase &connection)
{
    if (isOpen(connection))
        throw Error(QStringLiteral("Já existe uma transação aberta."));
    QSqlDatabase db = connection;
    if (!db.transaction())
        throw DatabaseError(db.lastError());
    openTransactions().insert(db.connectionName());
}

void Transaction::commit(const QSqlDatabase &connection)
{
    QSqlDatabase db = connection;
    openTransactions().remove(db.connectionName());
    if (!db.commit())
        throw DatabaseError(db.lastError());
}

void Transaction::rollback(const QSqlDatabase &connection)
{
    QSqlDatabase db = connection;
    openTransactions().remove(db.connectionName());
    if (!db.rollback())
        throw DatabaseError(db.lastError());
}

bool Transaction::isOpen(const QSqlDatabase &connection)
{
    return isOpen(connection.connectionName());
}

bool Transaction::isOpen(const QString &connectionName)
{
    return openTransactions().contains(connectionName);
}

} // namespace vorix

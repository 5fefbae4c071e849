/*
 * Tracks in a static set the connections that have an open explicit transaction. SqlStatement
 * checks this set to wrap each statement in a savepoint, and reconnectIfLost checks it to refuse
 * reconnecting. start must come before commit or rollback.
 */
#include "session/Transaction.h"

#include "session/DatabaseError.h"
#include "session/TGlobal_Library.h"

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

[[noreturn]] void fail(const QSqlDatabase &db)
{
    TGlobal_Library::throwIfLost(db.connectionName());
    throw DatabaseError(db.lastError());
}
} // namespace

void Transaction::start(const QSqlDatabase &connection)
{
    // Nesting is refused, since a second BEGIN would not start a new transaction.
    if (isOpen(connection))
        throw Error(QStringLiteral("Já existe uma transação aberta."));
    QSqlDatabase db = connection;
    // Reconnects first, so a transaction is never begun on a connection known to be lost.
    TGlobal_Library::reconnectIfLost(db.connectionName());
    if (!db.transaction())
        fail(db);
    openTransactions().insert(db.connectionName());
}

void Transaction::commit(const QSqlDatabase &connection)
{
    QSqlDatabase db = connection;
    // Removed before committing, so even a failed commit leaves the connection out of transaction
    // mode.
    openTransactions().remove(db.connectionName());
    if (!db.commit())
        fail(db);
}

void Transaction::rollback(const QSqlDatabase &connection)
{
    QSqlDatabase db = connection;
    openTransactions().remove(db.connectionName());
    // On a lost connection the server has already undone the work.
    if (!db.isOpen())
        return;
    // Only errors from a connection that is still open reach here.
    if (!db.rollback())
        fail(db);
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

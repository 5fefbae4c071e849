#pragma once

#include <QSqlDatabase>

namespace vorix {

// Explicit transactions on a connection. The main connection commits statement
// by statement; code opens a transaction only where the work must be all or
// nothing. Inside one, every statement of SqlStatement runs under a savepoint,
// so a failed statement leaves the transaction (and the connection) usable.
class Transaction {
public:
    static void start(const QSqlDatabase &connection);
    static void commit(const QSqlDatabase &connection);
    static void rollback(const QSqlDatabase &connection);
    static bool isOpen(const QSqlDatabase &connection);
    static bool isOpen(const QString &connectionName);
};

} // namespace vorix

#pragma once

#include <QString>

class QSqlDatabase;

namespace vorix {

// Enables the ERP's application role on a connection without sending its
// password: the server hands out a single-use challenge and the password's
// salt, and checks an answer computed here from the password (see
// vorix.desafio_papel in the ERP). Nothing the server receives, and so nothing
// its log or pg_stat_activity may show, holds the password or can be used again.
class RoleChallenge {
public:
    // The application role the module works under.
    static QString role();

    // hex(sha256(challenge || hex(sha256(salt || password)))), UTF-8 throughout.
    static QString answer(const QString &salt, const QString &challenge, const QString &password);

    // Asks for a challenge, answers it and enables the role. Throws
    // DatabaseError when the server refuses (ORA-01979 for a wrong password,
    // ORA-28000 after too many failures, ORA-01031 for a login that is not an
    // agent). The connection must not be inside a transaction: the answer is
    // recorded by a statement of its own before the role is enabled.
    static void enableRole(const QSqlDatabase &connection, const QString &password);
};

} // namespace vorix

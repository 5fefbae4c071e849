/*
 * Turns on the module's database role by challenge and answer: the server hands out a salt and a
 * challenge, the client proves the password by hashing, and only then asks for the role. The three
 * statements run in that order on the one connection passed in.
 */
#include "session/RoleChallenge.h"

#include "session/SqlStatement.h"

#include <QCryptographicHash>

namespace vorix {

namespace {
QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

QString RoleChallenge::role()
{
    return QStringLiteral("vorix_user");
}

// Hashes salt then password into hex, puts the challenge in front of that hex and hashes the whole
// again.
QString RoleChallenge::answer(const QString &salt, const QString &challenge, const QString &password)
{
    // The stored hash, computed here rather than sent or received.
    return sha256Hex(challenge + sha256Hex(salt + password));
}

void RoleChallenge::enableRole(const QSqlDatabase &connection, const QString &password)
{
    QString salt;
    QString challenge;
    {
        SqlStatement ask(connection, QStringLiteral("SELECT sal, desafio FROM vorix.desafio_papel(:papel)"));
        ask.bind(QStringLiteral("papel"), role()).exec();
        // With no row, salt and challenge stay empty and the answer is still computed and sent.
        if (ask.next()) {
            salt = ask.value(0).toString();
            challenge = ask.value(1).toString();
        }
    }
    SqlStatement(connection, QStringLiteral("SELECT vorix.responder_desafio_papel(:papel, :resposta)"))
        .bind(QStringLiteral("papel"), role())
        .bind(QStringLiteral("resposta"), answer(salt, challenge, password))
        .exec();
    SqlStatement(connection, QStringLiteral("SELECT vorix.habilitar_papel(:papel)"))
        .bind(QStringLiteral("papel"), role())
        .exec();
}

} // namespace vorix

// A session whose server process ends (an administrator, a restart, a dropped
// network): the agent is told once, in the system's words, and the next
// statement connects again as the session was.
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"
#include "session/U_VORIX7.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Runs sql with SqlStatement, given no connection, and returns the first column of the first row
// as text, or empty when there is no row; errors propagate to the caller.
QString scalar(const QString &sql)
{
    SqlStatement statement(sql);
    statement.exec();
    return statement.next() ? statement.value(0).toString() : QString();
}

// The message of the error `work` throws, or empty when it throws none.
template <typename Work>
QString lostMessage(Work work)
{
    // Only ConnectionLostError is caught here; any other exception leaves the helper and reaches
    // the test.
    try {
        work();
    } catch (const ConnectionLostError &lost) {
        return lost.message();
    }
    return QString();
}

// The text of a loss when reconnecting is still possible; a failed reconnection changes only the
// last line.
const QString kLost = QStringLiteral("A conexão com o banco de dados do ERP foi perdida.\n"
                                     "A operação não foi concluída.\n"
                                     "Tente novamente: a conexão será restabelecida.");
} // namespace

class LostConnection : public ::testing::Test {
protected:
    // Ends the server process behind the session's connection, from the superuser side.
    void endBackend() { erpTestDatabase().endBackendOf(m_session.library().DBXConnection()); }

    AgentSession m_session;
};

TEST_F(LostConnection, IsToldOnceAndTheNextStatementConnectsAgainAsTheSessionWas)
{
    // Company 2 is made current so the reconnection can be checked for restoring it, not the
    // default company 1.
    DefineEmpresa(2); // the host's company, after the default one
    const QString before = scalar(QStringLiteral("SELECT pg_backend_pid()"));
    endBackend();

    // The first statement after the loss does not run; it reports kLost.
    EXPECT_EQ(lostMessage([] { scalar(QStringLiteral("SELECT 1")); }), kLost);

    // After that one failure the next statement runs on a new server process, with the role,
    // DateStyle and company restored.
    EXPECT_NE(scalar(QStringLiteral("SELECT pg_backend_pid()")), before) << "a new server process";
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_user")), QStringLiteral("vorix_user")) << "the role enabled again";
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_setting('DateStyle')")), QStringLiteral("ISO, DMY"));
    EXPECT_EQ(EmpresaAtual(), 2) << "the host's company, not the default one";
    EXPECT_FALSE(m_session.library().isLost());
}

TEST_F(LostConnection, InsideATransactionNothingRunsOutsideItUntilItEnds)
{
    const QSqlDatabase db = m_session.library().DBXConnection();
    Transaction::start(db);
    // The company is set inside the transaction, so losing the transaction must also lose this
    // change.
    SqlStatement(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(2)")).exec();
    endBackend();

    EXPECT_EQ(lostMessage([] { scalar(QStringLiteral("SELECT 1")); }), kLost);
    // While the lost transaction is open, each statement reports the loss again instead of
    // reconnecting.
    EXPECT_EQ(lostMessage([] { scalar(QStringLiteral("SELECT 1")); }), kLost) << "still inside the lost transaction";
    // Committing reports the loss too, and only after it do statements run again.
    EXPECT_EQ(lostMessage([&] { Transaction::commit(db); }), kLost) << "its work was not saved";

    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
    // Back on company 1, the transaction's change to 2 is gone.
    EXPECT_EQ(EmpresaAtual(), 1) << "the transaction's work is gone";
}

TEST_F(LostConnection, RollingBackALostTransactionIsQuiet)
{
    const QSqlDatabase db = m_session.library().DBXConnection();
    Transaction::start(db);
    endBackend();
    EXPECT_FALSE(lostMessage([] { scalar(QStringLiteral("SELECT 1")); }).isEmpty());
    // Rolling back a lost transaction must not throw, and the following statement runs.
    EXPECT_NO_THROW(Transaction::rollback(db));
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
}

TEST_F(LostConnection, AFailedReconnectionIsToldAndTriedAgainNextTime)
{
    endBackend();
    EXPECT_EQ(lostMessage([] { scalar(QStringLiteral("SELECT 1")); }), kLost);
    // The agent's login is refused for a while.
    erpTestDatabase().exec(QStringLiteral("ALTER ROLE mcosta NOLOGIN"));
    const QString refused = lostMessage([] { scalar(QStringLiteral("SELECT 1")); });
    erpTestDatabase().exec(QStringLiteral("ALTER ROLE mcosta LOGIN"));
    EXPECT_EQ(refused, QStringLiteral("A conexão com o banco de dados do ERP foi perdida.\n"
                                      "A operação não foi concluída.\n"
                                      "Não foi possível restabelecer a conexão. Tente novamente em instantes."));
    // Once login is allowed again, the next statement reconnects and runs.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
}

TEST_F(LostConnection, ADatabaseRefusalIsNotALoss)
{
    try {
        // Division by zero must come as a DatabaseError with SQLSTATE 22012, and must not mark the
        // session lost.
        scalar(QStringLiteral("SELECT 1/0"));
        FAIL() << "no error";
    } catch (const ConnectionLostError &) {
        FAIL() << "told as a lost connection";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("22012"));
    }
    EXPECT_FALSE(m_session.library().isLost());
}

TEST(LostConnectionOfAClosedSession, IsNotConnectedAgain)
{
    AgentSession session;
    // After a deliberate close, two attempts in a row each throw a DatabaseError that is not a
    // ConnectionLostError. This shows the first attempt does not reopen the connection.
    session.library().close();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            scalar(QStringLiteral("SELECT 1"));
            FAIL() << "a closed session ran a statement";
        } catch (const ConnectionLostError &) {
            FAIL() << "told as a lost connection";
        } catch (const DatabaseError &) {
        }
    }
    EXPECT_FALSE(session.library().DBXConnection().isOpen());
}

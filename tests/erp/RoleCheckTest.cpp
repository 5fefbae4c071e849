// The application role's check: the password never reaches the server, an
// answer counts once, for the session that asked and within its minute,
// failures are counted and a login that fails too often is kept out for a
// while. Checked on the real server and its log.
#include "session/RoleChallenge.h"
#include "support/AgentConnection.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
// The role that every helper below asks for, passed to the server functions as their :papel
// argument.
const QString kRole = QStringLiteral("vorix_user");

// One round from the server: the salt and the challenge text, both needed with the role password
// to compute the answer.
struct Challenge {
    QString salt;
    QString challenge;
};

// Asks for a fresh challenge over the agent's own connection. If the query errs or returns no row,
// it records a non-fatal failure and returns both fields empty, so the case goes on with an answer
// that must then be refused.
Challenge ask(const AgentConnection &agent)
{
    QSqlQuery query(agent.database());
    query.prepare(QStringLiteral("SELECT sal, desafio FROM vorix.desafio_papel(:papel)"));
    query.bindValue(QStringLiteral(":papel"), kRole);
    if (!query.exec() || !query.next()) {
        ADD_FAILURE() << "no challenge: " << query.lastError().text().toStdString();
        return {};
    }
    return {query.value(0).toString(), query.value(1).toString()};
}

// The answer is computed on the client from the salt, the challenge and the role password; only
// its result is sent to the server, which is what the log test checks.
QString rightAnswer(const Challenge &challenge)
{
    return vorix::RoleChallenge::answer(challenge.salt, challenge.challenge, AgentConnection::rolePassword());
}

// Gives the answer, then asks for the role: the refusal's text, or empty.
QString answerAndEnable(const AgentConnection &agent, const QString &answer)
{
    // The answer is sent as a bound parameter. A result starting with "ERROR" is taken as the
    // refusal and returned as it stands, and enabling is not tried.
    const QString given = agent.query(QStringLiteral("SELECT vorix.responder_desafio_papel(:papel, :resposta)"),
                                      {{QStringLiteral("papel"), kRole}, {QStringLiteral("resposta"), answer}});
    if (given.startsWith(QStringLiteral("ERROR")))
        return given;
    // Enabling is a separate call made only after the answer was accepted, so its refusal is seen
    // apart from a refused answer.
    const QString enabled = agent.query(QStringLiteral("SELECT vorix.habilitar_papel(:papel)"), {{QStringLiteral("papel"), kRole}});
    return enabled.startsWith(QStringLiteral("ERROR")) ? enabled : QString();
}

// Counts through the superuser connection, so the rows are visible whatever the tested sessions
// may see. The login is upper-cased in SQL to match the stored form. A failed query gives -1,
// which no expected difference in failures can match.
int failuresOf(const QString &login)
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.prepare(QStringLiteral("SELECT count(*) FROM vorix.falha_papel WHERE usuario = upper(:login)"));
    query.bindValue(QStringLiteral(":login"), login);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// Turns statement logging on for the database, makes one refused attempt with a wrong password,
// turns logging off again, and then reads only what the server appended to its log meanwhile.
TEST(RoleCheck, SendsNeitherARightNorAWrongPasswordToTheServerLog)
{
    const QString wrongPassword = QStringLiteral("ERRADA7Q2Z9XK4");
    // The log lives in the directory named by TM_TEST_ERPDB. Its size before the test marks where
    // reading starts, so lines from earlier runs are skipped.
    QFile log(qEnvironmentVariable("TM_TEST_ERPDB") + QStringLiteral("/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const qint64 start = log.size();

    // ALTER DATABASE ... SET affects only sessions opened afterwards, which is why the connections
    // are made after this statement and inside their own block.
    erpTestDatabase().exec(QStringLiteral("DO $$ BEGIN"
                                          " EXECUTE format('ALTER DATABASE %I SET log_statement = ''all''', current_database());"
                                          " EXECUTE format('ALTER DATABASE %I SET log_min_error_statement = ''error''', current_database());"
                                          " END $$"));
    {
        // The block closes both connections before logging is reset.
        AgentSession module;
        AgentConnection refused(QStringLiteral("rlima"), AgentConnection::Role::NotEnabled);
        EXPECT_TRUE(refused.enableRole(wrongPassword).contains(QStringLiteral("ORA-01979")));
    }
    erpTestDatabase().exec(QStringLiteral("DO $$ BEGIN"
                                          " EXECUTE format('ALTER DATABASE %I RESET log_statement', current_database());"
                                          " EXECUTE format('ALTER DATABASE %I RESET log_min_error_statement', current_database());"
                                          " END $$"));

    // Only the bytes written since the start of the test are read.
    log.seek(start);
    const QString written = QString::fromUtf8(log.readAll());
    // The checks were logged, with their statements and the refusal.
    ASSERT_TRUE(written.contains(QStringLiteral("vorix.responder_desafio_papel"))) << "statement logging was off";
    ASSERT_TRUE(written.contains(QStringLiteral("ORA-01979")));
    // Neither the right nor the wrong password may appear anywhere in the logged text.
    EXPECT_FALSE(written.contains(AgentConnection::rolePassword()));
    EXPECT_FALSE(written.contains(wrongPassword));
    // The stored hash would answer any challenge: it never travels either.
    const QString hash = erpTestDatabase().scalar(QStringLiteral("SELECT hash FROM vorix.senha_papel")).toString();
    // Without a stored hash the next check would say nothing, so its absence stops the test.
    ASSERT_FALSE(hash.isEmpty());
    EXPECT_FALSE(written.contains(hash));
}

// An answer that someone read in the log, or kept, enables nothing.
struct ReplayCase {
    // Passed to CASE_NAMES_BY(name) to name each instantiated case.
    const char *name;
    // Plays it on two sessions of MCOSTA, neither with the role enabled;
    // returns what the database said to the last step.
    QString (*play)(const AgentConnection &agent, const AgentConnection &other);
    // New rows in the failure table that the case must leave for the login, counted against a
    // baseline taken before it plays.
    int failures; // failed checks recorded
};

class AnswerReplayed : public ::testing::TestWithParam<ReplayCase> {};

// Opens two sessions of the same login, neither with the role, and plays the case on them.
// Afterwards both sessions must still report the login itself as current_user, showing that no
// role was set on either.
TEST_P(AnswerReplayed, EnablesNothing)
{
    const ReplayCase &c = GetParam();
    AgentConnection agent(QStringLiteral("mcosta"), AgentConnection::Role::NotEnabled);
    AgentConnection other(QStringLiteral("mcosta"), AgentConnection::Role::NotEnabled);
    // Earlier tests and cases leave rows for this login, so only the difference is checked.
    const int before = failuresOf(QStringLiteral("mcosta"));

    const QString answer = c.play(agent, other);
    EXPECT_TRUE(answer.contains(QStringLiteral("ORA-01979"))) << answer.toStdString();
    EXPECT_EQ(agent.query(QStringLiteral("SELECT current_user")), QStringLiteral("mcosta"));
    EXPECT_EQ(other.query(QStringLiteral("SELECT current_user")), QStringLiteral("mcosta"));
    EXPECT_EQ(failuresOf(QStringLiteral("mcosta")) - before, c.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, AnswerReplayed,
    ::testing::Values(
        ReplayCase{"the same answer again",
                   [](const AgentConnection &agent, const AgentConnection &) {
                       // The first use of the answer must enable the role. RESET ROLE drops it
                       // again, and the second use of the same answer must be refused: one
                       // failure, from the second try.
                       const QString answer = rightAnswer(ask(agent));
                       EXPECT_EQ(answerAndEnable(agent, answer), QString());
                       agent.query(QStringLiteral("RESET ROLE"));
                       return answerAndEnable(agent, answer);
                   },
                   1},
        ReplayCase{"the answer to an earlier challenge",
                   [](const AgentConnection &agent, const AgentConnection &) {
                       // Asking a second time on the same session replaces the first challenge, so
                       // the earlier answer no longer matches anything.
                       const QString earlier = rightAnswer(ask(agent));
                       ask(agent);
                       return answerAndEnable(agent, earlier);
                   },
                   1},
        ReplayCase{"the answer to another session's challenge",
                   [](const AgentConnection &agent, const AgentConnection &other) {
                       // The second session has its own challenge; an answer computed for the
                       // first session's challenge must not satisfy it.
                       const QString theirs = rightAnswer(ask(agent));
                       ask(other);
                       return answerAndEnable(other, theirs);
                   },
                   1},
        ReplayCase{"an answer without a challenge",
                   [](const AgentConnection &agent, const AgentConnection &other) {
                       // The second session never asked, so there is nothing on it for the first
                       // session's answer to match.
                       return answerAndEnable(other, rightAnswer(ask(agent)));
                   },
                   1},
        ReplayCase{"an answer after its minute",
                   [](const AgentConnection &agent, const AgentConnection &) {
                       const Challenge challenge = ask(agent);
                       // The UPDATE has no WHERE clause: it moves the expiry of every stored
                       // challenge one second into the past, so the answer computed next is right
                       // but late.
                       erpTestDatabase().exec(QStringLiteral(
                           "UPDATE vorix.desafio_papel_sessao SET expira_em = clock_timestamp() - interval '1 second'"));
                       return answerAndEnable(agent, rightAnswer(challenge));
                   },
                   1},
        // Inside one transaction the outcome could be learnt and its record
        // rolled back: the role waits for an answer already committed.
        ReplayCase{"an answer not yet committed",
                   [](const AgentConnection &agent, const AgentConnection &) {
                       // The refusal is read before ROLLBACK; the expected count of 0 holds only
                       // because the failure row written inside the transaction goes away with it.
                       const QString answer = rightAnswer(ask(agent));
                       agent.query(QStringLiteral("BEGIN"));
                       const QString refused = answerAndEnable(agent, answer);
                       agent.query(QStringLiteral("ROLLBACK"));
                       return refused;
                   },
                   0}),
    CASE_NAMES_BY(name));

// Five wrong passwords are each refused with ORA-01979. The sixth try, with the right password,
// must get ORA-28000 instead, and exactly five failures must be on record.
TEST(RoleCheck, KeepsOutALoginThatFailedFiveTimesWithinFifteenMinutes)
{
    AgentConnection agent(QStringLiteral("rlima"), AgentConnection::Role::NotEnabled);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(agent.enableRole(QStringLiteral("ERRADA")).contains(QStringLiteral("ORA-01979")));
    EXPECT_TRUE(agent.enableRole(AgentConnection::rolePassword()).contains(QStringLiteral("ORA-28000")));
    EXPECT_EQ(failuresOf(QStringLiteral("rlima")), 5);

    // Another login's failures are its own.
    EXPECT_NO_THROW({ AgentConnection mcosta(QStringLiteral("mcosta")); });

    // Moves this login's failures fifteen minutes back, out of the window; after that the right
    // password enables the role, which answers with empty text.
    erpTestDatabase().exec(QStringLiteral(
        "UPDATE vorix.falha_papel SET momento = momento - interval '15 minutes' WHERE usuario = 'RLIMA'"));
    EXPECT_EQ(agent.enableRole(AgentConnection::rolePassword()), QString());
}

TEST(RoleCheck, AdmitsOnlyMembersOfTheRole)
{
    // A fresh login role, outside the role under test. DROP ROLE IF EXISTS clears one left behind
    // by an earlier run.
    erpTestDatabase().exec(QStringLiteral("DROP ROLE IF EXISTS tm_teste_intruso;"
                                          " CREATE ROLE tm_teste_intruso LOGIN PASSWORD 'intruso'"));
    {
        // A named connection keeps the default one untouched. The block ends the QSqlDatabase
        // object before removeDatabase, since Qt warns when a connection is removed while still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("intruso"));
        db.setHostName(erpTestDatabase().socketDirectory());
        db.setPort(erpTestDatabase().port());
        db.setDatabaseName(erpTestDatabase().name());
        db.setUserName(QStringLiteral("tm_teste_intruso"));
        db.setPassword(QStringLiteral("intruso"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        // Gives the server's own error text, or empty when the statement succeeds.
        const auto refusal = [&db](const QString &sql) {
            QSqlQuery query(db);
            return query.exec(sql) ? QString() : query.lastError().databaseText();
        };
        // Asking for a challenge and answering one must both be refused with ORA-01031; enabling
        // the role must be refused with ORA-01979.
        EXPECT_TRUE(refusal(QStringLiteral("SELECT * FROM vorix.desafio_papel('vorix_user')")).contains(QStringLiteral("ORA-01031")));
        EXPECT_TRUE(refusal(QStringLiteral("SELECT vorix.responder_desafio_papel('vorix_user', '')"))
                        .contains(QStringLiteral("ORA-01031")));
        EXPECT_TRUE(refusal(QStringLiteral("SELECT vorix.habilitar_papel('vorix_user')")).contains(QStringLiteral("ORA-01979")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("intruso"));
    erpTestDatabase().exec(QStringLiteral("DROP ROLE tm_teste_intruso"));
}

// The ERP side of a session: application role, user, clock, companies and the
// session-private key lists, checked in SQL as any client would see them.
#include "support/AgentConnection.h"
#include "support/ErpTestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDatabase>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {
} // namespace

TEST(ApplicationRole, GuardsTheErpUntilEnabledWithItsPassword)
{
    AgentConnection agent(QStringLiteral("mcosta"), AgentConnection::Role::NotEnabled);
    EXPECT_TRUE(agent.query(QStringLiteral("SELECT count(*) FROM vorix_fis.empresa")).contains(QStringLiteral("permission denied")));
    EXPECT_TRUE(agent.query(QStringLiteral("SELECT vorix.habilitar_papel('vorix_user', 'WRONG')"))
                    .contains(QStringLiteral("ORA-01979")));
    ASSERT_TRUE(agent.enableRole());
    EXPECT_NE(agent.query(QStringLiteral("SELECT count(*) FROM vorix_fis.empresa")), QStringLiteral("0"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT current_user")), QStringLiteral("vorix_user"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT vorix.usuario()")), QStringLiteral("MCOSTA"));
}

TEST(ApplicationRole, LeavesClockPinAndPasswordsToTheOwner)
{
    AgentConnection agent;
    EXPECT_TRUE(agent.query(QStringLiteral("INSERT INTO vorix.relogio_fixo (data_hora) VALUES ('2020-01-01')"))
                    .contains(QStringLiteral("permission denied")));
    EXPECT_TRUE(agent.query(QStringLiteral("SELECT count(*) FROM vorix.senha_papel")).contains(QStringLiteral("permission denied")));
    EXPECT_TRUE(agent.query(QStringLiteral("SELECT count(*) FROM vorix.clausula_in_dados")).contains(QStringLiteral("permission denied")));
}

TEST(ErpClock, IsTheWallClockOfTheErpTimeZoneReadAtEachCall)
{
    AgentConnection agent;
    // São Paulo keeps UTC-3 all year.
    const QString epoch = QStringLiteral("SELECT extract(epoch FROM vorix.sysdate())");
    const double brazil = agent.query(epoch).toDouble();
    agent.query(QStringLiteral("SET vorix.fuso_horario = 'UTC'"));
    const double utc = agent.query(epoch).toDouble();
    EXPECT_EQ(qRound((utc - brazil) / 3600), 3);
    agent.query(QStringLiteral("RESET vorix.fuso_horario"));

    agent.query(QStringLiteral("BEGIN"));
    const QString first = agent.query(QStringLiteral("SELECT vorix.sysdate()"));
    QThread::msleep(1100);
    const QString second = agent.query(QStringLiteral("SELECT vorix.sysdate()"));
    agent.query(QStringLiteral("COMMIT"));
    EXPECT_NE(first, second) << "the clock stood still inside a transaction";
}

TEST(ErpClock, APinStopsTheClockOfTheDatabase)
{
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    AgentConnection agent;
    EXPECT_EQ(agent.query(QStringLiteral("SELECT to_char(vorix.sysdate(), 'DD/MM/YYYY HH24:MI')")),
              QStringLiteral("10/03/2026 09:15"));
    erpTestDatabase().pinClock(QDateTime());
}

TEST(Companies, CurrentCompanyIsKeptPerSessionAndAllowedOnesPerUser)
{
    AgentConnection first;
    AgentConnection second(QStringLiteral("rlima"));
    first.query(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(2)"));
    EXPECT_EQ(first.query(QStringLiteral("SELECT vorix.pkg_vorix__get_empresa()")), QStringLiteral("2"));
    EXPECT_EQ(second.query(QStringLiteral("SELECT vorix.pkg_vorix__get_empresa()")), QStringLiteral("0"));
    EXPECT_EQ(first.query(QStringLiteral("SELECT string_agg(e::text, ',' ORDER BY e) FROM vorix.empresas_permitidas() e")),
              QStringLiteral("1,2"));
}

TEST(KeyListRows, OfEndedSessionsAreSweptWhenASessionStarts)
{
    erpTestDatabase().exec(QStringLiteral(
        "INSERT INTO vorix.clausula_in_dados (sessao, chave, numero) VALUES (2147483000, 1, 1)"));
    {
        AgentConnection agent;
        agent.query(QStringLiteral("INSERT INTO vorix.clausula_in (chave, numero) VALUES (1, 10)"));
        EXPECT_EQ(agent.query(QStringLiteral("SELECT count(*) FROM vorix.clausula_in")), QStringLiteral("1"));
        // Preparing the session again starts it clean, as a new session on a reused pid would.
        agent.query(QStringLiteral("SELECT vorix.set_nls_parameters()"));
        EXPECT_EQ(agent.query(QStringLiteral("SELECT count(*) FROM vorix.clausula_in")), QStringLiteral("0"));
    }
    QSqlQuery left(erpTestDatabase().superuser());
    ASSERT_TRUE(left.exec(QStringLiteral("SELECT count(*) FROM vorix.clausula_in_dados WHERE sessao = 2147483000")));
    left.next();
    EXPECT_EQ(left.value(0).toInt(), 0);
}

// The ERP side of a session: application role, what the role may change, user,
// clock, companies and the session-private rows, checked in SQL as any client
// would see them.
#include "session/SqlName.h"
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QThread>
#include <gtest/gtest.h>

using vorix::SqlName;

namespace {
// The first column of the first row of one statement run as superuser with its
// :names bound; "ERROR: " and the text when it fails.
QString superuserValue(const QString &sql, const QVariantMap &values = {})
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.prepare(sql);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.bindValue(QLatin1Char(':') + value.key(), value.value());
    if (!query.exec())
        return QStringLiteral("ERROR: ") + query.lastError().databaseText();
    return query.next() ? query.value(0).toString() : QString();
}
} // namespace

TEST(ApplicationRole, GuardsTheErpUntilEnabledWithItsPassword)
{
    AgentConnection agent(QStringLiteral("mcosta"), AgentConnection::Role::NotEnabled);
    EXPECT_TRUE(agent.query(QStringLiteral("SELECT count(*) FROM vorix_fis.empresa")).contains(QStringLiteral("permission denied")));
    EXPECT_TRUE(agent.enableRole(QStringLiteral("WRONG")).contains(QStringLiteral("ORA-01979")));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT current_user")), QStringLiteral("mcosta"));
    ASSERT_TRUE(agent.enableRole());
    EXPECT_NE(agent.query(QStringLiteral("SELECT count(*) FROM vorix_fis.empresa")), QStringLiteral("0"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT current_user")), QStringLiteral("vorix_user"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT vorix.usuario()")), QStringLiteral("MCOSTA"));
}

// An agent who enables the role with a bare SET ROLE, skipping its password,
// tries to change who may do what. Each attempt must fail and leave what the
// owner sees (`owner`, a query run as superuser before and after) as it was.
struct RightsCase {
    const char *name;
    const char *attempt;  // run as the agent, company 1 current ("; " between statements)
    const char *answer;   // what the database answers to the attempt (a part of it)
    const char *owner;    // what must not change
};

class RoleRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(RoleRights, LeaveWhoMayDoWhatToTheOwner)
{
    const RightsCase &c = GetParam();
    AgentConnection agent(QStringLiteral("mcosta"), AgentConnection::Role::NotEnabled);
    ASSERT_EQ(agent.query(QStringLiteral("SET ROLE vorix_user")), QString());
    ASSERT_FALSE(agent.query(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(1)")).startsWith(QStringLiteral("ERROR")));

    const QString before = superuserValue(QString::fromUtf8(c.owner));
    ASSERT_FALSE(before.startsWith(QStringLiteral("ERROR"))) << before.toStdString();
    // One statement at a time; the answer of the last, or the first refusal.
    QString answer;
    for (const QString &statement : QString::fromUtf8(c.attempt).split(QStringLiteral("; "))) {
        answer = agent.query(statement);
        if (answer.startsWith(QStringLiteral("ERROR")))
            break;
    }
    EXPECT_TRUE(answer.contains(QString::fromUtf8(c.answer))) << answer.toStdString();
    EXPECT_EQ(superuserValue(QString::fromUtf8(c.owner)), before);
}

// Hours between the ERP's clock and UTC, as the session sees them.
#define ERP_CLOCK_OFFSET "SELECT round(extract(epoch FROM vorix.sysdate() - (statement_timestamp() AT TIME ZONE 'UTC')) / 3600)"

INSTANTIATE_TEST_SUITE_P(
    Attempts, RoleRights,
    ::testing::Values(
        RightsCase{"grant itself another company", "INSERT INTO vorix.usuario_empresa VALUES ('MCOSTA', 3)",
                   "permission denied",
                   "SELECT string_agg(username || codigo_empresa, ',' ORDER BY 1) FROM vorix.usuario_empresa"},
        RightsCase{"take another employee's user name",
                   "UPDATE vorix_rh.funcionario SET username = CASE username WHEN 'MCOSTA' THEN 'RLIMA' ELSE 'MCOSTA' END"
                   " WHERE username IN ('MCOSTA', 'RLIMA')",
                   "permission denied",
                   "SELECT string_agg(codigo_funcionario || username, ',' ORDER BY 1) FROM vorix_rh.funcionario"},
        RightsCase{"give itself the rights of its employee row",
                   "UPDATE vorix_rh.funcionario SET permite_liberar_preco_venda = 1, altera_pedido_aprovado = 1"
                   " WHERE username = 'MCOSTA'",
                   "permission denied",
                   "SELECT f::text FROM vorix_rh.funcionario f WHERE username = 'MCOSTA'"},
        RightsCase{"allow itself credit analysis",
                   "INSERT INTO vorix_ven.permissao_analise_credito (username, codigo_empresa, solicitar_credito)"
                   " VALUES ('MCOSTA', 2, 1)",
                   "permission denied",
                   "SELECT count(*) FROM vorix_ven.permissao_analise_credito"},
        RightsCase{"change the sales parameters", "UPDATE vorix_ven.parametros SET filtro_categoria_pedido = 3",
                   "permission denied", "SELECT string_agg(p::text, ',' ORDER BY codigo_empresa) FROM vorix_ven.parametros p"},
        RightsCase{"change the call-centre parameters", "DELETE FROM vorix_crm.parametro_callcenter",
                   "permission denied", "SELECT count(*) FROM vorix_crm.parametro_callcenter"},
        RightsCase{"change the ERP's configuration", "UPDATE vorix.config_vorix SET aprovacao_limite_credito = 0",
                   "permission denied", "SELECT c::text FROM vorix.config_vorix c"},
        RightsCase{"raise a customer's credit limit", "UPDATE vorix_fin.cliente SET limite_credito = 999999",
                   "permission denied", "SELECT sum(limite_credito) FROM vorix_fin.cliente"},
        RightsCase{"set the role's password", "SELECT vorix.definir_senha_papel('vorix_user', 'NOVA')",
                   "permission denied", "SELECT hash FROM vorix.senha_papel"},
        RightsCase{"read the role's password hash", "SELECT hash FROM vorix.senha_papel", "permission denied",
                   "SELECT hash FROM vorix.senha_papel"},
        RightsCase{"forget its failed role checks", "DELETE FROM vorix.falha_papel", "permission denied",
                   "SELECT count(*) FROM vorix.falha_papel"},
        RightsCase{"read other sessions' key lists", "SELECT count(*) FROM vorix.clausula_in_dados",
                   "permission denied", "SELECT 1"},
        RightsCase{"make a company it may not work with current", "SELECT vorix.pkg_vorix__set_empresa(3)",
                   "ORA-20002", "SELECT 1"},
        RightsCase{"write such a company into the session's setting",
                   "SET vorix.empresa = '3'; SELECT vorix.pkg_vorix__get_empresa()", "ORA-20002", "SELECT 1"},
        RightsCase{"pin the clock", "INSERT INTO vorix.relogio_fixo (data_hora) VALUES ('2020-01-01')",
                   "permission denied", "SELECT count(*) FROM vorix.relogio_fixo"},
        RightsCase{"move the clock to another time zone", "UPDATE vorix.fuso_horario_erp SET fuso_horario = 'UTC'",
                   "permission denied", "SELECT vorix.fuso_horario()"},
        RightsCase{"move the clock through the database's set-up", "SELECT vorix.configurar_banco('UTC')",
                   "permission denied", "SELECT vorix.fuso_horario()"},
        // São Paulo keeps UTC-3 all year.
        RightsCase{"move the clock with a setting of its own", "SET vorix.fuso_horario = 'UTC'; " ERP_CLOCK_OFFSET,
                   "-3", "SELECT vorix.fuso_horario()"}),
    CASE_NAMES_BY(name));

TEST(ErpClock, IsTheStartOfTheStatementInTheOwnersTimeZone)
{
    AgentConnection agent;
    EXPECT_EQ(agent.query(QStringLiteral(ERP_CLOCK_OFFSET)), QStringLiteral("-3"));

    erpTestDatabase().exec(QStringLiteral("SELECT vorix.configurar_banco('UTC')"));
    EXPECT_EQ(agent.query(QStringLiteral(ERP_CLOCK_OFFSET)), QStringLiteral("0"));
    erpTestDatabase().exec(QStringLiteral("SELECT vorix.configurar_banco()"));
    EXPECT_EQ(agent.query(QStringLiteral(ERP_CLOCK_OFFSET)), QStringLiteral("-3"));
}

TEST(ErpClock, StandsStillWithinAStatementAndMovesBetweenStatements)
{
    AgentConnection agent;
    // Four rows, 0.4 s apart: a clock read anew for each row would show at
    // least two different seconds.
    EXPECT_EQ(agent.query(QStringLiteral("SELECT count(DISTINCT agora) FROM (SELECT g, pg_sleep(0.4), vorix.sysdate() AS agora"
                                         "  FROM generate_series(1, 4) g) lidas")),
              QStringLiteral("1"));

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

struct CompanyCase {
    const char *name;
    QVariant empresa;
    const char *current; // the session's company afterwards
    const char *refusal; // empty when accepted
};

class SessionCompany : public ::testing::TestWithParam<CompanyCase> {};

// MCOSTA works with companies 1 and 2; 0 is no company.
TEST_P(SessionCompany, IsOneOfTheUsersOrNone)
{
    const CompanyCase &c = GetParam();
    AgentConnection agent;
    agent.query(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(1)"));
    const QString answer =
        agent.query(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(:empresa)"), {{QStringLiteral("empresa"), c.empresa}});
    if (*c.refusal)
        EXPECT_TRUE(answer.contains(QString::fromUtf8(c.refusal))) << answer.toStdString();
    else
        EXPECT_FALSE(answer.startsWith(QStringLiteral("ERROR"))) << answer.toStdString();
    EXPECT_EQ(agent.query(QStringLiteral("SELECT vorix.pkg_vorix__get_empresa()")), QString::fromUtf8(c.current));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SessionCompany,
    ::testing::Values(
        CompanyCase{"one of the user's", 2.0, "2", ""}, CompanyCase{"none", 0.0, "0", ""},
        CompanyCase{"null is none", QVariant(QMetaType::fromType<double>()), "0", ""},
        CompanyCase{"a company of others", 3.0, "1",
                    "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."},
        CompanyCase{"a company that does not exist", 12.0, "1", "ORA-20002"},
        CompanyCase{"a negative code", -1.0, "1", "ORA-20002"}),
    CASE_NAMES_BY(name));

// Session-private rows carry the backend's pid and the moment it started. A
// later session that gets the same pid must neither see the rows of the ended
// one nor keep them.
struct PrivateRowsCase {
    const char *name;
    SqlName view;   // what sessions use
    SqlName table;  // the rows of every session
    SqlName column; // a column to fill (the others have defaults)
};

class SessionPrivateRows : public ::testing::TestWithParam<PrivateRowsCase> {};

TEST_P(SessionPrivateRows, OfAnEndedSessionOnTheSamePidAreNeitherSeenNorKept)
{
    const PrivateRowsCase &c = GetParam();
    AgentConnection agent;
    const QString pid = agent.query(QStringLiteral("SELECT pg_backend_pid()"));
    ASSERT_EQ(agent.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (1)").arg(c.view.text(), c.column.text())), QString());

    // Left by sessions that ended: an earlier one on the same pid, one on a pid
    // that no longer exists.
    const QString leave = QStringLiteral("INSERT INTO %1 (sessao, inicio_sessao, %2)"
                                         " SELECT :sessao, backend_start - interval '1 hour', :valor"
                                         "   FROM pg_stat_activity WHERE pid = :pid")
                              .arg(c.table.text(), c.column.text());
    for (const auto &[sessao, valor] : {std::pair{pid, 2}, std::pair{QStringLiteral("2147483000"), 3}})
        ASSERT_EQ(superuserValue(leave, {{QStringLiteral("sessao"), sessao}, {QStringLiteral("valor"), valor},
                                         {QStringLiteral("pid"), pid}}),
                  QString());

    EXPECT_EQ(agent.query(QStringLiteral("SELECT string_agg(%1::text, ',') FROM %2").arg(c.column.text(), c.view.text())),
              QStringLiteral("1"));

    // Any session being prepared sweeps the rows of ended sessions, not those
    // of the live one.
    AgentConnection other(QStringLiteral("rlima"));
    EXPECT_EQ(superuserValue(QStringLiteral("SELECT string_agg(%1::text, ',' ORDER BY %1) FROM %2 WHERE sessao IN (:pid, 2147483000)")
                                 .arg(c.column.text(), c.table.text()),
                             {{QStringLiteral("pid"), pid}}),
              QStringLiteral("1"));

    // Preparing a session again starts it clean, as a new session would.
    agent.query(QStringLiteral("SELECT vorix.set_nls_parameters()"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT count(*) FROM %1").arg(c.view.text())), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Tables, SessionPrivateRows,
                         ::testing::Values(PrivateRowsCase{"key lists", "vorix.clausula_in", "vorix.clausula_in_dados", "chave"},
                                           PrivateRowsCase{"staged items", "vorix_crm.temp_item_pedido",
                                                           "vorix_crm.temp_item_pedido_dados", "sequencial_produto"}),
                         CASE_NAMES_BY(name));

// A key list filled at once belongs to the session that filled it, as if each
// number had gone in through the view.
TEST(SessionKeyList, FilledAtOnceIsTheCallersOwn)
{
    AgentConnection agent;
    AgentConnection other(QStringLiteral("rlima"));
    const QString fill = QStringLiteral("SELECT vorix.insere_clausula_in(12, '{5,7,123}')");
    const QString list = QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM vorix.clausula_in"
                                        " WHERE chave = 12");
    ASSERT_FALSE(agent.query(fill).startsWith(QStringLiteral("ERROR")));
    ASSERT_FALSE(other.query(QStringLiteral("SELECT vorix.insere_clausula_in(12, '{9}')")).startsWith(QStringLiteral("ERROR")));
    EXPECT_EQ(agent.query(list), QStringLiteral("5,7,123"));
    EXPECT_EQ(other.query(list), QStringLiteral("9"));
    ASSERT_EQ(agent.query(QStringLiteral("DELETE FROM vorix.clausula_in WHERE chave = 12")), QString());
    EXPECT_EQ(agent.query(list), QString());
    EXPECT_EQ(other.query(list), QStringLiteral("9"));
}

// The agent's customer queue of the ERP (vorix_crm.pkg_agenda_callcenter__
// ppl_clientes_telemarketing): which customers come for a week, with which tipo,
// under which day, blocked or not, and whose they are. Checked on a fixture of
// customers of our own (codes 9900xx) on a pinned Wednesday, 11/03/2026 10:00.
#include "support/AgentConnection.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
// A connection as a demo agent with the application role enabled.
class QueueAgent : public AgentConnection {
public:
    using AgentConnection::AgentConnection;

    // The queue's rows of one customer, "|"-joined columns, rows joined by ";".
    QString rows(int meusClientes, const QString &monday, int cliente, const QString &columns) const
    {
        // The customer's rows come back as one string, ordered by data_agenda_ordenacao and joined
        // by ";", and coalesce turns a customer with no rows into an empty string rather than
        // null. The view is always 'T', and the date is read as DD/MM/YYYY. columns is spliced in
        // as raw SQL, so it must be an expression that yields text.
        return query(QStringLiteral(
                         "SELECT coalesce(string_agg(%1, ';' ORDER BY data_agenda_ordenacao), '') "
                         "  FROM vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(%2, 'T', "
                         "       to_timestamp('%3', 'DD/MM/YYYY')::timestamp) "
                         " WHERE codigo_cliente = %4")
                         .arg(columns)
                         .arg(meusClientes)
                         .arg(monday)
                         .arg(cliente));
    }
};

// The Monday of the week that holds the pinned Wednesday 11/03/2026. It uses the DD/MM/YYYY form
// that rows() parses.
const QString kThisMonday = QStringLiteral("09/03/2026");
const QString kNextMonday = QStringLiteral("16/03/2026");

// Customers 990001-990011 of MCOSTA (agent 101), except 990011, which belongs only
// to agent 990100. Created once per database.
void ensureFixture()
{
    // The clock is pinned before the fixture so that vorix.sysdate() reads 11/03/2026 10:00 in
    // every test. TearDown unpins it with a null QDateTime.
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    // The block returns at once if customer 990001 exists, so later runs insert nothing and the
    // rows are never removed. 990006 has situation 2 and buys on Wednesdays at 11:00, and 990007
    // buys on Fridays at 15:00. Customers 990004, 990009 and 990010 were attended today without a
    // schedule. 990007's block is followed by a later 'D' entry.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_fin.cliente WHERE codigo_cliente = 990001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, contato, fone)
  SELECT n, n, 'CLIENTE FILA ' || n, 'FILA ' || n, 'CONTATO ' || n, '(11) 3000-' || (n - 990000)
    FROM generate_series(990001, 990011) n
  UNION ALL SELECT 990100, 990100, 'AGENTE DA FILA LTDA', 'AGENTE FILA', NULL, NULL;
  INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
  VALUES (990100, 990100, 'AGENTE DA FILA LTDA', 'AGENTE FILA');
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc,
                                 sequencial_situacao_cliente, sequencial_regiao_venda, cidade, uf, fone,
                                 limite_credito, tipo_cliente)
  SELECT n, n, 'CLIENTE FILA ' || n, 'FILA ' || n, lpad(n::text, 14, '0'),
         CASE n WHEN 990006 THEN 2 ELSE 1 END, 1, 'CAMPINAS', 'SP', '(19) 3000-' || (n - 990000),
         1000, 'MERCADINHO'
    FROM generate_series(990001, 990011) n;
  UPDATE vorix_fin.cliente SET compra_qua = '1', compra_qua_horario = timestamp '1899-12-30 11:00:00'
   WHERE codigo_cliente = 990006;
  UPDATE vorix_fin.cliente SET compra_sex = '1', compra_sex_horario = timestamp '1899-12-30 15:00:00'
   WHERE codigo_cliente = 990007;
  INSERT INTO vorix_fin.cliente_representante (codigo_cliente, codigo_representante, data_inclusao)
  SELECT n, CASE n WHEN 990011 THEN 990100 ELSE 101 END, timestamp '2025-01-02 08:00:00'
    FROM generate_series(990001, 990011) n;

  INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
                                           data_agenda, data_criacao, nome_contato, telefone)
  VALUES (9900001, 1, 990001, 101, timestamp '2026-03-06 09:00:00', timestamp '2026-03-02 10:00:00', 'JOANA', '(19) 99999-0001'),
         (9900002, 1, 990002, 101, timestamp '2026-03-12 14:00:00', timestamp '2026-03-02 10:00:00', NULL, NULL),
         (9900003, 1, 990003, 101, timestamp '2026-03-11 08:00:00', timestamp '2026-03-02 10:00:00', NULL, NULL),
         (9900005, 1, 990005, 101, timestamp '2026-03-13 10:00:00', timestamp '2026-03-02 10:00:00', NULL, NULL),
         (9900008, 1, 990008, 101, timestamp '2026-03-17 11:00:00', timestamp '2026-03-02 10:00:00', NULL, NULL),
         (9900011, 1, 990011, 990100, timestamp '2026-03-12 10:00:00', timestamp '2026-03-02 10:00:00', NULL, NULL);

  INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,
                                                codigo_cliente, id_agente_vendas, inicio_atendimento, final_atendimento)
  VALUES (9900003, 1, 9900003, 990003, 101, timestamp '2026-03-11 08:05:00', timestamp '2026-03-11 08:15:00'),
         (9900004, 1, NULL,    990004, 101, timestamp '2026-03-11 09:00:00', timestamp '2026-03-11 09:04:00'),
         (9900009, 1, NULL,    990009, 101, timestamp '2026-03-11 09:30:00', NULL),
         (9900010, 1, NULL,    990010, 101, timestamp '2026-03-11 09:40:00', timestamp '2026-03-11 09:50:00');

  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
                                codigo_representante, situacao, fechado, data_emissao)
  VALUES (9900001, 1, '9900001', 990002, 101,    'F', 1, timestamp '2026-02-10 00:00:00'),
         (9900002, 1, '9900002', 990002, 990100, 'C', 1, timestamp '2026-03-01 00:00:00'),
         (9900003, 1, '9900003', 990003, 101,    'E', 1, timestamp '2026-03-11 00:00:00'),
         (9900009, 1, '9900009', 990009, 101,    'E', 0, timestamp '2026-03-11 00:00:00'),
         (9900010, 1, '9900010', 990010, 101,    'C', 1, timestamp '2026-03-11 00:00:00');

  INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo)
  VALUES (9900001, 990005, timestamp '2026-01-05 10:00:00', 'B', 'TÍTULOS VENCIDOS'),
         (9900002, 990007, timestamp '2026-01-05 10:00:00', 'B', 'TÍTULOS VENCIDOS'),
         (9900003, 990007, timestamp '2026-02-01 10:00:00', 'D', 'REGULARIZADO');
END $$;
)SQL"));
}

// Every test pins the clock and makes sure the fixture exists before it runs, then unpins the
// clock afterwards.
class QueueFunction : public ::testing::Test {
protected:
    void SetUp() override { ensureFixture(); }
    void TearDown() override { erpTestDatabase().pinClock(QDateTime()); }
};

// One customer's expected queue row for the current week. An empty expected string means the
// customer has no row that week.
struct TipoCase {
    const char *name;
    int cliente;
    // The last field is the day that kColumns computes for the row, not a stored column.
    const char *expected; // tipo|data_agenda (DD/MM HH24:MI)|day shown
};

// Each TipoCase runs in its own test, with the fixture and the pinned clock of QueueFunction.
class QueueTipo : public QueueFunction, public ::testing::WithParamInterface<TipoCase> {};

// The day the screen lists a row under: today when the schedule is empty or not
// later than today, else the schedule's day.
const QString kColumns = QStringLiteral(
    "tipo || '|' || coalesce(to_char(data_agenda, 'DD/MM HH24:MI'), '-') || '|' || "
    "to_char(CASE WHEN data_agenda IS NULL OR trunc(data_agenda) <= trunc(vorix.sysdate()) "
    "             THEN trunc(vorix.sysdate()) ELSE trunc(data_agenda) END, 'DD/MM')");

// meusClientes is 1, so only agent 101's customers are listed, and 990011 falls out because it
// belongs to 990100.
TEST_P(QueueTipo, OfTheCurrentWeek)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(1, kThisMonday, GetParam().cliente, kColumns), QString::fromUtf8(GetParam().expected));
}

// Example: 990001 was scheduled for 06/03 09:00, which is before today 11/03, so it is B and is
// listed under 11/03. 990008 falls on 17/03, in the next week, so it gives no row. The lambda uses
// each name as the test name, so names must be unique and made only of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueTipo,
    ::testing::Values(
        TipoCase{"OverdueScheduleIsBUnderToday", 990001, "B|06/03 09:00|11/03"},
        TipoCase{"ScheduleOfALaterDayIsA", 990002, "A|12/03 14:00|12/03"},
        TipoCase{"AttendedWithAClosedOrderIsM", 990003, "M|11/03 08:00|11/03"},
        TipoCase{"AttendedWithoutAnOrderIsL", 990004, "L|11/03 09:00|11/03"},
        TipoCase{"BlockedScheduleIsStillA", 990005, "A|13/03 10:00|13/03"},
        TipoCase{"PurchaseDayTodayIsNUnderToday", 990006, "N|-|11/03"},
        TipoCase{"PurchaseDayLaterInTheWeekIsCAtItsTime", 990007, "C|13/03 15:00|13/03"},
        TipoCase{"ScheduleOfNextWeekIsLeftOut", 990008, ""},
        TipoCase{"AttendedWithAnOpenOrderIsX", 990009, "X|11/03 09:30|11/03"},
        TipoCase{"AttendedWithACancelledOrderIsZ", 990010, "Z|11/03 09:40|11/03"},
        TipoCase{"AnotherAgentsCustomerIsLeftOut", 990011, ""}),
    [](const ::testing::TestParamInfo<TipoCase> &info) { return std::string(info.param.name); });

struct StatusCase {
    const char *name;
    int cliente;
    const char *status;
};

class QueueStatus : public QueueFunction, public ::testing::WithParamInterface<StatusCase> {};

// 990005 keeps its only entry, a block. 990007 was blocked on 05/01 but has a later 'D' entry on
// 01/02, so it is Liberado. 990006 has no history but situation 2, so it is Bloqueado.
TEST_P(QueueStatus, FollowsSituationAndLatestBlock)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(1, kThisMonday, GetParam().cliente, QStringLiteral("status")),
              QString::fromUtf8(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueueStatus,
    ::testing::Values(StatusCase{"LatestHistoryEntryIsABlock", 990005, "Bloqueado"},
                      StatusCase{"SituationBlocksSales", 990006, "Bloqueado"},
                      StatusCase{"UnblockedAfterTheBlock", 990007, "Liberado"},
                      StatusCase{"NoHistory", 990002, "Liberado"}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

// With meusClientes 0, other agents' customers come in with meu_cliente 0. For 990011 the schedule
// agent and the sales agent are both 990100, and the agent's name is the fantasia of entity
// 990100.
TEST_F(QueueFunction, AllCustomersBringOtherAgentsCustomersAsNotMine)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(0, kThisMonday, 990011,
                         QStringLiteral("tipo || '|' || meu_cliente || '|' || id_agente_agenda || '|' || "
                                        "nome_agente_agenda || '|' || id_agente_vendas")),
              QStringLiteral("A|0|990100|AGENTE FILA|990100"));
    EXPECT_EQ(agent.rows(0, kThisMonday, 990002, QStringLiteral("tipo || '|' || meu_cliente")),
              QStringLiteral("A|1"));
    // The opposite check: with meusClientes 1, no row of the whole week has meu_cliente other than
    // 1.
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT count(*) FROM vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(1, 'T', "
                  "       timestamp '2026-03-09 00:00:00') WHERE meu_cliente <> 1")),
              QStringLiteral("0"));
}

// The date chooses the week it falls in. In the week of 16/03, 990008's schedule for 17/03
// appears. 990006's Wednesday purchase day becomes C on 18/03, at the 11:00 taken from
// compra_qua_horario.
TEST_F(QueueFunction, TheWeekParameterSelectsTheWeek)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(1, kNextMonday, 990008, kColumns), QStringLiteral("A|17/03 11:00|17/03"));
    // Next week has no overdue, attended or today's purchase-day rows.
    EXPECT_EQ(agent.rows(1, kNextMonday, 990001, kColumns), QString());
    // 990003 was attended and scheduled only on 11/03, so nothing of it carries into the next
    // week.
    EXPECT_EQ(agent.rows(1, kNextMonday, 990003, kColumns), QString());
    EXPECT_EQ(agent.rows(1, kNextMonday, 990006, kColumns), QStringLiteral("C|18/03 11:00|18/03"));
    // Any day of the week stands for its week.
    EXPECT_EQ(agent.rows(1, QStringLiteral("19/03/2026"), 990008, QStringLiteral("tipo")), QStringLiteral("A"));
}

// The 'A' view leaves out the rows that come only from purchase days, N for 990006 and C for
// 990007. The 'T' view keeps them. Both lists skip 990008, which falls in the next week, and
// 990011, which belongs to another agent.
TEST_F(QueueFunction, ViewOfSchedulesLeavesPurchaseDaysOut)
{
    QueueAgent agent;
    const QString sql = QStringLiteral(
        "SELECT string_agg(tipo, ',' ORDER BY codigo_cliente) "
        "  FROM vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(1, '%1', timestamp '2026-03-09 00:00:00') "
        " WHERE codigo_cliente BETWEEN 990001 AND 990011");
    EXPECT_EQ(agent.query(sql.arg(QStringLiteral("A"))), QStringLiteral("B,A,M,L,A,X,Z"));
    // By customer code: 990001 B, 990002 A, 990003 M, 990004 L, 990005 A, 990006 N, 990007 C,
    // 990009 X, 990010 Z.
    EXPECT_EQ(agent.query(sql.arg(QStringLiteral("T"))), QStringLiteral("B,A,M,L,A,N,C,X,Z"));
}

// 990002 has an order with situation F from agent 101 on 10/02 and a later order with situation C
// from 990100 on 01/03. Only the first counts, which gives 18 days to the end of February plus 11
// days to 11/03, that is 29.
TEST_F(QueueFunction, LastPurchaseIgnoresCancelledOrders)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(1, kThisMonday, 990002,
                         QStringLiteral("to_char(ultima_compra, 'DD/MM/YYYY') || '|' || dias_ultima_compra || '|' || "
                                        "codigo_agente_ultima_compra || '|' || nome_agente_ultima_compra")),
              QStringLiteral("10/02/2026|29|101|MARIANA COSTA"));
}

// 990004's only attendance ran from 09:00 to 09:04, and the start time, 09:00, is what is given.
// 990002 has no attendance, so the column is null and shows as "-".
TEST_F(QueueFunction, AttendanceTimeIsTheLatestOfTheRowsDay)
{
    QueueAgent agent;
    EXPECT_EQ(agent.rows(1, kThisMonday, 990004, QStringLiteral("to_char(data_atendimento, 'DD/MM/YYYY HH24:MI:SS')")),
              QStringLiteral("11/03/2026 09:00:00"));
    EXPECT_EQ(agent.rows(1, kThisMonday, 990002, QStringLiteral("coalesce(data_atendimento::text, '-')")),
              QStringLiteral("-"));
}
} // namespace

// Starting a call from a queue row: the checks and what each writes, on the
// real database with the clock pinned to a Wednesday morning.
#include "framework/core/Messages.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/AttendanceStart.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The clock pinned for the whole suite; the written start and end times of a call are compared
// with it.
const QDateTime kNow(QDate(2031, 6, 11), QTime(10, 0));

// Formats a code for SQL text without decimals; for example, 9100202.0 becomes "9100202".
QString sqlNumber(double value)
{
    return QString::number(value, 'f', 0);
}

QVariant scalar(const QString &sql)
{
    return erpTestDatabase().scalar(sql);
}

// An own customer of agent 101 (MARIANA COSTA) linked to no other agent, so
// the agent choice takes 101 without asking.
double customerOfOneAgent(int nth)
{
    // array_agg of the current links equal to '{101}' keeps customers whose only current link is
    // 101. OFFSET nth then picks different customers for 0 and 1. With no match, the NULL result
    // converts to 0, and SetUpTestSuite asserts against that.
    return scalar(QStringLiteral(
                      "SELECT c.codigo_cliente FROM vorix_fin.cliente c"
                      " WHERE (SELECT array_agg(cr.codigo_representante) FROM vorix_fin.cliente_representante cr"
                      "         WHERE cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL) = '{101}'"
                      " ORDER BY 1 OFFSET %1 LIMIT 1")
                      .arg(nth))
        .toDouble();
}
} // namespace

class AttendanceStartTest : public ::testing::Test {
protected:
    // Runs once before every test of the suite. It pins the clock and picks two distinct customers
    // shared by all tests: s_other is used where a test would otherwise disturb s_customer's rows.
    static void SetUpTestSuite()
    {
        erpTestDatabase().pinClock(kNow);
        s_customer = customerOfOneAgent(0);
        s_other = customerOfOneAgent(1);
        ASSERT_GT(s_customer, 0);
        ASSERT_GT(s_other, 0);
    }

    // A queue row with 101 as both the assigned agent and the agent of the last purchase. Its
    // status and schedule are left empty for each test to set.
    LinhaFila row(double customer) const
    {
        LinhaFila linha;
        linha.codigoCliente = customer;
        linha.idAgenteVendas = 101;
        linha.codigoAgenteUltimaCompra = 101;
        linha.nomeFantasia = QStringLiteral("CLIENTE DA FILA");
        linha.nomeContato = QStringLiteral("JOANA");
        linha.telefone = QStringLiteral("(11)5555-0101");
        return linha;
    }

    // Counts the attendance rows of a customer, so a test can show that a step wrote none.
    static int attendances(double customer)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM vorix_crm.atendimento_callcenter WHERE codigo_cliente = %1")
                          .arg(sqlNumber(customer)))
            .toInt();
    }

    static inline double s_customer = 0;
    static inline double s_other = 0;
    AgentSession m_session;
    ScriptedMessages m_messages;
    // Each AttendanceStart in the tests is built on this context. The tests read back what it
    // stored, such as the customer, the agent and the new attendance id.
    AttendanceContext m_contexto;
};

struct StartCase {
    const char *name;
    const char *status;
    bool paysByCard;
    // Names which entity is deactivated; anything other than "cliente" deactivates the agent's
    // entity.
    const char *inactiveEntity; // "cliente", "agente" or null
    const char *message;        // null: none
};
void PrintTo(const StartCase &c, std::ostream *out) { *out << c.name; }

class StartChecks : public AttendanceStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartChecks, RefuseWithTheirMessageOrLetTheCallStart)
{
    const StartCase &c = GetParam();
    // A subquery template: %1 is the table, %2 its key column and %3 the key value. It gives the
    // entity id used both to deactivate an entity and to reactivate it afterwards.
    const QString entity = QStringLiteral("(SELECT id_entidade FROM vorix_fin.%1 WHERE %2 = %3)");
    const QString customerEntity = entity.arg(QStringLiteral("cliente"), QStringLiteral("codigo_cliente"), sqlNumber(s_customer));
    const QString agentEntity = entity.arg(QStringLiteral("representante"), QStringLiteral("codigo_representante"), QStringLiteral("101"));
    // Links the customer to each collection type whose tipo is 'CT'. ON CONFLICT DO NOTHING keeps
    // a link that is already there from failing the insert.
    if (c.paysByCard)
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca)"
                                              " SELECT %1, id_especie_cobranca FROM vorix_fin.especie_cobranca WHERE tipo = 'CT'"
                                              " ON CONFLICT DO NOTHING")
                                   .arg(sqlNumber(s_customer)));
    if (c.inactiveEntity)
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.entidade SET ativa = 0 WHERE id_entidade = %1")
                                   .arg(qstrcmp(c.inactiveEntity, "cliente") == 0 ? customerEntity : agentEntity));

    LinhaFila linha = row(s_customer);
    linha.status = QString::fromLatin1(c.status);
    const bool started = AttendanceStart(m_contexto).preparaAtendimento(linha);

    // The restore runs right after the call and before any ASSERT can end the test. It reactivates
    // both entities and removes the 'CT' links whatever the case changed, so later tests find the
    // customer as before.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.entidade SET ativa = 1 WHERE id_entidade IN (%1, %2);"
                                          "DELETE FROM vorix_fin.especie_cobranca_cliente WHERE codigo_cliente = %3"
                                          " AND id_especie_cobranca IN (SELECT id_especie_cobranca FROM vorix_fin.especie_cobranca"
                                          " WHERE tipo = 'CT')")
                               .arg(customerEntity, agentEntity, sqlNumber(s_customer)));
    // The call starts exactly when no error is expected, and a refusal shows one error message
    // with the case's text.
    EXPECT_EQ(started, c.message == nullptr);
    if (c.message) {
        ASSERT_EQ(m_messages.requests().size(), 1);
        EXPECT_EQ(m_messages.requests().first().kind, MessageKind::Error);
        EXPECT_EQ(m_messages.lastText(), QString::fromUtf8(c.message));
    } else {
        EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    }
}

// A blocked status is refused unless the customer has a 'CT' collection type. An inactive customer
// entity and an inactive agent entity are each refused with their own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartChecks,
    ::testing::Values(
        StartCase{"active customer", "", false, nullptr, nullptr},
        StartCase{"blocked customer", "Bloqueado", false, nullptr,
                  "Atenção! Esse Cliente encontra-se bloqueado no Sistema.Por favor verifique! "},
        StartCase{"blocked customer paying by card", "BLOQUEADO", true, nullptr, nullptr},
        StartCase{"inactive customer", "", false, "cliente",
                  "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        StartCase{"inactive agent", "", false, "agente",
                  "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}),
    CASE_NAMES_BY(name));

// preparaAtendimento fills the context in two ways. The CNPJ and razao_social_cliente come from
// the row, the latter from its nomeFantasia. id_entidade and cgc are read from the customer's
// record. The unchanged count shows that the checks write no attendance.
TEST_F(AttendanceStartTest, TheContextHoldsTheCallsCustomerAndAgent)
{
    const int before = attendances(s_customer);
    LinhaFila linha = row(s_customer);
    linha.cgcMatriz = QStringLiteral("12345678000199");
    ASSERT_TRUE(AttendanceStart(m_contexto).preparaAtendimento(linha));
    EXPECT_EQ(m_contexto.codigo_cliente, s_customer);
    EXPECT_EQ(m_contexto.codigoRepresentante, 101);
    EXPECT_EQ(m_contexto.cgc_matriz, QStringLiteral("12345678000199"));
    EXPECT_EQ(m_contexto.razao_social_cliente, QStringLiteral("CLIENTE DA FILA"));
    EXPECT_EQ(m_contexto.id_entidade,
              scalar(QStringLiteral("SELECT id_entidade FROM vorix_fin.cliente WHERE codigo_cliente = %1").arg(sqlNumber(s_customer))).toDouble());
    EXPECT_EQ(m_contexto.cgc,
              scalar(QStringLiteral("SELECT cgc FROM vorix_fin.cliente WHERE codigo_cliente = %1").arg(sqlNumber(s_customer))).toString());
    EXPECT_EQ(attendances(s_customer), before) << "the checks write nothing";
}

// Schedule 9100101 already has an attendance by agent 101, so starting a call on it shows a
// warning naming that agent's name, and preparaAtendimento still returns true. It uses s_other and
// removes its two rows at the end.
TEST_F(AttendanceStartTest, AScheduleAlreadyAttendedIsToldAndTheCallStillStarts)
{
    const QString customer = sqlNumber(s_other);
    erpTestDatabase().exec(QStringLiteral(
        "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas, data_agenda)"
        " VALUES (9100101, 1, %1, 101, '2031-06-11 09:00');"
        "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,"
        " codigo_cliente, id_agente_vendas, inicio_atendimento)"
        " VALUES (9100101, 1, 9100101, %1, 101, '2031-06-11 09:05')")
                               .arg(customer));
    LinhaFila linha = row(s_other);
    linha.idAgendaCallcenter = 9100101;
    EXPECT_TRUE(AttendanceStart(m_contexto).preparaAtendimento(linha));
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.requests().first().kind, MessageKind::Warning);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("Este Cliente já foi Atendido pelo Agente de Vendas \"MARIANA COSTA\" !"));
    erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = 9100101;"
                                          "DELETE FROM vorix_crm.agenda_callcenter WHERE id_agenda_callcenter = 9100101"));
}

// attended is the schedule id passed to registraAtendimento, and left holds the ids of the five
// seeded schedules expected to remain, in ascending order.
struct ScheduleCase {
    const char *name;
    double attended; // the schedule of the call, 0 for none
    QList<double> left;
};
void PrintTo(const ScheduleCase &c, std::ostream *out) { *out << c.name; }

class AttendanceRow : public AttendanceStartTest, public ::testing::WithParamInterface<ScheduleCase> {};

// With a schedule on the call, registraAtendimento deletes only s_customer's schedules that are
// overdue at the pinned clock and have no attendance, keeping the call's own. With no schedule it
// deletes none. Trace on 9100203: 9100201 and 9100202 are overdue and unattended, so they go.
// 9100203 stays as the call's schedule, 9100204 stays because it is attended, and 9100205 stays
// because it belongs to s_other.
TEST_P(AttendanceRow, IsWrittenAndOnlyTheOtherOverdueUnattendedSchedulesGo)
{
    const ScheduleCase &c = GetParam();
    const QString customer = sqlNumber(s_customer);
    // 9100201 and 9100202 overdue, 9100203 later today, 9100204 overdue but
    // attended, 9100205 overdue of another customer.
    erpTestDatabase().exec(QStringLiteral(
        "DELETE FROM vorix_crm.atendimento_callcenter WHERE codigo_cliente IN (%1, %2);"
        "DELETE FROM vorix_crm.agenda_callcenter WHERE codigo_cliente IN (%1, %2);"
        "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas, data_agenda)"
        " VALUES (9100201, 1, %1, 101, '2031-06-09 09:00'), (9100202, 1, %1, 101, '2031-06-11 08:00'),"
        "        (9100203, 1, %1, 101, '2031-06-11 15:00'), (9100204, 1, %1, 101, '2031-06-10 09:00'),"
        "        (9100205, 1, %2, 101, '2031-06-10 09:00');"
        "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,"
        " codigo_cliente, id_agente_vendas, inicio_atendimento)"
        " VALUES (9100204, 1, 9100204, %1, 101, '2031-06-10 09:10')")
                               .arg(customer, sqlNumber(s_other)));

    // Arguments are the contact, telephone, agent, customer and the call's schedule, which is 0
    // when there is none.
    AttendanceStart(m_contexto).registraAtendimento(QStringLiteral("JOANA"), QStringLiteral("(11)5555-0101"), 101,
                                                    s_customer, c.attended);

    QSqlQuery left(erpTestDatabase().superuser());
    left.exec(QStringLiteral("SELECT id_agenda_callcenter FROM vorix_crm.agenda_callcenter"
                             " WHERE id_agenda_callcenter BETWEEN 9100201 AND 9100205 ORDER BY 1"));
    QList<double> ids;
    while (left.next())
        ids << left.value(0).toDouble();
    EXPECT_EQ(ids, c.left);

    QSqlQuery written(erpTestDatabase().superuser());
    ASSERT_TRUE(written.exec(QStringLiteral(
        "SELECT codigo_empresa, id_agenda_callcenter, id_agente_vendas, inicio_atendimento, final_atendimento,"
        " nome_contato, telefone FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = %1")
                                 .arg(sqlNumber(m_contexto.id_atendimento_callcenter))));
    ASSERT_TRUE(written.next());
    EXPECT_EQ(written.value(0).toInt(), 1) << "the session's company";
    // The schedule column is NULL for a call without a schedule, and holds the schedule id
    // otherwise.
    EXPECT_EQ(written.value(1).isNull(), c.attended == 0);
    if (c.attended)
        EXPECT_EQ(written.value(1).toDouble(), c.attended);
    EXPECT_EQ(written.value(2).toDouble(), 101);
    // The start time is the pinned clock, both in the row and in the context, while the end stays
    // NULL until encerraAtendimento.
    EXPECT_EQ(written.value(3).toDateTime(), kNow);
    EXPECT_EQ(m_contexto.inicio_atendimento, kNow);
    EXPECT_TRUE(written.value(4).isNull());
    EXPECT_EQ(written.value(5).toString(), QStringLiteral("JOANA"));
    EXPECT_EQ(written.value(6).toString(), QStringLiteral("(11)5555-0101"));

    // A new AttendanceStart over the same context finds the row through the stored id and sets its
    // end to the pinned clock.
    AttendanceStart(m_contexto).encerraAtendimento();
    EXPECT_EQ(scalar(QStringLiteral("SELECT final_atendimento FROM vorix_crm.atendimento_callcenter"
                                    " WHERE id_atendimento_callcenter = %1")
                         .arg(sqlNumber(m_contexto.id_atendimento_callcenter)))
                  .toDateTime(),
              kNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttendanceRow,
    ::testing::Values(ScheduleCase{"without a schedule", 0, {9100201, 9100202, 9100203, 9100204, 9100205}},
                      ScheduleCase{"on an overdue schedule", 9100202, {9100202, 9100203, 9100204, 9100205}},
                      ScheduleCase{"on today's later schedule", 9100203, {9100203, 9100204, 9100205}}),
    CASE_NAMES_BY(name));

// preparaOcorrencia refuses a row without dataAgenda and shows one warning. Once dataAgenda is
// set, it accepts the row without a further message. The count shows that neither call writes an
// attendance.
TEST_F(AttendanceStartTest, AnOccurrenceNeedsAScheduleDateAndWritesNothingWithout)
{
    const int before = attendances(s_customer);
    LinhaFila linha = row(s_customer);
    EXPECT_FALSE(AttendanceStart(m_contexto).preparaOcorrencia(linha));
    EXPECT_EQ(m_messages.lastText(),
              QStringLiteral("Atenção! Não é permitido registrar Ocorrências para Clientes sem Agendamento! "));
    EXPECT_EQ(m_messages.requests().first().kind, MessageKind::Warning);

    linha.dataAgenda = kNow;
    EXPECT_TRUE(AttendanceStart(m_contexto).preparaOcorrencia(linha));
    EXPECT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(attendances(s_customer), before);
}

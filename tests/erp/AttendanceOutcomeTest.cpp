// How a call-centre attendance ends in the ERP: the occurrence it records and
// the next contact it schedules (vorix_crm.pkg_historico_ocorrencia), the date
// proposed for that contact, the validation of the call's order before it is
// closed, its cancellation and its split among the stores of a retail chain
// (vorix_ven.pkg_pedido). Checked on a fixture of our own (customers, types,
// orders and attendances 993xxx) on a pinned Wednesday, 11/03/2026 10:00,
// through agent MCOSTA (companies 1 and 2) with the application role enabled.
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include "session/SqlStatement.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <exception>

namespace {
// A connection as a demo agent with the application role enabled.
using OutcomeAgent = AgentConnection;

// Customers (company 1 and 2 registers of the demo):
//   993001 buys Mondays 09:30 and Thursdays 14:00; 993002 has no purchase days;
//   993003 buys Wednesdays 08:00 and Fridays 16:00; 993004 Wednesdays 15:00;
//   993005 Saturdays, no usual time. 993020 is the head office of a chain with
//   stores 993021 and 993022.
// Agent 993100: minimum order R$ 200 by bank slip (species 1), none in cash (2).
// Occurrence types: 993001 sale; 993002 schedule in 2 days; 993003 schedule in
//   2 hours; 993004 cancellation; 993005 schedule with no interval.
// Orders (company 2, which applies minimum orders, unless said otherwise):
//   993001 valid, R$ 300; 993002 no items; 993003 no charge species;
//   993004 no payment condition; 993005 R$ 150, below the minimum; 993006 the
//   same in company 1, which cuts orders automatically; 993007 invoiced;
//   993008 typed, not distributed; 993009 items valued by the ERP's rules;
//   993010 only a cancelled item; 993011 cancelled by the customer; 993012 of
//   company 3; 993013 the chain's distributed order; 993014 distributed, no
//   store chosen.
// Attendances 993001 (customer 993001) and 993002 (customer 993002), company 1.
// Company 2 has no cancellation occurrence type configured.
void ensureFixture()
{
    // The database clock is pinned before the fixture check, so every test, the first included,
    // sees the same Wednesday 10:00 as now. The proposed dates, the time written on each
    // occurrence and the refusal of a schedule a minute ago all depend on it.
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    // The block returns as soon as customer 993001 exists, so the fixture rows are inserted only
    // when missing, and later set-ups only pin the clock. Purchase times are stored as date-times
    // with a fixed date part, and the cases below use only their time of day. Order 993013 gets
    // region 5 after insertion, and the store without a region of its own inherits it in the
    // split.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_fin.cliente WHERE codigo_cliente = 993001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia)
  SELECT n, n, 'CLIENTE DESFECHO ' || n, 'DESFECHO ' || n
    FROM unnest(ARRAY[993001, 993002, 993003, 993004, 993005, 993020, 993021, 993022, 993100]) n;
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz,
                                 sequencial_situacao_cliente, sequencial_regiao_venda,
                                 compra_seg, compra_seg_horario, compra_qua, compra_qua_horario,
                                 compra_qui, compra_qui_horario, compra_sex, compra_sex_horario,
                                 compra_sab, compra_sab_horario)
  VALUES (993001, 993001, 'CLIENTE 993001', 'SEG E QUI', '39930010000101', NULL, 1, 1,
          '1', '1899-12-30 09:30', '0', NULL, '1', '1899-12-30 14:00', '0', NULL, '0', NULL),
         (993002, 993002, 'CLIENTE 993002', 'SEM DIA', '39930020000101', NULL, 1, 1,
          '0', NULL, '0', NULL, '0', NULL, '0', NULL, '0', NULL),
         (993003, 993003, 'CLIENTE 993003', 'QUA CEDO E SEX', '39930030000101', NULL, 1, 1,
          '0', NULL, '1', '1899-12-30 08:00', '0', NULL, '1', '1899-12-30 16:00', '0', NULL),
         (993004, 993004, 'CLIENTE 993004', 'QUA TARDE', '39930040000101', NULL, 1, 1,
          '0', NULL, '1', '1899-12-30 15:00', '0', NULL, '0', NULL, '0', NULL),
         (993005, 993005, 'CLIENTE 993005', 'SABADO', '39930050000101', NULL, 1, 1,
          '0', NULL, '0', NULL, '0', NULL, '0', NULL, '1', NULL),
         (993020, 993020, 'REDE DESFECHO', 'MATRIZ', '39930200000101', '39930200000101', 1, 1,
          '0', NULL, '0', NULL, '0', NULL, '0', NULL, '0', NULL),
         (993021, 993021, 'REDE DESFECHO', 'LOJA 2', '39930200000202', '39930200000101', 1, 2,
          '0', NULL, '0', NULL, '0', NULL, '0', NULL, '0', NULL),
         (993022, 993022, 'REDE DESFECHO', 'LOJA 3', '39930200000303', '39930200000101', 1, NULL,
          '0', NULL, '0', NULL, '0', NULL, '0', NULL, '0', NULL);
  INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
  VALUES (993100, 993100, 'AGENTE DESFECHO', 'AGENTE DESFECHO');
  INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
  VALUES (993100, 1, 200), (993100, 2, 0);

  INSERT INTO vorix_crm.tipo_ocorrencia (id_tipo_ocorrencia, descricao, exige_agendamento, ocorrencia_venda,
                                         dias_agendamento, horas_agendamento)
  VALUES (993001, 'VENDA DESFECHO', 0, 1, 7, 0),
         (993002, 'RETORNAR EM DOIS DIAS', 1, 0, 2, 0),
         (993003, 'RETORNAR EM DUAS HORAS', 1, 0, 0, 2),
         (993004, 'CANCELAMENTO DESFECHO', 0, 0, 1, 0),
         (993005, 'RETORNAR SEM PRAZO', 1, 0, NULL, NULL);
  UPDATE vorix_crm.parametro_callcenter SET id_tipo_ocorrenciacancelamento = NULL WHERE codigo_empresa = 2;

  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                 codigo_unidade_peso, peso_liquido, quantidade_embalagem)
  VALUES (993001, '993001', 'CAIXA DESFECHO', 'CX', 'CX', 10, 1),
         (993002, '993002', 'PECA DESFECHO', 'PC', 'KG', 2.5, 1),
         (993003, '993003', 'QUILO DESFECHO', 'KG', 'KG', 1, 1);

  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
                                codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento,
                                sequencial_categoria_pedido, sequencial_tabela_preco, situacao, fechado,
                                distribuicao_rede, sequencial_motivo_cancelamento, data_emissao, usuario_digitacao)
  VALUES (993001, 2, 'D1', 993001, 993100, 1, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993002, 2, 'D2', 993001, 993100, 1, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993003, 2, 'D3', 993001, 993100, NULL, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993004, 2, 'D4', 993001, 993100, 1, NULL, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993005, 2, 'D5', 993001, 993100, 1, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993006, 1, 'D6', 993001, 993100, 1, 1, 1, 101, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993007, 2, 'D7', 993001, 993100, 1, 1, 1, 201, 'F', 1, 0, NULL, '2026-03-02', 'MCOSTA'),
         (993008, 2, 'D8', 993001, 993100, 1, 1, 1, 201, 'E', 1, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993009, 2, 'D9', 993001, 993100, 1, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993010, 2, 'D10', 993001, 993100, 1, 1, 1, 201, 'E', 0, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993011, 2, 'D11', 993001, 993100, 1, 1, 1, 201, 'C', 1, 0, 2, '2026-03-10', 'MCOSTA'),
         (993012, 3, 'D12', 993001, 993100, 1, 1, 1, NULL, 'E', 1, 0, NULL, '2026-03-11', 'MCOSTA'),
         (993013, 2, 'D13', 993020, 993100, 2, 1, 1, 201, 'E', 1, 1, NULL, '2026-03-11', 'MCOSTA'),
         (993014, 2, 'D14', 993020, 993100, 2, 1, 1, 201, 'E', 1, 1, NULL, '2026-03-11', 'MCOSTA');
  INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                     tipo_unidade_medida, quantidade, valor_unitario, expedido,
                                     quantidade_expedido, quantidade_peso, rotulo)
  VALUES (993001, 993001, 993001, 'U', 10, 30, 0, 0, NULL, NULL),      -- 300
         (993002, 993003, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         (993003, 993004, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         (993004, 993005, 993001, 'U', 5, 30, 0, 0, NULL, NULL),       -- 150
         (993005, 993006, 993001, 'U', 5, 30, 0, 0, NULL, NULL),       -- 150
         (993006, 993007, 993001, 'U', 10, 30, 1, 10, NULL, NULL),
         (993007, 993008, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         -- 993009: 4 boxes, 120; 4 pieces of 2.5 kg at 10 a kilo, 100; 5 boxes of
         -- which 3 dispatched, 90; a dispatched piece weighed 3.2 kg, 32; 2 kg
         -- weighed as 1.8 kg, 18; a cancelled item left out.
         (993008, 993009, 993001, 'U', 4, 30, 0, 0, NULL, NULL),
         (993009, 993009, 993002, 'U', 4, 10, 0, 0, NULL, NULL),
         (993010, 993009, 993001, 'U', 5, 30, 1, 3, NULL, NULL),
         (993011, 993009, 993002, 'U', 1, 10, 1, 1, 3.2, NULL),
         (993012, 993009, 993003, 'P', 2, 10, 1, 0, 1.8, NULL),
         (993013, 993009, 993001, 'U', 100, 30, 0, 0, NULL, 'CANCELADO'),
         (993014, 993010, 993001, 'U', 10, 30, 0, 0, NULL, 'CANCELADO'),
         (993015, 993011, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         (993016, 993012, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         -- the chain's order: 10 boxes and 6 kilos
         (993017, 993013, 993001, 'U', 10, 30, 0, 0, NULL, NULL),
         (993018, 993013, 993003, 'P', 6, 12, 0, 0, NULL, NULL),
         (993019, 993014, 993001, 'U', 10, 30, 0, 0, NULL, NULL);
  UPDATE vorix_ven.pedido SET sequencial_regiao_venda = 5 WHERE sequencial_pedido = 993013;
  -- Store 993021 in column 1 takes 4 boxes; store 993022 in column 3 takes 3
  -- boxes and the 6 kilos; 3 boxes are left to the head office. Order 993014
  -- has a row without stores.
  INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
                                                  codigo_cliente_1, quantidade_1, codigo_cliente_3, quantidade_3)
  VALUES (993017, 993017, 993021, 4, 993022, 3),
         (993018, 993018, 993021, NULL, 993022, 6),
         (993019, 993019, NULL, NULL, NULL, NULL);

  INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, codigo_cliente,
                                                id_agente_vendas, inicio_atendimento)
  VALUES (993001, 1, 993001, 993100, '2026-03-11 09:50'),
         (993002, 1, 993002, 993100, '2026-03-11 09:55');
END $$;
)SQL"));
}

// Every test here derives from this fixture, so each one starts with the clock pinned and the
// fixture rows in place.
class AttendanceOutcome : public ::testing::Test {
protected:
    void SetUp() override { ensureFixture(); }
};

// --- Next contact proposed for an occurrence type -----------------------------

struct ProposalCase {
    // Used by CASE_NAMES_BY to name the test instance.
    const char *name;
    // The type and customer are pasted into the SQL as text, which lets a case pass NULL or an
    // unknown key.
    const char *tipo;
    const char *cliente;
    const char *expected; // YYYY-MM-DD HH24:MI, or <null>
};

class ProposedContact : public AttendanceOutcome, public ::testing::WithParamInterface<ProposalCase> {};

// Type 993002 gives two days, so Friday 10:00 at the earliest. Customer 993001 buys on Monday
// 09:30 and Thursday 14:00, and the first of those days on or after Friday is Monday, taken at its
// usual time. For type 993003 the earliest is today 12:00. Customer 993003's purchase day is
// today, but its 08:00 has passed, so 12:00 stays. Customer 993004's 15:00 is later and wins. A
// Saturday buyer without a usual time keeps 10:00.
TEST_P(ProposedContact, FollowsTheIntervalAndThePurchaseDays)
{
    OutcomeAgent agent;
    // The result is formatted to the minute; a null proposal comes back as "<null>", as the
    // unknown-type and no-type cases expect.
    EXPECT_EQ(agent.value(QStringLiteral("SELECT to_char(vorix_crm.pkg_historico_ocorrencia__retorna_data_agendamento"
                                         "(%1, %2), 'YYYY-MM-DD HH24:MI')")
                              .arg(QString::fromUtf8(GetParam().tipo), QString::fromUtf8(GetParam().cliente))),
              QString::fromUtf8(GetParam().expected));
}

// Now is Wednesday 11/03 10:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProposedContact,
    ::testing::Values(
        // Friday 13/03 10:00 at the earliest; the customer buys next on Monday.
        ProposalCase{"two days to the next purchase weekday", "993002", "993001", "2026-03-16 09:30"},
        ProposalCase{"two days without purchase days", "993002", "993002", "2026-03-13 10:00"},
        ProposalCase{"two days for an unknown customer", "993002", "999999", "2026-03-13 10:00"},
        // Today 12:00 at the earliest; Thursday is his next purchase day.
        ProposalCase{"two hours to tomorrow's purchase time", "993003", "993001", "2026-03-12 14:00"},
        ProposalCase{"two hours on a purchase day whose time passed", "993003", "993003", "2026-03-11 12:00"},
        ProposalCase{"two hours on a purchase day at a later time", "993003", "993004", "2026-03-11 15:00"},
        ProposalCase{"purchase day without a usual time", "993002", "993005", "2026-03-14 10:00"},
        ProposalCase{"type without interval on a purchase day", "993005", "993004", "2026-03-11 15:00"},
        ProposalCase{"unknown type", "999999", "993001", "<null>"},
        ProposalCase{"no type", "NULL", "993001", "<null>"}),
    CASE_NAMES_BY(name));

// --- Occurrence of an attendance ----------------------------------------------

// The call with every argument in the caller's order.
QString occurrenceCall(const QString &arguments)
{
    // The arguments, in order: attendance, type, observation, company, customer, schedule date,
    // contact, telephone, order, agent, sale without closing the order, cancel flag and
    // cancellation type, as the named bindings of the module test spell them.
    return QStringLiteral("SELECT vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(%1)").arg(arguments);
}

// The occurrences and schedules written for the fixture's customers.
const QString kWritten = QStringLiteral(
    "SELECT concat_ws(' / ',"
    "  (SELECT string_agg(concat_ws('|', coalesce(h.id_atendimento_callcenter::text, '-'), h.id_tipo_ocorrencia,"
    "          h.codigo_empresa, h.codigo_cliente, coalesce(h.id_agente_vendas::text, '-'), to_char(h.data, 'YYYY-MM-DD HH24:MI'), coalesce(h.observacao, '-'),"
    "          coalesce(h.sequencial_pedido::text, '-'), coalesce(to_char(h.data_agenda, 'YYYY-MM-DD HH24:MI'), '-'),"
    "          CASE WHEN h.id_agenda_callcenter IS NULL THEN 'sem agenda' ELSE 'agenda' END,"
    "          coalesce(h.nome_contato, '-'), coalesce(h.telefone, '-'), h.usuario, h.venda_sem_fechar_pedido),"
    "          '; ' ORDER BY h.id_historico_ocorrencia)"
    "     FROM vorix_crm.historico_ocorrencia h WHERE h.codigo_cliente BETWEEN 993001 AND 993099),"
    "  (SELECT string_agg(concat_ws('|', 'AGENDA', a.codigo_empresa, a.codigo_cliente, a.id_agente_vendas,"
    "          a.id_tipo_ocorrencia, to_char(a.data_agenda, 'YYYY-MM-DD HH24:MI'),"
    "          to_char(a.data_criacao, 'YYYY-MM-DD HH24:MI'), coalesce(a.nome_contato, '-'),"
    "          coalesce(a.telefone, '-'), coalesce(a.observacao, '-'), a.usuario,"
    "          (SELECT count(*) FROM vorix_crm.historico_ocorrencia h"
    "            WHERE h.id_agenda_callcenter = a.id_agenda_callcenter)), '; ' ORDER BY a.id_agenda_callcenter)"
    "     FROM vorix_crm.agenda_callcenter a WHERE a.codigo_cliente BETWEEN 993001 AND 993099))");

struct OccurrenceCase {
    const char *name;
    const char *arguments;
    // What kWritten reads back after the call: the history rows, then, after " / ", the schedule
    // rows.
    const char *written;
};

class Occurrence : public AttendanceOutcome, public ::testing::WithParamInterface<OccurrenceCase> {};

TEST_P(Occurrence, IsRecordedWithItsNextContact)
{
    OutcomeAgent agent;
    // agent.call answers an empty text on success and the error text prefixed with "ERROR: " on
    // failure, which is how the refusal cases compare it.
    ASSERT_EQ(agent.call(occurrenceCall(QString::fromUtf8(GetParam().arguments))), QStringLiteral(""));
    // Each history row reads attendance, type, company, customer, agent, occurrence time,
    // observation, order, schedule date, whether a schedule was linked, contact, telephone, user
    // and the sale-without-closing flag, with '-' for null. Each schedule row ends with the number
    // of history rows pointing to it, so a linked schedule reads 1.
    EXPECT_EQ(agent.value(kWritten), QString::fromUtf8(GetParam().written));
}

// Empty texts are stored as null, and a sale type writes no schedule even when given a date. A
// schedule at exactly the pinned moment is accepted. A cancellation adds a second row carrying the
// cancellation type and a generated text, which leaves out the order number when there is no
// order. When the cancellation type is given as 0, the company's configured type is written
// instead. A cancellation type equal to the outcome type writes a single row. Attendance, order or
// agent given as 0 are stored as null.
INSTANTIATE_TEST_SUITE_P(
    Cases, Occurrence,
    ::testing::Values(
        OccurrenceCase{"type requiring a schedule writes the next contact",
                       "993001, 993002, 'VOLTAR A LIGAR', 1, 993001, timestamp '2026-03-13 10:30', 'JOANA',"
                       " '(19)3725-4000', NULL, 993100, 0, 0, 0",
                       "993001|993002|1|993001|993100|2026-03-11 10:00|VOLTAR A LIGAR|-|2026-03-13 10:30|agenda|"
                       "JOANA|(19)3725-4000|MCOSTA|0 / "
                       "AGENDA|1|993001|993100|993002|2026-03-13 10:30|2026-03-11 10:00|JOANA|(19)3725-4000|"
                       "VOLTAR A LIGAR|MCOSTA|1"},
        OccurrenceCase{"schedule at this very moment",
                       "993001, 993003, NULL, 1, 993001, timestamp '2026-03-11 10:00', NULL, NULL, NULL, 993100, 0, 0, 0",
                       "993001|993003|1|993001|993100|2026-03-11 10:00|-|-|2026-03-11 10:00|agenda|-|-|MCOSTA|0 / "
                       "AGENDA|1|993001|993100|993003|2026-03-11 10:00|2026-03-11 10:00|-|-|-|MCOSTA|1"},
        OccurrenceCase{"sale keeps its order and no next contact",
                       "993001, 993001, 'PEDIDO FEITO', 2, 993001, timestamp '2026-03-12 10:00', 'JOANA', '', 993001,"
                       " 993100, 0, 0, 0",
                       "993001|993001|2|993001|993100|2026-03-11 10:00|PEDIDO FEITO|993001|-|sem agenda|JOANA|-|MCOSTA|0"},
        OccurrenceCase{"sale ended leaving the order open",
                       "993001, 993001, '', 2, 993001, NULL, '', '', 993001, 993100, 1, 0, 0",
                       "993001|993001|2|993001|993100|2026-03-11 10:00|-|993001|-|sem agenda|-|-|MCOSTA|1"},
        OccurrenceCase{"order cancelled at the end records the cancellation type",
                       "993001, 993001, 'ERRO NO PEDIDO', 2, 993001, NULL, 'JOANA', NULL, 993001, 993100, 0, 1, 993004",
                       "993001|993001|2|993001|993100|2026-03-11 10:00|ERRO NO PEDIDO|993001|-|sem agenda|JOANA|-|MCOSTA|0; "
                       "993001|993004|2|993001|993100|2026-03-11 10:00|"
                       "Pedido 993001 cancelado no encerramento do atendimento.|993001|-|sem agenda|JOANA|-|MCOSTA|0"},
        OccurrenceCase{"cancellation type taken from the company when not given",
                       "993001, 993002, NULL, 1, 993001, timestamp '2026-03-13 10:30', NULL, NULL, NULL, 993100, 0, 1, 0",
                       "993001|993002|1|993001|993100|2026-03-11 10:00|-|-|2026-03-13 10:30|agenda|-|-|MCOSTA|0; "
                       "993001|6|1|993001|993100|2026-03-11 10:00|Pedido cancelado no encerramento do atendimento.|-|-|"
                       "sem agenda|-|-|MCOSTA|0 / "
                       "AGENDA|1|993001|993100|993002|2026-03-13 10:30|2026-03-11 10:00|-|-|-|MCOSTA|1"},
        OccurrenceCase{"cancellation type chosen as the outcome is written once",
                       "993001, 993004, NULL, 2, 993001, NULL, NULL, NULL, NULL, 993100, 0, 1, 993004",
                       "993001|993004|2|993001|993100|2026-03-11 10:00|-|-|-|sem agenda|-|-|MCOSTA|0"},
        OccurrenceCase{"no attendance, order or agent given as 0",
                       "0, 993004, NULL, 1, 993002, NULL, NULL, NULL, 0, 0, 0, 0, 0",
                       "-|993004|1|993002|-|2026-03-11 10:00|-|-|-|sem agenda|-|-|MCOSTA|0"}),
    CASE_NAMES_BY(name));

struct RefusalCase {
    const char *name;
    const char *arguments;
    // The error text without the "ERROR: " prefix that the connection adds.
    const char *error;
};

class OccurrenceRefused : public AttendanceOutcome, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OccurrenceRefused, WritesNothing)
{
    OutcomeAgent agent;
    EXPECT_EQ(agent.call(occurrenceCall(QString::fromUtf8(GetParam().arguments))),
              QStringLiteral("ERROR: ") + QString::fromUtf8(GetParam().error));
    // Even where the outcome alone would be valid and only the cancellation fails, nothing is
    // written: the call is refused as a whole.
    EXPECT_EQ(agent.value(kWritten), QStringLiteral(""));
}

// The fixture set company 2's cancellation type to null, which the cancellation case relies on.
// Company 3 is refused for the user's rights, company 99 as unknown. An attendance or an order of
// another customer is refused rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccurrenceRefused,
    ::testing::Values(
        RefusalCase{"unknown type", "993001, 999999, NULL, 1, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: Tipo de ocorrência 999999 não cadastrado."},
        RefusalCase{"no type", "993001, NULL, NULL, 1, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: Tipo de ocorrência não informado."},
        RefusalCase{"schedule without a date",
                    "993001, 993002, NULL, 1, 993001, NULL, 'JOANA', NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20003: Data do agendamento não informada para a ocorrência RETORNAR EM DOIS DIAS."},
        RefusalCase{"schedule a minute ago",
                    "993001, 993002, NULL, 1, 993001, timestamp '2026-03-11 09:59', NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20003: Data do agendamento tem que ser maior que a data e hora atual!"},
        RefusalCase{"company of another user",
                    "993001, 993001, NULL, 3, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."},
        RefusalCase{"unknown company", "993001, 993001, NULL, 99, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: Empresa 99 não cadastrada."},
        RefusalCase{"unknown customer", "NULL, 993001, NULL, 1, 999999, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: Cliente 999999 não cadastrado."},
        RefusalCase{"unknown agent", "993001, 993001, NULL, 1, 993001, NULL, NULL, NULL, NULL, 999999, 0, 0, 0",
                    "ORA-20001: Agente de vendas 999999 não cadastrado."},
        RefusalCase{"attendance of another customer",
                    "993002, 993001, NULL, 1, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: O atendimento 993002 não é do cliente 993001."},
        RefusalCase{"unknown attendance", "999999, 993001, NULL, 1, 993001, NULL, NULL, NULL, NULL, 993100, 0, 0, 0",
                    "ORA-20001: Atendimento 999999 não encontrado."},
        RefusalCase{"order of another customer",
                    "993002, 993001, NULL, 1, 993002, NULL, NULL, NULL, 993001, 993100, 0, 0, 0",
                    "ORA-20001: O pedido 993001 não é do cliente 993002."},
        RefusalCase{"unknown order", "993001, 993001, NULL, 1, 993001, NULL, NULL, NULL, 999999, 993100, 0, 0, 0",
                    "ORA-20001: Pedido 999999 não encontrado."},
        RefusalCase{"cancellation where the company has no cancellation type",
                    "993001, 993001, NULL, 2, 993001, NULL, NULL, NULL, 993001, 993100, 0, 1, 0",
                    "ORA-20004: Tipo de ocorrência de cancelamento não configurado para a empresa 2."},
        RefusalCase{"unknown cancellation type",
                    "993001, 993001, NULL, 1, 993001, NULL, NULL, NULL, 993001, 993100, 0, 1, 999999",
                    "ORA-20001: Tipo de ocorrência 999999 não cadastrado."}),
    CASE_NAMES_BY(name));

// The dialog binds its values as the module's statements do: keys as
// floating-point numbers, the date-time as the ERP's wall clock, empty texts as
// null.
TEST_F(AttendanceOutcome, OccurrenceTakesTheValuesAsTheModuleBindsThem)
{
    // The statement runs with named bindings the way the dialog binds them: every key a double,
    // the empty telephone a null text, the missing order a null of double type and the
    // cancellation type 0.
    OutcomeAgent agent;
    // Any std::exception from preparing or running the statement fails the test with its text
    // instead of ending the run.
    try {
        vorix::SqlStatement(agent.database(),
                            occurrenceCall(QStringLiteral(
                                ":atendimento, :tipo, :observacao, :empresa, :cliente, :data, :contato, :telefone,"
                                " :pedido, :agente, :sem_fechar, :cancelar, :tipo_cancelamento")))
            .bind(QStringLiteral("atendimento"), 993001.0)
            .bind(QStringLiteral("tipo"), 993002.0)
            .bind(QStringLiteral("observacao"), QStringLiteral("LIGAR À TARDE"))
            .bind(QStringLiteral("empresa"), 1.0)
            .bind(QStringLiteral("cliente"), 993001.0)
            .bind(QStringLiteral("data"), QDateTime(QDate(2026, 3, 16), QTime(9, 30)))
            .bind(QStringLiteral("contato"), QStringLiteral("JOANA"))
            .bind(QStringLiteral("telefone"), QString())
            .bind(QStringLiteral("pedido"), QVariant(QMetaType(QMetaType::Double)))
            .bind(QStringLiteral("agente"), 993100.0)
            .bind(QStringLiteral("sem_fechar"), 0)
            .bind(QStringLiteral("cancelar"), 0)
            .bind(QStringLiteral("tipo_cancelamento"), 0.0)
            .exec();
    } catch (const std::exception &error) {
        FAIL() << error.what();
    }
    // Only the schedule is checked: the date as bound, the contact, the null telephone read back
    // as '-', and the observation with its accented text intact.
    EXPECT_EQ(agent.value(QStringLiteral("SELECT concat_ws('|', to_char(a.data_agenda, 'YYYY-MM-DD HH24:MI'),"
                                         " a.nome_contato, coalesce(a.telefone, '-'), a.observacao)"
                                         "  FROM vorix_crm.agenda_callcenter a WHERE a.codigo_cliente = 993001")),
              QStringLiteral("2026-03-16 09:30|JOANA|-|LIGAR À TARDE"));
}

// --- Validation of the call's order -------------------------------------------

struct OrderValueCase {
    const char *name;
    const char *call;
    // The call's result cast to text; a null arrives as "<null>".
    const char *expected;
};

class OrderValidation : public AttendanceOutcome, public ::testing::WithParamInterface<OrderValueCase> {};

TEST_P(OrderValidation, Answers)
{
    OutcomeAgent agent;
    // The call is cast to text, so numbers and nulls compare as strings: a value as "300.00", a
    // null as "<null>".
    EXPECT_EQ(agent.value(QStringLiteral("SELECT (%1)::text").arg(QString::fromUtf8(GetParam().call))),
              QString::fromUtf8(GetParam().expected));
}

// Order 993009 counts 4 boxes at 30 (120), 4 pieces of 2.5 kg at 10 a kilo (100), the 3 of 5 boxes
// dispatched (90), the dispatched piece at its weighed 3.2 kg (32) and the 2 kg item at its
// weighed 1.8 kg (18), which makes 360; the cancelled item adds nothing. The second argument only
// affects the minimum-order check. Order 993005 at 150 is under the agent's 200: it answers
// SETAR_INCOMPLETO when asked with 0, null with 1 or with no second argument, and null in company
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderValidation,
    ::testing::Values(
        OrderValueCase{"valid order", "vorix_ven.pkg_pedido__validar_pedido(993001)", "<null>"},
        OrderValueCase{"valid order asked with 0", "vorix_ven.pkg_pedido__validar_pedido(993001, 0)", "<null>"},
        OrderValueCase{"no order", "vorix_ven.pkg_pedido__validar_pedido(0, 0)", "<null>"},
        OrderValueCase{"unknown order", "vorix_ven.pkg_pedido__validar_pedido(999999)",
                       "Pedido 999999 não encontrado."},
        OrderValueCase{"order without items", "vorix_ven.pkg_pedido__validar_pedido(993002, 0)",
                       "O pedido 993002 não possui itens."},
        OrderValueCase{"order with only a cancelled item", "vorix_ven.pkg_pedido__validar_pedido(993010)",
                       "O pedido 993010 não possui itens."},
        OrderValueCase{"order without charge species", "vorix_ven.pkg_pedido__validar_pedido(993003)",
                       "O pedido 993003 não possui espécie de cobrança."},
        OrderValueCase{"order without payment condition", "vorix_ven.pkg_pedido__validar_pedido(993004, 0)",
                       "O pedido 993004 não possui condição de pagamento."},
        OrderValueCase{"below the minimum asked with 0", "vorix_ven.pkg_pedido__validar_pedido(993005, 0)",
                       "SETAR_INCOMPLETO"},
        OrderValueCase{"below the minimum asked with one argument", "vorix_ven.pkg_pedido__validar_pedido(993005)",
                       "<null>"},
        OrderValueCase{"below the minimum asked with 1", "vorix_ven.pkg_pedido__validar_pedido(993005, 1)",
                       "<null>"},
        OrderValueCase{"below the minimum where orders are cut automatically",
                       "vorix_ven.pkg_pedido__validar_pedido(993006, 0)", "<null>"},
        OrderValueCase{"value of an order as typed", "vorix_ven.pkg_pedido__valor_total_pedido(993001)", "300.00"},
        OrderValueCase{"value by dispatched and weighed quantities",
                       "vorix_ven.pkg_pedido__valor_total_pedido(993009)", "360.00"},
        OrderValueCase{"value of an order without items", "vorix_ven.pkg_pedido__valor_total_pedido(993002)", "0.00"}),
    CASE_NAMES_BY(name));

// --- Cancellation ------------------------------------------------------------

// Situation, date, reason and user of the cancellation of an order.
QString cancellationOf(const OutcomeAgent &agent, const char *pedido)
{
    // Null columns read as '-', so an order never cancelled reads "E|-|-|-".
    return agent.value(QStringLiteral("SELECT concat_ws('|', situacao, coalesce(to_char(data_cancelamento,"
                                      " 'YYYY-MM-DD HH24:MI'), '-'), coalesce(sequencial_motivo_cancelamento::text,"
                                      " '-'), coalesce(usuario_cancelamento, '-'))"
                                      "  FROM vorix_ven.pedido WHERE sequencial_pedido = %1")
                           .arg(QString::fromUtf8(pedido)));
}

TEST_F(AttendanceOutcome, CancellingRecordsDateReasonAndUser)
{
    OutcomeAgent agent;
    // The cancellation time is taken as given, here two minutes before the pinned now, and the
    // user recorded is the connection's own.
    ASSERT_EQ(agent.call(QStringLiteral(
                  "SELECT vorix_ven.pkg_pedido__cancelar(993008, timestamp '2026-03-11 09:58', 3)")),
              QStringLiteral(""));
    EXPECT_EQ(cancellationOf(agent, "993008"), QStringLiteral("C|2026-03-11 09:58|3|MCOSTA"));
}

struct CancelRefusalCase {
    const char *name;
    const char *pedido;
    const char *motivo;
    const char *error;
};

class CancellationRefused : public AttendanceOutcome, public ::testing::WithParamInterface<CancelRefusalCase> {};

TEST_P(CancellationRefused, LeavesTheOrderAsItWas)
{
    OutcomeAgent agent;
    // The state before the call is compared with the state after, which shows that a refused
    // cancellation changes nothing.
    const QString before = cancellationOf(agent, GetParam().pedido);
    EXPECT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__cancelar(%1, vorix.sysdate(), %2)")
                              .arg(QString::fromUtf8(GetParam().pedido), QString::fromUtf8(GetParam().motivo))),
              QStringLiteral("ERROR: ") + QString::fromUtf8(GetParam().error));
    EXPECT_EQ(cancellationOf(agent, GetParam().pedido), before);
}

// Reason 1 is refused because splitting a chain's order uses it to cancel the source order, as the
// distributed case of ChainSplit reads back.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancellationRefused,
    ::testing::Values(
        CancelRefusalCase{"invoiced order", "993007", "3",
                          "ORA-20001: O pedido 993007 já foi faturado e não pode ser cancelado."},
        CancelRefusalCase{"unknown order", "999999", "3", "ORA-20001: Pedido 999999 não encontrado."},
        CancelRefusalCase{"order already cancelled", "993011", "3", "ORA-20001: O pedido 993011 já está cancelado."},
        CancelRefusalCase{"order of a company of other users", "993012", "3",
                          "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."},
        CancelRefusalCase{"unknown reason", "993008", "99", "ORA-20001: Motivo de cancelamento 99 não cadastrado."},
        CancelRefusalCase{"no reason", "993008", "NULL", "ORA-20001: Motivo de cancelamento não informado."},
        CancelRefusalCase{"reason kept for the split of a chain's order", "993008", "1",
                          "ORA-20001: O motivo de cancelamento 1 é reservado à distribuição do pedido entre as "
                          "lojas da rede."}),
    CASE_NAMES_BY(name));

// --- Split of a chain's order among its stores ---------------------------------

// The orders generated from an order: customer, situation, closed, number and
// items (product=quantity@price), in the order of their keys.
QString storeOrdersOf(const OutcomeAgent &agent, const char *pedido)
{
    // Each generated order reads customer, situation, closed flag, number, agent, region ('-' when
    // none), item count and its items as product=quantity@price with trailing zeros trimmed; the
    // whole value is "-" when the order generated none.
    return agent.value(QStringLiteral(
        "SELECT coalesce(string_agg(concat_ws('|', o.codigo_cliente, o.situacao, o.fechado, o.numero_pedido,"
        "         o.codigo_representante, coalesce(o.sequencial_regiao_venda::text, '-'), o.quantidade_itens,"
        "         (SELECT string_agg(i.sequencial_produto || '=' || trim_scale(i.quantidade) || '@'"
        "                            || trim_scale(i.valor_unitario), ',' ORDER BY i.sequencial_produto)"
        "            FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = o.sequencial_pedido)),"
        "         '; ' ORDER BY o.sequencial_pedido), '-')"
        "  FROM vorix_ven.pedido o WHERE o.sequencial_pedido_origem = %1").arg(QString::fromUtf8(pedido)));
}

struct SplitCase {
    const char *name;
    const char *pedido;
    const char *storeOrders;
    const char *original; // situation|date|reason|user of the order afterwards
};

class ChainSplit : public AttendanceOutcome, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ChainSplit, BuildsTheStoreOrders)
{
    OutcomeAgent agent;
    // Built once and run twice, since finalising may split the same order again.
    const QString call = QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(%1)")
                             .arg(QString::fromUtf8(GetParam().pedido));
    ASSERT_EQ(agent.call(call), QStringLiteral(""));
    EXPECT_EQ(storeOrdersOf(agent, GetParam().pedido), QString::fromUtf8(GetParam().storeOrders));
    // After a split, the source order reads cancelled with reason 1 at the pinned now; orders with
    // nothing to split stay as they were.
    EXPECT_EQ(cancellationOf(agent, GetParam().pedido), QString::fromUtf8(GetParam().original));
    // Finalising calls it again: the split is made anew, not doubled.
    ASSERT_EQ(agent.call(call), QStringLiteral(""));
    // The second run yields the same store orders, so a re-split replaces the earlier ones instead
    // of adding to them.
    EXPECT_EQ(storeOrdersOf(agent, GetParam().pedido), QString::fromUtf8(GetParam().storeOrders));
}

// Of order 993013's 10 boxes, 4 go to store 993021 and 3 to store 993022, leaving 3 to the head
// office; all 6 kilos go to 993022, which therefore has 2 items. The generated orders are numbered
// from the source's number with suffixes 1 to 3 in key order. Regions come from each customer (1
// and 2), and 993022, which has none, takes the order's 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainSplit,
    ::testing::Values(
        SplitCase{"order not distributed", "993008", "-", "E|-|-|-"},
        SplitCase{"distributed order without stores", "993014", "-", "E|-|-|-"},
        // The head office keeps the 3 boxes not distributed; each store gets its
        // own region (993022 has none and keeps the order's).
        SplitCase{"distributed order", "993013",
                  "993020|E|1|D13-1|993100|1|1|993001=3@30; "
                  "993021|E|1|D13-2|993100|2|1|993001=4@30; "
                  "993022|E|1|D13-3|993100|5|2|993001=3@30,993003=6@12",
                  "C|2026-03-11 10:00|1|MCOSTA"}),
    CASE_NAMES_BY(name));

TEST_F(AttendanceOutcome, SplitOfNoOrderDoesNothingAndOfAnUnknownOneIsRefused)
{
    OutcomeAgent agent;
    // Order 0 is a no-op, not an error, while an unknown key is refused.
    EXPECT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(0)")),
              QStringLiteral(""));
    EXPECT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(999999)")),
              QStringLiteral("ERROR: ORA-20001: Pedido 999999 não encontrado."));
}

TEST_F(AttendanceOutcome, CancellingASplitOrderCancelsItsStoreOrders)
{
    OutcomeAgent agent;
    ASSERT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(993013)")),
              QStringLiteral(""));
    // Cancelling the source after its split reaches the store orders: they all end cancelled with
    // the same reason 3, so the distinct aggregate yields a single value.
    ASSERT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__cancelar(993013, vorix.sysdate(), 3)")),
              QStringLiteral(""));
    EXPECT_EQ(cancellationOf(agent, "993013"), QStringLiteral("C|2026-03-11 10:00|3|MCOSTA"));
    EXPECT_EQ(agent.value(QStringLiteral("SELECT string_agg(DISTINCT situacao || '|' || sequencial_motivo_cancelamento,"
                                         " ',') FROM vorix_ven.pedido WHERE sequencial_pedido_origem = 993013")),
              QStringLiteral("C|3"));
}

TEST_F(AttendanceOutcome, SplitOfAStoreOrderAlreadyApprovedIsRefused)
{
    OutcomeAgent agent;
    ASSERT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(993013)")),
              QStringLiteral(""));
    // The approval is written through the test database, not the agent connection, to put a store
    // order past the point where a split may be undone.
    erpTestDatabase().exec(QStringLiteral(
        "UPDATE vorix_ven.pedido SET situacao = 'A' WHERE sequencial_pedido_origem = 993013 AND codigo_cliente = 993021"));
    const QString before = storeOrdersOf(agent, "993013");
    EXPECT_EQ(agent.call(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(993013)")),
              QStringLiteral("ERROR: ORA-20001: Os pedidos das lojas do pedido 993013 já foram aprovados, faturados ou "
                             "reprovados e não podem ser desfeitos."));
    // The refused split leaves the store orders exactly as they were.
    EXPECT_EQ(storeOrdersOf(agent, "993013"), before);
}

// --- What the agent reads and may not write -------------------------------------

TEST_F(AttendanceOutcome, AgentReadsTelephonesAndReasons)
{
    // The telephones are inserted through the test database because the agent's role may not write
    // them, as the telephone case of RoleRight shows.
    erpTestDatabase().exec(QStringLiteral(
        "INSERT INTO vorix_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd,"
        " numero_telefone) VALUES (993001, 993001, 'CE', '55', '19', '98123-4567'),"
        " (993002, 993001, 'FX', '55', NULL, '3725-4001')"));
    OutcomeAgent agent;
    // The area code is shown when present, else the country code: the fax entry has no area code
    // and appears with its country code. Rows come in key order.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT string_agg('(' || coalesce(t.ddd, t.ddi) || ')' || t.numero_telefone || ' ' || t.tipo_telefone,"
                  " ', ' ORDER BY t.id_telefone_entidade) FROM vorix_ven.telefone_entidade t"
                  "  JOIN vorix_fin.cliente c ON c.id_entidade = t.id_entidade WHERE c.codigo_cliente = 993001")),
              QStringLiteral("(19)98123-4567 CE, (55)3725-4001 FX"));
    // Reason 3, used by the cancellation tests, is the demo's reason for an attendance closed
    // without a sale.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT descricao FROM vorix_ven.motivo_cancelamento WHERE sequencial_motivo_cancelamento = 3")),
              QStringLiteral("ATENDIMENTO ENCERRADO SEM VENDA"));
}

// What the call centre's end of a call needs of the application role, and no
// more: the occurrence history is written only through the package.
struct RightCase {
    const char *name;
    const char *sql;
    const char *expected; // empty when allowed
};

class RoleRight : public AttendanceOutcome, public ::testing::WithParamInterface<RightCase> {};

TEST_P(RoleRight, IsAsTheModuleNeeds)
{
    OutcomeAgent agent;
    // Each statement really runs: allowed ones answer an empty text, denied ones the permission
    // error.
    EXPECT_EQ(agent.call(QString::fromUtf8(GetParam().sql)), QString::fromUtf8(GetParam().expected));
}

// The role may close an attendance and set its direction but not move it to another customer. It
// may remove schedules. It may neither write the history nor take its keys directly, so writes
// have to go through the package.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoleRight,
    ::testing::Values(
        RightCase{"closing an attendance with the call's direction",
                  "UPDATE vorix_crm.atendimento_callcenter SET final_atendimento = vorix.sysdate(),"
                  " tipo_atendimento = 'A' WHERE id_atendimento_callcenter = 993001",
                  ""},
        RightCase{"moving an attendance to another customer",
                  "UPDATE vorix_crm.atendimento_callcenter SET codigo_cliente = 993002"
                  " WHERE id_atendimento_callcenter = 993001",
                  "ERROR: permission denied for table atendimento_callcenter"},
        RightCase{"removing overdue schedules", "DELETE FROM vorix_crm.agenda_callcenter WHERE codigo_cliente = 993001",
                  ""},
        RightCase{"writing the occurrence history directly",
                  "INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_tipo_ocorrencia,"
                  " codigo_cliente, data) VALUES (993001, 993001, 993001, vorix.sysdate())",
                  "ERROR: permission denied for table historico_ocorrencia"},
        RightCase{"taking occurrence keys", "SELECT nextval('vorix_crm.sq_historico_ocorrencia')",
                  "ERROR: permission denied for sequence sq_historico_ocorrencia"},
        RightCase{"writing telephones", "DELETE FROM vorix_ven.telefone_entidade",
                  "ERROR: permission denied for table telefone_entidade"},
        RightCase{"changing cancellation reasons", "UPDATE vorix_ven.motivo_cancelamento SET descricao = 'X'",
                  "ERROR: permission denied for table motivo_cancelamento"}),
    CASE_NAMES_BY(name));

// The call centre's outcomes as the demo company 1 offers them: a sale that
// schedules nothing, a non-sale outcome that schedules the next contact, and
// the cancellation type of the call-centre parameters, which is no sale.
TEST_F(AttendanceOutcome, DemoCompanyOffersSaleScheduleAndCancellationTypes)
{
    OutcomeAgent agent;
    // count(*) > 0 comes back as 't'. The third value is the sale flag of the type that company
    // 1's call-centre parameters name for cancellations, and it must be 0.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT concat_ws('|',"
                  "  (SELECT count(*) > 0 FROM vorix_crm.tipo_ocorrencia WHERE ocorrencia_venda = 1 AND exige_agendamento = 0),"
                  "  (SELECT count(*) > 0 FROM vorix_crm.tipo_ocorrencia WHERE ocorrencia_venda = 0 AND exige_agendamento = 1),"
                  "  (SELECT t.ocorrencia_venda FROM vorix_crm.parametro_callcenter pc"
                  "     JOIN vorix_crm.tipo_ocorrencia t ON t.id_tipo_ocorrencia = pc.id_tipo_ocorrenciacancelamento"
                  "    WHERE pc.codigo_empresa = 1))")),
              QStringLiteral("t|t|0"));
}
} // namespace

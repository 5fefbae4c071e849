// The ERP's side of card payment links: the amount a card is pre-authorised for
// (vorix_ven.pkg_pedido__busca_valor_pre_autorizacao), the margin taken from the
// order's category (..__atualiza_perc_pre_autorizacao), the queue of links sent
// to the customers (..__inserir_notificacao_link_pgto), and what the application
// role may write of the integration tables and the card history. Checked on a
// fixture of our own (customers, products, categories and orders 997xxx) on a
// pinned day, through agent MCOSTA (companies 1 and 2) with the role enabled.
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <gtest/gtest.h>

namespace {
using Agent = AgentConnection;

// Customers 997001 (e-mail and mobile on its entity) and 997002 (e-mail on the
// customer's own register, none on the entity).
// Products 997001 boxes (10 kg each, not weighed), 997002 pieces weighed in
// kilos (2.5 kg each), 997003 sold by the kilo.
// Categories 997001 (margin 10%), 997002 (7.5%), 997003 (none given).
void ensureRegisters()
{
    // Inserts the shared registers only when customer 997001 is missing, so they are written once
    // and then kept for every later test and run. The check looks at that customer alone, so a
    // database holding some of the other rows but not it would make the inserts fail on their
    // duplicate keys.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_fin.cliente WHERE codigo_cliente = 997001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, e_mail, celular)
  VALUES (997001, 997001, 'CLIENTE LINK UM', 'LINK UM', 'compras@linkum.com.br', '11987650001'),
         (997002, 997002, 'CLIENTE LINK DOIS', 'LINK DOIS', NULL, ' ');
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc,
                                 sequencial_situacao_cliente, sequencial_regiao_venda, e_mail)
  VALUES (997001, 997001, 'CLIENTE LINK UM', 'LINK UM', '39970010000101', 1, 1, NULL),
         (997002, 997002, 'CLIENTE LINK DOIS', 'LINK DOIS', '39970020000101', 1, 1, 'financeiro@linkdois.com.br');
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                 codigo_unidade_peso, peso_liquido, quantidade_embalagem)
  VALUES (997001, '78001', 'CAIXA LINK', 'CX', 'CX', 10, 1),
         (997002, '78002', 'PECA LINK', 'PC', 'KG', 2.5, 1),
         (997003, '78003', 'QUILO LINK', 'KG', 'KG', 1, 1);
  INSERT INTO vorix_ven.categoria_pedido (sequencial_categoria_pedido, numero_categoria, descricao,
                                          percentual_pre_autorizacao)
  VALUES (997001, 997001, 'VENDA LINK 10', 10),
         (997002, 997002, 'VENDA LINK 7,5', 7.5),
         (997003, 997003, 'VENDA LINK SEM', NULL);
END $$;
)SQL"));
}

// Order 997100 of customer 997001, card (species 3), company 1, category
// 997001; made anew before every test with no items and no link.
void resetOrder()
{
    // Clears every order keyed 997000 to 997999 and then inserts only 997100. Each test therefore
    // starts from that one order, and 997999 stays absent, which the unknown-order tests rely on.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DELETE FROM vorix_ven.pedido WHERE sequencial_pedido BETWEEN 997000 AND 997999;
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente, id_especie_cobranca,
                              sequencial_condicao_pagamento, sequencial_categoria_pedido, situacao, data_emissao,
                              usuario_digitacao)
VALUES (997100, 1, 'L100', 997001, 3, 1, 997001, 'E', '2026-04-16', 'MCOSTA');
)SQL"));
}

// Base fixture for every test below. The parameterised suites inherit it, so each case gets the
// same clock, registers and fresh order.
class PaymentLinkErp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the database clock, so values stamped by the procedures are predictable. The queue
        // test compares data_inclusao with this exact moment.
        erpTestDatabase().pinClock(QDateTime(QDate(2026, 4, 16), QTime(9, 30)));
        // The registers must exist before resetOrder, because order 997100 names customer 997001
        // and category 997001.
        ensureRegisters();
        resetOrder();
    }
};

// --- Amount pre-authorised -------------------------------------------------------

struct AmountCase {
    // Readable case label, turned into the test name by CASE_NAMES_BY.
    const char *name;
    const char *percentual; // the order's margin
    const char *items;      // rows (product, unit type, quantity, price, dispatched, weighed quantity, label)
    const char *expected;   // busca_valor_pre_autorizacao(997100)
};

// Parameterised over AmountCase, so each case below runs as its own test on a freshly reset order.
class PreAuthorisationAmount : public PaymentLinkErp, public ::testing::WithParamInterface<AmountCase> {};

// Stores the case's margin on the order, optionally adds its item rows, then compares the
// procedure's result, as text, with the expected amount.
TEST_P(PreAuthorisationAmount, IsTheOrderValuePlusTheMarginOnGoodsStillToBeWeighed)
{
    const AmountCase &c = GetParam();
    // The percentage is pasted in as raw SQL, so "NULL" and "12.5" reach the statement as
    // literals, not as quoted text.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.pedido SET percentual_pre_autorizacao = %1"
                                          " WHERE sequencial_pedido = 997100")
                               .arg(QString::fromUtf8(c.percentual)));
    // An empty items string skips the insert, because "VALUES ()" would be invalid SQL. This is
    // how the order-without-items case gets an order with no rows.
    if (*c.items)
        erpTestDatabase().exec(QStringLiteral(
            "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, quantidade, valor_unitario, expedido, quantidade_peso, rotulo)"
            " SELECT 997100 + row_number() OVER (), 997100, i.* FROM (VALUES %1)"
            " AS i (produto, tipo, quantidade, valor, expedido, peso, rotulo)").arg(QString::fromUtf8(c.items)));
    // Opens a connection as the agent with the application role. The ERP's own calls run through
    // it, while setup runs through erpTestDatabase.
    Agent agent;
    // As the link's order statement binds the key.
    EXPECT_EQ(agent.value(QStringLiteral("SELECT trim_scale(VORIX_VEN.PKG_PEDIDO__BUSCA_VALOR_PRE_AUTORIZACAO("
                                         "'997100'::numeric))")),
              QString::fromUtf8(c.expected));
}

// Boxes: 10 × R$ 30 = R$ 300. Kilos: 5 kg × R$ 20 = R$ 100. Pieces: 4 × 2.5 kg
// × R$ 12 = R$ 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreAuthorisationAmount,
    ::testing::Values(
        AmountCase{"no weighed goods, no margin", "10", "(997001, 'U', 10, 30, 0, NULL::numeric, NULL)", "300"},
        AmountCase{"goods sold by the kilo", "10",
                   "(997001, 'U', 10, 30, 0, NULL::numeric, NULL), (997003, 'P', 5, 20, 0, NULL, NULL)", "410"},
        AmountCase{"pieces weighed in kilos, valued at their net weight", "10",
                   "(997002, 'U', 4, 12, 0, NULL::numeric, NULL)", "132"},
        AmountCase{"dispatched with its weight: known, no margin", "10",
                   "(997003, 'P', 5, 20, 1, 5.2::numeric, NULL)", "104"},
        AmountCase{"dispatched but not weighed", "10", "(997003, 'P', 5, 20, 1, NULL::numeric, NULL)", "110"},
        AmountCase{"cancelled kilo item left out", "10",
                   "(997001, 'U', 10, 30, 0, NULL::numeric, NULL), (997003, 'P', 5, 20, 0, NULL, 'CANCELADO')",
                   "300"},
        AmountCase{"weighed goods without margin", "0", "(997003, 'P', 5, 20, 0, NULL::numeric, NULL)", "100"},
        AmountCase{"margin without percentage on the order", "NULL", "(997003, 'P', 5, 20, 0, NULL::numeric, NULL)",
                   "100"},
        AmountCase{"margin rounded to cents", "12.5", "(997003, 'P', 1, 33.33, 0, NULL::numeric, NULL)", "37.5"},
        AmountCase{"order without items", "10", "", "0"}),
    CASE_NAMES_BY(name));

// Order 997999 is never created, so the amount lookup finds nothing and returns SQL NULL, which
// the agent's value() is expected to render as "<null>".
TEST_F(PaymentLinkErp, UnknownOrderHasNoAmount)
{
    Agent agent;
    EXPECT_EQ(agent.value(QStringLiteral("SELECT vorix_ven.pkg_pedido__busca_valor_pre_autorizacao(997999)")),
              QStringLiteral("<null>"));
}

// --- The margin taken from the category ---------------------------------------------

struct MarginCase {
    // Readable case label, used as the generated test name.
    const char *name;
    const char *order;    // SET list applied to order 997100 before the call
    const char *expected; // its percentage afterwards, or the call's error
};

// Parameterised over MarginCase. Each case edits order 997100 and then asks the procedure to
// refresh the margin from its category.
class PreAuthorisationMargin : public PaymentLinkErp, public ::testing::WithParamInterface<MarginCase> {};

// Applies the case's SET list, runs the update as the link client does, and compares either the
// stored percentage or the error text.
TEST_P(PreAuthorisationMargin, ComesFromTheOrdersCategory)
{
    // The SET list is inserted verbatim, so a case can change several columns at once, such as the
    // category and the current percentage.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.pedido SET %1 WHERE sequencial_pedido = 997100")
                               .arg(QString::fromUtf8(GetParam().order)));
    Agent agent;
    // The link client's anonymous block: the call, then commit.
    const QString erro = agent.callEach(QStringLiteral(
        "BEGIN; SELECT vorix_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido => 997100); COMMIT"));
    // When the call fails before COMMIT, the transaction is left aborted. This extra ROLLBACK
    // closes it, so the follow-up SELECT can run on the same connection. The error text was
    // already kept in erro.
    agent.callEach(QStringLiteral("ROLLBACK"));
    // Reads the percentage only on success, with trailing zeros trimmed and NULL written as
    // 'null', so "7.50" compares as "7.5". On failure the error itself is compared.
    EXPECT_EQ(erro.isEmpty() ? agent.value(QStringLiteral("SELECT coalesce(trim_scale(percentual_pre_autorizacao)::text,"
                                                          " 'null') FROM vorix_ven.pedido"
                                                          " WHERE sequencial_pedido = 997100"))
                             : erro,
              QString::fromUtf8(GetParam().expected));
}

// Open orders take the category's margin whatever they held. A category without a margin, or no
// category, gives 0 rather than NULL, so 4 becomes 0. Invoiced ('F') and cancelled ('C') orders
// keep 3. A company outside the agent's reach raises ORA-20002.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreAuthorisationMargin,
    ::testing::Values(
        MarginCase{"category's margin", "percentual_pre_autorizacao = 0", "10"},
        MarginCase{"fractional margin", "sequencial_categoria_pedido = 997002", "7.5"},
        MarginCase{"category without margin", "sequencial_categoria_pedido = 997003, percentual_pre_autorizacao = 4",
                   "0"},
        MarginCase{"order without category", "sequencial_categoria_pedido = NULL, percentual_pre_autorizacao = 4",
                   "0"},
        MarginCase{"category changed after an earlier link",
                   "sequencial_categoria_pedido = 997002, percentual_pre_autorizacao = 10", "7.5"},
        MarginCase{"approved order follows its category", "situacao = 'A', percentual_pre_autorizacao = NULL", "10"},
        MarginCase{"invoiced order keeps what it was charged with", "situacao = 'F', percentual_pre_autorizacao = 3",
                   "3"},
        MarginCase{"cancelled order keeps it", "situacao = 'C', percentual_pre_autorizacao = 3", "3"},
        MarginCase{"company the agent may not work with", "codigo_empresa = 3",
                   "ERROR: ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."}),
    CASE_NAMES_BY(name));

// The margin update on the never-created order 997999 returns no error and changes nothing. This
// contrasts with the queue procedure, which refuses the same key.
TEST_F(PaymentLinkErp, MarginOfAnUnknownOrderIsLeftToTheCallersOwnCheck)
{
    Agent agent;
    EXPECT_EQ(agent.callEach(QStringLiteral("SELECT vorix_ven.pkg_pedido__atualiza_perc_pre_autorizacao(997999)")),
              QString());
}

// --- Links queued for the customer ---------------------------------------------------

struct QueueCase {
    // Readable case label, used as the generated test name.
    const char *name;
    const char *steps;    // run by the agent, one after the other
    const char *expected; // the order's queue: url|situation|e-mail|mobile|template, by key
};

// Parameterised over QueueCase. Each case runs a chain of SQL steps as the agent and then prints
// the order's whole notification queue.
class PaymentLinkQueue : public PaymentLinkErp, public ::testing::WithParamInterface<QueueCase> {};

// Runs the steps in one callEach, then renders every queued row of order 997100 in key order for a
// single string comparison.
TEST_P(PaymentLinkQueue, HoldsEachLinkOnce)
{
    Agent agent;
    // ASSERT stops the case at the first failing step, so the queue is never read after a partial
    // run.
    ASSERT_EQ(agent.callEach(QString::fromUtf8(GetParam().steps)), QString());
    // Each row is flattened to url|situacao|e-mail|mobile|template, with '-' for a NULL field.
    // Rows are joined with "; ", and the whole result falls back to '-' when the order has no rows
    // at all.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT coalesce(string_agg(concat_ws('|', url_link, situacao, coalesce(e_mail, '-'),"
                  "         coalesce(celular, '-'), coalesce(id_auto_texto::text, '-')), '; '"
                  "         ORDER BY id_notificacao_link_pagamento), '-')"
                  "  FROM vorix_ven.notificacao_link_pagamento WHERE sequencial_pedido = 997100")),
              QString::fromUtf8(GetParam().expected));
}

// Expands to SQL text with the caller's literal spliced in. The argument must already be SQL,
// quotes included, which is how the cases pass NULL and a blank string.
#define SET_LINK(url) "UPDATE vorix_ven.pedido SET id_link = 'id', url_link = " url " WHERE sequencial_pedido = 997100;"
// One call of the queue procedure on order 997100, written as a macro so cases can repeat it by
// string-literal concatenation.
#define QUEUE "SELECT vorix_ven.pkg_pedido__inserir_notificacao_link_pgto(997100);"

// Reading the same link three times still leaves one pending row. A second link marks the earlier
// pending row 'C' and adds a new 'P' row. A NULL or blank URL queues nothing. Customer 997002
// takes its own register's e-mail and a blank mobile becomes '-'. Species 2 queues the row with no
// template.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentLinkQueue,
    ::testing::Values(
        QueueCase{"new link", SET_LINK("'https://l.test/a'") QUEUE,
                  "https://l.test/a|P|compras@linkum.com.br|11987650001|1"},
        // The link client records every read of the link with a call.
        QueueCase{"same link read again", SET_LINK("'https://l.test/a'") QUEUE QUEUE QUEUE,
                  "https://l.test/a|P|compras@linkum.com.br|11987650001|1"},
        QueueCase{"new link before the first was sent",
                  SET_LINK("'https://l.test/a'") QUEUE SET_LINK("'https://l.test/b'") QUEUE,
                  "https://l.test/a|C|compras@linkum.com.br|11987650001|1; "
                  "https://l.test/b|P|compras@linkum.com.br|11987650001|1"},
        QueueCase{"order without link", SET_LINK("NULL") QUEUE, "-"},
        QueueCase{"blank link", SET_LINK("'  '") QUEUE, "-"},
        QueueCase{"customer's own e-mail, blank mobile",
                  "UPDATE vorix_ven.pedido SET codigo_cliente = 997002 WHERE sequencial_pedido = 997100;"
                  SET_LINK("'https://l.test/a'") QUEUE,
                  "https://l.test/a|P|financeiro@linkdois.com.br|-|1"},
        QueueCase{"species without message template",
                  "UPDATE vorix_ven.pedido SET id_especie_cobranca = 2 WHERE sequencial_pedido = 997100;"
                  SET_LINK("'https://l.test/a'") QUEUE,
                  "https://l.test/a|P|compras@linkum.com.br|11987650001|-"}),
    CASE_NAMES_BY(name));

// Shows that a row already sent ('E') blocks a repeat of the same link: the second call adds
// nothing and the queue still reads just "E".
TEST_F(PaymentLinkErp, LinkAlreadySentIsNotQueuedAgain)
{
    Agent agent;
    ASSERT_EQ(agent.callEach(QStringLiteral(SET_LINK("'https://l.test/a'") QUEUE)), QString());
    // Marks the row as sent through the test database, not through the agent. The role itself may
    // not write the queue table directly, as the rights cases require.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.notificacao_link_pagamento SET situacao = 'E',"
                                          " data_envio = '2026-04-16 09:31' WHERE sequencial_pedido = 997100"));
    ASSERT_EQ(agent.callEach(QStringLiteral(QUEUE)), QString());
    EXPECT_EQ(agent.value(QStringLiteral("SELECT string_agg(situacao, ',') FROM vorix_ven.notificacao_link_pagamento"
                                         " WHERE sequencial_pedido = 997100")),
              QStringLiteral("E"));
}

// Checks that the queued row carries the text built from order number L100 and the URL, customer
// 997001, the pinned clock's moment and the connected agent as the user who added it.
TEST_F(PaymentLinkErp, QueuedLinkCarriesTheOrderNumberTheDayAndTheAgent)
{
    Agent agent;
    ASSERT_EQ(agent.callEach(QStringLiteral(SET_LINK("'https://l.test/a'") QUEUE)), QString());
    EXPECT_EQ(agent.value(QStringLiteral("SELECT concat_ws('|', mensagem, codigo_cliente, data_inclusao,"
                                         " usuario_inclusao) FROM vorix_ven.notificacao_link_pagamento"
                                         " WHERE sequencial_pedido = 997100")),
              QStringLiteral("Pedido L100: pague com cartão de crédito pelo link https://l.test/a|997001|"
                             "2026-04-16 09:30:00|MCOSTA"));
}

// Unlike the margin update, the queue procedure raises ORA-20001 for a missing order. It also
// raises ORA-20002 once the order moves to company 3.
TEST_F(PaymentLinkErp, QueueRefusesAnUnknownOrderAndAnotherCompanys)
{
    Agent agent;
    EXPECT_EQ(agent.callEach(QStringLiteral("SELECT vorix_ven.pkg_pedido__inserir_notificacao_link_pgto(997999)")),
              QStringLiteral("ERROR: ORA-20001: Pedido 997999 não encontrado."));
    // A URL is set along with the company, so the order has a link to queue when the company
    // refusal is checked.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.pedido SET codigo_empresa = 3, url_link = 'https://l.test/a'"
                                          " WHERE sequencial_pedido = 997100"));
    EXPECT_EQ(agent.callEach(QStringLiteral(QUEUE)),
              QStringLiteral("ERROR: ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."));
}

// --- What the role may write ------------------------------------------------------------

struct RightCase {
    // Readable case label, used as the generated test name.
    const char *name;
    // One SQL statement, run as the agent inside its own transaction.
    const char *statement;
    // True if the role must be able to run the statement, false if it must be refused for lack of
    // privilege.
    bool allowed;
};

// Parameterised over RightCase, listing writes the role must and must not be able to make.
class PaymentLinkRights : public PaymentLinkErp, public ::testing::WithParamInterface<RightCase> {};

// Runs each statement as the agent and asserts either success or a privilege refusal.
TEST_P(PaymentLinkRights, AreWhatTheGatewayAndTheLinkClientNeed)
{
    Agent agent;
    // Wraps the statement in BEGIN…ROLLBACK, so an allowed write leaves no row behind for later
    // tests or runs.
    const QString erro = agent.callEach(QStringLiteral("BEGIN; %1; ROLLBACK").arg(QString::fromUtf8(GetParam().statement)));
    // If the statement failed, the closing ROLLBACK inside the batch never ran. This one ends the
    // aborted transaction before the connection is reused.
    agent.callEach(QStringLiteral("ROLLBACK"));
    // A refused case must fail with "permission denied" specifically. Any other error, such as a
    // malformed statement, fails the test instead of passing as refused.
    if (GetParam().allowed)
        EXPECT_EQ(erro, QString());
    else
        EXPECT_TRUE(erro.contains(QStringLiteral("permission denied"))) << erro.toStdString();
}

// Several updates match no row (id 0), yet they still prove the privilege, since PostgreSQL checks
// it before touching rows. The same table is allowed on some columns and refused on others, so the
// grants here are per column: the log's JSON yes but resolve_integracao no, a token yes but url
// and senha no.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentLinkRights,
    ::testing::Values(
        RightCase{"log a call",
                  "INSERT INTO vorix_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log,"
                  " identificador, chave, situacao, resolve_integracao)"
                  " VALUES (nextval('vorix_mat.sq_integracao_log'), 2, vorix.sysdate(), 'INCLUSÃO', '997100',"
                  " 'Integração Concluida', 0)",
                  true},
        RightCase{"the call's JSON",
                  "UPDATE vorix_mat.integracao_log SET json_envio = '{}', json_retorno = '{}', mensagem_retorno = '{}'"
                  " WHERE id_integracao_log = 0",
                  true},
        RightCase{"settle a pending call by hand",
                  "UPDATE vorix_mat.integracao_log SET resolve_integracao = 0 WHERE id_integracao_log = 0", false},
        RightCase{"the resource's last call",
                  "UPDATE vorix_mat.integracao_recurso SET ponteiro_integracao = vorix.sysdate(),"
                  " ultima_mensagem = 'Integração OK' WHERE id_integracao_recurso = 2",
                  true},
        RightCase{"a resource's path", "UPDATE vorix_mat.integracao_recurso SET stored_procedure = 'x'", false},
        RightCase{"a renewed token",
                  "UPDATE vorix_mat.integracao_api SET token = 't', validade_token = vorix.sysdate()"
                  " WHERE id_integracao_api = '1'",
                  true},
        RightCase{"the API's address", "UPDATE vorix_mat.integracao_api SET url = 'http://elsewhere/'", false},
        RightCase{"the API's credentials", "UPDATE vorix_mat.integracao_api SET senha = 'x'", false},
        RightCase{"a new API",
                  "INSERT INTO vorix_mat.integracao_api (id_integracao_api, nome, url) VALUES (99, 'X', 'http://x/')",
                  false},
        RightCase{"the card history",
                  "INSERT INTO vorix_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
                  " operacao, data, valor, status) VALUES (nextval('vorix_ven.sq_historico_transacao_cartao'), 997100,"
                  " 'A', vorix.sysdate(), 10, 1)",
                  true},
        RightCase{"the order's link",
                  "UPDATE vorix_ven.pedido SET id_link = 'x', url_link = 'u', cartao_situacao = 'P',"
                  " data_alteracao = vorix.sysdate() WHERE sequencial_pedido = 997100",
                  true},
        RightCase{"the queue of links directly",
                  "INSERT INTO vorix_ven.notificacao_link_pagamento (id_notificacao_link_pagamento, sequencial_pedido,"
                  " codigo_cliente, url_link, mensagem, data_inclusao) VALUES (1, 997100, 997001, 'u', 'm', vorix.sysdate())",
                  false},
        RightCase{"the answer codes",
                  "INSERT INTO vorix_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) VALUES ('X', 'x')",
                  false}),
    CASE_NAMES_BY(name));

// The demo's card species reaches its API and every resource the link client names.
TEST_F(PaymentLinkErp, DemoCardSpeciesIsServedByAnApiWithEveryResource)
{
    // Follows species 3 of type 'CT' with API integration type 1 to its API, which must have a
    // URL, and then to every resource of that API.
    Agent agent;
    // The resources are joined by id as name=stored_procedure, so both a missing resource and a
    // wrong order change the string.
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT string_agg(ir.nome_recurso || '=' || ir.stored_procedure, ',' ORDER BY ir.id_integracao_recurso)"
                  "  FROM vorix_fin.especie_cobranca e"
                  "  JOIN vorix_mat.integracao_api ia ON ia.id_integracao_api = e.id_integracao_api"
                  "  JOIN vorix_mat.integracao_recurso ir ON ir.id_integracao_api = ia.id_integracao_api"
                  " WHERE e.id_especie_cobranca = 3 AND e.tipo = 'CT' AND e.tipo_integracao_api = 1"
                  "   AND ia.url IS NOT NULL")),
              QStringLiteral("Token=v2/token,CriarLinkPagamento=v1/products,AtualizarLinkPagamento=v1/products,"
                             "ConsultarLinkPagamento=v1/products,ExcluirLinkPagamento=v1/products,"
                             "ConsultarPagamentoIDLink=v1/products,ConsultarPagamentoCheckoutOrderNumber=v2/orders,"
                             "CapturarTransacao=v2/orders,CancelarTransacao=v2/orders"));
}
} // namespace

// How the ERP takes the order of an attendance through its end: the validation
// before it is closed (vorix_ven.pkg_pedido__validar_pedido, called with the
// order alone), the closing the agent writes, the split of a chain's order made
// again after the order changed (vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede)
// and the replication mode under which the cuts an order rescued are marked
// (vorix.pkg_rpl). Checked on a fixture of our own (customers, products, orders
// and items 996xxx) on a pinned Thursday, 16/04/2026 09:30, through agent
// MCOSTA (companies 1 and 2) with the application role enabled; and the demo's
// retail chain.
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
// A connection as a demo agent with the application role enabled.
using Agent = AgentConnection;

// Customers: 996001 never blocked; 996002 blocked; 996003 blocked and released;
//   996004 released and blocked at the same instant (the block has the greater
//   key); 996005 the same, the release with the greater key; 996006 a block
//   with the greater key but an earlier date than its release. 996020 is the
//   head office of a chain with stores 996021, 996022 and 996023.
// Agent 996100: minimum order R$ 200 by bank slip (species 1).
// Products 996001 (code 77001, boxes), 996002 (code 77002, pieces) and 996003
//   (code 77003, kilos).
void ensureCustomers()
{
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_fin.cliente WHERE codigo_cliente = 996001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia)
  SELECT n, n, 'CLIENTE FECHAMENTO ' || n, 'FECHAMENTO ' || n
    FROM unnest(ARRAY[996001, 996002, 996003, 996004, 996005, 996006, 996020, 996021, 996022, 996023, 996100]) n;
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz,
                                 sequencial_situacao_cliente, sequencial_regiao_venda)
  SELECT n, n, 'CLIENTE ' || n, 'FECHAMENTO ' || n, '3996' || n || '0101', NULL, 1, 1
    FROM unnest(ARRAY[996001, 996002, 996003, 996004, 996005, 996006]) n;
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz,
                                 sequencial_situacao_cliente, sequencial_regiao_venda)
  VALUES (996020, 996020, 'REDE FECHAMENTO', 'MATRIZ', '39960200000101', '39960200000101', 1, 1),
         (996021, 996021, 'REDE FECHAMENTO', 'LOJA 2', '39960200000202', '39960200000101', 1, 2),
         (996022, 996022, 'REDE FECHAMENTO', 'LOJA 3', '39960200000303', '39960200000101', 1, 3),
         (996023, 996023, 'REDE FECHAMENTO', 'LOJA 4', '39960200000404', '39960200000101', 1, 4);
  INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)
  VALUES (996001, 996002, '2026-04-01 10:00', 'B'),
         (996002, 996003, '2026-04-01 10:00', 'B'),
         (996003, 996003, '2026-04-08 15:00', 'D'),
         (996004, 996004, '2026-04-08 15:00', 'D'),
         (996005, 996004, '2026-04-08 15:00', 'B'),
         (996006, 996005, '2026-04-08 15:00', 'B'),
         (996007, 996005, '2026-04-08 15:00', 'D'),
         (996008, 996006, '2026-04-08 15:00', 'D'),
         (996009, 996006, '2026-04-01 10:00', 'B');
  INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
  VALUES (996100, 996100, 'AGENTE FECHAMENTO', 'AGENTE FECHAMENTO');
  INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
  VALUES (996100, 1, 200);
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                 codigo_unidade_peso, peso_liquido, quantidade_embalagem)
  VALUES (996001, '77001', 'CAIXA FECHAMENTO', 'CX', 'CX', 10, 1),
         (996002, '77002', 'PECA FECHAMENTO', 'PC', 'KG', 2.5, 1),
         (996003, '77003', 'QUILO FECHAMENTO', 'KG', 'KG', 1, 1);
END $$;
)SQL"));
}

// Orders (company 2, which applies minimum orders; bank slip, condition 1):
//   996001 valid, R$ 300, reopened for changes; 996002 to 996006 R$ 300 of the
//   customers of the same number; 996007 customer 996002 paying by card;
//   996008 an item of quantity 0; 996009 an item without quantity; 996010 an
//   item at price 0; 996011 an item without price; 996012 an item cut
//   entirely; 996013 a cancelled item without quantity or price; 996014 an
//   item without price before one without quantity; 996015 R$ 150, below the
//   minimum; 996016 customer 996002 below the minimum.
//   996030 (company 1) items cut: 996301 (5 boxes), 996302 (3 kilos), 996303
//   (2 boxes).
//   996040 the chain's order, distributed: 10 boxes, of which store 996021
//   (column 1) takes 4 and store 996022 (column 2) 3; 6 pieces, all to 996022.
// Made anew before every test: store orders of earlier splits go with them.
void resetOrders()
{
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DELETE FROM vorix_ven.pedido WHERE sequencial_pedido_origem BETWEEN 996000 AND 996999
                                OR sequencial_pedido BETWEEN 996000 AND 996999;
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente, codigo_representante,
                              id_especie_cobranca, sequencial_condicao_pagamento, sequencial_categoria_pedido,
                              sequencial_tabela_preco, situacao, fechado, revalidar_pedido, distribuicao_rede,
                              data_emissao, usuario_digitacao)
SELECT n, CASE n WHEN 996030 THEN 1 ELSE 2 END, 'F' || (n - 996000),
       CASE WHEN n BETWEEN 996002 AND 996006 THEN n WHEN n IN (996007, 996016) THEN 996002
            WHEN n = 996040 THEN 996020 ELSE 996001 END,
       996100, CASE n WHEN 996007 THEN 3 WHEN 996040 THEN 2 ELSE 1 END, 1, 1, 201, 'E', 0,
       CASE n WHEN 996001 THEN 1 ELSE 0 END, CASE n WHEN 996040 THEN 1 ELSE 0 END, '2026-04-16', 'MCOSTA'
  FROM unnest(ARRAY[996001, 996002, 996003, 996004, 996005, 996006, 996007, 996008, 996009, 996010, 996011,
                    996012, 996013, 996014, 996015, 996016, 996030, 996040]) n;
INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                   quantidade, valor_unitario, quantidade_corte, quantidade_resgatada, rotulo)
VALUES (996001, 996001, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996002, 996002, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996003, 996003, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996004, 996004, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996005, 996005, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996006, 996006, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996007, 996007, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996008, 996008, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996009, 996008, 996002, 'U', 0, 10, NULL, NULL, NULL),
       (996010, 996009, 996002, 'U', NULL, 10, NULL, NULL, NULL),
       (996011, 996010, 996002, 'U', 4, 0, NULL, NULL, NULL),
       (996012, 996011, 996002, 'U', 4, NULL, NULL, NULL, NULL),
       (996013, 996012, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996014, 996012, 996002, 'U', 0, 10, 4, NULL, NULL),
       (996015, 996013, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996016, 996013, 996002, 'U', NULL, NULL, NULL, NULL, 'CANCELADO'),
       (996017, 996014, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996018, 996014, 996002, 'U', 4, -1, NULL, NULL, NULL),
       (996019, 996014, 996003, 'P', -2, 20, NULL, NULL, NULL),
       (996020, 996015, 996001, 'U', 5, 30, NULL, NULL, NULL),
       (996021, 996016, 996001, 'U', 5, 30, NULL, NULL, NULL),
       (996301, 996030, 996001, 'U', 5, 30, 5, NULL, NULL),
       (996302, 996030, 996003, 'P', 7, 20, 3, NULL, NULL),
       (996303, 996030, 996001, 'U', 8, 30, 2, NULL, NULL),
       (996401, 996040, 996001, 'U', 10, 30, NULL, NULL, NULL),
       (996402, 996040, 996002, 'U', 6, 12, NULL, NULL, NULL);
INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
                                                codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2)
VALUES (996401, 996401, 996021, 4, 996022, 3),
       (996402, 996402, 996021, NULL, 996022, 6);
)SQL"));
}

class OrderFinalisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        erpTestDatabase().pinClock(QDateTime(QDate(2026, 4, 16), QTime(9, 30)));
        ensureCustomers();
        resetOrders();
    }
};

// --- Validation before closing --------------------------------------------------

struct ValidationCase {
    const char *name;
    const char *call;
    const char *expected;
};

class OrderClosingValidation : public OrderFinalisation, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(OrderClosingValidation, Answers)
{
    Agent agent;
    EXPECT_EQ(agent.value(QStringLiteral("SELECT %1").arg(QString::fromUtf8(GetParam().call))),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderClosingValidation,
    ::testing::Values(
        // The finalisation's own call, as the module binds the order.
        ValidationCase{"valid order as the finalisation asks",
                       "VORIX_VEN.PKG_PEDIDO__VALIDAR_PEDIDO('996001'::numeric)", "<null>"},
        // The customer's latest entry of the block history decides.
        ValidationCase{"blocked customer", "vorix_ven.pkg_pedido__validar_pedido(996002)",
                       "O cliente 996002 do pedido 996002 está bloqueado."},
        ValidationCase{"customer released after the block", "vorix_ven.pkg_pedido__validar_pedido(996003)", "<null>"},
        ValidationCase{"block and release at one instant, the block entered last",
                       "vorix_ven.pkg_pedido__validar_pedido(996004)",
                       "O cliente 996004 do pedido 996004 está bloqueado."},
        ValidationCase{"block and release at one instant, the release entered last",
                       "vorix_ven.pkg_pedido__validar_pedido(996005)", "<null>"},
        ValidationCase{"block entered last but dated before the release",
                       "vorix_ven.pkg_pedido__validar_pedido(996006)", "<null>"},
        ValidationCase{"blocked customer paying by card", "vorix_ven.pkg_pedido__validar_pedido(996007)", "<null>"},
        ValidationCase{"blocked customer asked with 0", "vorix_ven.pkg_pedido__validar_pedido(996002, 0)",
                       "O cliente 996002 do pedido 996002 está bloqueado."},
        // Items, by product code.
        ValidationCase{"item of quantity 0", "vorix_ven.pkg_pedido__validar_pedido(996008)",
                       "O item do produto 77002 do pedido 996008 não possui quantidade."},
        ValidationCase{"item without quantity", "vorix_ven.pkg_pedido__validar_pedido(996009)",
                       "O item do produto 77002 do pedido 996009 não possui quantidade."},
        ValidationCase{"item at price 0", "vorix_ven.pkg_pedido__validar_pedido(996010, 0)",
                       "O item do produto 77002 do pedido 996010 não possui preço."},
        ValidationCase{"item without price", "vorix_ven.pkg_pedido__validar_pedido(996011)",
                       "O item do produto 77002 do pedido 996011 não possui preço."},
        ValidationCase{"item cut entirely stays", "vorix_ven.pkg_pedido__validar_pedido(996012)", "<null>"},
        ValidationCase{"cancelled item without quantity or price left out",
                       "vorix_ven.pkg_pedido__validar_pedido(996013)", "<null>"},
        ValidationCase{"first of the faulty items", "vorix_ven.pkg_pedido__validar_pedido(996014)",
                       "O item do produto 77002 do pedido 996014 não possui preço."},
        // Below the agent's minimum: only a caller that asks to leave the order
        // open hears about it.
        ValidationCase{"below the minimum as the finalisation asks",
                       "vorix_ven.pkg_pedido__validar_pedido(996015)", "<null>"},
        ValidationCase{"below the minimum asked with 0", "vorix_ven.pkg_pedido__validar_pedido(996015, 0)",
                       "SETAR_INCOMPLETO"},
        ValidationCase{"blocked customer below the minimum asked with 0",
                       "vorix_ven.pkg_pedido__validar_pedido(996016, 0)",
                       "O cliente 996002 do pedido 996016 está bloqueado."}),
    CASE_NAMES_BY(name));

// --- Closing and splitting the order ------------------------------------------------

// The orders generated from an order: customer, situation, closed and items
// (product=quantity@price), in the order of their keys.
QString storeOrdersOf(const Agent &agent, const char *pedido)
{
    return agent.value(QStringLiteral(
        "SELECT coalesce(string_agg(concat_ws('|', o.codigo_cliente, o.situacao, o.fechado,"
        "         (SELECT string_agg(i.sequencial_produto || '=' || trim_scale(i.quantidade) || '@'"
        "                            || trim_scale(i.valor_unitario), ',' ORDER BY i.sequencial_produto)"
        "            FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = o.sequencial_pedido)),"
        "         '; ' ORDER BY o.sequencial_pedido), '-')"
        "  FROM vorix_ven.pedido o WHERE o.sequencial_pedido_origem = %1").arg(QString::fromUtf8(pedido)));
}

// Situation, reason of cancellation, closed and to revalidate of an order.
QString stateOf(const Agent &agent, const char *pedido)
{
    return agent.value(QStringLiteral("SELECT concat_ws('|', situacao, coalesce(sequencial_motivo_cancelamento::text,"
                                      " '-'), fechado, revalidar_pedido)"
                                      "  FROM vorix_ven.pedido WHERE sequencial_pedido = %1")
                           .arg(QString::fromUtf8(pedido)));
}

const char *const kFirstSplit = "996020|E|0|996001=3@30; 996021|E|0|996001=4@30; 996022|E|0|996001=3@30,996002=6@12";

struct ChangeCase {
    const char *name;
    const char *change;      // what the agent changed after the first split
    const char *storeOrders; // after the split made again
    const char *original;    // situation|reason|closed|to revalidate of the order then
};

class OrderChainSplitAgain : public OrderFinalisation, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OrderChainSplitAgain, LeavesOneOrderPerStore)
{
    Agent agent;
    const QString split = QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(996040)");
    ASSERT_EQ(agent.callEach(split), QString());
    ASSERT_EQ(storeOrdersOf(agent, "996040"), QString::fromUtf8(kFirstSplit));
    ASSERT_EQ(agent.callEach(QString::fromUtf8(GetParam().change)), QString());
    ASSERT_EQ(agent.callEach(split), QString());
    EXPECT_EQ(storeOrdersOf(agent, "996040"), QString::fromUtf8(GetParam().storeOrders));
    EXPECT_EQ(stateOf(agent, "996040"), QString::fromUtf8(GetParam().original));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderChainSplitAgain,
    ::testing::Values(
        ChangeCase{"nothing changed", "SELECT 1", kFirstSplit, "C|1|0|0"},
        // The head office's share of the boxes runs out.
        ChangeCase{"a store's share grew",
                   "UPDATE vorix_ven.pedido_distribuicao_rede SET quantidade_1 = 7 WHERE sequencial_item_pedido = 996401",
                   "996021|E|0|996001=7@30; 996022|E|0|996001=3@30,996002=6@12", "C|1|0|0"},
        // The column cleared keeps its quantities; without a store they are the
        // head office's again.
        ChangeCase{"a store left and another joined",
                   "UPDATE vorix_ven.pedido_distribuicao_rede SET codigo_cliente_2 = NULL, codigo_cliente_3 = 996023,"
                   " quantidade_3 = CASE sequencial_item_pedido WHEN 996402 THEN 2 END"
                   " WHERE sequencial_item_pedido IN (996401, 996402)",
                   "996020|E|0|996001=6@30,996002=4@12; 996021|E|0|996001=4@30; 996023|E|0|996002=2@12", "C|1|0|0"},
        ChangeCase{"an item added with its row",
                   "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                   " tipo_unidade_medida, quantidade, valor_unitario) VALUES (996403, 996040, 996003, 'P', 5, 20);"
                   "INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
                   " codigo_cliente_1, quantidade_1, codigo_cliente_2) VALUES (996403, 996403, 996021, 5, 996022)",
                   "996020|E|0|996001=3@30; 996021|E|0|996001=4@30,996003=5@20; 996022|E|0|996001=3@30,996002=6@12",
                   "C|1|0|0"},
        ChangeCase{"an item cancelled",
                   "UPDATE vorix_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_item_pedido = 996402",
                   "996020|E|0|996001=3@30; 996021|E|0|996001=4@30; 996022|E|0|996001=3@30", "C|1|0|0"},
        // Delivered whole again: the order is typed, not cancelled.
        ChangeCase{"every store removed",
                   "DELETE FROM vorix_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido IN (996401, 996402)", "-",
                   "E|-|0|0"}),
    CASE_NAMES_BY(name));

// The finalisation's block on a chain order reopened for changes (its store
// orders undone, to be validated again), in one transaction as the module runs
// it: validate, close, split, commit.
TEST_F(OrderFinalisation, BlockClosesTheReopenedOrderAndSplitsItAsItNowStands)
{
    Agent agent;
    ASSERT_EQ(agent.callEach(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(996040)")),
              QString());
    ASSERT_EQ(agent.callEach(QStringLiteral(
                  "BEGIN;"
                  "UPDATE vorix_ven.pedido SET situacao = 'A', data_cancelamento = NULL,"
                  " sequencial_motivo_cancelamento = NULL, fechado = 0, revalidar_pedido = 1"
                  " WHERE sequencial_pedido = 996040;"
                  "SELECT vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(996040);"
                  "COMMIT;"
                  "UPDATE vorix_ven.pedido_distribuicao_rede SET quantidade_2 = 1 WHERE sequencial_item_pedido = 996401")),
              QString());
    ASSERT_EQ(storeOrdersOf(agent, "996040"), QStringLiteral("-"));

    ASSERT_EQ(agent.callEach(QStringLiteral("BEGIN")), QString());
    EXPECT_EQ(agent.value(QStringLiteral("SELECT vorix_ven.pkg_pedido__validar_pedido(996040)")),
              QStringLiteral("<null>"));
    EXPECT_EQ(agent.callEach(QStringLiteral(
                  "UPDATE vorix_ven.pedido SET fechado = 1, revalidar_pedido = 0 WHERE sequencial_pedido = 996040")),
              QString());
    EXPECT_EQ(agent.callEach(QStringLiteral("SELECT vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(996040)")),
              QString());
    ASSERT_EQ(agent.callEach(QStringLiteral("COMMIT")), QString());

    // The store orders are closed as the order was.
    EXPECT_EQ(storeOrdersOf(agent, "996040"),
              QStringLiteral("996020|E|1|996001=5@30; 996021|E|1|996001=4@30; 996022|E|1|996001=1@30,996002=6@12"));
    EXPECT_EQ(stateOf(agent, "996040"), QStringLiteral("C|1|1|0"));
}

TEST_F(OrderFinalisation, ClosingAnOrderReopenedForChangesIsTheAgentsToWrite)
{
    Agent agent;
    ASSERT_EQ(stateOf(agent, "996001"), QStringLiteral("E|-|0|1"));
    EXPECT_EQ(agent.callEach(QStringLiteral(
                  "UPDATE VORIX_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 996001")),
              QString());
    EXPECT_EQ(stateOf(agent, "996001"), QStringLiteral("E|-|1|0"));
}

// --- Replication mode and the rescued cuts ------------------------------------------

const QString kMode = QStringLiteral("SELECT vorix.pkg_rpl__is_replication_mode()::text");

TEST_F(OrderFinalisation, ReplicationModeFollowsItsSwitchesAndTheTransaction)
{
    Agent agent;
    // Statement, then what the session reads of the mode.
    const struct {
        const char *sql;
        const char *mode;
    } steps[] = {
        {"SELECT 1", "false"},
        {"SELECT vorix.pkg_rpl__enable_replication_mode()", "true"},
        {"SELECT vorix.pkg_rpl__enable_replication_mode()", "true"},
        {"SELECT vorix.pkg_rpl__disable_replication_mode()", "false"},
        // A block that fails takes its switch back with it...
        {"BEGIN; SELECT vorix.pkg_rpl__enable_replication_mode(); ROLLBACK", "false"},
        // ... and one that commits keeps it, as the module's block does until
        // it switches the mode off.
        {"BEGIN; SELECT vorix.pkg_rpl__enable_replication_mode(); COMMIT", "true"},
        {"BEGIN; SELECT vorix.pkg_rpl__disable_replication_mode(); ROLLBACK", "true"},
        {"SELECT VORIX.PKG_RPL__DISABLE_REPLICATION_MODE()", "false"},
    };
    for (const auto &step : steps) {
        ASSERT_EQ(agent.callEach(QString::fromUtf8(step.sql)), QString()) << step.sql;
        EXPECT_EQ(agent.value(kMode), QString::fromUtf8(step.mode)) << "after " << step.sql;
    }
}

TEST_F(OrderFinalisation, ReplicationModeIsTheSessionsOwn)
{
    Agent agent;
    Agent other(QStringLiteral("rlima"));
    ASSERT_EQ(agent.callEach(QStringLiteral("SELECT vorix.pkg_rpl__enable_replication_mode()")), QString());
    EXPECT_EQ(agent.value(kMode), QStringLiteral("true"));
    EXPECT_EQ(other.value(kMode), QStringLiteral("false"));
}

// "item:cut:rescued" of the items of order 996030.
QString cutsOf(const Agent &agent)
{
    return agent.value(QStringLiteral(
        "SELECT string_agg(sequencial_item_pedido || ':' || trim_scale(quantidade_corte) || ':'"
        "                  || coalesce(trim_scale(quantidade_resgatada)::text, '-'), ' ' ORDER BY sequencial_item_pedido)"
        "  FROM vorix_ven.item_pedido WHERE sequencial_pedido = 996030"));
}

// The agent chose items 996301 and 996302 in the cut list (key 91); 996303 is
// under another key of the session and in another session's key 91.
TEST_F(OrderFinalisation, RescueMarksTheChosenCutsUnderTheReplicationMode)
{
    Agent agent;
    Agent other(QStringLiteral("rlima"));
    ASSERT_EQ(agent.callEach(QStringLiteral("INSERT INTO vorix.clausula_in (chave, numero)"
                                        " VALUES (91, 996301), (91, 996302), (90, 996303)")),
              QString());
    ASSERT_EQ(other.callEach(QStringLiteral("INSERT INTO vorix.clausula_in (chave, numero) VALUES (91, 996303)")),
              QString());

    ASSERT_EQ(agent.callEach(QStringLiteral("BEGIN")), QString());
    ASSERT_EQ(agent.callEach(QStringLiteral("SELECT VORIX.PKG_RPL__ENABLE_REPLICATION_MODE()")), QString());
    EXPECT_EQ(agent.callEach(QStringLiteral(
                  "UPDATE /*PRG #8959*/ VORIX_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = QUANTIDADE_CORTE"
                  " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM VORIX.CLAUSULA_IN WHERE CHAVE = 91)")),
              QString());
    ASSERT_EQ(agent.callEach(QStringLiteral("COMMIT")), QString());
    ASSERT_EQ(agent.callEach(QStringLiteral("SELECT VORIX.PKG_RPL__DISABLE_REPLICATION_MODE()")), QString());

    EXPECT_EQ(cutsOf(other), QStringLiteral("996301:5:5 996302:3:3 996303:2:-"));
    EXPECT_EQ(agent.value(kMode), QStringLiteral("false"));
}

// --- The demo's retail chain ------------------------------------------------------

// SUPERMERCADOS BOA FAMÍLIA: a head office and eleven stores of MCOSTA, two of
// them blocked, the head office in MCOSTA's schedule; and products short of
// stock where company 1 cuts orders automatically.
TEST_F(OrderFinalisation, DemoChainHasADozenStoresTwoOfThemBlocked)
{
    Agent agent;
    const QString chain = QStringLiteral(
        "(SELECT c.* FROM vorix_fin.cliente c"
        "   JOIN vorix_fin.cliente m ON m.cgc = c.cgc_matriz AND m.cgc = m.cgc_matriz"
        "  WHERE m.razao_social = 'SUPERMERCADOS BOA FAMÍLIA LTDA')");
    const QString blocked = QStringLiteral(
        "(SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = r.codigo_cliente"
        "  ORDER BY h.data DESC, h.id_historico_bloqueio DESC LIMIT 1) = 'B'");
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT concat_ws('|', count(*), count(*) FILTER (WHERE r.cgc = r.cgc_matriz),"
                  "  count(*) FILTER (WHERE EXISTS (SELECT 1 FROM vorix_fin.cliente_representante cr"
                  "    WHERE cr.codigo_cliente = r.codigo_cliente AND cr.codigo_representante = 101"
                  "      AND cr.data_exclusao IS NULL)),"
                  "  count(*) FILTER (WHERE %2),"
                  "  count(*) FILTER (WHERE %2 AND r.cgc = r.cgc_matriz),"
                  "  count(*) FILTER (WHERE r.cgc = r.cgc_matriz AND EXISTS (SELECT 1 FROM vorix_crm.agenda_callcenter a"
                  "    WHERE a.codigo_cliente = r.codigo_cliente AND a.id_agente_vendas = 101)))"
                  "  FROM %1 r")
                              .arg(chain, blocked)),
              QStringLiteral("12|1|12|2|0|1"));
    EXPECT_EQ(agent.value(QStringLiteral(
                  "SELECT count(DISTINCT s.sequencial_produto) >= 4"
                  "  FROM vorix_crm.parametro_callcenter pc"
                  "  JOIN vorix_ven.parametros pa ON pa.codigo_empresa = pc.codigo_empresa"
                  "  JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = pc.sequencial_tabela_preco"
                  "  JOIN vorix_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                  "  JOIN vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, pa.almoxarifado_padrao, 0, NULL) s"
                  "    ON s.sequencial_produto = p.sequencial_produto"
                  " WHERE pc.codigo_empresa = 1 AND pa.corte_automatico_pedido = 1"
                  "   AND s.qtde_disponivel_producao BETWEEN 3 AND 8")),
              QStringLiteral("true"));
}
} // namespace

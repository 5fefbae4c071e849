// Pricing, stock and staged items of the ERP: the price function
// (vorix_ven.pkg_tabela_preco__ppl_tabela_preco) with table price, the agent's
// promotion, the customer's agreement price, the table's limits and its base
// table; CALCULA_FATOR
// for a unit and a weight product; the stock functions; and the session-private
// staged items (vorix_crm.temp_item_pedido). Checked on a fixture of our own
// (products 990501-990502, tables 9951-9957, customers 990501-990502) on a pinned
// Wednesday, 11/03/2026 10:00, through agent connections with the role enabled.
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A connection as a demo agent, with the application role enabled and the
// session prepared as the module does.
class PricingAgent : public AgentConnection {
public:
    using AgentConnection::AgentConnection;

    // Columns of the price function's row, "|"-joined (null shows as "-").
    QString price(int tabela, int produto, int cliente, int representante, const QString &columns,
                  const QString &data = QStringLiteral("2026-03-11"), int campanha = 0) const
    {
        return query(QStringLiteral("SELECT concat_ws('|', %1) FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco("
                                    "%2, %3, 1, %4, 1, timestamp '%5', NULL, NULL, %6, 1, 0, 0, 0, 0, %7)")
                         .arg(columns)
                         .arg(tabela)
                         .arg(produto)
                         .arg(cliente)
                         .arg(data)
                         .arg(representante)
                         .arg(campanha));
    }
};

// Products 990501 (sold by units, 0.5 kg) and 990502 (sold by weight, pieces of
// about 2.5 kg) in table 9951 at 10.00 and 20.00; table 9952 blocked by its latest
// occurrence. Customer 990501 has an agreement price of 18.50 for 990502 from
// 01/03/2026. MCOSTA (101) has 990501 at 9.00 in March, RLIMA (102) at 8.00.
// Table 9951 allows 95% to 120% of the table price. Tables on a base table:
// 9955 on the 'CA' table 9953 and 9956 on the banded mix table 9954 (which does
// not price 990502), each with both products at their own prices. 9957 has
// 9954's bands per item.
// Created once per database.
void ensureFixture()
{
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_ven.produto WHERE sequencial_produto = 990501) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material,
                                 codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_embalagem,
                                 forma_expedicao_padrao)
  VALUES (990501, '990501', 'PRODUTO TESTE UNIDADE', 1, 990501, 'UN', NULL, 0.5, 1, 'U'),
         (990502, '990502', 'PRODUTO TESTE PESO',    2, 990502, 'KG', 'KG', 2.5, 1, 'P');
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco)
  VALUES (9951, 1, 9951, '9951', 'TABELA TESTE', 'UN'),
         (9952, 1, 9952, '9952', 'TABELA TESTE BLOQUEADA', 'UN'),
         (9953, 1, 9953, '9953', 'TABELA TESTE POR CONDIÇÃO', 'CA');
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, tipo_qtde_negociada,
                                      faixa1, faixa2, faixa3)
  VALUES (9954, 1, 9954, '9954', 'TABELA TESTE POR FAIXA', 'UN', 1, 'P', 10, 20, 30),
         (9957, 1, 9957, '9957', 'TABELA TESTE POR FAIXA DO ITEM', 'UN', 1, 'I', 10, 20, 30);
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, sequencial_tabela_preco_base)
  VALUES (9955, 1, 9955, '9955', 'TABELA TESTE SOBRE A POR CONDIÇÃO', 'UN', 9953),
         (9956, 1, 9956, '9956', 'TABELA TESTE SOBRE A POR FAIXA', 'UN', 9954);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco,
                                    desconto_concedido)
  VALUES (9950007, 9955, 990501, 10.4, 0), (9950008, 9955, 990502, 20.8, 0),
         (9950009, 9956, 990501, 10.4, 0), (9950010, 9956, 990502, 20.8, 0);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco,
                                    desconto_concedido, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3)
  VALUES (9950004, 9953, 990501, 10, 0, NULL, NULL, NULL), (9950005, 9953, 990502, 20, 0, NULL, NULL, NULL),
         (9950006, 9954, 990501, 10, 10, 0, -0.5, -1), (9950011, 9957, 990501, 10, 10, 0, -0.5, -1);
  INSERT INTO vorix_ven.tabela_preco_condicao (sequencial_tabela_preco_cond, sequencial_tabela_preco,
                                               sequencial_condicao_pagamento, sequencial_linha, acrescimo,
                                               tipo_regra, precisao)
  VALUES (9950001, 9953, 1, 1, 5, 'P', 2), (9950002, 9953, 1, NULL, 1, 'V', 4);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco,
                                    desconto_concedido)
  VALUES (9950001, 9951, 990501, 10, 0), (9950002, 9951, 990502, 20, 0), (9950003, 9952, 990501, 10, 0);
  INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,
                                                 data_ocorrencia, situacao)
  VALUES (9950001, 9952, timestamp '2026-01-02 08:00:00', 'L'), (9950002, 9952, timestamp '2026-02-02 08:00:00', 'B');
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia)
  SELECT n, n, 'CLIENTE PRECO ' || n, 'PRECO ' || n FROM generate_series(990501, 990502) n;
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc,
                                 sequencial_situacao_cliente, sequencial_regiao_venda, cidade, uf)
  SELECT n, n, 'CLIENTE PRECO ' || n, 'PRECO ' || n, lpad(n::text, 14, '0'), 1, 1, 'CAMPINAS', 'SP'
    FROM generate_series(990501, 990502) n;
  INSERT INTO vorix_ven.acordo_preco_cliente (id_acordo_preco, codigo_cliente, sequencial_tabela_preco,
                                              sequencial_produto, preco, data_inicial)
  VALUES (9950001, 990501, NULL, 990502, 18.5, timestamp '2026-03-01 00:00:00');
  INSERT INTO vorix_ven.promocao (id_promocao, codigo_empresa, descricao, data_inicial, data_final)
  VALUES (9950001, 1, 'PROMOÇÃO TESTE MCOSTA', '2026-03-01', '2026-03-31'),
         (9950002, 1, 'PROMOÇÃO TESTE RLIMA',  '2026-03-01', '2026-03-31');
  INSERT INTO vorix_ven.promocao_representante (id_promocao, codigo_representante)
  VALUES (9950001, 101), (9950002, 102);
  INSERT INTO vorix_ven.item_promocao (id_promocao, sequencial_tabela_preco, sequencial_produto, preco_promocional)
  VALUES (9950001, 9951, 990501, 9), (9950002, 9951, 990501, 8);
  INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco, percentual_minimo, percentual_maximo)
  VALUES (9950001, 9951, 95, 120);
  INSERT INTO vorix_mat.saldo_estoque (codigo_empresa, codigo_almoxarifado, sequencial_produto, codigo_material,
                                       quantidade, peso, quantidade_reservada, peso_reservado)
  VALUES (1, 1, 990501, 990501, 100, 50, 10, 5),
         (1, 1, 990502, 990502, 40, 104, 0, 0);
END $$;
)SQL"));
}

class PricingFunction : public ::testing::Test {
protected:
    void SetUp() override { ensureFixture(); }
    void TearDown() override { erpTestDatabase().pinClock(QDateTime()); }
};

const QString kAllPrices = QStringLiteral(
    "preco_tabela, coalesce(preco_promocao::text, '-'), coalesce(preco_acordo::text, '-'), preco_minimo_tabela, "
    "preco_minimo, coalesce(preco_maximo::text, '-'), preco_liberado, preco_base, venda_liberada");
} // namespace

TEST_F(PricingFunction, GivesTheTablePriceLimitsAndTheAgentsPromotion)
{
    PricingAgent agent;
    // table 10.00; MCOSTA's promotion 9.00; limits 95% and 120%; proposed 9.00
    EXPECT_EQ(agent.price(9951, 990501, 990502, 101, kAllPrices),
              QStringLiteral("10.0000|9.0000|-|9.5000|9.0000|12.0000|9.0000|0|1"));
    // RLIMA's promotion is hers, an agent without promotion gets the table price
    EXPECT_EQ(agent.price(9951, 990501, 990502, 102, QStringLiteral("preco_promocao, preco_liberado")),
              QStringLiteral("8.0000|8.0000"));
    EXPECT_EQ(agent.price(9951, 990501, 990502, 103, kAllPrices),
              QStringLiteral("10.0000|-|-|9.5000|9.5000|12.0000|10.0000|0|1"));
    // after the promotion's period
    EXPECT_EQ(agent.price(9951, 990501, 990502, 101, QStringLiteral("coalesce(preco_promocao::text, '-')"),
                          QStringLiteral("2026-04-01")),
              QStringLiteral("-"));
    // a table on no base table has no base
    EXPECT_EQ(agent.price(9951, 990501, 990502, 101,
                          QStringLiteral("tabela_preco_base, numero_tabela_base, "
                                         "coalesce(sequencial_produto_base::text, '-')")),
              QStringLiteral("0|0|-"));
}

TEST_F(PricingFunction, GivesTheCustomersAgreementPriceFromItsStart)
{
    PricingAgent agent;
    EXPECT_EQ(agent.price(9951, 990502, 990501, 101, kAllPrices),
              QStringLiteral("20.0000|-|18.5000|19.0000|18.5000|24.0000|18.5000|0|1"));
    EXPECT_EQ(agent.price(9951, 990502, 990502, 101, QStringLiteral("coalesce(preco_acordo::text, '-')")),
              QStringLiteral("-"));
    EXPECT_EQ(agent.price(9951, 990502, 990501, 101, QStringLiteral("coalesce(preco_acordo::text, '-')"),
                          QStringLiteral("2026-02-28")),
              QStringLiteral("-"));
}

TEST_F(PricingFunction, AppliesConditionSurchargesAndQuantityBands)
{
    PricingAgent agent;
    const QString sql = QStringLiteral(
        "SELECT concat_ws('|', preco_tabela, preco_base) FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco("
        "%1, %2, 1, 990502, %3, timestamp '2026-03-11', NULL, NULL, 101, 1, 0, NULL, %4, NULL, %5)");
    // 'CA' table: the rule of the product's line (5%), else the rule without line
    // (+1.00); neither table has a base table, so no base price
    EXPECT_EQ(agent.query(sql.arg(9953).arg(990501).arg(1).arg(0).arg(0)), QStringLiteral("10.5000|0"));
    EXPECT_EQ(agent.query(sql.arg(9953).arg(990502).arg(1).arg(0).arg(0)), QStringLiteral("21.0000|0"));
    // no rule for the condition, or a campaign: the plain price
    EXPECT_EQ(agent.query(sql.arg(9953).arg(990501).arg(2).arg(0).arg(0)), QStringLiteral("10.0000|0"));
    EXPECT_EQ(agent.query(sql.arg(9953).arg(990501).arg(1).arg(0).arg(7)), QStringLiteral("10.0000|0"));
    // mix table: bands up to 10, 20 and 30 units of the order's planned quantity
    // (0, -0.50, -1.00), then the table's 10% discount; the item's weight counts for nothing
    EXPECT_EQ(agent.query(sql.arg(9954).arg(990501).arg(1).arg(5).arg(0)), QStringLiteral("9.0000|0"));
    EXPECT_EQ(agent.query(sql.arg(9954).arg(990501).arg(1).arg(15).arg(0)), QStringLiteral("8.5500|0"));
    EXPECT_EQ(agent.query(sql.arg(9954).arg(990501).arg(1).arg(25).arg(0)), QStringLiteral("8.1000|0"));
    EXPECT_EQ(agent.query(sql.arg(9954).arg(990501).arg(1).arg(100).arg(0)), QStringLiteral("8.1000|0"));
    // per-item table: the same bands over the item's weight; the planned quantity counts for nothing
    const QString porItem = QStringLiteral(
        "SELECT preco_tabela::text FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco("
        "9957, 990501, 1, 990502, 1, timestamp '2026-03-11', NULL, NULL, 101, 1, 0, %1, %2, NULL, 0)");
    EXPECT_EQ(agent.query(porItem.arg(15).arg(0)), QStringLiteral("8.5500"));
    EXPECT_EQ(agent.query(porItem.arg(25).arg(5)), QStringLiteral("8.1000"));
    EXPECT_EQ(agent.query(porItem.arg(0).arg(25)), QStringLiteral("9.0000"));
    // the price views list the rows with table, product and line
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT string_agg(concat_ws(':', sequencial_tabela_preco, codigo_produto, codigo_linha, preco), ',' "
                  "ORDER BY sequencial_tabela_preco) FROM vorix_ven.v_tabela_preco_variacao WHERE sequencial_produto = 990502")),
              QStringLiteral("9951:990502:2:20.0000,9953:990502:2:20.0000,9955:990502:2:20.8000,"
                             "9956:990502:2:20.8000"));
}

// The base table of a table for one sale: which table it is and what it asks
// for the product in that sale, by its own rules.
struct BaseCase {
    const char *name;
    int tabela;
    int produto;
    int condicao;
    int quantidade;
    const char *expected; // base key|base number|base price|base product|table price
};

class PricingBase : public PricingFunction, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(PricingBase, ComesFromTheTablesBaseTable)
{
    PricingAgent agent;
    const BaseCase &c = GetParam();
    EXPECT_EQ(agent.query(QStringLiteral(
                              "SELECT concat_ws('|', tabela_preco_base, numero_tabela_base, preco_base,"
                              " coalesce(sequencial_produto_base::text, '-'), preco_tabela)"
                              "  FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco(%1, %2, 1, 990502, %3,"
                              " timestamp '2026-03-11', NULL, NULL, 101, 1, 0, NULL, %4, NULL, 0)")
                              .arg(c.tabela)
                              .arg(c.produto)
                              .arg(c.condicao)
                              .arg(c.quantidade)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PricingBase,
    ::testing::Values(
        BaseCase{"table without base table", 9951, 990501, 1, 0, "0|0|0|-|10.0000"},
        // 9953 adds 5% on condition 1 for the line of 990501, 1.00 for other lines
        BaseCase{"base table with the condition's rule of the line", 9955, 990501, 1, 0,
                 "9953|9953|10.5000|990501|10.4000"},
        BaseCase{"base table with the condition's rule without line", 9955, 990502, 1, 0,
                 "9953|9953|21.0000|990502|20.8000"},
        BaseCase{"base table without a rule for the condition", 9955, 990501, 2, 0,
                 "9953|9953|10.0000|990501|10.4000"},
        // 9954: 10% off, and -0.50 from 11 to 20 units
        BaseCase{"base table's band of the quantity", 9956, 990501, 1, 15, "9954|9954|8.5500|990501|10.4000"},
        BaseCase{"base table that does not price the product", 9956, 990502, 1, 15, "9954|9954|0|-|20.8000"}),
    CASE_NAMES_BY(name));

TEST_F(PricingFunction, RefusesBlockedTablesAndUnpricedProducts)
{
    PricingAgent agent;
    EXPECT_EQ(agent.price(9952, 990501, 990502, 101, QStringLiteral("preco_tabela, venda_liberada")),
              QStringLiteral("10.0000|0"));
    // no price of the product in the table: one row, nothing to sell
    EXPECT_EQ(agent.price(9952, 990502, 990502, 101, QStringLiteral("preco_tabela, venda_liberada")),
              QStringLiteral("0|0"));
    // a campaign that does not price the product
    EXPECT_EQ(agent.price(9951, 990501, 990502, 101, QStringLiteral("coalesce(preco_fifo::text, '-'), venda_liberada"),
                          QStringLiteral("2026-03-11"), 999),
              QStringLiteral("-|0"));
}

TEST_F(PricingFunction, CountsUnitsOfUnitAndWeightProducts)
{
    PricingAgent agent;
    const QString fator = QStringLiteral("SELECT vorix_ven.pkg_item_preco__calcula_fator(9951, %1, %2)::numeric(15,3)::text");
    EXPECT_EQ(agent.query(fator.arg(990501).arg(3)), QStringLiteral("3.000"));
    EXPECT_EQ(agent.query(fator.arg(990501).arg(0)), QStringLiteral("0.000"));
    // weight item: 10 kg at 2.5 kg a piece is 4 pieces; fractions count whole pieces
    EXPECT_EQ(agent.query(fator.arg(990502).arg(QStringLiteral("10 / 2.5"))), QStringLiteral("4.000"));
    EXPECT_EQ(agent.query(fator.arg(990502).arg(4.4)), QStringLiteral("4.000"));
    EXPECT_EQ(agent.query(fator.arg(990502).arg(0.3)), QStringLiteral("1.000"));
    EXPECT_EQ(agent.query(fator.arg(990502).arg(QStringLiteral("NULL"))), QStringLiteral("0.000"));
}

TEST_F(PricingFunction, StockFunctionsGiveAvailableQuantityWeightAndAverageWeight)
{
    PricingAgent agent;
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT concat_ws('|', sequencial_produto, qtde_disponivel_producao, peso_disponivel_producao) "
                  "  FROM vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, 0, 990501, vorix.sysdate())")),
              QStringLiteral("990501|90.000|45.000"));
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT count(*) FROM vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, 0, 990599, vorix.sysdate())")),
              QStringLiteral("0"));
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT concat_ws('|', quantidade, peso) FROM vorix_ven.pkg_estoque_integrado__ppl_estoque_integrado("
                  "1, vorix.sysdate() + 90, 2, 990501, 0, 0)")),
              QStringLiteral("90.000|45.000"));
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT quantidade::text FROM vorix_ven.pkg_estoque_integrado__ppl_estoque_integrado("
                  "1, vorix.sysdate() + 90, 1, 990501, 0, 0)")),
              QStringLiteral("100.000"));
    EXPECT_EQ(agent.query(QStringLiteral("SELECT vorix_ven.pkg_item_pedido__peso_medio(990502, 1, 1, vorix.sysdate())::text")),
              QStringLiteral("2.600"));
    // no stock in company 2: the product's net weight
    EXPECT_EQ(agent.query(QStringLiteral("SELECT vorix_ven.pkg_item_pedido__peso_medio(990502, 2, 0, vorix.sysdate())::text")),
              QStringLiteral("2.500"));
}

TEST(StagedItems, TwoAgentSessionsNeverSeeEachOthersRows)
{
    PricingAgent mcosta(QStringLiteral("mcosta"));
    PricingAgent rlima(QStringLiteral("rlima"));
    const QString insert = QStringLiteral(
        "INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, quantidade, valor_unitario, valor_total, "
        "tipo_unidade_medida, modo_embarque) VALUES (%1, %2, 10, 10 * %2, 'U', 'U')");
    ASSERT_EQ(mcosta.query(insert.arg(1).arg(2)), QString());
    ASSERT_EQ(mcosta.query(insert.arg(2).arg(3)), QString());
    ASSERT_EQ(rlima.query(insert.arg(1).arg(5)), QString());
    const QString rows = QStringLiteral(
        "SELECT coalesce(string_agg(sequencial_produto || ':' || quantidade::integer, ',' ORDER BY sequencial_produto), '') "
        "  FROM vorix_crm.temp_item_pedido");
    EXPECT_EQ(mcosta.query(rows), QStringLiteral("1:2,2:3"));
    EXPECT_EQ(rlima.query(rows), QStringLiteral("1:5"));
    // the module's unfiltered update and delete touch only the session's rows
    EXPECT_EQ(rlima.query(QStringLiteral("UPDATE vorix_crm.temp_item_pedido SET quantidade = 7")), QString());
    EXPECT_EQ(mcosta.query(rows), QStringLiteral("1:2,2:3"));
    EXPECT_EQ(mcosta.query(QStringLiteral("DELETE FROM vorix_crm.temp_item_pedido")), QString());
    EXPECT_EQ(mcosta.query(rows), QString());
    EXPECT_EQ(rlima.query(rows), QStringLiteral("1:7"));
    // the base table, even when reached, shows only the session's own rows
    const QString base = QStringLiteral("SELECT count(*) FROM vorix_crm.temp_item_pedido_dados");
    const QString direct = mcosta.query(base);
    EXPECT_TRUE(direct == QStringLiteral("0") || direct.contains(QStringLiteral("permission denied"))) << direct.toStdString();

    // rows of an ended session are cleared when another session is prepared
    rlima.close();
    for (int i = 0; i < 50; ++i) {
        QSqlQuery q(erpTestDatabase().superuser());
        q.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = 'rlima'"));
        if (q.next() && q.value(0).toInt() == 0)
            break;
        QThread::msleep(100);
    }
    PricingAgent later(QStringLiteral("mcosta"));
    QSqlQuery q(erpTestDatabase().superuser());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM vorix_crm.temp_item_pedido_dados")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// The stock available of one material is that material's share of the
// company's whole list, warehouse by warehouse or all of them.
TEST_F(PricingFunction, StockOfOneMaterialIsItsShareOfTheWholeList)
{
    PricingAgent agent;
    for (const char *almoxarifado : {"0", "1"}) {
        const QString sql = QStringLiteral(
            "SELECT count(*) FROM ((SELECT * FROM vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, %1, 0, NULL)"
            "  EXCEPT ALL SELECT s.* FROM (SELECT DISTINCT codigo_material FROM vorix_ven.produto) m,"
            "  LATERAL vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, %1, m.codigo_material, NULL) s)"
            " UNION ALL (SELECT s.* FROM (SELECT DISTINCT codigo_material FROM vorix_ven.produto) m,"
            "  LATERAL vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, %1, m.codigo_material, NULL) s"
            "  EXCEPT ALL SELECT * FROM vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, %1, 0, NULL))) d")
                                .arg(QString::fromLatin1(almoxarifado));
        EXPECT_EQ(agent.query(sql), QStringLiteral("0")) << "warehouse " << almoxarifado;
        EXPECT_NE(agent.query(QStringLiteral("SELECT count(*) FROM vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(1, %1, 0, NULL)")
                                  .arg(QString::fromLatin1(almoxarifado))),
                  QStringLiteral("0"));
    }
}

// The data module's purchase queries on a customer built for the test: the
// invoiced quantities and situations of the latest orders, the purchases of
// one product, the order customers, the delivery places and the charts.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Customer 9100001 buys from agent 101 (employee MCOSTA) with a charge species
// whose minimum order is 100; customer 9100002 only feeds the order limit.
// Products: A unit of 2 kg; B box of 10 kg priced by the kilo; C sold by
// weight in boxes of 6 pieces (12 kg); D sold by weight by the kilo; E a box
// of 6 pieces (12 kg) whose weight unit is written in lower case.
// Today is 15/06/2025.
const char *kFixture = R"sql(
INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome)
VALUES (9100001, 9100001, 'MERCADO DO TESTE'), (9100002, 9100002, 'PADARIA DO TESTE');
INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, endereco, numero, cidade, uf)
VALUES (9100001, 9100001, 'MERCADO DO TESTE LTDA', 'MERCADO DO TESTE', 'RUA UM', '10', 'CAMPINAS', 'SP'),
       (9100002, 9100002, 'PADARIA DO TESTE LTDA', 'PADARIA DO TESTE', NULL, NULL, NULL, NULL);
INSERT INTO vorix_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9101, 'BOLETO TESTE', 'BO');
INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
VALUES (101, 9101, 100);
INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_unidade_peso, peso_liquido, quantidade_embalagem)
VALUES (9200001, '9200001', 'A UNIDADE', 'UN', NULL, 2, 1),
       (9200002, '9200002', 'B CAIXA POR QUILO', 'CX', 'KG', 10, 4),
       (9200003, '9200003', 'C PESO EM CAIXAS', 'CX', 'CX', 12, 6),
       (9200004, '9200004', 'D PESO A QUILO', 'KG', NULL, 1, 1),
       (9200005, '9200005', 'E CAIXA DE PEÇAS', 'CX', 'cx', 12, 6);
INSERT INTO vorix_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre)
VALUES (9400001, 1, '2025-06-10', 'LACRE-77'), (9400002, 1, '2025-06-10', NULL);

INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, situacao,
    data_emissao, data_entrega, sequencial_romaneio, observacao)
VALUES
  -- every item kind, invoiced twice (one invoice cancelled)
  (9300001, 1, 9100001, 101, 1, 1, 9101, 'F', '2025-05-30', '2025-06-01', NULL, 'X'),
  -- one item of product A each: ordered 15 x 10 or 5 x 10 against the minimum of 100
  (9300002, 1, 9100001, 101, 1, 1, 9101, 'E', '2025-05-20', NULL, NULL, 'X'),
  (9300003, 1, 9100001, 101, 1, 1, 9101, 'E', '2025-05-19', NULL, NULL, 'X'),
  (9300004, 1, 9100001, 101, 1, 1, 9101, 'F', '2025-03-08', '2025-03-10', NULL, 'X'),
  (9300005, 1, 9100001, 101, 1, 1, 9101, 'A', '2025-05-18', NULL, 9400002, 'X'),
  (9300006, 1, 9100001, 101, 1, 1, 9101, 'A', '2025-05-17', NULL, 9400001, 'X'),
  (9300007, 1, 9100001, 101, 1, 1, 9101, 'A', '2025-05-16', NULL, NULL, 'X'),
  (9300008, 1, 9100001, 101, 1, 1, 9101, 'C', '2025-05-15', NULL, NULL, 'X'),
  (9300009, 1, 9100001, 101, 1, 1, 9101, 'R', '2025-05-14', NULL, NULL, 'X'),
  -- product A worth 120, invoiced three times (two valid invoices)
  (9300010, 1, 9100001, 101, 1, 1, 9101, 'F', '2025-04-10', NULL, NULL, 'X'),
  -- invoiced before the charts' period; and in another company
  (9300011, 1, 9100001, 101, 1, 1, 9101, 'F', '2024-05-01', NULL, NULL, 'X'),
  (9300012, 2, 9100001, 101, 1, 1, 9101, 'F', '2025-05-02', NULL, NULL, 'X'),
  -- the other customer: the latest by delivery is not the latest emitted
  (9300021, 1, 9100002, 109, 1, 1, 9101, 'E', '2025-06-01', NULL, NULL, NULL),
  (9300022, 1, 9100002, 109, 1, 1, 9101, 'E', '2025-05-20', '2025-06-10', NULL, NULL),
  (9300023, 1, 9100002, 109, 1, 1, 9101, 'E', '2025-05-01', NULL, NULL, NULL);

INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
    quantidade, quantidade_original, quantidade_expedido, quantidade_peso, valor_unitario, expedido,
    quantidade_corte, peso_medio_estoque)
VALUES
  (9500001, 9300001, 9200001, 'U', 10, 12, 8, 16.5, 5, 1, 2, 2.2),
  (9500002, 9300001, 9200002, 'U', 3, 3, 3, 29.5, 20, 1, NULL, NULL),
  (9500003, 9300001, 9200003, 'P', 25, 25, 0, 24, 3, 1, 5, 2),
  (9500004, 9300001, 9200004, 'P', 7, 7, 0, 0, 10, 1, NULL, NULL),
  (9500005, 9300001, 9200005, 'U', 6, 6, 0, NULL, 1, 1, NULL, NULL),
  (9500021, 9300002, 9200001, 'U', 15, 15, 0, NULL, 10, 0, NULL, NULL),
  (9500031, 9300003, 9200001, 'U', 5, 5, 0, NULL, 10, 0, NULL, NULL),
  (9500041, 9300004, 9200001, 'U', 5, 5, 5, NULL, 10, 1, NULL, NULL),
  (9500051, 9300005, 9200001, 'U', 15, 15, 15, NULL, 10, 1, NULL, NULL),
  (9500061, 9300006, 9200001, 'U', 15, 15, 15, NULL, 10, 1, NULL, NULL),
  (9500071, 9300007, 9200001, 'U', 15, 15, 0, NULL, 10, 0, NULL, NULL),
  (9500081, 9300008, 9200001, 'U', 5, 5, 0, NULL, 10, 0, NULL, NULL),
  (9500091, 9300009, 9200001, 'U', 15, 15, 0, NULL, 10, 0, NULL, NULL),
  (9500101, 9300010, 9200001, 'U', 4, 4, 4, NULL, 30, 1, NULL, NULL),
  (9500111, 9300011, 9200001, 'U', 9, 9, 9, NULL, 10, 1, NULL, NULL),
  (9500121, 9300012, 9200001, 'U', 9, 9, 9, NULL, 10, 1, NULL, NULL),
  (9500211, 9300021, 9200001, 'U', 1, 1, 0, NULL, 10, 0, NULL, NULL),
  (9500221, 9300022, 9200001, 'U', 1, 1, 0, NULL, 10, 0, NULL, NULL),
  (9500222, 9300022, 9200002, 'U', 1, 1, 0, NULL, 10, 0, NULL, NULL),
  (9500231, 9300023, 9200001, 'U', 1, 1, 0, NULL, 10, 0, NULL, NULL);

INSERT INTO vorix_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, lote, quantidade)
VALUES (9600001, 9500051, 'L1', 15), (9600002, 9500061, 'L2', 15);

INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido,
                                  codigo_cliente, data_emissao, valor_total, situacao)
VALUES (9700001, 1, 95001, '9', 9300001, 9100001, '2025-06-01 16:00', 778, 'I'),
       (9700002, 1, 95002, '9', 9300001, 9100001, '2025-06-02 09:00', 500, 'C'),
       (9700003, 1, 95003, '9', 9300004, 9100001, '2025-03-10 16:00', 50, 'I'),
       (9700004, 1, 95004, '9', 9300010, 9100001, '2025-04-11 16:00', 20, 'I'),
       (9700005, 1, 95005, '9', 9300010, 9100001, '2025-04-12 16:00', 20, 'I'),
       (9700006, 1, 95006, '9', 9300010, 9100001, '2025-04-13 16:00', 20, 'C'),
       (9700007, 1, 95007, '9', 9300011, 9100001, '2024-05-02 16:00', 90, 'I'),
       (9700008, 2, 95008, '9', 9300012, 9100001, '2025-05-03 16:00', 90, 'I');

INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_tipo_ocorrencia, codigo_empresa,
                                            codigo_cliente, data, sequencial_pedido)
VALUES (9800001, 1, 1, 9100001, '2025-05-30 10:00', 9300001),
       (9800002, 1, 1, 9100001, '2025-05-30 10:05', 9300001);

INSERT INTO vorix_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, bairro, cidade, uf)
VALUES (9900001, 9100001, 'RUA DA ENTREGA', 'CENTRO', 'CAMPINAS', 'SP'),
       (9900002, 9100001, 'AVENIDA DO DEPÓSITO', NULL, 'SUMARÉ', 'SP');
)sql";

} // namespace

// Fixture for every test here. Each test builds its own AgentSession and TDMTelemarketing module,
// while the kFixture rows are loaded only once. Members are built in declaration order, so session
// exists before module is built and is destroyed after it.
class CustomerPurchasesTest : public ::testing::Test {
protected:
    // gtest calls this once for each fixture class and each parameterized suite, and all of them
    // derive from this class. The function-local flag is shared by all of them, so the fixed ids
    // of kFixture are inserted only once.
    static void SetUpTestSuite()
    {
        // Once per program, whichever suite comes first.
        static bool loaded = false;
        if (loaded)
            return;
        loaded = true;
        // The clock is pinned before the rows go in, so every query that works from today sees
        // 15/06/2025 10:00. The chart days test expects its range of 15/07/2024 to 15/06/2025 to
        // come from this date.
        erpTestDatabase().pinClock(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
        erpTestDatabase().exec(QString::fromUtf8(kFixture));
    }

    // Opens the latest orders of the customer.
    TClientDataSet &latest(double customer, double order, const QVariant &limit = QVariant())
    {
        // Returns the module's own CDS_UltimasCompras, so every call reopens the same dataset and
        // loses any row position from an earlier call. Closing first makes Open run the query
        // again with the new parameters. An order of 0 shows every order of the customer, and a
        // limit of 0 or null keeps every order, as the limit test checks.
        TClientDataSet &rows = module.CDS_UltimasCompras;
        rows.Close();
        rows.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = customer;
        rows.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = order;
        rows.Params().ParamByName(QStringLiteral("QTD")) = limit;
        rows.Open();
        return rows;
    }

    // Reads one field of every row as a double, in dataset order. The cursor is left at the end,
    // so callers move it with First or Locate before reading a single row's fields.
    static QList<double> column(TDataSet &rows, const QString &field)
    {
        QList<double> values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(field).AsFloat();
        return values;
    }

    AgentSession session;
    TDMTelemarketing module;
};

// ---------------------------------------------------------------------------
// Latest orders

struct ItemKind {
    const char *name;
    // One number serves as both sequencial_produto and codigo_produto; the test formats it with no
    // decimals to Locate the row, so 9200001 becomes "9200001".
    double item;
    double faturada;
    double peso;
    QVariant quantidade; // null: no count is shown
    // Expected VALOR_TOTAL: the invoiced quantity times valor_unitario, e.g. product B's 29.5 kg ×
    // 20 = 590.
    double valor;
};

// Runs the base fixture once per ItemKind case, and every case reads the same invoiced order,
// 9300001.
class InvoicedQuantities : public CustomerPurchasesTest, public ::testing::WithParamInterface<ItemKind> {};

TEST_P(InvoicedQuantities, FollowTheItemsKindAndUnits)
{
    const ItemKind &kind = GetParam();
    TClientDataSet &rows = latest(9100001, 9300001);
    // Order 9300001 holds five items, one of each product kind, so it shows five rows.
    ASSERT_EQ(rows.RecordCount(), 5);
    ASSERT_TRUE(rows.Locate(QStringLiteral("CODIGO_PRODUTO"), {QString::number(kind.item, 'f', 0)}));
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("QUANTIDADE_FATURADA")).AsFloat(), kind.faturada);
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("PESO_EXIBICAO")).AsFloat(), kind.peso);
    const TField &quantidade = rows.FieldByName(QStringLiteral("QUANTIDADE_EXIBICAO"));
    if (kind.quantidade.isNull())
        EXPECT_TRUE(quantidade.IsNull());
    else
        EXPECT_DOUBLE_EQ(quantidade.AsFloat(), kind.quantidade.toDouble());
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), kind.valor);
    // 778 = 40 + 590 + 72 + 70 + 6, the five VALOR_TOTAL values of the cases. Each row of the
    // order carries it. It also matches valid invoice 95001; the cancelled 95002 (500) is not
    // added.
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO")).AsFloat(), 778);
}

// Worked numbers. A: 8 shipped × 2 kg = 16, and 8 × 5 = 40. B: 29.5 kg over 10 kg boxes is 2.95,
// shown as 3, and 29.5 × 20 = 590. C: a 12 kg box of 6 gives 2 kg a piece, so 24 kg is 12 pieces,
// and 24 × 3 = 72. D: falls back to the 7 kg ordered, 7 × 10 = 70. E: falls back to the 6 units
// ordered at 12 / 6 = 2 kg each, so 12 kg, and 6 × 1 = 6.
INSTANTIATE_TEST_SUITE_P(
    LatestOrders, InvoicedQuantities,
    ::testing::Values(
        // shipped units, weighed 16,5 kg: 8 units of 2 kg
        ItemKind{"unit item: the units shipped", 9200001, 8, 16, 8.0, 40},
        // units priced by the kilo: the kilos weighed, a part box counting as a box
        ItemKind{"unit priced by the kilo: the kilos weighed", 9200002, 29.5, 29.5, 3.0, 590},
        // weight in boxes of 6 pieces of 2 kg: 24 kg are 12 pieces
        ItemKind{"weight item in boxes: pieces of the box", 9200003, 24, 24, 12.0, 72},
        // nothing weighed (0): the kilos ordered, and no count for a weight by the kilo
        ItemKind{"weight item by the kilo: no count", 9200004, 7, 7, QVariant(), 70},
        // nothing shipped (0): the units ordered, each weighing a sixth of its box
        ItemKind{"unit of a box of pieces: the pieces weight", 9200005, 6, 12, 6.0, 6}),
    CASE_NAMES_BY(name));

TEST_F(CustomerPurchasesTest, LatestOrdersShowCutsAgentCallsAndMasks)
{
    // All five rows share one order and one emission date, so they go by description, A to E,
    // which here matches the product codes.
    TClientDataSet &rows = latest(9100001, 9300001);
    // Rows by emission date, then product description.
    EXPECT_EQ(column(rows, QStringLiteral("CODIGO_PRODUTO")),
              (QList<double>{9200001, 9200002, 9200003, 9200004, 9200005}));

    ASSERT_TRUE(rows.Locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("9200001")}));
    // Product A's quantidade_corte of 2 times its peso_medio_estoque of 2.2 gives PESO_CORTE 4.4,
    // while QTDE_CORTE keeps the 2 units.
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("PESO_CORTE")).AsFloat(), 4.4);
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("QTDE_CORTE")).AsFloat(), 2);
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("QTDE_CORTE_NULO")).AsFloat(), 2);
    // Agent 101's employee, set up by the fixture.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Agente")).AsString(), QStringLiteral("MCOSTA"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Pedido")).AsFloat(), 9300001);
    // The order has two rows in historico_ocorrencia, yet this query shows 1; the product query
    // shows 2 for the same order.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TELEMARKETING")).AsInteger(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("Unidade"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("QUANTIA_ITENS")).AsInteger(), 5);
    // The minimum comes from especie_cobranca_repres, for agent 101 and charge species 9101.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PEDIDO_MINIMO")).AsFloat(), 100);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime().date(), QDate(2025, 6, 1));
    // Built from the customer's own address row, as street, number, city and state after the
    // labels Endereço, Cidade and UF.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("LOCAL_ENTREGA")).AsString(),
              QStringLiteral("Endereço: RUA UM 10 Cidade: CAMPINAS UF: SP"));
    // The display masks use a decimal comma, with two places for money and three for quantities
    // and weights.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), QStringLiteral("40,00"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("QUANTIDADE_ORIGINAL")).DisplayText(), QStringLiteral("12,000"));

    // A weight item's cut in kilos counts its pieces, part of a piece as one.
    ASSERT_TRUE(rows.Locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("9200003")}));
    // Product C is a weight item. Its cut of 5 kg stays as PESO_CORTE. Over a peso_medio_estoque
    // of 2, it is 2.5 pieces, shown as QTDE_CORTE 3.
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("PESO_CORTE")).AsFloat(), 5);
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("QTDE_CORTE")).AsFloat(), 3);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PESO_CORTE")).DisplayText(), QStringLiteral("5,000"));

    // Items without a cut leave the optional cut columns empty.
    ASSERT_TRUE(rows.Locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("9200002")}));
    // B's quantidade_corte is null, so both optional columns stay null, where product A showed
    // QTDE_CORTE_NULO 2.
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("PESO_CORTE_NULO")).IsNull());
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("QTDE_CORTE_NULO")).IsNull());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TELEMARKETING")).AsInteger(), 1);
}

struct OrderSituation {
    const char *name;
    double order;
    const char *situacao;
    const char *aprovacao;
};

class Situations : public CustomerPurchasesTest, public ::testing::WithParamInterface<OrderSituation> {};

// Each case opens one order holding one item, so one row. The cases fix the order of the rules. A
// cancelled order below the minimum is still Cancelado. A typed or invoiced order below the
// minimum becomes Incompleto. Only orders that reach the minimum show their dispatch or invoice
// state.
TEST_P(Situations, TheFirstRuleThatHoldsNamesTheOrder)
{
    const OrderSituation &expected = GetParam();
    TClientDataSet &rows = latest(9100001, expected.order);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Situação")).AsString(), QString::fromUtf8(expected.situacao));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Situação Aprovação")).AsString(), QString::fromUtf8(expected.aprovacao));
}

// Each value is item A's quantity times its price: 15 × 10 = 150 reaches the minimum of 100, and 5
// × 10 = 50 does not. Order 9300010 is 4 × 30 = 120. Approval follows the situacao letter: E is
// Pendente, A and F are Aprovado, C is Cancelado, R is Reprovado. The two lot cases differ only in
// whether their romaneio has a numero_lacre. The invoice list omits the cancelled 95006.
INSTANTIATE_TEST_SUITE_P(
    LatestOrders, Situations,
    ::testing::Values(
        // the minimum is 100; each order holds one item worth 150 or 50
        OrderSituation{"typed, reaching the minimum (nothing shipped yet)", 9300002, "Pendente", "Pendente"},
        OrderSituation{"typed, below the minimum", 9300003, "Incompleto", "Pendente"},
        OrderSituation{"invoiced below the minimum", 9300004, "Incompleto", "Aprovado"},
        OrderSituation{"approved with lots, load not sealed", 9300005, "Em Expedição", "Aprovado"},
        OrderSituation{"approved with lots, load sealed", 9300006, "Expedido", "Aprovado"},
        OrderSituation{"approved, nothing dispatched", 9300007, "Aprovado", "Aprovado"},
        OrderSituation{"cancelled below the minimum", 9300008, "Cancelado", "Cancelado"},
        OrderSituation{"refused", 9300009, "Reprovado", "Reprovado"},
        OrderSituation{"invoiced: its valid invoices", 9300010, "Faturado NF: 95004, 95005", "Aprovado"}),
    CASE_NAMES_BY(name));

// Customer 9100002's orders are ranked by delivery date, or by emission when there is none:
// 9300022 (10/06), 9300021 (01/06), 9300023 (01/05). A limit of 1 keeps 9300022, with two rows for
// its two items. A limit of 2 adds 9300021, which is listed first because rows go by emission,
// latest first (01/06 before 20/05).
TEST_F(CustomerPurchasesTest, TheLimitTakesTheLatestOrdersByDeliveryAndTheRowsGoByEmission)
{
    // 9300022 is delivered last, 9300021 emitted last; without a delivery date
    // an order counts by its emission.
    EXPECT_EQ(column(latest(9100002, 0, 1.0), QStringLiteral("SEQUENCIAL_PEDIDO")), (QList<double>{9300022, 9300022}));
    EXPECT_EQ(column(latest(9100002, 0, 2.0), QStringLiteral("SEQUENCIAL_PEDIDO")),
              (QList<double>{9300021, 9300022, 9300022}));
    // Both 0 and a null limit keep all three orders, which gives four rows.
    for (const QVariant &noLimit : {QVariant(0.0), QVariant()})
        EXPECT_EQ(column(latest(9100002, 0, noLimit), QStringLiteral("SEQUENCIAL_PEDIDO")),
                  (QList<double>{9300021, 9300022, 9300022, 9300023}));
    // Naming an order restricts the rows to that order, even with no limit.
    TClientDataSet &rows = latest(9100002, 9300022, 0.0);
    // column leaves the cursor at the end, but both rows belong to 9300022 and so to the same
    // agent, 109; either row gives the name.
    EXPECT_EQ(column(rows, QStringLiteral("CODIGO_PRODUTO")), (QList<double>{9200001, 9200002}));
    // An agent without an employee shows his trade name.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Agente")).AsString(), QStringLiteral("VANESSA OLIVEIRA"));
}

TEST_F(CustomerPurchasesTest, AChangedOrderColumnIsWrittenToThatOrderOnly)
{
    // Order 0 opens every order of 9100001, so one order can appear in several rows, one per item.
    TClientDataSet &rows = latest(9100001, 0);
    QStringList refused;
    // Records every refused update and cancels it, so a failure shows up as a message in the
    // expectation below instead of stopping the test.
    rows.OnReconcileError = [&refused](TClientDataSet &, ReconcileError &error) {
        refused << error.message;
        return ReconcileAction::Cancel;
    };
    // Product and order together pick one row, since product 9200003 could appear under more than
    // one order.
    ASSERT_TRUE(rows.Locate(QStringLiteral("CODIGO_PRODUTO;SEQUENCIAL_PEDIDO"), {QStringLiteral("9200003"), 9300001.0}));
    rows.Edit();
    rows.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("entregar pela manhã"));
    // Post writes to the database at once: ChangeCount is already 0 afterwards.
    rows.Post();

    EXPECT_EQ(refused, QStringList());
    EXPECT_EQ(rows.ChangeCount(), 0) << "written right after the post";
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT observacao FROM vorix_ven.pedido WHERE sequencial_pedido = 9300001")).toString(),
              QStringLiteral("entregar pela manhã"));
    // The customer has twelve orders, 9300001 to 9300012, all written with 'X'. Eleven still hold
    // it, so the edit reached no other order.
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.pedido WHERE codigo_cliente = 9100001"
                                    " AND observacao = 'X'")).toInt(),
              11);
}

TEST_F(CustomerPurchasesTest, DeletingALatestPurchaseRowIsRefusedAndDeletesNoOrder)
{
    TClientDataSet &rows = latest(9100001, 9300001);
    QStringList refused;
    rows.OnReconcileError = [&refused](TClientDataSet &, ReconcileError &error) {
        refused << error.message;
        return ReconcileAction::Cancel;
    };
    const QString order = QStringLiteral("SELECT count(*) FROM vorix_ven.%1 WHERE sequencial_pedido = 9300001");
    // Counts the order's items before the delete, to compare the count afterwards.
    const int items = erpTestDatabase().scalar(order.arg(QStringLiteral("item_pedido"))).toInt();
    const int shown = rows.RecordCount();
    // The delete is refused when applied. The handler's Cancel brings the row back, and the
    // recorded message is the module's own.
    rows.Delete();

    EXPECT_EQ(refused, QStringList{QStringLiteral("Exclusão de registro não permitida.")});
    EXPECT_EQ(rows.RecordCount(), shown) << "the row is back";
    // The order row and all its items are still there.
    EXPECT_EQ(erpTestDatabase().scalar(order.arg(QStringLiteral("pedido"))).toInt(), 1);
    EXPECT_EQ(erpTestDatabase().scalar(order.arg(QStringLiteral("item_pedido"))).toInt(), items);
}

// ---------------------------------------------------------------------------
// Purchases of one product

TEST_F(CustomerPurchasesTest, PurchasesOfOneProductNumberTheInvoicedLinesFromTheLatest)
{
    // Purchases of product A by customer 9100001. open() reopens the query with a line limit, and
    // 0 means no limit.
    TClientDataSet &rows = module.CDS_UltimasComprasProduto;
    auto open = [&](double lines) {
        rows.Close();
        rows.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = 9100001.0;
        rows.Params().ParamByName(QStringLiteral("CODIGO_PRODUTO")) = QStringLiteral("9200001");
        rows.Params().ParamByName(QStringLiteral("NUMERO_LINHAS")) = lines;
        rows.Open();
    };
    open(0);
    // Invoiced orders only, in any company, latest delivery first.
    EXPECT_EQ(column(rows, QStringLiteral("Pedido")), (QList<double>{9300001, 9300012, 9300010, 9300004, 9300011}));
    EXPECT_EQ(column(rows, QStringLiteral("NUMERO_LINHA")), (QList<double>{1, 2, 3, 4, 5}));

    // A limit of 2 keeps the first two lines of the same ranking.
    open(2);
    EXPECT_EQ(column(rows, QStringLiteral("Pedido")), (QList<double>{9300001, 9300012}));
    rows.First();
    // The order's value over all its items: units priced by the kilo at their
    // net weight, unshipped units at the units ordered.
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("Valor")).AsFloat(), 791);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Valor")).DisplayText(), QStringLiteral("791,00"));
    // Only the valid invoice 95001 is named; the cancelled 95002 is not.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Situação")).AsString(), QStringLiteral("Faturado NF: 95001"));
    // The order's two historico_ocorrencia rows give 2 here, where the latest orders query showed
    // 1.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TELEMARKETING")).AsInteger(), 2);
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("QUANTIDADE_FATURADA")).AsFloat(), 8);
    // QUANTIDADE_FATURADA and Total cover A's line alone: 8 units × 5 = 40.
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("Total")).AsFloat(), 40);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PESO_EXIBICAO")).DisplayText(), QStringLiteral("16,000"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Descrição")).AsString(), QStringLiteral("A UNIDADE"));
}

// ---------------------------------------------------------------------------
// Order customers, delivery places

TEST_F(CustomerPurchasesTest, OrderCustomersAreTheCustomerAndOnlyForAnOrderEveryOtherOne)
{
    TClientDataSet &rows = module.CDS_ClientePedido;
    auto open = [&](const char *atendimento, const char *pedido) {
        rows.Close();
        rows.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = 9100001.0;
        rows.Params().ParamByName(QStringLiteral("ATENDIMENTO")) = QString::fromLatin1(atendimento);
        rows.Params().ParamByName(QStringLiteral("PEDIDO")) = QString::fromLatin1(pedido);
        rows.Open();
    };
    // ATENDIMENTO "N" with PEDIDO "S" lists every customer in cliente. The given customer comes
    // first with ORDEM 0, and the rest follow with ORDEM 1.
    open("N", "S");
    EXPECT_EQ(rows.RecordCount(), erpTestDatabase().scalar(QStringLiteral("SELECT count(*) FROM vorix_fin.cliente")).toInt());
    rows.First();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 9100001);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 0);
    rows.Next();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 1);

    // ATENDIMENTO "S" lists only the given customer.
    open("S", "N");
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("NOME_FANTAZIA")).AsString(), QStringLiteral("MERCADO DO TESTE"));

    // With both flags "N", no customer is listed.
    open("N", "N");
    EXPECT_EQ(rows.RecordCount(), 0);
}

TEST_F(CustomerPurchasesTest, DeliveryPlacesAreTheCustomersWithTheirAddress)
{
    // Each test has a fresh module, so the dataset is still closed and the parameter can be set
    // without a Close.
    TClientDataSet &rows = module.CDS_LocalEntrega;
    rows.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = 9100001.0;
    rows.Open();
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Required());
    ASSERT_TRUE(rows.Locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), {9900002.0}));
    // The text comes from the delivery place's own row, not from the customer's address, which
    // reads RUA UM.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("LOCAL_ENTREGA")).AsString(),
              QStringLiteral("Endereço: AVENIDA DO DEPÓSITO Cidade: SUMARÉ UF: SP"));
}

// ---------------------------------------------------------------------------
// Charts

class Charts : public CustomerPurchasesTest {
protected:
    void SetUp() override
    {
        // Empties the key 19 list and puts in it only customer 9100001, whose charts are built.
        // Q_ClausulaInGraficos then fills key 20 with the chart days, as the chart days test
        // counts.
        LimpaClausulaIn(19);
        InsereClausulaIn(19, 9100001.0);
        module.Q_ClausulaInGraficos.ExecSQL();
    }

    // Every row's label and value.
    static QList<QPair<QString, double>> series(TSQLQuery &query, const char *label, const char *value)
    {
        // Opens the chart query for company 1 and returns its rows in query order, so each
        // expected list also fixes the row order.
        query.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = 1.0;
        query.Open();
        QList<QPair<QString, double>> rows;
        for (query.First(); !query.Eof(); query.Next())
            rows.append({query.FieldByName(QString::fromLatin1(label)).AsString(),
                         query.FieldByName(QString::fromLatin1(value)).AsFloat()});
        return rows;
    }

    // The twelve months from 07/2024 to 06/2025, with the given values.
    static QList<QPair<QString, double>> months(const QMap<QString, double> &values)
    {
        // Labels are MM/yyyy from 07/2024 on. A month missing from values gets 0.0, because
        // QMap::value returns a default-constructed double.
        QList<QPair<QString, double>> rows;
        // Stepping by addMonths from day 1 keeps each step on the first of a month, so the
        // comparison with 01/06/2025 stops after twelve labels.
        for (QDate month(2024, 7, 1); month <= QDate(2025, 6, 1); month = month.addMonths(1)) {
            const QString label = month.toString(QStringLiteral("MM/yyyy"));
            rows.append({label, values.value(label)});
        }
        return rows;
    }
};

TEST_F(Charts, TheChartDaysAreTodayAndThe335DaysBefore)
{
    // SetUp has already run it once. After this second run the count is still 336, so the day list
    // is not doubled.
    module.Q_ClausulaInGraficos.ExecSQL(); // again: the list is replaced, not added to
    SqlStatement days(QStringLiteral("SELECT count(*), min(data), max(data) FROM vorix.clausula_in WHERE chave = 20"));
    days.exec();
    ASSERT_TRUE(days.next());
    // 336 = 17 July days (15 to 31) + 153 for August to December + 151 for January to May 2025 +
    // 15 June days.
    EXPECT_EQ(days.value(0).toInt(), 336);
    EXPECT_EQ(days.value(1).toDateTime(), QDateTime(QDate(2024, 7, 15), QTime(0, 0)));
    EXPECT_EQ(days.value(2).toDateTime(), QDateTime(QDate(2025, 6, 15), QTime(0, 0)));
}

// 03/2025 is invoice 95003's 50, 04/2025 is 95004 + 95005 = 20 + 20, and 06/2025 is 95001's 778.
// Invoice 95007 of 02/05/2024 falls before 07/2024, and 95008 belongs to company 2 while the
// parameter is 1.
TEST_F(Charts, RevenueListsEveryMonthAndOnlyValidInvoicesOfThePeriod)
{
    // Left out: the cancelled invoices, the one of 2024 and the one of company 2.
    EXPECT_EQ(series(module.Q_GraficoFaturamento, "LABEL", "VALOR"),
              months({{QStringLiteral("03/2025"), 50}, {QStringLiteral("04/2025"), 40}, {QStringLiteral("06/2025"), 778}}));
    module.Q_GraficoFaturamento.First();
    // Months go in ascending order, so the first row is 07/2024, given as ANO_MES 202407.
    EXPECT_EQ(module.Q_GraficoFaturamento.FieldByName(QStringLiteral("ANO_MES")).AsInteger(), 202407);
}

TEST_F(CustomerPurchasesTest, ChartsOfACustomerWithoutPurchasesShowZeroMonthsAndNoProducts)
{
    // Uses the base fixture, so it sets key 19 itself, to customer 9100002, whose three orders are
    // typed and have no invoice.
    LimpaClausulaIn(19);
    InsereClausulaIn(19, 9100002.0);
    module.Q_ClausulaInGraficos.ExecSQL();
    module.Q_GraficoFaturamento.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = 1.0;
    module.Q_GraficoFaturamento.Open();
    EXPECT_EQ(module.Q_GraficoFaturamento.RecordCount(), 12);
    // Every month is still listed, each with 0.
    EXPECT_EQ(column(module.Q_GraficoFaturamento, QStringLiteral("VALOR")), QList<double>(12, 0.0));
    module.Q_GraficoProdutos.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = 1.0;
    module.Q_GraficoProdutos.Open();
    EXPECT_EQ(module.Q_GraficoProdutos.RecordCount(), 0);
}

// A = 16 + 10 + 8 + 8 = 42; 9300011, from before the period, and 9300012, from company 2, add
// nothing, and 9300001's cancelled second invoice does not count it twice. Rows go heaviest first.
// By month, orders count at their emission: 9300001, emitted 30/05, puts 16 + 29.5 + 24 + 7 + 72 =
// 148.5 in 05/2025, though its revenue fell in 06/2025. 9300010's 8 + 8 go in 04/2025 and
// 9300004's 10 in 03/2025.
TEST_F(Charts, ProductsWeighTheirItemsOncePerValidInvoice)
{
    // A: 16 kg in 9300001, 10 kg in 9300004 and 8 kg twice in 9300010; E's six
    // boxes weigh 12 kg each.
    EXPECT_EQ(series(module.Q_GraficoProdutos, "DESCRICAO_GRAFICO", "PESO_GRAFICO"),
              (QList<QPair<QString, double>>{{QStringLiteral("E CAIXA DE PEÇAS - 9200005"), 72},
                                             {QStringLiteral("A UNIDADE - 9200001"), 42},
                                             {QStringLiteral("B CAIXA POR QUILO - 9200002"), 29.5},
                                             {QStringLiteral("C PESO EM CAIXAS - 9200003"), 24},
                                             {QStringLiteral("D PESO A QUILO - 9200004"), 7}}));
    // The same weights by month of the order.
    EXPECT_EQ(series(module.Q_GraficoProdutoMes, "LABEL", "VALOR"),
              months({{QStringLiteral("03/2025"), 10}, {QStringLiteral("04/2025"), 16}, {QStringLiteral("05/2025"), 148.5}}));
}

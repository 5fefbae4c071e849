// The order-situation rule on orders built for each case, and the "Vendas"
// card that counts today's orders with it.
#include "framework/data/TSQLQuery.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/OrderSituation.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// An order of the demo agent MCOSTA with the registers of an existing order.
struct OrderCase {
    const char *description;
    // Quoted into the copied row's situacao. In SetUp it also decides which branch of the rule
    // applies before the items are looked at.
    const char *situacao;
    // Written to the copied row's fechado. Only the "incomplete not closed" case uses 0.
    int fechado;
    const char *sintegra;   // null: not checked
    int variacao;           // price table: 0 plain, 1 with tipo_qtde 'P' (mix), -1 with 'I'
    int items;              // unit items of 10 x R$ 10,00 each
    int dispatched;         // of those, dispatched (expedido = 1) with their quantity
    // Stored as pedido_minimo for agent 101 and the order's charge kind. Each item is worth 100,
    // so one item is below a minimum of 500 while three items clear 200.
    double minimum;         // the agent's minimum order for the charge kind
    // Written to corte_automatico_pedido for the order's company. With 1, the one-item order under
    // a 500 minimum stays "P" instead of "I".
    int automaticCut;
    const char *expected;   // null: no code
};
} // namespace

// Rebuilds order 8000001 and price table 9000001 before each case. There is no TearDown, so a
// case's rows stay until the next SetUp deletes them.
class OrderSituationRule : public ::testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override
    {
        const OrderCase &c = GetParam();
        const QString order = QStringLiteral("8000001");
        // Takes the lowest order whose payment condition exists, so the copy refers to a payment
        // condition that is present.
        const QVariant model = erpTestDatabase().scalar(QStringLiteral(
            "SELECT sequencial_pedido FROM vorix_ven.pedido p WHERE EXISTS (SELECT 1 FROM vorix_ven.condicao_pagamento x"
            " WHERE x.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento) ORDER BY 1 LIMIT 1"));
        ASSERT_TRUE(model.isValid()) << "the demo has orders with registers";
        const QString table = QStringLiteral("9000001");
        // Deletes the items before their order and drops any leftover temp table, so the inserts
        // with the fixed keys below do not collide.
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1; DELETE FROM vorix_ven.pedido"
            " WHERE sequencial_pedido = %1; DELETE FROM vorix_ven.tabela_preco WHERE sequencial_tabela_preco = %2;"
            "DROP TABLE IF EXISTS novo").arg(order, table));
        // Besides the commented values, 2 writes NULL into both price-table columns; it is used
        // for the "empty mix flag" cases. Both -1 and 1 store variacao 1 and differ only in
        // tipo_qtde.
        const QString variacao = c.variacao == 2 ? QStringLiteral("NULL") : QString::number(c.variacao < 0 ? 1 : c.variacao);
        const QString tipoQtde = c.variacao == 1 ? QStringLiteral("'P'") : (c.variacao < 0 ? QStringLiteral("'I'") : QStringLiteral("NULL"));
        // The temp copy of the model order lets the row be re-keyed and edited before it goes back
        // into pedido as a new order.
        erpTestDatabase().exec(QStringLiteral(
            "INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco, descricao,"
            " variacao_unidade_vendida, tipo_qtde_negociada)"
            " SELECT %1, codigo_empresa, 99901, 'T99901', 'TESTE', %2, %3 FROM vorix_ven.pedido WHERE sequencial_pedido = %4;"
            "CREATE TEMP TABLE novo AS SELECT * FROM vorix_ven.pedido WHERE sequencial_pedido = %4")
                                   .arg(table, variacao, tipoQtde, model.toString()));
        // The chained arg calls fill the lowest markers left: order and situacao take %1 and %2,
        // then fechado %3, sintegra %4 quoted or NULL, table %5, minimum %6 and automaticCut %7.
        // Setting data_emissao to vorix.sysdate keeps the order among today's orders, which the
        // card counts.
        erpTestDatabase().exec(QStringLiteral(
            "UPDATE novo SET sequencial_pedido = %1, situacao = '%2', fechado = %3, situacao_sintegra = %4,"
            " sequencial_tabela_preco = %5, codigo_representante = 101, usuario_digitacao = 'MCOSTA',"
            " data_emissao = CAST(vorix.sysdate() AS date);"
            "INSERT INTO vorix_ven.pedido SELECT * FROM novo; DROP TABLE novo;"
            "DELETE FROM vorix_fin.especie_cobranca_repres WHERE codigo_representante = 101"
            " AND id_especie_cobranca = (SELECT id_especie_cobranca FROM vorix_ven.pedido WHERE sequencial_pedido = %1);"
            "INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
            " SELECT 101, id_especie_cobranca, %6 FROM vorix_ven.pedido WHERE sequencial_pedido = %1;"
            "UPDATE vorix_ven.parametros SET corte_automatico_pedido = %7"
            " WHERE codigo_empresa = (SELECT codigo_empresa FROM vorix_ven.pedido WHERE sequencial_pedido = %1);")
                                   .arg(order, QString::fromLatin1(c.situacao))
                                   .arg(c.fechado)
                                   .arg(c.sintegra ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.sintegra))
                                                   : QStringLiteral("NULL"))
                                   .arg(table)
                                   .arg(c.minimum)
                                   .arg(c.automaticCut));
        // Each item takes a different non-KG product through OFFSET i and is worth 10 x 10. The
        // first dispatched items are fully shipped. For example, "being dispatched" has items 2
        // and dispatched 1: one item with 10 shipped and one with none.
        for (int i = 0; i < c.items; ++i)
            erpTestDatabase().exec(QStringLiteral(
                "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                " tipo_unidade_medida, valor_unitario, quantidade, quantidade_expedido, expedido)"
                " SELECT nextval('vorix_ven.sq_item_pedido'), %1, sequencial_produto, 'U', 10, 10, %2, %3"
                "   FROM vorix_ven.produto WHERE codigo_unidade_medida <> 'KG'"
                "    AND coalesce(codigo_unidade_peso, '') <> 'KG' ORDER BY sequencial_produto OFFSET %4 LIMIT 1")
                                       .arg(order)
                                       .arg(i < c.dispatched ? 10 : 0)
                                       .arg(i < c.dispatched ? 1 : 0)
                                       .arg(i));
    }
};

TEST_P(OrderSituationRule, ClassifiesTheOrder)
{
    const OrderCase &c = GetParam();
    AgentSession session;
    TSQLQuery query;
    // classifiedOrders takes a WHERE condition. Here it limits the result to the built order
    // through the bound :PEDIDO.
    query.setSQL(OrderSituation::classifiedOrders(QStringLiteral("p.sequencial_pedido = :PEDIDO")));
    query.Params().ParamByName(QStringLiteral("PEDIDO")) = 8000001.0;
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1) << c.description;
    // A null expected code is compared as an empty string, so the "never pending" case expects an
    // empty SITUACAO_PEDIDO.
    EXPECT_EQ(query.FieldByName(QStringLiteral("SITUACAO_PEDIDO")).AsString(), QString::fromLatin1(c.expected ? c.expected : ""))
        << c.description;
    // The total is checked only when there are items: three items give 300.
    if (c.items > 0)
        EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), c.items * 100.0);

    // The card counts it unless cancelled or incomplete: compare with the
    // count once the order is cancelled.
    const double company = query.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    // Each call reruns the card query for the order's company, so a count taken after the update
    // sees the new situacao.
    auto cardCount = [company] {
        TSQLQuery card;
        card.setSQL(OrderSituation::cardHoje());
        card.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = company;
        card.Open();
        return card.FieldByName(QStringLiteral("TOTAL_VENDAS_DIA")).AsInteger();
    };
    const int withOrder = cardCount();
    // Cancelling removes the order from the card if it was counted. Orders already "C" or "I"
    // leave the count unchanged, so the difference is 0.
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 8000001"));
    const QString code = QString::fromLatin1(c.expected ? c.expected : "");
    const bool counted = code != QLatin1String("C") && code != QLatin1String("I");
    EXPECT_EQ(withOrder - cardCount(), counted ? 1 : 0) << c.description;
}

// The rules apply in the order the cases show. With situacao "A", all items dispatched give "E",
// some give "X" and none give "A". With sintegra "N", variacao 2 gives "I", but with "H" it gives
// no code.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrderSituationRule,
    ::testing::Values(OrderCase{"pending", "E", 1, "H", 0, 3, 0, 200, 0, "P"},
                      OrderCase{"pending below minimum with automatic cut", "E", 1, "H", 0, 1, 0, 500, 1, "P"},
                      OrderCase{"incomplete not closed", "E", 0, "H", 0, 3, 0, 0, 0, "I"},
                      OrderCase{"incomplete without items", "E", 1, "H", 0, 0, 0, 0, 0, "I"},
                      OrderCase{"incomplete below minimum", "E", 1, "H", 0, 1, 0, 500, 0, "I"},
                      // The rules apply in order: a pending order stays pending.
                      OrderCase{"pending before the sintegra rule", "E", 1, "N", 0, 3, 0, 0, 0, "P"},
                      OrderCase{"incomplete sintegra not checked", "E", 1, "N", 2, 3, 0, 0, 0, "I"},
                      OrderCase{"dispatched", "A", 1, "H", 0, 2, 2, 0, 0, "E"},
                      OrderCase{"being dispatched", "A", 1, "H", 0, 2, 1, 0, 0, "X"},
                      OrderCase{"approved", "A", 1, "H", 0, 2, 0, 0, 0, "A"},
                      OrderCase{"cancelled", "C", 1, "H", 0, 2, 0, 0, 0, "C"},
                      OrderCase{"invoiced", "F", 1, "H", 0, 2, 2, 0, 0, "F"},
                      OrderCase{"refused", "R", 1, "H", 0, 2, 0, 0, 0, "R"},
                      OrderCase{"mix order closed", "E", 1, "H", 1, 3, 0, 0, 0, "P"},
                      OrderCase{"empty mix flag is never pending", "E", 1, "H", 2, 3, 0, 0, 0, nullptr}),
    CASE_NAMES_BY(description));

// The items an attendance writes into its order
// (vorix_crm.pkg_atendimento_callcenter__incluir_item_pedido): the row written
// from its 21 arguments, the table price of the sale, the products' minimum sale
// quantities and sale multiples, and the refusals; and the warehouses
// (vorix_mat.v_almoxarifado) whose default gives the average weight in stock.
// Checked on a fixture of our own (products, tables, orders and customer 994xxx)
// on a pinned Wednesday, 11/03/2026 10:00, through agent MCOSTA (companies 1
// and 2) with the application role enabled.
#include "support/AgentConnection.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace {
// Products (line 1), with their sale quantities:
//   994001 single units (UN), minimum 6, multiple 6;
//   994002 sold by the kilo (KG, pieces of 1.2 kg), minimum 2.5 kg, multiple 0.5 kg;
//   994003 boxes of 10 kg (CX), minimum 3, multiple 3;
//   994004 units of 2 kg without rules; 994005 blocked; 994006 in no table.
// Tables of company 1: 994001 plain (994001 3.00, 994002 20.00, 994003 100.00,
//   994004 10.00, 994005 5.00; 95% to 120%); 994002 priced by condition
//   ('CA': 994004 10.00, +10% on the cash condition 1, +20% on condition 2).
// Orders of customer 994001, agent 101, condition 1, table 994001, company 1:
//   994001 open, no items; 994002 cancelled; 994003 invoiced; 994004 of company
//   3; 994005 on the table by condition, with condition 2; 994007 with a live
//   item of 994001 and a cancelled one of 994004.
// Stock of 994004 in company 1: 10 units of 21 kg in warehouse 1 (the default),
//   10 of 30 kg in warehouse 4, which is out of use. New item keys from 994101.
void ensureFixture()
{
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    erpTestDatabase().exec(QStringLiteral(R"SQL(
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorix_ven.produto WHERE sequencial_produto = 994001) THEN
    RETURN;
  END IF;
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material,
                                 codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_embalagem,
                                 forma_expedicao_padrao, quantidade_minima_venda, multiplo_venda)
  VALUES (994001, '994001', 'ITEM TESTE UNIDADE',      1, 994001, 'UN', NULL, 0.5, 1, 'U', 6, 6),
         (994002, '994002', 'ITEM TESTE QUILO',        1, 994002, 'KG', 'KG', 1.2, 1, 'P', 2.5, 0.5),
         (994003, '994003', 'ITEM TESTE CAIXA',        1, 994003, 'CX', 'KG', 10, 1, 'U', 3, 3),
         (994004, '994004', 'ITEM TESTE SEM REGRA',    1, 994004, 'UN', NULL, 2, 1, 'U', NULL, NULL),
         (994005, '994005', 'ITEM TESTE BLOQUEADO',    1, 994005, 'UN', NULL, 1, 1, 'U', NULL, NULL),
         (994006, '994006', 'ITEM TESTE SEM PREÇO',    1, 994006, 'UN', NULL, 1, 1, 'U', NULL, NULL);
  INSERT INTO vorix_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data)
  VALUES (994001, 994005, 'B', timestamp '2026-03-01 08:00:00');

  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, tipo_qtde_negociada,
                                      faixa1, faixa2, faixa3)
  VALUES (994001, 1, 994001, '994001', 'TABELA ITEM TESTE', 'UN', 0, NULL, NULL, NULL, NULL),
         (994002, 1, 994002, '994002', 'TABELA ITEM TESTE POR CONDIÇÃO', 'CA', 0, NULL, NULL, NULL, NULL);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco,
                                    desconto_concedido, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3)
  VALUES (9940001, 994001, 994001, 3, 0, NULL, NULL, NULL),
         (9940002, 994001, 994002, 20, 0, NULL, NULL, NULL),
         (9940003, 994001, 994003, 100, 0, NULL, NULL, NULL),
         (9940004, 994001, 994004, 10, 0, NULL, NULL, NULL),
         (9940005, 994001, 994005, 5, 0, NULL, NULL, NULL),
         (9940006, 994002, 994004, 10, 0, NULL, NULL, NULL);
  INSERT INTO vorix_ven.tabela_preco_condicao (sequencial_tabela_preco_cond, sequencial_tabela_preco,
                                               sequencial_condicao_pagamento, sequencial_linha, acrescimo,
                                               tipo_regra, precisao)
  VALUES (9940001, 994002, 1, NULL, 10, 'P', 2), (9940002, 994002, 2, NULL, 20, 'P', 2);
  INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco, percentual_minimo, percentual_maximo)
  VALUES (994001, 994001, 95, 120);

  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia)
  VALUES (994001, 994001, 'CLIENTE ITEM TESTE', 'ITEM TESTE');
  INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc,
                                 sequencial_situacao_cliente, sequencial_regiao_venda, cidade, uf)
  VALUES (994001, 994001, 'CLIENTE ITEM TESTE', 'ITEM TESTE', '49940010000101', 1, 1, 'CAMPINAS', 'SP');

  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
                                codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento,
                                sequencial_regiao_venda, sequencial_tabela_preco, situacao, quantidade_prevista,
                                quantidade_itens, data_emissao, usuario_digitacao)
  VALUES (994001, 1, 'I1', 994001, 101, 1, 1, 1, 994001, 'E', NULL, 0, '2026-03-11', 'MCOSTA'),
         (994002, 1, 'I2', 994001, 101, 1, 1, 1, 994001, 'C', NULL, 0, '2026-03-10', 'MCOSTA'),
         (994003, 1, 'I3', 994001, 101, 1, 1, 1, 994001, 'F', NULL, 0, '2026-03-02', 'MCOSTA'),
         (994004, 3, 'I4', 994001, 101, 1, 1, 1, 994001, 'E', NULL, 0, '2026-03-11', 'MCOSTA'),
         (994005, 1, 'I5', 994001, 101, 1, 2, 1, 994002, 'E', NULL, 0, '2026-03-11', 'MCOSTA'),
         (994007, 1, 'I7', 994001, 101, 1, 1, 1, 994001, 'E', NULL, 1, '2026-03-11', 'MCOSTA');
  INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                     tipo_unidade_medida, quantidade, valor_unitario, rotulo)
  VALUES (994001, 994007, 994001, 'U', 6, 3, NULL),
         (994002, 994007, 994004, 'U', 2, 10, 'CANCELADO');

  INSERT INTO vorix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)
  VALUES (4, 1, 'DEPÓSITO SUMARÉ (DESATIVADO)', 0)
  ON CONFLICT (codigo_almoxarifado) DO UPDATE SET codigo_empresa = 1, ativo = 0;
  INSERT INTO vorix_mat.saldo_estoque (codigo_empresa, codigo_almoxarifado, sequencial_produto, codigo_material,
                                       quantidade, peso)
  VALUES (1, 1, 994004, 994004, 10, 21), (1, 4, 994004, 994004, 10, 30);
  -- new items come after the fixture's
  PERFORM setval('vorix_ven.sq_item_pedido', 994100);
END $$;
)SQL"));
}

class OrderItem : public ::testing::Test {
protected:
    void SetUp() override { ensureFixture(); }
    void TearDown() override { erpTestDatabase().pinClock(QDateTime()); }
};

// The call with its 21 arguments in the caller's order.
QString itemCall(const char *arguments)
{
    return QStringLiteral("SELECT vorix_crm.pkg_atendimento_callcenter__incluir_item_pedido(%1)")
        .arg(QString::fromUtf8(arguments));
}

// The items of an order in the order of their keys, with the order's item
// count: order|product|invoicing product|table|campaign|unit type|shipping|
// price|table price|least price|surcharge|its type|least weight|quantity|
// original|to invoice|shipped|average weight|dispatched|observation|
// inclusion|user, then "#" and QUANTIDADE_ITENS.
QString itemsOf(const AgentConnection &agent, const char *pedido)
{
    return agent.query(QStringLiteral(
        "SELECT concat_ws(' # ', (SELECT string_agg(concat_ws('|', i.sequencial_pedido, i.sequencial_produto,"
        "         coalesce(i.sequencial_produto_faturamento::text, '-'), coalesce(i.sequencial_tabela_preco::text, '-'),"
        "         coalesce(i.id_campanha_fifo::text, '-'), i.tipo_unidade_medida, coalesce(i.modo_embarque, '-'),"
        "         i.valor_unitario, coalesce(i.valor_unitario_tabela::text, '-'),"
        "         coalesce(i.valor_unitario_minimo::text, '-'), coalesce(i.acrescimo_desconto::text, '-'),"
        "         coalesce(i.tipo_acrescimo_desconto, '-'), coalesce(i.peso_minimo_negociado::text, '-'),"
        "         i.quantidade, coalesce(i.quantidade_original::text, '-'), coalesce(i.quantidade_faturar::text, '-'),"
        "         i.quantidade_expedido, coalesce(i.peso_medio_estoque::text, '-'), coalesce(i.expedido::text, '-'),"
        "         coalesce(i.observacao, '-'), coalesce(to_char(i.data_inclusao, 'YYYY-MM-DD HH24:MI'), '-'),"
        "         coalesce(i.usuario_inclusao, '-')), '; ' ORDER BY i.sequencial_item_pedido)"
        "    FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),"
        "  coalesce(p.quantidade_itens::text, '-'))"
        "  FROM vorix_ven.pedido p WHERE p.sequencial_pedido = %1").arg(QString::fromUtf8(pedido)));
}

// Everything the fixture's orders hold.
QString allItems(const AgentConnection &agent)
{
    return agent.query(QStringLiteral(
        "SELECT string_agg(concat_ws(':', p.sequencial_pedido, p.quantidade_itens,"
        "         (SELECT count(*) FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido)),"
        "         ',' ORDER BY p.sequencial_pedido)"
        "  FROM vorix_ven.pedido p WHERE p.sequencial_pedido BETWEEN 994001 AND 994099"));
}

// --- Items written ------------------------------------------------------------

struct WrittenCase {
    const char *name;
    const char *pedido;
    const char *arguments;
    const char *items; // itemsOf the order afterwards
};

class ItemWritten : public OrderItem, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(ItemWritten, WithItsValuesAndThoseOfTheSale)
{
    AgentConnection agent;
    const QString key = agent.query(itemCall(GetParam().arguments));
    ASSERT_FALSE(key.startsWith(QStringLiteral("ERROR"))) << key.toStdString();
    // the answer is the key of the item written, the latest of the order
    EXPECT_EQ(agent.query(QStringLiteral("SELECT max(sequencial_item_pedido)::text FROM vorix_ven.item_pedido"
                                         " WHERE sequencial_pedido = %1").arg(QString::fromUtf8(GetParam().pedido))),
              key);
    EXPECT_EQ(key, QStringLiteral("994101"));
    EXPECT_EQ(itemsOf(agent, GetParam().pedido), QString::fromUtf8(GetParam().items));
}

// Arguments: table, product, company, customer, condition, date, line, region,
// agent, order, invoicing product, unit type, shipping, price, quantity,
// surcharge, its type, least weight, least price, observation, campaign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemWritten,
    ::testing::Values(
        // table price 10.00; the stock of the default warehouse 1: 21 kg / 10
        WrittenCase{"every argument given", "994001",
                    "994001, 994004, 1, 994001, 1, timestamp '2026-03-11', 1, 1, 101, 994001, 994001, 'U', 'P',"
                    " 10.5, 3, 5, 'AP', 2, 9.6, 'ENTREGAR CEDO', 0",
                    "994001|994004|994001|994001|-|U|P|10.5000|10.0000|9.6000|5.0000|AP|2.000|3.000|3.000|3.000|"
                    "0.000|2.100|0|ENTREGAR CEDO|2026-03-11 10:00|MCOSTA # 1"},
        // the order's table and the table's least price (95%); the product's shipping
        WrittenCase{"nulls, zeros and empty texts take the order's and the product's", "994001",
                    "NULL, 994004, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', '', 10, 2, NULL, '',"
                    " NULL, NULL, '', NULL",
                    "994001|994004|-|994001|-|U|U|10.0000|10.0000|9.5000|0.0000|-|-|2.000|2.000|2.000|0.000|2.100|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        WrittenCase{"the least sale quantity", "994001",
                    "NULL, 994001, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, 3, 6, 0, NULL, NULL,"
                    " NULL, NULL, 0",
                    "994001|994001|-|994001|-|U|U|3.0000|3.0000|2.8500|0.0000|-|-|6.000|6.000|6.000|0.000|0.500|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        WrittenCase{"a multiple of the sale multiple", "994001",
                    "NULL, 994001, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, 3, 18, 0, NULL, NULL,"
                    " NULL, NULL, 0",
                    "994001|994001|-|994001|-|U|U|3.0000|3.0000|2.8500|0.0000|-|-|18.000|18.000|18.000|0.000|0.500|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        WrittenCase{"kilos in multiples of half a kilo", "994001",
                    "NULL, 994002, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'P', NULL, 20, 3.5, 0, NULL,"
                    " NULL, NULL, NULL, 0",
                    "994001|994002|-|994001|-|P|P|20.0000|20.0000|19.0000|0.0000|-|-|3.500|3.500|3.500|0.000|1.200|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        // 3 pieces are about 3.6 kg: above the minimum, never an exact multiple
        WrittenCase{"pieces of a product sold by the kilo: only the minimum", "994001",
                    "NULL, 994002, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, 20, 3, 0, NULL,"
                    " NULL, NULL, NULL, 0",
                    "994001|994002|-|994001|-|U|P|20.0000|20.0000|19.0000|0.0000|-|-|3.000|3.000|3.000|0.000|1.200|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        // 35 kg are about 3.5 boxes of 10 kg
        WrittenCase{"boxes taken by weight: only the minimum", "994001",
                    "NULL, 994003, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'P', NULL, 100, 35, 0, NULL,"
                    " NULL, NULL, NULL, 0",
                    "994001|994003|-|994001|-|P|U|100.0000|100.0000|95.0000|0.0000|-|-|35.000|35.000|35.000|0.000|"
                    "10.000|0|-|2026-03-11 10:00|MCOSTA # 1"},
        // the item rules price a 'CA' table on the cash condition 1 (+10%), not
        // on the order's condition 2 (+20%)
        WrittenCase{"table by condition priced on the cash condition", "994005",
                    "NULL, 994004, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994005, 0, 'U', NULL, 12, 1, 0, NULL, NULL,"
                    " NULL, NULL, 0",
                    "994005|994004|-|994002|-|U|U|12.0000|11.0000|11.0000|0.0000|-|-|1.000|1.000|1.000|0.000|2.100|0|-|"
                    "2026-03-11 10:00|MCOSTA # 1"},
        WrittenCase{"a product whose item in the order was cancelled", "994007",
                    "NULL, 994004, 1, NULL, NULL, NULL, NULL, NULL, NULL, 994007, 0, 'U', NULL, 10, 1, 0, NULL, NULL,"
                    " NULL, NULL, 0",
                    "994007|994001|-|-|-|U|-|3.0000|-|-|0.0000|-|-|6.000|-|-|0.000|-|0|-|-|-; "
                    "994007|994004|-|-|-|U|-|10.0000|-|-|0.0000|-|-|2.000|-|-|0.000|-|0|-|-|-; "
                    "994007|994004|-|994001|-|U|U|10.0000|10.0000|9.5000|0.0000|-|-|1.000|1.000|1.000|0.000|2.100|0|-|"
                    "2026-03-11 10:00|MCOSTA # 2"}),
    CASE_NAMES_BY(name));

// --- Items refused --------------------------------------------------------------

// The database's message of a failed statement, without the server's prefix
// and the lines of context after it; what succeeded comes back as it was.
QString refusal(const QString &answer)
{
    if (!answer.startsWith(QStringLiteral("ERROR:")))
        return answer;
    QString message = answer.section(QLatin1Char('\n'), 0, 0);
    message.remove(QRegularExpression(QStringLiteral("^(ERROR:\\s*)+")));
    return message;
}

struct RefusedCase {
    const char *name;
    const char *arguments;
    const char *error;
};

class ItemRefused : public OrderItem, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ItemRefused, WritesNothing)
{
    AgentConnection agent;
    const QString before = allItems(agent);
    EXPECT_EQ(refusal(agent.query(itemCall(GetParam().arguments))), QString::fromUtf8(GetParam().error));
    EXPECT_EQ(allItems(agent), before);
}

#define ITEM(pedido, produto, tipo, quantidade)                                                                        \
    "NULL, " produto ", NULL, NULL, NULL, NULL, NULL, NULL, NULL, " pedido ", 0, " tipo ", NULL, 10, " quantidade      \
    ", 0, NULL, NULL, NULL, NULL, 0"

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemRefused,
    ::testing::Values(
        RefusedCase{"unknown order", ITEM("999999", "994004", "'U'", "1"), "ORA-20001: Pedido 999999 não encontrado."},
        RefusedCase{"no order", ITEM("NULL", "994004", "'U'", "1"), "ORA-20001: Pedido (não informado) não encontrado."},
        RefusedCase{"cancelled order", ITEM("994002", "994004", "'U'", "1"),
                    "ORA-20001: O pedido 994002 está cancelado e não aceita itens."},
        RefusedCase{"invoiced order", ITEM("994003", "994004", "'U'", "1"),
                    "ORA-20001: O pedido 994003 já foi faturado e não aceita itens."},
        RefusedCase{"order of a company the user may not work with", ITEM("994004", "994004", "'U'", "1"),
                    "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."},
        RefusedCase{"company other than the order's",
                    "NULL, 994004, 2, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, 10, 1, 0, NULL, NULL,"
                    " NULL, NULL, 0",
                    "ORA-20001: O pedido 994001 é da empresa 1, não da empresa 2."},
        RefusedCase{"unknown product", ITEM("994001", "999999", "'U'", "1"), "ORA-20001: Produto 999999 não encontrado."},
        RefusedCase{"blocked product", ITEM("994001", "994005", "'U'", "1"),
                    "ORA-20001: O produto 994005 está bloqueado para venda."},
        RefusedCase{"unknown invoicing product",
                    "NULL, 994004, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 999999, 'U', NULL, 10, 1, 0, NULL,"
                    " NULL, NULL, NULL, 0",
                    "ORA-20001: Produto de faturamento 999999 não encontrado."},
        RefusedCase{"unknown unit type", ITEM("994001", "994004", "'X'", "1"),
                    "ORA-20001: Tipo de unidade de medida inválido para o produto 994004: X."},
        RefusedCase{"no quantity", ITEM("994001", "994004", "'U'", "0"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994004 deve ser maior que zero."},
        RefusedCase{"units below the minimum", ITEM("994001", "994001", "'U'", "5"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994001 é menor que a quantidade mínima de "
                    "venda do produto: 6 UN."},
        RefusedCase{"units not a multiple", ITEM("994001", "994001", "'U'", "8"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994001 não é múltipla de 6 UN, o múltiplo "
                    "de venda do produto."},
        RefusedCase{"kilos not a multiple", ITEM("994001", "994002", "'P'", "2.75"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994002 não é múltipla de 0,5 KG, o múltiplo "
                    "de venda do produto."},
        // 2 pieces of 1.2 kg are 2.4 kg
        RefusedCase{"pieces of a product sold by the kilo below the minimum", ITEM("994001", "994002", "'U'", "2"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994002 é menor que a quantidade mínima de "
                    "venda do produto: 2,5 KG."},
        RefusedCase{"boxes taken by weight below the minimum", ITEM("994001", "994003", "'P'", "25"),
                    "ORA-20001: ATENÇÃO: A quantidade informada do produto 994003 é menor que a quantidade mínima de "
                    "venda do produto: 3 CX."},
        RefusedCase{"negative price",
                    "NULL, 994004, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, -1, 1, 0, NULL,"
                    " NULL, NULL, NULL, 0",
                    "ORA-20001: Valor unitário inválido para o produto 994004: -1."},
        RefusedCase{"unknown surcharge type",
                    "NULL, 994004, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 994001, 0, 'U', NULL, 10, 1, 5, 'XX',"
                    " NULL, NULL, NULL, 0",
                    "ORA-20001: Tipo de acréscimo/desconto inválido para o produto 994004: XX."},
        RefusedCase{"product without a price in the table", ITEM("994001", "994006", "'U'", "1"),
                    "ORA-20001: O produto 994006 não tem preço na tabela de preço 994001."},
        RefusedCase{"product already in the order", ITEM("994007", "994001", "'U'", "6"),
                    "ORA-20001: O produto 994001 já consta no pedido 994007."}),
    CASE_NAMES_BY(name));

// --- A quantity changed in place ----------------------------------------------

// The call centre changes an item already in an order in place; the quantity
// it writes answers to the same sale quantities as a new item's.
struct ChangedQuantityCase {
    const char *name;
    const char *arguments; // product, unit type, quantity
    const char *answer;    // the quantity written, or the refusal
};

class ChangedQuantity : public OrderItem, public ::testing::WithParamInterface<ChangedQuantityCase> {};

TEST_P(ChangedQuantity, FollowsTheProductsSaleQuantities)
{
    AgentConnection agent;
    EXPECT_EQ(refusal(agent.query(
                  QStringLiteral("SELECT vorix_crm.pkg_atendimento_callcenter__quantidade_venda(%1)::text")
                      .arg(QString::fromLatin1(GetParam().arguments)))),
              QString::fromUtf8(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedQuantity,
    ::testing::Values(
        ChangedQuantityCase{"a multiple above the minimum", "994001, 'U', 12", "12"},
        ChangedQuantityCase{"units below the minimum", "994001, 'U', 5",
                            "ORA-20001: ATENÇÃO: A quantidade informada do produto 994001 é menor que a quantidade "
                            "mínima de venda do produto: 6 UN."},
        ChangedQuantityCase{"kilos not a multiple", "994002, 'P', 2.75",
                            "ORA-20001: ATENÇÃO: A quantidade informada do produto 994002 não é múltipla de 0,5 KG, o "
                            "múltiplo de venda do produto."},
        ChangedQuantityCase{"no quantity", "994004, 'U', 0",
                            "ORA-20001: ATENÇÃO: A quantidade informada do produto 994004 deve ser maior que zero."},
        ChangedQuantityCase{"unknown unit type", "994004, 'X', 1",
                            "ORA-20001: Tipo de unidade de medida inválido para o produto 994004: X."}),
    CASE_NAMES_BY(name));

// --- Warehouses -----------------------------------------------------------------

TEST(Warehouses, TheViewListsTheWarehousesInUseWithTheirCompany)
{
    AgentConnection agent;
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT string_agg(concat_ws('|', codigo_almoxarifado, codigo_empresa, nome_empresa, descricao), '; '"
                  " ORDER BY codigo_almoxarifado) FROM vorix_mat.v_almoxarifado")),
              QStringLiteral("1|1|BOA MESA CAMPINAS|CENTRO DE DISTRIBUIÇÃO CAMPINAS; "
                             "2|2|BOA MESA BELO HORIZONTE|CENTRO DE DISTRIBUIÇÃO BELO HORIZONTE; "
                             "3|3|SERRA VERDE|CÂMARA FRIA GOIÂNIA"));
    // each company's sales parameters name its own warehouse
    EXPECT_EQ(agent.query(QStringLiteral(
                  "SELECT string_agg(p.codigo_empresa || ':' || a.codigo_almoxarifado, ',' ORDER BY p.codigo_empresa)"
                  "  FROM vorix_ven.parametros p JOIN vorix_mat.v_almoxarifado a"
                  "    ON a.codigo_almoxarifado = p.almoxarifado_padrao AND a.codigo_empresa = p.codigo_empresa")),
              QStringLiteral("1:1,2:2,3:3"));
    EXPECT_TRUE(agent.query(QStringLiteral("UPDATE vorix_mat.almoxarifado SET ativo = 0"))
                    .contains(QStringLiteral("permission denied")));
}

struct WarehouseCase {
    const char *name;
    const char *padrao;
    const char *pesoMedio;
};

class DefaultWarehouse : public OrderItem, public ::testing::WithParamInterface<WarehouseCase> {};

// Stock of 994004: 10 units of 21 kg in warehouse 1, 10 of 30 kg in warehouse 4.
TEST_P(DefaultWarehouse, GivesTheItemsAverageWeight)
{
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.parametros SET almoxarifado_padrao = %1 WHERE codigo_empresa = 1")
                               .arg(QString::fromUtf8(GetParam().padrao)));
    AgentConnection agent;
    const QString key = agent.query(itemCall(ITEM("994001", "994004", "'U'", "1")));
    ASSERT_FALSE(key.startsWith(QStringLiteral("ERROR"))) << key.toStdString();
    EXPECT_EQ(agent.query(QStringLiteral("SELECT peso_medio_estoque::text FROM vorix_ven.item_pedido"
                                         " WHERE sequencial_item_pedido = %1").arg(key)),
              QString::fromUtf8(GetParam().pesoMedio));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultWarehouse,
    ::testing::Values(WarehouseCase{"the company's warehouse in use", "1", "2.100"},
                      WarehouseCase{"a warehouse out of use counts as none", "4", "2.550"},
                      WarehouseCase{"another company's warehouse counts as none", "2", "2.550"},
                      WarehouseCase{"no default warehouse", "NULL", "2.550"}),
    CASE_NAMES_BY(name));
} // namespace

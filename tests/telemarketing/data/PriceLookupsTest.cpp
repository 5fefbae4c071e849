// The data module's price lookups on a fixture of our own, on a pinned
// Wednesday, 11/03/2026 10:00: the price grid of a single-price table (with the
// granted discount, the agreement's surcharge, the agent's promotion, stock,
// pending cuts and the last invoiced order), of a table priced per payment
// condition and of a table with quantity bands; campaigns; blocked materials and
// the agent's lines; the ERP's pricing row; and the units still available to a
// sales region.
//
// Products (company 1): A 995301 by units (0.5 kg), B 995302 by weight (pieces of
// 2.5 kg), both of lines sold by MCOSTA (101); C 995303 of a line only RLIMA (102)
// sells; D 995304 whose material's latest block entry is a block; E 995305 (code
// "P-00995300") whose latest entry is an unblock; F 995306 by weight without net
// weight. The customer is the first one without orders in company 1.
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The product constants are the fixture's sequencial_produto keys; they are doubles because grid
// fields are read back with AsFloat and compared as numbers. Product D has no constant because the
// tests only need it to be absent.
const double kProdutoA = 995301;
const double kProdutoB = 995302;
const double kProdutoC = 995303;
const double kProdutoE = 995305;
const double kProdutoF = 995306;
// Table and campaign keys share the values 99531 and 99532 but live in different columns:
// sequencial_tabela_preco for tables and id_campanha_fifo for campaigns.
const double kTabelaUnica = 99531;
const double kTabelaPorCondicao = 99532;
const double kTabelaPorFaixa = 99533;
// kCampanha runs from 01/03 to 31/03, so it is valid on the pinned 11/03. kCampanhaVencida ended
// on 28/02, so it has expired.
const double kCampanha = 99531;
const double kCampanhaVencida = 99532;


// The customer of the fixture's orders, chosen before they exist.
double g_cliente = 0;

// Runs once for the whole suite and does its steps in order: pin the clock, pick the customer,
// then insert every row in a single script. Nothing here deletes the rows, so all tests read the
// same data.
void createFixture()
{
    // The clock is pinned before any query runs. Campaign and promotion validity and the choice of
    // the latest order are then judged against 11/03/2026 10:00, not the real date.
    erpTestDatabase().pinClock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    g_cliente = erpTestDatabase().scalar(QStringLiteral("SELECT min(c.codigo_cliente) FROM vorix_fin.cliente c WHERE NOT EXISTS"
                                      " (SELECT 1 FROM vorix_ven.pedido p"
                                      "   WHERE p.codigo_cliente = c.codigo_cliente AND p.codigo_empresa = 1)"))
                    .toDouble();
    // %1 is filled with the customer code in fixed notation with no decimals, so for example 1234
    // becomes "1234" for the ::numeric cast. The temporary table cliente_teste carries that code
    // into both INSERT…SELECT statements for orders and is dropped at the end of the script.
    erpTestDatabase().exec(QStringLiteral(R"SQL(
CREATE TEMP TABLE cliente_teste AS SELECT %1::numeric AS codigo;

INSERT INTO vorix_ven.linha (sequencial_linha, codigo_linha, descricao)
VALUES (99531, 99531, 'LINHA TESTE A'), (99532, 99532, 'LINHA TESTE B'), (99533, 99533, 'LINHA TESTE DA RLIMA');
INSERT INTO vorix_ven.linha_representante (codigo_representante, sequencial_linha)
VALUES (101, 99531), (101, 99532), (102, 99533);

INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material,
                               codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_embalagem,
                               forma_expedicao_padrao)
VALUES (995301, '995301',     'TESTE A UNIDADE',      99531, 995301, 'UN', NULL, 0.5, 1, 'U'),
       (995302, '995302',     'TESTE B PESO',         99532, 995302, 'KG', 'KG', 2.5, 1, 'P'),
       (995303, '995303',     'TESTE C OUTRA LINHA',  99533, 995303, 'UN', NULL, 1,   1, 'U'),
       (995304, '995304',     'TESTE D BLOQUEADO',    99531, 995304, 'UN', NULL, 1,   1, 'U'),
       (995305, 'P-00995300', 'TESTE E DESBLOQUEADO', 99531, 995305, 'UN', NULL, 1,   1, 'U'),
       (995306, '995306',     'TESTE F SEM PESO',     99531, 995306, 'KG', NULL, 0,   1, 'P');

-- The highest identifier decides, whatever the dates say.
INSERT INTO vorix_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data)
VALUES (9953001, 995304, 'D', '2026-02-01'), (9953002, 995304, 'B', '2026-01-01'),
       (9953003, 995305, 'B', '2026-02-01'), (9953004, 995305, 'D', '2026-01-01');

INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                    descricao, tipo_preco, variacao_unidade_vendida, faixa1, faixa2, faixa3)
VALUES (99531, 1, 99531, '99531', 'TESTE PREÇO ÚNICO',   'UN', 0, NULL, NULL, NULL),
       (99532, 1, 99532, '99532', 'TESTE POR CONDIÇÃO',  'CA', 0, NULL, NULL, NULL),
       (99533, 1, 99533, '99533', 'TESTE POR FAIXA',     'UN', 1, 10,   20,   30);
INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco,
                                  desconto_concedido, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3)
VALUES (9953001, 99531, 995301, 20.2469, 50, NULL, NULL, NULL), (9953002, 99531, 995302, 20, 0, NULL, NULL, NULL),
       (9953003, 99531, 995303, 5, 0, NULL, NULL, NULL),       (9953004, 99531, 995304, 5, 0, NULL, NULL, NULL),
       (9953005, 99531, 995305, 7, 0, NULL, NULL, NULL),
       (9953006, 99532, 995301, 10, 0, NULL, NULL, NULL),      (9953007, 99532, 995302, 20, 0, NULL, NULL, NULL),
       (9953008, 99533, 995301, 10, 10, 0, -0.5, -1);
-- Table 99532: at sight, line A plus 5 per cent and every other line plus 1.00;
-- in 7 days line A plus 3.333 per cent to one decimal and every other line plus
-- 2.5 per cent; nothing for 14 days.
INSERT INTO vorix_ven.tabela_preco_condicao (sequencial_tabela_preco_cond, sequencial_tabela_preco,
                                             sequencial_condicao_pagamento, sequencial_linha, acrescimo, tipo_regra, precisao)
VALUES (9953001, 99532, 1, 99531, 5, 'P', 2),     (9953002, 99532, 1, NULL, 1, 'V', 4),
       (9953003, 99532, 2, 99531, 3.333, 'P', 1), (9953004, 99532, 2, NULL, 2.5, 'P', 2);

INSERT INTO vorix_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, id_faixa_fifo, descricao,
                                     data_vigencia_inicial, data_vigencia_final)
VALUES (99531, 1, 1, 'CAMPANHA TESTE', '2026-03-01', '2026-03-31'),
       (99532, 1, 1, 'CAMPANHA TESTE VENCIDA', '2026-01-01', '2026-02-28');
INSERT INTO vorix_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco)
VALUES (99531, 99531), (99531, 99532), (99532, 99531);
INSERT INTO vorix_ven.campanha_fifo_produto (id_campanha_fifo, sequencial_produto, preco_promocao, quantidade, peso)
VALUES (99531, 995301, 8.5, 12, 6), (99532, 995302, 15, 5, 12.5);

INSERT INTO vorix_ven.promocao (id_promocao, codigo_empresa, descricao, data_inicial, data_final)
VALUES (99531, 1, 'PROMOÇÃO TESTE', '2026-03-01', '2026-03-31');
INSERT INTO vorix_ven.promocao_representante (id_promocao, codigo_representante) VALUES (99531, 101);
INSERT INTO vorix_ven.item_promocao (id_promocao, sequencial_tabela_preco, sequencial_produto, preco_promocional)
VALUES (99531, 99531, 995302, 18);

INSERT INTO vorix_mat.saldo_estoque (codigo_empresa, codigo_almoxarifado, sequencial_produto, codigo_material,
                                     quantidade, peso, quantidade_reservada, peso_reservado)
VALUES (1, 1, 995301, 995301, 100, 50, 10, 5), (1, 2, 995301, 995301, 20, 10, 0, 0),
       (2, 1, 995301, 995301, 999, 999, 0, 0);

-- Orders of the customer: 995301 invoiced on 05/03 with the cuts; 995302
-- invoiced, emitted on 08/03 and not yet dated as invoiced (the last one);
-- 995303 open; 995304 of another agent and 995305 of another company, both
-- with cuts of A.
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao,
                              data_emissao, data_faturamento)
SELECT o.n, o.empresa, c.codigo, o.representante, o.situacao, o.emissao::timestamp, o.faturamento::timestamp
  FROM cliente_teste c,
       (VALUES (995301, 1, 101, 'F', '2026-03-01', '2026-03-05'), (995302, 1, 101, 'F', '2026-03-08', NULL),
               (995303, 1, 101, 'E', '2026-03-10', NULL),         (995304, 1, 102, 'F', '2026-03-02', '2026-03-03'),
               (995305, 2, 101, 'F', '2026-03-09', '2026-03-09')) AS o (n, empresa, representante, situacao, emissao, faturamento);
INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                   quantidade, quantidade_expedido, quantidade_peso, expedido, peso_medio_estoque,
                                   quantidade_corte, quantidade_resgatada, observacao)
VALUES (9953011, 995301, 995301, 'U', 10,  0, NULL, 1, 0.5, 3,   1,    'FALTOU NA SEPARAÇÃO'),
       (9953012, 995301, 995301, 'U', 5,   0, NULL, 1, 0.5, 2,   2,    'JÁ RESGATADO'),
       (9953013, 995301, 995302, 'P', 20,  0, NULL, 1, 2.5, 5.2, NULL, 'AVARIA'),
       (9953014, 995301, 995302, 'P', 4,   0, NULL, 1, 0,   1,   NULL, NULL),
       (9953015, 995301, 995302, 'P', 4,   0, NULL, 1, 2.5, 1,   0,    'REPOR'),
       (9953021, 995302, 995301, 'U', 4,   0, NULL, 0, 0.5, NULL, NULL, NULL),
       (9953022, 995302, 995301, 'U', 2,   2,    1.1,  1, 0.5, NULL, NULL, NULL),
       (9953023, 995302, 995302, 'P', 7.5, 0, NULL, 0, 2.5, NULL, NULL, NULL),
       (9953031, 995303, 995301, 'U', 50,  0, NULL, 0, 0.5, NULL, NULL, NULL),
       (9953041, 995304, 995301, 'U', 10,  0, NULL, 1, 0.5, 5,   NULL, 'OUTRO AGENTE'),
       (9953051, 995305, 995301, 'U', 10,  0, NULL, 1, 0.5, 5,   NULL, 'OUTRA EMPRESA');

-- Availability in company 3 on 12/03 for region 7: A 50 + 10 reallocated, F 20.
INSERT INTO vorix_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data_venda)
VALUES (99531, 3, '2026-03-12');
INSERT INTO vorix_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
VALUES (99531, 99531, 995301), (99532, 99531, 995306);
INSERT INTO vorix_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto,
                                              sequencial_regiao_venda, quantidade_inicial, quantidade_realocada)
VALUES (99531, 99531, 7, 50, 10), (99532, 99532, 7, 20, NULL);
-- Orders arriving on 12/03 in region 7 (995311), on 13/03 (995312), in region 8 (995313).
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao,
                              data_chegada, sequencial_regiao_venda)
SELECT o.n, 3, c.codigo, 'A', timestamp '2026-03-10 09:00:00', o.chegada::timestamp, o.regiao
  FROM cliente_teste c,
       (VALUES (995311, '2026-03-12 00:00:00', 7), (995312, '2026-03-13 00:00:00', 7),
               (995313, '2026-03-12 00:00:00', 8)) AS o (n, chegada, regiao);
INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                   modo_embarque, quantidade, quantidade_faturar)
VALUES (9953111, 995311, 995301, 'U', 'L', 5,   5),   (9953112, 995311, 995301, 'P', 'L', 2.4, 2.4),
       (9953113, 995311, 995301, 'U', 'R', 7,   7),   (9953114, 995312, 995301, 'U', 'L', 9,   9),
       (9953115, 995313, 995301, 'U', 'L', 11,  11),  (9953116, 995311, 995306, 'P', 'L', 3,   3),
       (9953117, 995311, 995306, 'U', 'L', 4,   4);
DROP TABLE cliente_teste;
)SQL").arg(g_cliente, 0, 'f', 0));
}

// Defaults for a plain grid: the single-price table, payment condition 1, no campaign, no
// surcharge, agent 101. Tests override single fields with designated initializers, which must
// follow the declaration order.
struct GridParameters {
    double tabela = kTabelaUnica;
    double condicao = 1;
    // Zero lists the table's own prices; a campaign key limits the grid to that campaign's rows.
    double campanha = 0;
    // acrescer set to 1 applies valor as a percentage surcharge to table prices. acrescerFifo
    // plays the same role when a campaign is open, and there acrescer is ignored.
    double acrescer = 0;
    double valor = 0;
    double acrescerFifo = 0;
    double representante = 101;
};
} // namespace

// Each test gets a new session and module, because they are members of the fixture object. The
// database rows, by contrast, are created only once per suite.
class PriceGrid : public ::testing::Test {
protected:
    // Static, so gtest calls it once before the suite's first test rather than before every test.
    static void SetUpTestSuite() { createFixture(); }

    // Closes the dataset first so the new values take effect on the next Open. The company is
    // always 1 and the customer is always g_cliente. It is static so it can also bind a grid of
    // another module.
    static void bind(TClientDataSet &grid, const GridParameters &p)
    {
        grid.Close();
        TParams &params = grid.Params();
        params.ParamByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")) = p.acrescer;
        params.ParamByName(QStringLiteral("CONDICAO_DESCONTO_VALOR")) = p.valor;
        params.ParamByName(QStringLiteral("COND_DESCONTO_ACRESCER_FIFO")) = p.acrescerFifo;
        params.ParamByName(QStringLiteral("sequencial_tabela_preco")) = p.tabela;
        params.ParamByName(QStringLiteral("ID_CAMPANHA_FIFO")) = p.campanha;
        params.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = 1.0;
        params.ParamByName(QStringLiteral("sequencial_condicao_pagamento")) = p.condicao;
        params.ParamByName(QStringLiteral("codigo_representante")) = p.representante;
        params.ParamByName(QStringLiteral("CODIGO_CLIENTE")) = g_cliente;
    }

    // Reopening within one test replaces the rows of the earlier open, which is how the multi-case
    // tests compare settings.
    void open(const GridParameters &p)
    {
        bind(module.CDS_ConsultaPrecos, p);
        module.CDS_ConsultaPrecos.Open();
    }

    // The products listed, in grid order.
    QList<double> products()
    {
        QList<double> list;
        TClientDataSet &grid = module.CDS_ConsultaPrecos;
        // The walk leaves the cursor past the last row, so callers must use at() to position
        // before reading fields.
        for (grid.First(); !grid.Eof(); grid.Next())
            list << grid.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        return list;
    }

    // Locate moves the cursor to the product's row and returns false if the product is not listed.
    // field, number and text all read the current row, which is why each block of reads is guarded
    // by ASSERT_TRUE(at(...)).
    bool at(double produto)
    {
        return module.CDS_ConsultaPrecos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto});
    }

    // Looks the field up by its Latin-1 name each time; the lookups are not cached.
    TField &field(const char *name) { return module.CDS_ConsultaPrecos.FieldByName(QString::fromLatin1(name)); }
    double number(const char *name) { return field(name).AsFloat(); }
    QString text(const char *name) { return field(name).AsString(); }

    // Declared before module, so it is built before the module and destroyed after it.
    AgentSession session;
    TDMTelemarketing module;
};

// The order E, A, B follows the numeric code: 995300 comes before 995301 and 995302.
TEST_F(PriceGrid, ListsTheAgentsUnblockedProductsByNumericCode)
{
    open({});
    // C's line is not MCOSTA's; D's material is blocked by its highest entry;
    // E's code "P-00995300" counts as 995300.
    EXPECT_EQ(products(), (QList<double>{kProdutoE, kProdutoA, kProdutoB}));
    ASSERT_TRUE(at(kProdutoE));
    // The text code "P-00995300" surfaces here as the number 995300, not as the product key
    // 995305.
    EXPECT_EQ(number("CODIGO_PRODUTO"), 995300);

    ASSERT_TRUE(at(kProdutoA));
    // Traced: 20.2469 × (1 − 50/100) = 10.12345. The grid keeps all five decimals.
    EXPECT_NEAR(number("PRECO"), 10.12345, 1e-9) << "20.2469 with the table's 50% discount";
    EXPECT_EQ(text("TIPO_PRECO"), QStringLiteral("UN"));
    // A single-price table reports condition 0 and the description "TODAS"; the column is read
    // under its own name, CODICAO_PAGAMENTO.
    EXPECT_EQ(number("SEQUENCIAL_CONDICAO"), 0);
    EXPECT_EQ(text("CODICAO_PAGAMENTO"), QStringLiteral("TODAS"));
    EXPECT_EQ(text("UNIDADE_MEDIDA_PEDIDO"), QStringLiteral("UN"));
    EXPECT_EQ(text("NOME_TABELA"), QStringLiteral("TESTE PREÇO ÚNICO"));
    EXPECT_EQ(text("LINHA"), QStringLiteral("LINHA TESTE A"));
    ASSERT_TRUE(at(kProdutoB));
    EXPECT_EQ(text("UNIDADE_MEDIDA_PEDIDO"), QStringLiteral("KG"));
}

TEST_F(PriceGrid, AnotherAgentSeesOnlyTheLinesLinkedToThem)
{
    open({.representante = 102});
    EXPECT_EQ(products(), QList<double>{kProdutoC});
}

// The working columns start at 0 and accept fractions: 7.5 × 18.25 = 136.875. The test checks that
// these values survive Post unrounded.
TEST_F(PriceGrid, TheScreenWritesFractionalQuantitiesIntoTheWorkingColumns)
{
    open({});
    ASSERT_TRUE(at(kProdutoB));
    EXPECT_EQ(number("QUANTIDADE"), 0);
    module.CDS_ConsultaPrecos.Edit();
    field("QUANTIDADE").setValue(7.5);
    field("VALOR_UNITARIO").setValue(18.25);
    field("VALOR_TOTAL").setValue(136.875);
    // Post commits the edit to the current row; the values are then read back from that same row.
    module.CDS_ConsultaPrecos.Post();
    EXPECT_EQ(number("QUANTIDADE"), 7.5);
    EXPECT_EQ(number("VALOR_UNITARIO"), 18.25);
    EXPECT_EQ(number("VALOR_TOTAL"), 136.875);
}

TEST_F(PriceGrid, TheAgreementsSurchargeIsTruncatedAndHidesThePromotionalPrice)
{
    // With the surcharge on, A becomes 10.12345 × 1.025 = 10.37653625, cut to 10.3765 rather than
    // rounded. B becomes 20 × 1.025 = 20.5, its promotional price shows 0, yet PROMOCOES still
    // counts the promotion.
    open({.acrescer = 1, .valor = 2.5});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_NEAR(number("PRECO"), 10.3765, 1e-9) << "10.12345 + 2.5% = 10.37653625, truncated";
    ASSERT_TRUE(at(kProdutoB));
    EXPECT_NEAR(number("PRECO"), 20.5, 1e-9);
    EXPECT_EQ(number("PRECO_PROMOCIONAL"), 0);
    EXPECT_EQ(number("PROMOCOES"), 1);

    // valor without acrescer leaves prices alone. B then shows the promotion's 18, valid until
    // 31/03, and A has no promotion at all.
    open({.acrescer = 0, .valor = 2.5});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_NEAR(number("PRECO"), 10.12345, 1e-9) << "a discount to grant changes no price";
    EXPECT_TRUE(field("PRECO_PROMOCIONAL").IsNull());
    EXPECT_EQ(number("PROMOCOES"), 0);
    ASSERT_TRUE(at(kProdutoB));
    EXPECT_EQ(number("PRECO_PROMOCIONAL"), 18);
    EXPECT_EQ(field("VALIDADE_PROMOCAO").AsDateTime().date(), QDate(2026, 3, 31));
    EXPECT_EQ(number("PROMOCOES"), 1);
}

// Each case is priced from the base 10 for A and 20 for B. At sight: A gets 10 × 1.05 = 10.5, and
// B, with no rule for its line, gets 20 + 1.00 = 21 from the 'V' value rule. In 7 days: A gets 10
// × 1.03333 = 10.3333, rounded to one decimal as 10.3, and B gets 20 × 1.025 = 20.5.
TEST_F(PriceGrid, ConditionPricedTablesTakeTheLineRuleElseTheRuleWithoutLine)
{
    struct Case {
        double condicao;
        const char *descricao;
        double precoA;
        double precoB;
    };
    // At sight: A's line +5%, B (no rule of its line) +1.00. In 7 days: A's
    // line +3.333% rounded to one decimal, B +2.5%.
    for (const Case &c : {Case{1, "À VISTA", 10.5, 21}, Case{2, "7 DIAS", 10.3, 20.5}}) {
        SCOPED_TRACE(c.descricao);
        open({.tabela = kTabelaPorCondicao, .condicao = c.condicao});
        // A matches both its line's rule and the rule without a line, yet must appear only once.
        EXPECT_EQ(products(), (QList<double>{kProdutoA, kProdutoB})) << "each product once";
        ASSERT_TRUE(at(kProdutoA));
        EXPECT_NEAR(number("PRECO"), c.precoA, 1e-9);
        EXPECT_EQ(number("SEQUENCIAL_CONDICAO"), c.condicao);
        EXPECT_EQ(text("CODICAO_PAGAMENTO"), QString::fromUtf8(c.descricao));
        EXPECT_EQ(text("TIPO_PRECO"), QStringLiteral("CA"));
        ASSERT_TRUE(at(kProdutoB));
        EXPECT_NEAR(number("PRECO"), c.precoB, 1e-9);
    }

    // Condition 3 has no rows in tabela_preco_condicao for this table, not even one without a
    // line, so the grid is empty.
    open({.tabela = kTabelaPorCondicao, .condicao = 3});
    EXPECT_EQ(module.CDS_ConsultaPrecos.RecordCount(), 0) << "a condition without rules prices nothing";
}

TEST_F(PriceGrid, ACampaignListsOnlyItsValidRowsWithItsPriceAndStock)
{
    // Only A is listed: B is only in the expired campaign, and C and E are not in any campaign.
    // acrescer is 1 but acrescerFifo is 0, so the price stays 10.12345. Stock is the campaign's
    // own 12 units and 6 kg.
    open({.campanha = kCampanha, .acrescer = 1, .valor = 2.5, .acrescerFifo = 0});
    EXPECT_EQ(products(), QList<double>{kProdutoA});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_NEAR(number("PRECO"), 10.12345, 1e-9) << "the campaign's own flag decides the surcharge";
    EXPECT_EQ(number("PRECO_PROMOCIONAL"), 8.5);
    EXPECT_EQ(number("ID_CAMPANHA_FIFO"), kCampanha);
    EXPECT_EQ(number("QTDE_DISPONIVEL_PRODUCAO"), 12);
    EXPECT_EQ(number("PESO_DISPONIVEL_PRODUCAO"), 6);

    // Swapping the flags (acrescerFifo 1, acrescer 0) applies the 2.5% surcharge: 10.3765, as in
    // the grid without a campaign.
    open({.campanha = kCampanha, .acrescer = 0, .valor = 2.5, .acrescerFifo = 1});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_NEAR(number("PRECO"), 10.3765, 1e-9);

    // The campaign also covers table 99532. A's raw price there is 10 with no discount, and the
    // condition's +5% is not applied.
    open({.tabela = kTabelaPorCondicao, .campanha = kCampanha});
    ASSERT_EQ(products(), QList<double>{kProdutoA});
    EXPECT_NEAR(number("PRECO"), 10, 1e-9) << "no condition surcharge under a campaign";

    // The campaign ended on 28/02, before the pinned 11/03, so no rows are listed.
    open({.campanha = kCampanhaVencida});
    EXPECT_EQ(module.CDS_ConsultaPrecos.RecordCount(), 0);
}

TEST_F(PriceGrid, WithoutCampaignTheStockIsTheCompanysAvailableStock)
{
    // Only company 1 counts: (100 − 10) + (20 − 0) = 110 units and (50 − 5) + (10 − 0) = 55 kg.
    // Company 2's 999 are left out, and B has no stock rows, so it shows 0.
    open({});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_TRUE(field("ID_CAMPANHA_FIFO").IsNull());
    EXPECT_EQ(number("QTDE_DISPONIVEL_PRODUCAO"), 110) << "both warehouses, less what is reserved";
    EXPECT_EQ(number("PESO_DISPONIVEL_PRODUCAO"), 55);
    ASSERT_TRUE(at(kProdutoB));
    EXPECT_EQ(number("QTDE_DISPONIVEL_PRODUCAO"), 0);
    EXPECT_EQ(number("PESO_DISPONIVEL_PRODUCAO"), 0);
}

TEST_F(PriceGrid, QuantityBandsGiveTitlesAndPrices)
{
    // Bands 10, 20 and 30 yield three titles. The base price 10 less the table's 10% discount is
    // 9.
    open({.tabela = kTabelaPorFaixa});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_EQ(number("VARIACAO_UNIDADE_VENDIDA"), 1);
    EXPECT_NEAR(number("PRECO"), 9, 1e-9);
    const char *titles[] = {"TITULO_FAIXA1", "TITULO_FAIXA2", "TITULO_FAIXA3", "TITULO_FAIXA4", "TITULO_FAIXA5", "TITULO_FAIXA6"};
    const char *prices[] = {"PRECO_FAIXA1", "PRECO_FAIXA2", "PRECO_FAIXA3", "PRECO_FAIXA4", "PRECO_FAIXA5", "PRECO_FAIXA6"};
    const QStringList expectedTitles{QStringLiteral("Até 10 Un."), QStringLiteral("Até 20 Un."), QStringLiteral("21 Un. ou mais")};
    // (10 + band amount) less the table's 10%.
    const double expectedPrices[] = {9, 8.55, 8.1, 0, 0, 0};
    // All six title and price columns are checked: the first three against values, the last three
    // for null titles and zero prices.
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n + 1);
        if (n < 3)
            EXPECT_EQ(text(titles[n]), expectedTitles.at(n));
        else
            EXPECT_TRUE(field(titles[n]).IsNull());
        EXPECT_NEAR(number(prices[n]), expectedPrices[n], 1e-9);
    }
    // The raw third band limit, 30, is still exposed alongside the titles.
    EXPECT_EQ(number("FAIXA3"), 30);

    // The single-price table has no bands, so the band columns stay empty while the rows are still
    // listed.
    open({});
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_TRUE(field("TITULO_FAIXA1").IsNull()) << "a table without bands has no titles";
    EXPECT_EQ(number("PRECO_FAIXA1"), 0);
}

TEST_F(PriceGrid, PendingCutsOfTheCustomerAndAgentInTheCompany)
{
    open({});
    // A: 3 units cut (1 rescued) of 0.5 kg; the fully rescued line and the
    // other agent's and company's cuts do not count.
    ASSERT_TRUE(at(kProdutoA));
    // Item 9953011 contributes its cut of 3, and 3 × 0.5 kg = 1.5. Item 9953012 (cut 2, rescued 2)
    // is left out, as are order 995304 of agent 102 and order 995305 of company 2.
    EXPECT_EQ(number("CORTES"), 1);
    EXPECT_EQ(number("QTDE_CORTE_CAIXA"), 3);
    EXPECT_NEAR(number("QTDE_CORTE_PESO"), 1.5, 1e-9);
    EXPECT_EQ(text("OBSERVACAO_ITEM"), QStringLiteral("FALTOU NA SEPARAÇÃO"));
    // B: 5.2 + 1 + 1 kg; pieces 5.2/2.5 and 1/2.5 rounded up from .001, the
    // line without an average weight counting no pieces.
    ASSERT_TRUE(at(kProdutoB));
    // The pieces add up to 4: 5.2 / 2.5 = 2.08 rounds up to 3, and 1 / 2.5 = 0.4 rounds up to 1.
    // Item 9953014 has average weight 0 and so adds no pieces. The notes are joined with a comma,
    // and the null note is skipped.
    EXPECT_EQ(number("CORTES"), 1);
    EXPECT_EQ(number("QTDE_CORTE_CAIXA"), 4);
    EXPECT_NEAR(number("QTDE_CORTE_PESO"), 7.2, 1e-9);
    EXPECT_EQ(text("OBSERVACAO_ITEM"), QStringLiteral("AVARIA,REPOR"));
    ASSERT_TRUE(at(kProdutoE));
    EXPECT_EQ(number("CORTES"), 0);
    // With no cuts, CORTES is 0 and the quantity is null, not 0.
    EXPECT_TRUE(field("QTDE_CORTE_CAIXA").IsNull());
}

TEST_F(PriceGrid, LastInvoicedOrderGivesEachProductsCountAndWeight)
{
    // Order 995303 is open, not invoiced, and order 995305 belongs to company 2, so neither
    // counts, even though both are later than 08/03. Counting them would have made A's quantity 50
    // or 10.
    open({});
    // Order 995302, emitted on 08/03, is later than 995301 invoiced on 05/03.
    ASSERT_TRUE(at(kProdutoA));
    EXPECT_NEAR(number("QUANTIDADE_ITEM_ULTIMA"), 6, 1e-9) << "4 not shipped + 2 shipped";
    EXPECT_NEAR(number("PESO_ITEM_ULTIMA"), 3.1, 1e-9) << "4 x 0.5 + 1.1 weighed";
    ASSERT_TRUE(at(kProdutoB));
    // Traced: 7.5 kg / 2.5 kg per piece = 3 pieces.
    EXPECT_NEAR(number("QUANTIDADE_ITEM_ULTIMA"), 3, 1e-9) << "7.5 kg in pieces of 2.5 kg";
    EXPECT_NEAR(number("PESO_ITEM_ULTIMA"), 7.5, 1e-9);
    ASSERT_TRUE(at(kProdutoE));
    // E is not in the latest invoiced order, so its columns are null.
    EXPECT_TRUE(field("QUANTIDADE_ITEM_ULTIMA").IsNull());
}

namespace {
// Stands in for the attendance screen that owns the module.
class AttendanceStandIn : public QObject, public AttendanceDataHandlers {
public:
    // Called after the grid opens: it moves to the first row and keeps PRECO as the user would see
    // it, so the format set by the module reaches the test.
    void CDS_ConsultaPrecosAfterOpen(TDataSet &dataSet) override
    {
        dataSet.First();
        shownPrice = dataSet.FieldByName(QStringLiteral("PRECO")).DisplayText();
    }
    QString shownPrice;
};
} // namespace

// The module owned by the screen is registered with setAtual and cleared before it goes out of
// scope. The test uses only EXPECT checks, so the reset always runs.
TEST_F(PriceGrid, TheOwningAttendanceScreenLaysOutTheGridWithTheMasksSet)
{
    AttendanceStandIn screen;
    TDMTelemarketing owned(&screen);
    TDMTelemarketing::setAtual(&owned);
    bind(owned.CDS_ConsultaPrecos, {});
    owned.CDS_ConsultaPrecos.Open();
    // E is the first row, and its price of 7 is shown with four decimals and a decimal comma.
    EXPECT_EQ(screen.shownPrice, QStringLiteral("7,0000")) << "product E first";
    TDMTelemarketing::setAtual(nullptr);
}

// The pricing query needs all fifteen parameters bound before every open; the lambda closes it,
// binds everything and reopens.
TEST_F(PriceGrid, TheErpPricesOneProductWithItsFifteenArguments)
{
    TSQLQuery &pricing = module.Q_PPL_TABELA_PRECO;
    auto open = [&pricing](double produto) {
        pricing.Close();
        TParams &p = pricing.Params();
        p.ParamByName(QStringLiteral("SEQ_TABELA_PRECO")) = kTabelaUnica;
        p.ParamByName(QStringLiteral("SEQ_PRODUTO")) = produto;
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = 1.0;
        p.ParamByName(QStringLiteral("CODIGO_CLIENTE")) = g_cliente;
        p.ParamByName(QStringLiteral("SEQ_CONDICAO_PAGAMENTO")) = 1.0;
        p.ParamByName(QStringLiteral("DATA")) = QDateTime(QDate(2026, 3, 11), QTime(0, 0));
        p.ParamByName(QStringLiteral("SEQUENCIAL_LINHA")) = 0.0;
        // The sales region is bound as a null value rather than 0.
        p.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")) = QVariant();
        p.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")) = 101.0;
        p.ParamByName(QStringLiteral("SEQ_ESPECIE_COBRANCA")) = 1.0;
        p.ParamByName(QStringLiteral("ID_SECAO_COMERCIAL")) = 0.0;
        p.ParamByName(QStringLiteral("PESO")) = 0.0;
        p.ParamByName(QStringLiteral("QUANTIDADE_PREVISTA")) = 0.0;
        p.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")) = 0.0;
        p.ParamByName(QStringLiteral("ID_CAMPANHA_FIFO")) = 0.0;
        pricing.Open();
    };
    open(kProdutoA);
    ASSERT_EQ(pricing.RecordCount(), 1);
    // A's 10.12345 comes back rounded to four decimals, 10.1235, unlike the grid, which keeps
    // five.
    EXPECT_NEAR(pricing.FieldByName(QStringLiteral("PRECO_TABELA")).AsFloat(), 10.1235, 1e-9);
    EXPECT_EQ(pricing.FieldByName(QStringLiteral("VENDA_LIBERADA")).AsFloat(), 1);
    EXPECT_EQ(pricing.FieldByName(QStringLiteral("NUMERO_TABELA_BASE")).AsFloat(), 0) << "a table on no base table";
    open(kProdutoB);
    // Agent 101's promotion on table 99531 sets both the promotional price and the released price
    // to 18.
    EXPECT_EQ(pricing.FieldByName(QStringLiteral("PRECO_PROMOCAO")).AsFloat(), 18) << "MCOSTA's promotion";
    EXPECT_EQ(pricing.FieldByName(QStringLiteral("PRECO_LIBERADO")).AsFloat(), 18);
}

// A starts from 50 + 10 reallocated = 60. Order 995311 (arriving 12/03, region 7, mode 'L') takes
// 5 units plus 2.4 kg, which is 2.4 / 0.5 = 4.8, rounded up to 5 pieces, leaving 50. The 'R' item,
// the 13/03 order and the region 8 order do not count.
TEST_F(PriceGrid, AvailabilityIsTheRegionsQuantityLessTheUnitsTaken)
{
    struct Case {
        const char *what;
        double produto;
        QVariant item;
        QDate data;
        // A negative expected value marks the case where the query must return no row at all.
        double expected; // < 0: no availability row
    };
    // A: 60 less 5 units and 2.4 kg = 5 pieces of 0.5 kg; loaded otherwise, on
    // another day or in another region does not count. F has no net weight: its
    // kilos count no pieces.
    const Case cases[] = {
        {"a new item", kProdutoA, QVariant(0.0), QDate(2026, 3, 12), 50},
        {"a new item without key", kProdutoA, QVariant(), QDate(2026, 3, 12), 50},
        {"the item of 5 units itself", kProdutoA, QVariant(9953111.0), QDate(2026, 3, 12), 55},
        {"a product without net weight", kProdutoF, QVariant(0.0), QDate(2026, 3, 12), 16},
        {"a day without availability", kProdutoA, QVariant(0.0), QDate(2026, 3, 13), -1},
    };
    TSQLQuery &availability = module.Q_Disponibilidade;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Closing before rebinding lets each case's values take effect on the next Open.
        availability.Close();
        TParams &p = availability.Params();
        p.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")) = c.item;
        p.ParamByName(QStringLiteral("EMPRESA")) = 3.0;
        p.ParamByName(QStringLiteral("DATA")) = QDateTime(c.data, QTime(0, 0));
        p.ParamByName(QStringLiteral("PRODUTO")) = c.produto;
        p.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")) = 7.0;
        availability.Open();
        if (c.expected < 0) {
            EXPECT_EQ(availability.RecordCount(), 0);
        } else {
            // ASSERT stops the case before reading QUANTIDADE from an empty result.
            ASSERT_EQ(availability.RecordCount(), 1);
            EXPECT_NEAR(availability.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), c.expected, 1e-9);
        }
    }
}

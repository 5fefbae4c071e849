// The data module's commercial lookups on registers built for the test (two
// companies, 8 and 9, their customers, representatives, price tables,
// categories, conditions, species and agreements): the price tables an order
// may use, the category and charge-species routines, the agreements, freight
// modalities, payment conditions and species that apply; and every lookup on
// the demo data of agent MCOSTA.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "framework/core/Messages.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace vorix;

namespace {
// Customers: A (9101) with tables, categories and species of its own; B (9102)
// with none; the matrix M (9103) of a network and its store F (9104).
// Representatives R (9201) with tables, categories and species, S (9202) with none.
const char *kFixture = R"SQL(
INSERT INTO vorix_fis.empresa (codigo_empresa, razao_social) VALUES (8, 'EMPRESA OITO'), (9, 'EMPRESA NOVE');
INSERT INTO vorix_ven.parametros (codigo_empresa, filtro_categoria_pedido, versao_xml_nfe, frete_padrao,
                                  id_especie_cobranca_padrao)
VALUES (9, 0, '3.10', 1, 9601);
INSERT INTO vorix_fin.situacao_cliente (sequencial_situacao_cliente, codigo_situacao, descricao)
VALUES (901, 901, 'TESTE');
INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome)
SELECT n, n, 'ENTIDADE ' || n FROM unnest(ARRAY[9101, 9102, 9103, 9104, 9201, 9202]) n;
INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, sequencial_situacao_cliente, cgc, cgc_matriz,
                               codigo_modalidade_frete, cobrar_frete_venda)
VALUES (9101, 9101, 'CLIENTE A', 901, '91010000000100', NULL, 9, 1),
       (9102, 9102, 'CLIENTE B', 901, '91020000000100', NULL, NULL, 0),
       (9103, 9103, 'MATRIZ M', 901, '91030000000100', '91030000000100', 0, 0),
       (9104, 9104, 'FILIAL F', 901, '91030000000200', '91030000000100', 0, 0);
INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social)
VALUES (9201, 9201, 'REPRESENTANTE R'), (9202, 9202, 'REPRESENTANTE S');

-- Price tables: 9002 is cancelled, 9003 and 9005 belong to company 8.
INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                    descricao, tipo_preco, cancelada)
VALUES (9001, 9, 1, '001', 'VAREJO', 'UN', 0), (9002, 9, 2, '002', 'ANTIGA', 'UN', 1),
       (9003, 8, 1, '001', 'VAREJO OITO', 'UN', 0), (9004, 9, 3, '003', 'ATACADO', 'UN', 0),
       (9005, 8, 5, '005', 'ESPECIAL', 'UN', 0), (9007, 9, 70, '070', 'A PRAZO', 'CA', 0),
       (9008, 9, 80, '080', 'POR CONDICAO', 'CO', 0);
INSERT INTO vorix_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
VALUES (9101, 9002, 1), (9101, 9003, NULL);
INSERT INTO vorix_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
VALUES (9001, 9201), (9002, 9201), (9003, 9201), (9004, 9201);
-- 9001 was blocked and released again, 9004 released and then blocked; the
-- date decides, not the identifier.
INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data_ocorrencia, situacao)
VALUES (9901, 9001, '2025-02-01', 'L'), (9902, 9001, '2025-01-01', 'B'),
       (9903, 9004, '2025-03-01', 'B'), (9904, 9004, '2025-01-01', 'L');

-- Payment conditions: 9703 has no installments; 9704 is only for company 8.
INSERT INTO vorix_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, a_vista)
VALUES (9701, 'T-VISTA', 'A VISTA TESTE', 1), (9702, 'T-30', '30 DIAS TESTE', 0), (9703, 'T-SEM', 'SEM PARCELAS', 0),
       (9704, 'T-OITO', 'SO EMPRESA OITO', 0), (9705, 'T-60', '60 DIAS TESTE', 0);
INSERT INTO vorix_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, numero_parcela, dias)
SELECT c * 10 + 1, c, 1, 30 FROM unnest(ARRAY[9701, 9702, 9704, 9705]) c;
INSERT INTO vorix_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, codigo_empresa, principal)
VALUES (901, 9701, NULL, 0), (901, 9702, 9, 1), (901, 9703, 9, 0), (901, 9704, 8, 0), (901, 9705, NULL, 0);
INSERT INTO vorix_ven.tabela_preco_condicao (sequencial_tabela_preco_cond, sequencial_tabela_preco,
                                             sequencial_condicao_pagamento, sequencial_linha, acrescimo)
VALUES (9801, 9007, 9702, NULL, 1), (9802, 9007, 9703, NULL, 2);
INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto,
                                  sequencial_condicao_pagamento, preco)
SELECT 9901, 9008, min(sequencial_produto), 9701, 10 FROM vorix_ven.produto;

-- Charge species: cash (9602) goes only with cash conditions, 9603 is inactive.
INSERT INTO vorix_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, ativa)
VALUES (9601, 'BOLETO TESTE', 'BO', 1), (9602, 'DINHEIRO TESTE', 'DI', 1), (9603, 'CARTEIRA INATIVA', 'CA', 0),
       (9604, 'CARTAO TESTE', 'CT', 1);
INSERT INTO vorix_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao)
VALUES (9101, 9602, 1), (9101, 9601, 0);
INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca)
VALUES (9201, 9601), (9201, 9604);

-- Categories: 9502 is a main one, 9503 allowed only in company 9, 9504 in none.
INSERT INTO vorix_ven.categoria_pedido (sequencial_categoria_pedido, numero_categoria, descricao, ativa,
                                        categoria_default, permissao_empresa)
VALUES (9501, 9501, 'VENDA', 1, 0, 0), (9502, 9502, 'PRINCIPAL', 1, 1, 0), (9503, 9503, 'SO NA NOVE', 1, 0, 1),
       (9504, 9504, 'EM NENHUMA', 1, 0, 1), (9506, 9506, 'DO CLIENTE', 1, 0, 0);
INSERT INTO vorix_ven.categoria_pedido_empresa (codigo_empresa, sequencial_categoria_pedido) VALUES (9, 9503);
INSERT INTO vorix_ven.categoria_pedido_representante (codigo_representante, sequencial_categoria_pedido, "default")
VALUES (9201, 9501, 0), (9201, 9502, 0), (9201, 9503, 1), (9201, 9504, 1);
INSERT INTO vorix_ven.categoria_pedido_cliente (codigo_cliente, sequencial_categoria_pedido, "default")
VALUES (9101, 9501, 1), (9101, 9506, 0), (9101, 9504, 1);

-- Orders of B.
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao, data_criacao,
                              sequencial_categoria_pedido, id_especie_cobranca)
VALUES (9000001, 9, 9102, 'F', '2025-01-01', '2025-01-01', 9501, 9601),
       (9000002, 9, 9102, 'F', '2025-03-01', '2025-03-01', 9501, 9603),
       (9000003, 9, 9102, 'E', '2025-04-01', '2025-04-01', 9501, 9601),
       (9000004, 9, 9102, 'F', '2025-05-01', '2025-05-01', 9502, 9604),
       (9000005, 8, 9102, 'F', '2025-06-01', '2025-06-01', 9501, 9604);

-- Discount agreements, told apart by their values.
DELETE FROM vorix_ven.condicao_desconto;
INSERT INTO vorix_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante,
    id_especie_cobranca, sequencial_condicao_pagamento, id_secao_comercial, incluir_rede, desconto_financeiro,
    desconto_financeiro_acrescido, desconto_instrucao, desconto_instrucao_acrescido, desconto_acrescido_fifo)
VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 1, 0, 1),
       (2, 9, 9101, NULL, NULL, NULL, NULL, 0, 2, 1, 0, 0, 0),
       (3, 9, 9101, 9201, 9601, NULL, NULL, 0, 0, 0, 3, 1, NULL),
       (4, 8, 9101, NULL, NULL, NULL, NULL, 0, 4, 0, 0, 0, 0),
       (5, 9, 9101, 9202, NULL, NULL, NULL, 0, 5, 0, 0, 0, 0),
       (6, 9, 9101, NULL, NULL, 9702, 5, 0, 6, 0, 0, 0, 0),
       (7, 9, 9103, NULL, NULL, NULL, NULL, 1, 7, 0, 0, 0, 0),
       (8, 9, 9103, NULL, NULL, NULL, NULL, 0, 8, 0, 0, 0, 0);
)SQL";

using Params = std::initializer_list<std::pair<const char *, QVariant>>;
} // namespace

// Fixture for the lookup tests. Each test gets a fresh agent session and data module, while the
// shared registers are inserted only once. The parameterised suites derive from it to reuse open,
// column and textColumn.
class CommercialLookupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The function-local static is shared by every derived suite, and each parameterised suite
        // calls SetUpTestSuite again. The flag keeps the fixture rows, which all use fixed keys,
        // from being inserted more than once per process.
        static bool built = false;
        if (!built)
            erpTestDatabase().exec(QString::fromUtf8(kFixture));
        built = true;
    }

    // Runs a statement directly on the test database to change parameters or registers between
    // cases. Tests that change shared rows set or restore them themselves.
    static void sql(const QString &statement) { erpTestDatabase().exec(statement); }

    TDataSet &open(const char *name, Params params)
    {
        TDataSet *dataSet = module.dataSet(QString::fromLatin1(name));
        EXPECT_NE(dataSet, nullptr) << name;
        // The dataset is closed first so that the new parameter values take effect on the next
        // Open. Parameters not listed keep the values they already had, which the section-only
        // reopen of the agreements relies on.
        dataSet->Close();
        for (const auto &[param, value] : params)
            dataSet->Params().ParamByName(QString::fromLatin1(param)) = value;
        dataSet->Open();
        // Returns the module's own dataset, so a later open of the same name works on the same
        // object and its rows.
        return *dataSet;
    }

    // One column of every row, in order.
    static QList<double> column(TDataSet &dataSet, const char *field)
    {
        QList<double> values;
        // Walks from First to Eof and leaves the cursor past the last row. Values come as doubles
        // through AsFloat, so codes are compared with lists of doubles.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(QString::fromLatin1(field)).AsFloat();
        return values;
    }

    static QStringList textColumn(TDataSet &dataSet, const char *field)
    {
        QStringList values;
        // Same walk as column, reading each value as text.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(QString::fromLatin1(field)).AsString();
        return values;
    }

    // Declared before module, so the session is built before the module and destroyed after it.
    AgentSession session;
    TDMTelemarketing module;
};

// ---------------------------------------------------------------------------
// Price tables of the order
// ---------------------------------------------------------------------------

struct TablesCase {
    // One call of ConsultaTabelaPreco: customer, decentralised flag, company and the order's
    // table, with the table identifiers expected in order.
    const char *name;
    double cliente;
    double descentralizada;
    double empresa;
    double tabela;
    QList<double> tables;
};
// Prints only the case name, so gtest reports a failing case by its label instead of dumping the
// struct.
void PrintTo(const TablesCase &c, std::ostream *out) { *out << c.name; }

class PriceTablesOfTheOrder : public CommercialLookupsTest, public ::testing::WithParamInterface<TablesCase> {};

TEST_P(PriceTablesOfTheOrder, ListsTheCustomersOrTheRepresentativesTables)
{
    const TablesCase &c = GetParam();
    // Representative 9201 stays fixed while the other arguments vary. The result lands in
    // cds_tabelapreco, which must be left open.
    module.ConsultaTabelaPreco(c.cliente, 9201, c.descentralizada, c.empresa, c.tabela);
    EXPECT_TRUE(module.cds_tabelapreco.Active());
    EXPECT_EQ(column(module.cds_tabelapreco, "SEQUENCIAL_TABELA_PRECO"), c.tables);
}

// Customer 9101 is linked to 9002 (number 2, cancelled) and 9003 (number 1, company 8), so the
// first case expects 9003 before 9002, although neither is an active table of company 9. Customer
// 9102 has no links, so representative 9201's 9001, 9003 and 9004 remain once the cancelled 9002
// is dropped. The decentralised flag then narrows them to company 9's 9001 and 9004, or to company
// 8's 9003.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceTablesOfTheOrder,
    ::testing::Values(
        // The customer's own, cancelled or of another company, by number.
        TablesCase{"customer tables", 9101, 0, 9, 0, {9003, 9002}},
        TablesCase{"customer tables and the order's", 9101, 1, 9, 9005, {9003, 9002, 9005}},
        TablesCase{"order table already the customer's", 9101, 0, 9, 9002, {9003, 9002}},
        // Without tables of its own: the representative's that are not cancelled.
        TablesCase{"representative tables", 9102, 0, 9, 0, {9001, 9003, 9004}},
        TablesCase{"decentralised without table: the company's", 9102, 1, 9, 0, {9001, 9004}},
        // The order's table is a table of the first list, so it stands alone.
        TablesCase{"order table alone", 9102, 1, 9, 9005, {9005}},
        TablesCase{"decentralised with a table no longer there", 9102, 1, 9, 9999, {9001, 9003, 9004}},
        TablesCase{"decentralised in the other company", 9102, 1, 8, 0, {9003}}),
    CASE_NAMES_BY(name));

TEST_F(CommercialLookupsTest, PriceTablesKeepTheGreatestDefaultMarkAndShowNumberAndName)
{
    // Table 9002 is both the customer's (link marked 1) and the order's table. It appears once
    // with mark 1, while 9003's NULL mark reads as 0. The description is the number, a hyphen and
    // the name: 2-ANTIGA for table number 2.
    module.ConsultaTabelaPreco(9101, 9201, 0, 9, 9002);
    ASSERT_TRUE(module.cds_tabelapreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {9002.0}));
    EXPECT_EQ(module.cds_tabelapreco.FieldByName(QStringLiteral("PADRAO")).AsInteger(), 1);
    EXPECT_EQ(module.cds_tabelapreco.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("2-ANTIGA"));
    ASSERT_TRUE(module.cds_tabelapreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {9003.0}));
    EXPECT_EQ(module.cds_tabelapreco.FieldByName(QStringLiteral("PADRAO")).AsInteger(), 0);
}

TEST_F(CommercialLookupsTest, PriceTableSituationIsThatOfTheLatestOccurrence)
{
    module.ConsultaTabelaPreco(9102, 9201, 0, 9, 0);
    QStringList situations;
    // For customer 9102, 9001's latest occurrence is a release and 9004's is a block, while 9003
    // has no occurrence and still reads L.
    for (double table : {9001.0, 9003.0, 9004.0}) {
        ASSERT_TRUE(module.cds_tabelapreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {table}));
        situations << module.cds_tabelapreco.FieldByName(QStringLiteral("SITUACAO")).AsString();
    }
    EXPECT_EQ(situations, (QStringList{"L", "L", "B"})) << "released again, never an occurrence, blocked last";

    // The order's table, when added to a customer's list, carries its latest situation too.
    module.ConsultaTabelaPreco(9101, 9201, 0, 9, 9004);
    ASSERT_TRUE(module.cds_tabelapreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {9004.0}));
    EXPECT_EQ(module.cds_tabelapreco.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("B"));
}

TEST_F(CommercialLookupsTest, PriceTableStatementIsLoadedWithItsMarkersAndKeptForLaterOpens)
{
    // The method returns the statement it built. It must be the uppercased text of
    // Q_VerificaTabelaPrecoCliente and the same text loaded into Q_TabelaPreco, with the codes
    // passed as markers rather than written into it.
    const QString customers = module.ConsultaTabelaPreco(9101, 9201, 0, 9, 0);
    EXPECT_EQ(customers, module.Q_VerificaTabelaPrecoCliente.SQL().toUpper());
    EXPECT_EQ(module.Q_TabelaPreco.SQL(), customers);
    EXPECT_TRUE(customers.contains(QStringLiteral(":CODIGO_CLIENTE")));
    EXPECT_FALSE(customers.contains(QStringLiteral("9101")));

    // The representative branch filters the company through the TMP alias with a marker, again
    // with no literal code.
    const QString representatives = module.ConsultaTabelaPreco(9102, 9201, 1, 9, 0);
    EXPECT_TRUE(representatives.contains(QStringLiteral(":CODIGO_REPRESENTANTE")));
    EXPECT_TRUE(representatives.contains(QStringLiteral("WHERE TMP.CODIGO_EMPRESA = :CODIGO_EMPRESA")));
    EXPECT_FALSE(representatives.contains(QStringLiteral("9201")));

    // Reopening without a new call reruns the last statement with the last bound values
    // (representative branch, company 9), which gives 9001 and 9004 again.
    module.cds_tabelapreco.Close();
    module.cds_tabelapreco.Open();
    EXPECT_EQ(column(module.cds_tabelapreco, "SEQUENCIAL_TABELA_PRECO"), (QList<double>{9001, 9004}));
}

TEST_F(CommercialLookupsTest, NoCodeValueChangesThePriceTableStatement)
{
    // The two reference statements come from ordinary codes. The loop then shows that huge,
    // infinite, NaN and fractional codes leave the text unchanged, since codes only reach it as
    // bound values.
    const QString customers = module.ConsultaTabelaPreco(9101, 9201, 0, 9, 0);
    const QString representatives = module.ConsultaTabelaPreco(9102, 9201, 1, 9, 0);
    const double unusual[] = {1e300, -1e300, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 0.5};
    for (double value : unusual) {
        SCOPED_TRACE(value);
        EXPECT_EQ(module.ConsultaTabelaPreco(9101, value, 0, value, 0), customers);
        EXPECT_EQ(module.ConsultaTabelaPreco(value, value, 1, value, 0), representatives);
        // RecordCount is read after the second call, so it checks the representative branch with
        // the unusual codes. No customer, representative or company has such a code, so no rows
        // come back.
        EXPECT_EQ(module.cds_tabelapreco.RecordCount(), 0);
    }
}

// ---------------------------------------------------------------------------
// Category of the order
// ---------------------------------------------------------------------------

struct CategoryCase {
    // filtro is the value written to the company's filtro_categoria_pedido. sides holds each row's
    // ORIGEM: R for the representative's links and C for the customer's.
    const char *name;
    int filtro;
    QList<double> categories;
    QStringList sides;
};
void PrintTo(const CategoryCase &c, std::ostream *out) { *out << c.name; }

class CategoryOfTheOrder : public CommercialLookupsTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryOfTheOrder, ListsTheCategoriesTheFilterNamesAndTakesTheFirst)
{
    const CategoryCase &c = GetParam();
    // The filter is a company parameter stored in the database. Each case sets it before calling,
    // and the value stays for later tests, which set their own.
    sql(QStringLiteral("UPDATE vorix_ven.parametros SET filtro_categoria_pedido = %1 WHERE codigo_empresa = 9").arg(c.filtro));
    ScriptedMessages messages;
    // The result is the first listed category. No message may be raised when a category is found.
    EXPECT_EQ(module.buscaCategoriasPedido(9, 9201, 9101), c.categories.first());
    EXPECT_TRUE(messages.requests().isEmpty());
    EXPECT_EQ(column(module.CDS_Categoria, "SEQUENCIAL_CATEGORIA_PEDIDO"), c.categories);
    EXPECT_EQ(textColumn(module.CDS_Categoria, "ORIGEM"), c.sides);
}

// Customer 9101's links give 9501 (its default) and 9506, and its 9504 is dropped as not allowed
// in company 9. Filter 2 puts the representative side first and filter 3 puts the customer side
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryOfTheOrder,
    ::testing::Values(
        // The representative's default link first, then the main category;
        // 9504 is not allowed in company 9.
        CategoryCase{"representative", 0, {9503, 9502, 9501}, {"R", "R", "R"}},
        CategoryCase{"customer", 1, {9501, 9506}, {"C", "C"}},
        // 9501 is linked to both: once, on the first side.
        CategoryCase{"representative first", 2, {9503, 9502, 9501, 9506}, {"R", "R", "R", "C"}},
        CategoryCase{"customer first", 3, {9501, 9506, 9503, 9502}, {"C", "C", "R", "R"}}),
    CASE_NAMES_BY(name));

TEST_F(CommercialLookupsTest, CategoryLinkedToBothSidesTakesTheFirstSidesDefaultMark)
{
    // With the representative side first, 9501 comes from that side.
    sql(QStringLiteral("UPDATE vorix_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 9"));
    module.buscaCategoriasPedido(9, 9201, 9101);
    ASSERT_TRUE(module.CDS_Categoria.Locate(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {9501.0}));
    // The default mark of 9501 is therefore the representative's 0 and not the customer's 1. The
    // description joins number and name with " - ".
    EXPECT_EQ(module.CDS_Categoria.FieldByName(QStringLiteral("Padrão")).AsInteger(), 0);
    EXPECT_EQ(module.CDS_Categoria.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("9501 - VENDA"));
}

TEST_F(CommercialLookupsTest, CompanyWithoutSalesParametersListsTheRepresentativesCategories)
{
    ScriptedMessages messages;
    // Company 8 has no sales parameters row, so the representative's list is used. 9503 (allowed
    // only in company 9) and 9504 (allowed in none) fall out, which leaves the main 9502 before
    // 9501, and 9502 is returned.
    EXPECT_EQ(module.buscaCategoriasPedido(8, 9201, 9101), 9502);
    EXPECT_EQ(column(module.CDS_Categoria, "SEQUENCIAL_CATEGORIA_PEDIDO"), (QList<double>{9502, 9501}));
}

TEST_F(CommercialLookupsTest, NoCategoryWarnsWhatToCheckAndGivesZero)
{
    // The expected warning is this intro, the check line for the filter and the closing line.
    // Filters 2 and 3 share the same check text.
    const QString intro = QStringLiteral("Categoria de Pedido não localizada! \nVerifique: \n1) Se a Categoria está ativa\n");
    const QString last = QStringLiteral("\n3) Se a Categoria é permitida para a empresa do Pedido");
    const QStringList checks{QStringLiteral("2) Se existe Categoria parametrizada para o Agente."),
                             QStringLiteral("2) Se existe Categoria parametrizada para o Cliente."),
                             QStringLiteral("2) Se existe Categoria parametrizada para o Cliente ou Agente."),
                             QStringLiteral("2) Se existe Categoria parametrizada para o Cliente ou Agente.")};
    for (int filtro = 0; filtro <= 3; ++filtro) {
        SCOPED_TRACE(filtro);
        sql(QStringLiteral("UPDATE vorix_ven.parametros SET filtro_categoria_pedido = %1 WHERE codigo_empresa = 9").arg(filtro));
        ScriptedMessages messages;
        // Representative 9202 and customer 9102 have no category links, so every filter ends in 0
        // and a single Ok warning. CDS_Categoria is still left open, but empty.
        EXPECT_EQ(module.buscaCategoriasPedido(9, 9202, 9102), 0);
        ASSERT_EQ(messages.requests().size(), 1);
        EXPECT_EQ(messages.requests().first().kind, MessageKind::Warning);
        EXPECT_EQ(messages.requests().first().buttons, MessageButtons::Ok);
        EXPECT_EQ(messages.lastText(), intro + checks.at(filtro) + last);
        EXPECT_TRUE(module.CDS_Categoria.Active());
    }
}

TEST_F(CommercialLookupsTest, AnInactiveCategoryIsListedButNeverProposed)
{
    // The representative's categories, in order: 9503, 9502, 9501.
    struct Case {
        const char *inactive;
        double proposed;
        int warnings;
    };
    // Each case deactivates more of 9503, 9502 and 9501, in list order. The proposal moves to the
    // next active one, and with all three inactive it becomes 0 with one warning.
    const Case cases[] = {{"9503", 9502, 0}, {"9503, 9502", 9501, 0}, {"9503, 9502, 9501", 0, 1}};
    sql(QStringLiteral("UPDATE vorix_ven.parametros SET filtro_categoria_pedido = 0 WHERE codigo_empresa = 9"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inactive);
        sql(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido IN (%1)")
                .arg(QString::fromLatin1(c.inactive)));
        ScriptedMessages messages;
        EXPECT_EQ(module.buscaCategoriasPedido(9, 9201, 9101), c.proposed);
        EXPECT_EQ(messages.requests().size(), c.warnings);
        EXPECT_EQ(column(module.CDS_Categoria, "SEQUENCIAL_CATEGORIA_PEDIDO"), (QList<double>{9503, 9502, 9501}))
            << "an order being changed finds its own category in the list";
        // Reactivating after each case means the next case, and later tests on the shared
        // database, start from active rows.
        sql(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET ativa = 1 WHERE sequencial_categoria_pedido IN (%1)")
                .arg(QString::fromLatin1(c.inactive)));
    }
}

TEST_F(CommercialLookupsTest, CategoriesBeforeTheChoiceAreTheOrdersAndTheCallCentresActiveOnes)
{
    // Company 9's call-centre categories are 9502 and 9506, with 9506 made inactive, and 9503
    // belongs to company 8. Order 9000001 has category 9501, so the expected list is the order's
    // own 9501 plus the active 9502.
    sql(QStringLiteral("INSERT INTO vorix_crm.parametro_categoria_pedido (codigo_empresa, sequencial_categoria_pedido)"
                       " VALUES (9, 9502), (9, 9506), (8, 9503);"
                       "UPDATE vorix_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = 9506"));
    TDataSet &categories = open("CDS_Categoria", {{"SEQUENCIAL_PEDIDO", 9000001.0}, {"CODIGO_EMPRESA", 9.0}});
    QList<double> found = column(categories, "SEQUENCIAL_CATEGORIA_PEDIDO");
    // The list is sorted because only the set of categories is asserted, not their order.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QList<double>{9501, 9502}));
    // Restores 9506 for later tests. The inserted call-centre rows stay in place.
    sql(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET ativa = 1 WHERE sequencial_categoria_pedido = 9506"));
}

// ---------------------------------------------------------------------------
// Charge species of the order
// ---------------------------------------------------------------------------

struct SpeciesCase {
    // The arguments of buscaEspecieCobrancaPadrao in call order, followed by the species expected.
    const char *name;
    double empresa;
    double cliente;
    double categoria;
    double condicao;
    double especie;
};
void PrintTo(const SpeciesCase &c, std::ostream *out) { *out << c.name; }

class ChargeSpeciesOfTheOrder : public CommercialLookupsTest, public ::testing::WithParamInterface<SpeciesCase> {};

TEST_P(ChargeSpeciesOfTheOrder, TakesTheCustomersThenTheLastInvoicedOrdersThenTheCompanys)
{
    const SpeciesCase &c = GetParam();
    EXPECT_EQ(module.buscaEspecieCobrancaPadrao(c.empresa, c.cliente, c.categoria, c.condicao), c.especie);
}

// Customer 9101's default 9602 is its cash species. It is allowed with the cash condition 9701,
// while the term condition 9702 gives 9601. For B, category 9501's invoiced orders in company 9
// are 9000001 (9601) and 9000002 (9603), and the one created last wins even though 9603 is
// inactive. 9000003 is not invoiced and 9000005 is in company 8. Category 9506 has no order, so
// company 9's default 9601 applies. Company 8 has no parameters and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeSpeciesOfTheOrder,
    ::testing::Values(
        SpeciesCase{"customers default allowed", 9, 9101, 9501, 9701, 9602},
        SpeciesCase{"customers default not allowed for a term", 9, 9101, 9501, 9702, 9601},
        // B has no species: its invoiced order of the category created last.
        SpeciesCase{"last invoiced order of the category", 9, 9102, 9501, 9702, 9603},
        SpeciesCase{"another category", 9, 9102, 9502, 9702, 9604},
        SpeciesCase{"no order: the company default", 9, 9102, 9506, 9702, 9601},
        SpeciesCase{"no order and no sales parameters", 8, 9102, 9506, 9702, 0}),
    CASE_NAMES_BY(name));

TEST_F(CommercialLookupsTest, ChargeSpeciesDefaultComesFromTheOpenSalesParameters)
{
    // Company 1's default species is changed and its sales parameters are opened. The update is
    // not undone afterwards.
    sql(QStringLiteral("UPDATE vorix_ven.parametros SET id_especie_cobranca_padrao = 9604 WHERE codigo_empresa = 1"));
    open("Q_ParametrosVendas", {{"CODIGO_EMPRESA", 1.0}});
    // The call for company 9 then returns 9604, so the default is read from the open
    // Q_ParametrosVendas and not looked up by the empresa argument.
    EXPECT_EQ(module.buscaEspecieCobrancaPadrao(9, 9102, 9506, 9702), 9604);
}

// ---------------------------------------------------------------------------
// Discount agreements
// ---------------------------------------------------------------------------

TEST_F(CommercialLookupsTest, AgreementsMatchNullsToAnyValueAndComeInTheRuleOrder)
{
    // Agreements 1 (all NULL), 2 (company and customer), 3 (adds representative 9201 and species
    // 9601) and 6 (condition 9702, section 5) match. Agreements 4 (company 8), 5 (representative
    // 9202), 7 and 8 (customer 9103) do not. A section of 0 leaves the section unfiltered.
    TDataSet &agreements = open("CDS_AcordoComercial", {{"codigo_empresa", 9.0}, {"codigo_cliente", 9101.0},
                                                        {"codigo_representante", 9201.0}, {"seq_especie_cobranca", 9601.0},
                                                        {"seq_condicao_pagamento", 9702.0}, {"id_secao_comercial", 0.0}});
    // Nulls first in each descending column: the general agreement leads.
    EXPECT_EQ(column(agreements, "CONDICAO_DESCONTO_VALOR"), (QList<double>{1, 2, 6, 3}));
    // Value and add-on flag come from whichever discount the agreement sets. Agreements 1 and 3
    // use the instruction discount, with 3 flagged 1. Agreements 2 and 6 use the financial
    // discount, with 2 flagged 1.
    EXPECT_EQ(column(agreements, "CONDICAO_DESCONTO_ACRESCER"), (QList<double>{0, 1, 0, 1}));
    // Only agreement 1 has the FIFO flag set, and agreement 3's NULL reads as 0.
    EXPECT_EQ(column(agreements, "DESCONTO_ACRESCIDO_FIFO"), (QList<double>{1, 0, 0, 0}));
    EXPECT_EQ(column(agreements, "REDE"), (QList<double>{0, 0, 0, 0}));

    // Only the section is rebound; the other parameters keep the values of the first open. With
    // section 5, only agreement 6 remains.
    open("CDS_AcordoComercial", {{"id_secao_comercial", 5.0}});
    EXPECT_EQ(column(agreements, "CONDICAO_DESCONTO_VALOR"), (QList<double>{6})) << "only the section's";
}

TEST_F(CommercialLookupsTest, AStoreTakesTheAgreementsItsMatrixExtendsToTheNetwork)
{
    // Customer 9104's cgc_matriz equals 9103's cgc, which makes it a store of that matrix.
    TDataSet &agreements = open("CDS_AcordoComercial", {{"codigo_empresa", 9.0}, {"codigo_cliente", 9104.0},
                                                        {"codigo_representante", 9201.0}, {"seq_especie_cobranca", 9601.0},
                                                        {"seq_condicao_pagamento", 9702.0}, {"id_secao_comercial", 0.0}});
    // Matrix agreement 7 has incluir_rede 1 and reaches the store, while agreement 8, with 0, does
    // not. The general agreement 1 leads the list.
    EXPECT_EQ(column(agreements, "CONDICAO_DESCONTO_VALOR"), (QList<double>{1, 7}));
    EXPECT_EQ(column(agreements, "REDE"), (QList<double>{0, 1}));
    agreements.Last();
    // The network row keeps the matrix's customer code, not the store's.
    EXPECT_EQ(agreements.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 9103);
}

// ---------------------------------------------------------------------------
// Freight modalities
// ---------------------------------------------------------------------------

struct FreightCase {
    // One freight case: versao is written into versao_xml_nfe as a quoted literal, or as NULL.
    // modalities and defaults are the expected rows, in order.
    const char *name;
    const char *versao; // null: none
    double empresa;
    double cliente;
    QList<double> modalities;
    QList<double> defaults;
};
void PrintTo(const FreightCase &c, std::ostream *out) { *out << c.name; }

class FreightModalities : public CommercialLookupsTest, public ::testing::WithParamInterface<FreightCase> {};

TEST_P(FreightModalities, PutTheCustomersAndTheCompanysDefaultFirst)
{
    const FreightCase &c = GetParam();
    // Only company 9's parameters row is changed, so the company-8 case, which has no row, is
    // unaffected.
    sql(QStringLiteral("UPDATE vorix_ven.parametros SET versao_xml_nfe = %1 WHERE codigo_empresa = 9")
            .arg(c.versao ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.versao)) : QStringLiteral("NULL")));
    TDataSet &modalities = open("CDS_ModalidadePadrao", {{"CODIGO_EMPRESA", c.empresa}, {"codigo_cliente", c.cliente}});
    EXPECT_EQ(column(modalities, "CODIGO_MODALIDADE_FRETE"), c.modalities);
    EXPECT_EQ(column(modalities, "PADRAO"), c.defaults);
}

// Customer 9101's modality 9 and company 9's frete_padrao 1 are both marked default and lead the
// list, 1 before 9. 9102 has no modality, so only 1 is marked and 9 drops behind 0 and 2. Company
// 8 has no sales parameters, so only the customer's 9 is marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreightModalities,
    ::testing::Values(
        FreightCase{"layout 3 leaves out 3 and 4", "3.10", 9, 9101, {1, 9, 0, 2}, {1, 1, 0, 0}},
        FreightCase{"layout 4 lists them", "4.00", 9, 9101, {1, 9, 0, 2, 3, 4}, {1, 1, 0, 0, 0, 0}},
        FreightCase{"no layout counts as 0", nullptr, 9, 9101, {1, 9, 0, 2}, {1, 1, 0, 0}},
        FreightCase{"customer without modality", "3.10", 9, 9102, {1, 0, 2, 9}, {1, 0, 0, 0}},
        FreightCase{"company without sales parameters", "3.10", 8, 9101, {9, 0, 1, 2}, {1, 0, 0, 0}}),
    CASE_NAMES_BY(name));

TEST_F(CommercialLookupsTest, FreightModalityOfTheCustomerBringsItsFreightCharge)
{
    TDataSet &modalities = open("CDS_ModalidadePadrao", {{"CODIGO_EMPRESA", 9.0}, {"codigo_cliente", 9101.0}});
    ASSERT_TRUE(modalities.Locate(QStringLiteral("CODIGO_MODALIDADE_FRETE"), {9.0}));
    // The freight charge flag sits on the customer's own modality row. 9101's cobrar_frete_venda
    // of 1 shows on modality 9, while the company's modality 1 shows 0.
    EXPECT_EQ(modalities.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger(), 1);
    EXPECT_EQ(modalities.FieldByName(QStringLiteral("DESC_MODALIDADE")).AsString(),
              QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
    ASSERT_TRUE(modalities.Locate(QStringLiteral("CODIGO_MODALIDADE_FRETE"), {1.0}));
    EXPECT_EQ(modalities.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger(), 0);
}

// ---------------------------------------------------------------------------
// Payment conditions and charge species allowed
// ---------------------------------------------------------------------------

struct ConditionsCase {
    // One payment-condition case. numeroTabela is bound as a string, not as a number.
    const char *name;
    const char *numeroTabela;
    double empresa;
    QList<double> conditions;
};
void PrintTo(const ConditionsCase &c, std::ostream *out) { *out << c.name; }

class PaymentConditions : public CommercialLookupsTest, public ::testing::WithParamInterface<ConditionsCase> {};

TEST_P(PaymentConditions, AreTheSituationsWithInstallmentsThatFitTheTableNumber)
{
    const ConditionsCase &c = GetParam();
    // Customer 9101's situation 901 decides the candidate conditions, and the company and table
    // number narrow them.
    TDataSet &conditions = open("CDS_CondicaoPagamento", {{"CODIGO_CLIENTE", 9101.0}, {"codigo_empresa", c.empresa},
                                                          {"numero_tabela", QString::fromLatin1(c.numeroTabela)}});
    EXPECT_EQ(column(conditions, "SEQUENCIAL_CONDICAO_PAGAMENTO"), c.conditions);
}

// Company 9 gets 9701 and 9705 (no company) and 9702 (company 9, main, so first). Company 8 gets
// 9704 instead of 9702. Table 70 has condition rules for 9702 and 9703, and 9703 falls out for
// lacking installments. Table 80 has item prices only for 9701. Number 99 matches no table and
// gives no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentConditions,
    ::testing::Values(
        // The main one first; 9703 has no installments, 9704 is company 8's.
        ConditionsCase{"single price table", "1", 9, {9702, 9701, 9705}},
        ConditionsCase{"other company", "1", 8, {9701, 9704, 9705}},
        ConditionsCase{"condition rules of the table", "70", 9, {9702}},
        ConditionsCase{"item prices of the condition", "80", 9, {9701}},
        ConditionsCase{"no table of that number", "99", 9, {}}),
    CASE_NAMES_BY(name));

// One species-list case: especie is the order's current species (0 for none), and condicao decides
// between cash and term.
struct SpeciesListCase {
    const char *name;
    double cliente;
    double especie;
    double condicao;
    QList<double> species;
};
void PrintTo(const SpeciesListCase &c, std::ostream *out) { *out << c.name; }

class ChargeSpeciesAllowed : public CommercialLookupsTest, public ::testing::WithParamInterface<SpeciesListCase> {};

TEST_P(ChargeSpeciesAllowed, AreTheCustomersOrElseTheRepresentativesAndTheOrders)
{
    const SpeciesListCase &c = GetParam();
    // Representative 9201 stays fixed. Parameter names are given in mixed case, as the dataset's
    // statement names them.
    TDataSet &species = open("CDS_Cobranca", {{"codigo_cliente", c.cliente}, {"codigo_representante", 9201.0},
                                              {"ID_ESPECIE_COBRANCA", c.especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", c.condicao}});
    EXPECT_EQ(column(species, "ID_ESPECIE_COBRANCA"), c.species);
}

// 9101 has its own 9601 and the cash 9602, and 9602 goes only with cash 9701. 9102 has none, so
// representative 9201's 9601 and 9604 apply. The order's species is added when active (9602 with a
// cash condition) but the inactive 9603 is not. The 9601 already in 9101's list appears only once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeSpeciesAllowed,
    ::testing::Values(
        SpeciesListCase{"customers for cash", 9101, 0, 9701, {9601, 9602}},
        SpeciesListCase{"customers for a term", 9101, 0, 9702, {9601}},
        SpeciesListCase{"representatives when the customer has none", 9102, 0, 9702, {9601, 9604}},
        SpeciesListCase{"with the orders species", 9102, 9602, 9701, {9601, 9602, 9604}},
        SpeciesListCase{"orders species not allowed", 9102, 9603, 9701, {9601, 9604}},
        SpeciesListCase{"customers plus one of theirs", 9101, 9601, 9702, {9601}}),
    CASE_NAMES_BY(name));

TEST_F(CommercialLookupsTest, ChargeSpeciesShowIdentifierAndNameAsARequiredText)
{
    TDataSet &species = open("CDS_Cobranca", {{"codigo_cliente", 9101.0}, {"codigo_representante", 9201.0},
                                              {"ID_ESPECIE_COBRANCA", 0.0}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 9701.0}});
    // Rows come ordered by identifier, and DESCRICAO is the identifier, " - " and the name.
    EXPECT_EQ(textColumn(species, "DESCRICAO"), (QStringList{"9601 - BOLETO TESTE", "9602 - DINHEIRO TESTE"}));
    EXPECT_EQ(textColumn(species, "TIPO"), (QStringList{"BO", "DI"}));
    // The description field is marked required.
    EXPECT_TRUE(species.FieldByName(QStringLiteral("DESCRICAO")).Required());
}

// ---------------------------------------------------------------------------
// Every lookup on the demo data of agent MCOSTA (representative 101), company 1
// ---------------------------------------------------------------------------

struct DemoCase {
    const char *name; // the dataset
    const char *customerWith; // condition on cr (MCOSTA's customer link) choosing CODIGO_CLIENTE, or null
    // Parameters bound before the open. A customer found through customerWith is bound afterwards
    // as CODIGO_CLIENTE.
    std::vector<std::pair<const char *, QVariant>> params;
};
void PrintTo(const DemoCase &c, std::ostream *out) { *out << c.name; }

class DemoLookups : public CommercialLookupsTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoLookups, ReturnRowsForMcostasCustomers)
{
    const DemoCase &c = GetParam();
    TDataSet *dataSet = module.dataSet(QString::fromLatin1(c.name));
    ASSERT_NE(dataSet, nullptr);
    for (const auto &[param, value] : c.params)
        dataSet->Params().ParamByName(QString::fromLatin1(param)) = value;
    if (c.customerWith) {
        // customerWith is appended to a query over representative 101's links that have no
        // exclusion date, and the lowest matching customer is taken. A condition of "true" accepts
        // any of them.
        const QVariant customer = erpTestDatabase().scalar(QStringLiteral(
            "SELECT min(cr.codigo_cliente) FROM vorix_fin.cliente_representante cr"
            " WHERE cr.codigo_representante = 101 AND cr.data_exclusao IS NULL AND ") + QString::fromLatin1(c.customerWith));
        // A missing customer stops the case here instead of opening the dataset with an unbound
        // customer.
        ASSERT_FALSE(customer.isNull()) << "no customer of MCOSTA " << c.customerWith;
        dataSet->Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = customer.toDouble();
    }
    // The rows depend on the demo data, so only a non-empty result is asserted.
    dataSet->Open();
    // The campaigns come after the "Nenhuma" row.
    EXPECT_GT(dataSet->RecordCount(), c.name == std::string("CDS_Campanha") ? 1 : 0);
}

// Each case names its dataset and binds the parameters its statement reads. The EXISTS conditions
// choose a customer that has the rows the dataset needs, such as price-table links, call-centre
// registers or orders in company 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoLookups,
    ::testing::Values(
        DemoCase{"Q_VerificaTabelaPrecoCliente",
                 "EXISTS (SELECT 1 FROM vorix_fin.cliente_tabela_preco t WHERE t.codigo_cliente = cr.codigo_cliente)",
                 {{"SEQUENCIAL_TABELA_PRECO", 0.0}}},
        DemoCase{"Q_TabelaCliente",
                 "EXISTS (SELECT 1 FROM vorix_crm.cliente_callcenter t WHERE t.codigo_cliente = cr.codigo_cliente)", {}},
        DemoCase{"Q_UltimoPedido", "EXISTS (SELECT 1 FROM vorix_ven.pedido p WHERE p.codigo_cliente = cr.codigo_cliente"
                                   " AND p.codigo_empresa = 1)",
                 {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"CDS_CondicaoPagamento", "true", {{"CODIGO_EMPRESA", 1.0}, {"NUMERO_TABELA", QStringLiteral("4")}}},
        DemoCase{"CDS_Categoria", nullptr, {{"SEQUENCIAL_PEDIDO", 0.0}, {"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"Q_Categoria_Limite", nullptr, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1.0}}},
        DemoCase{"CDS_Cobranca", "true",
                 {{"CODIGO_REPRESENTANTE", 101.0}, {"ID_ESPECIE_COBRANCA", 0.0}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 6.0}}},
        DemoCase{"Q_EspecieCobranca", nullptr, {{"ID_ESPECIE_COBRANCA", 3.0}}},
        DemoCase{"CDS_ModalidadePadrao", "true", {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"CDS_Campanha", nullptr,
                 {{"CODIGO_ENTIDADE_REPRESENTANTE", 101.0}, {"NUMERO_TABELA", QStringLiteral("1")}, {"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"CDS_AcordoComercial", "true",
                 {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_REPRESENTANTE", 101.0}, {"SEQ_ESPECIE_COBRANCA", 1.0},
                  {"SEQ_CONDICAO_PAGAMENTO", 1.0}, {"ID_SECAO_COMERCIAL", 0.0}}},
        DemoCase{"Q_ParametrosVendas", nullptr, {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"Q_ParametroVenda", nullptr, {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"Q_Parametros", nullptr, {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"Q_ParametrosCallCenter", nullptr, {{"CODIGO_EMPRESA", 1}}},
        DemoCase{"Q_ParametroCallcenter", nullptr, {{"CODIGO_EMPRESA", 1.0}}},
        DemoCase{"cds_parametro", nullptr, {{"Codigo_Empresa", 1.0}}},
        DemoCase{"Q_PercentualAgente", nullptr, {{"CODIGO_REPRESENTANTE", 101.0}}},
        DemoCase{"Q_Representante", nullptr, {{"codigo_representante", 101.0}}},
        DemoCase{"Q_ClienteSintegra", nullptr, {{"CODIGO_CLIENTE", 1007.0}}},
        DemoCase{"Q_Linha", nullptr, {{"codigo_produto", QStringLiteral("1000001")}}},
        DemoCase{"Q_ItensComprados", "EXISTS (SELECT 1 FROM vorix_ven.pedido p WHERE p.codigo_cliente = cr.codigo_cliente"
                                     " AND p.codigo_empresa = 1 AND p.situacao = 'F')",
                 {{"CODIGO_EMPRESA", 1.0}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CommercialLookupsTest, DemoAgentGetsPriceTablesAndACategory)
{
    ScriptedMessages messages;
    // The lowest customer linked to representative 101, taken without the exclusion-date check
    // that the DemoLookups query applies.
    const double customer =
        erpTestDatabase().scalar(QStringLiteral("SELECT min(codigo_cliente) FROM vorix_fin.cliente_representante WHERE codigo_representante = 101"))
            .toDouble();
    // Decentralised call for company 1 with no order table. Both lookups must succeed silently on
    // the demo data.
    module.ConsultaTabelaPreco(customer, 101, 1, 1, 0);
    EXPECT_GT(module.cds_tabelapreco.RecordCount(), 0);
    EXPECT_GT(module.buscaCategoriasPedido(1, 101, customer), 0);
    EXPECT_TRUE(messages.requests().isEmpty());
}

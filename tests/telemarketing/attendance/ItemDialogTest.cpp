// The item dialog ("Detalhes Itens"): the proposal, total and weight rules on
// their own, and the dialog over the demo database's price list for a
// customer's latest order, opened as the attendance opens it.
#include "framework/core/Messages.h"
#include "framework/lookup/TqvPesquisa.h"
#include "framework/widgets/TNumEdit.h"
#include "session/SqlStatement.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/attendance/ItemDialogRules.h"
#include "telemarketing/attendance/PriceListLoad.h"
#include "telemarketing/attendance/TF_TelemarketingPedidoItem.h"
#include "telemarketing/data/DataSetDump.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace vorix;
using namespace vorix::ItemDialogRules;

// Proposal ---------------------------------------------------------------------------------------------

namespace {
struct ProposalCase {
    const char *name;
    double tabela, liberado, promocao, acordo, minimo;
    double expected;
};

const ProposalCase kProposals[] = {
    {"a released price beats the agreement", 10, 9.5, 0, 8.0, 9, 9.5},
    {"without prices the table price rounds half away", 10.12346, 0, 0, 0, 0, 10.1235},
    {"the agreement beats the promotion", 10, 0, 7, 6, 9, 6},
    {"a promotion alone", 10, 0, 7, 0, 9, 7},
    {"the minimum is the floor before the table", 10, 0, 0, 0, 9, 9},
    {"the agreement over the floor", 10, 0, 0, 11, 9, 11},
    {"a minimum half rounds away from zero", 10, 0, 0, 0, 10.00005, 10.0001},
    {"a minimum of 0_00025 rounds up", 10, 0, 0, 0, 0.00025, 0.0003},
    {"a released half rounds away", 10, 4.12345, 0, 0, 9, 4.1235},
    {"below half stays", 10, 0, 0, 0, 9.00004, 9},
    {"nothing priced proposes 0", 0, 0, 0, 0, 0, 0},
};
} // namespace

class ItemDialogProposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(ItemDialogProposal, FollowsTheReleasedPromotionAgreementAndFloor)
{
    const ProposalCase &c = GetParam();
    ItemRules::Prices p;
    p.precoTabela = c.tabela;
    // EXPECT_EQ compares doubles exactly, so precoProposto must return the very double the literal
    // parses to, e.g. 10.1235 from a table price of 10.12346 with nothing else priced.
    p.precoLiberado = c.liberado;
    p.precoPromocao = c.promocao;
    p.precoAcordo = c.acordo;
    p.precoMinimo = c.minimo;
    EXPECT_EQ(precoProposto(p), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Prices, ItemDialogProposal, ::testing::ValuesIn(kProposals), CASE_NAMES_BY(name));

namespace {
struct RoundingCase {
    const char *name;
    double value;
    int decimals;
    double expected;
};

// The rows pin half-away-from-zero rounding: 0.00025 at four decimals gives 0.0003, not the even
// 0.0002; the binary sum 0.1 + 0.2, a hair above 0.3, must come back as exactly 0.3; and 0.125 at
// two decimals gives 0.13.
const RoundingCase kRoundings[] = {
    {"a half goes up", 0.00005, 4, 0.0001},
    {"a negative half goes down", -0.00005, 4, -0.0001},
    {"an even neighbour is no matter", 0.00025, 4, 0.0003},
    {"a binary sum", 0.1 + 0.2, 4, 0.3},
    {"below a half", 1.23454, 4, 1.2345},
    {"exact values stay", 19.99, 4, 19.99},
    {"two decimals", 0.125, 2, 0.13},
};
} // namespace

class ItemDialogRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ItemDialogRounding, SendsHalvesAwayFromZero)
{
    // The comparison is exact, so the result must equal the parsed literal with no tolerance.
    EXPECT_EQ(roundHalfAway(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Decimals, ItemDialogRounding, ::testing::ValuesIn(kRoundings), CASE_NAMES_BY(name));

namespace {
// valorUnitario is the typed price, quantidade the new quantity and anterior the quantity before
// it; keeps is what mantemValorUnitario must return.
struct KeepCase {
    const char *name;
    double valorUnitario, quantidade, anterior;
    bool mix;
    bool keeps;
};

// Traced: price 5 at quantity 10 after 10 keeps it; 12 after 10 drops it unless mix is set; a
// price of 0 never keeps, even in mix.
const KeepCase kKeeps[] = {
    {"a typed price with the same quantity", 5, 10, 10, false, true},
    {"a new quantity takes the proposal", 5, 12, 10, false, false},
    {"mix mode keeps a typed price", 5, 12, 10, true, true},
    {"no price takes the proposal even in mix", 0, 10, 10, true, false},
};
} // namespace

class ItemDialogKeepsPrice : public ::testing::TestWithParam<KeepCase> {};

TEST_P(ItemDialogKeepsPrice, OnlyForAnUnchangedQuantityOrMix)
{
    const KeepCase &c = GetParam();
    EXPECT_EQ(mantemValorUnitario(c.valorUnitario, c.quantidade, c.anterior, c.mix), c.keeps);
}

INSTANTIATE_TEST_SUITE_P(Quantities, ItemDialogKeepsPrice, ::testing::ValuesIn(kKeeps), CASE_NAMES_BY(name));

// The sale priced: the order's values with the item's weight or the mix's planned quantity.
namespace {
// A price environment with no database behind it: the order answers only the payment condition (3)
// and the planned quantity (40), and every other field is a null QVariant. There is no cash
// condition row, product keys and prices are empty, and minimum-price registrations are dropped,
// so consultaPreco is tested on its own arithmetic.
class OrderOnly : public PriceEnvironment {
public:
    QVariant pedido(const QString &campo) const override
    {
        if (campo == QLatin1String("SEQUENCIAL_CONDICAO_PAGAMENTO"))
            return 3.0;
        if (campo == QLatin1String("QUANTIDADE_PREVISTA"))
            return 40.0;
        return {};
    }
    double empresa() override { return 1; }
    std::optional<ItemRules::CashConditionRow> condicaoVista(const QVariant &) override { return std::nullopt; }
    ChavesProduto produto(double) override { return {}; }
    ItemRules::Prices precos(const ItemRules::PriceQuery &) override { return {}; }
    void registraPrecoMinimo(double, double) override {}
};

struct QueryCase {
    const char *name;
    Medida medida;
    bool mix;
    double condicaoVista;
    double peso, prevista, condicao;
};

// With the item's quantity 4 and average weight 1.5: units weigh 4 × 1.5 = 6; kilos weigh the
// quantity, 4; mix leaves the weight at 0 and carries the order's planned 40; a cash condition of
// 7 replaces the order's 3, while 0 leaves the 3.
const QueryCase kQueries[] = {
    {"units weigh quantity times average", Medida::Unidade, false, 0, 6, 0, 3},
    {"kilos weigh the quantity", Medida::Quilos, false, 0, 4, 0, 3},
    {"mix prices the planned quantity", Medida::Unidade, true, 0, 0, 40, 3},
    {"the cash condition replaces the order's", Medida::Unidade, false, 7, 6, 0, 7},
};
} // namespace

class ItemDialogPriceQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ItemDialogPriceQuery, CarriesTheWeightOrThePlannedQuantity)
{
    const QueryCase &c = GetParam();
    OrderOnly pedido;
    ItemPreco item;
    item.medida = c.medida;
    item.quantidade = 4;
    item.pesoMedio = 1.5;
    item.mix = c.mix;
    const ItemRules::PriceQuery q = consultaPreco(pedido, 1, c.condicaoVista, {}, item);
    // A null QVariant converts to 0, so a field the query leaves unset compares equal to the 0 in
    // the table.
    EXPECT_EQ(q.peso.toDouble(), c.peso);
    EXPECT_EQ(q.quantidadePrevista.toDouble(), c.prevista);
    EXPECT_EQ(q.condicao.toDouble(), c.condicao);
}

INSTANTIATE_TEST_SUITE_P(Sales, ItemDialogPriceQuery, ::testing::ValuesIn(kQueries), CASE_NAMES_BY(name));

// Total and weight ---------------------------------------------------------------------------------------

namespace {
// unidadeLinha is the unit on the order line, faturamento the product's billing unit and embalagem
// its package count, null or numeric. total, visivel and texto are the expected value, weight
// visibility and formatted weight, and texto is null where the weight is hidden.
struct TotalCase {
    const char *name;
    Medida medida;
    const char *unidadeLinha;
    const char *faturamento;
    QVariant embalagem;
    double peso, quantidade, preco;
    double total;
    bool visivel;
    const char *texto;
};

// Traces: 3 units of a 1.2 kg product on a KG line weigh 3.6 and cost 3.6 × 10 = 36, while sold by
// the kilo they cost 3 × 10 = 30. 24 units in packages of 12 weighing 6 weigh 24 / 12 × 6 = 12 and
// cost 24 × 2 = 48. A missing or zero package count shows 0,000 but keeps the total. 2 boxes of
// 18.18 weigh 36.36 and cost 2 × 3 = 6. The text uses a decimal comma and dot grouping, as
// 2.001,000.
const TotalCase kTotals[] = {
    {"a kilo product sold by unit costs its weight", Medida::Unidade, "KG", "KG", 1.0, 1.2, 3, 10, 36, true, "3,600"},
    {"a kilo product sold by the kilo", Medida::Quilos, "KG", "KG", 1.0, 1.2, 3, 10, 30, false, nullptr},
    {"a package of twelve", Medida::Unidade, "UN", "UN", 12.0, 6, 24, 2, 48, true, "12,000"},
    {"no package count shows no weight", Medida::Unidade, "UN", "UN", QVariant(), 6, 24, 2, 48, true, "0,000"},
    {"a package count of 0 shows no weight", Medida::Unidade, "CX", "CX", 0.0, 6, 24, 2, 48, true, "0,000"},
    {"a box weighed in kilos sold by unit", Medida::Unidade, "CX", "KG", 1.0, 18.18, 2, 3, 6, true, "36,360"},
    {"thousands are grouped", Medida::Unidade, "UN", "KG", 1.0, 1000.5, 2, 1, 2, true, "2.001,000"},
};
} // namespace

class ItemDialogTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(ItemDialogTotals, WeighTheItemForItsMeasure)
{
    const TotalCase &c = GetParam();
    const PesoProduto produto{QString::fromLatin1(c.faturamento), c.embalagem, c.peso};
    const ItemRecalculado r = recalcula(c.medida, QString::fromLatin1(c.unidadeLinha), produto, c.quantidade, c.preco);
    EXPECT_DOUBLE_EQ(r.valorTotal, c.total);
    // The average weight always echoes the product's registered weight, whatever the measure.
    EXPECT_EQ(r.pesoMedio, c.peso);
    EXPECT_EQ(r.pesoVisivel, c.visivel);
    // The text is checked only where the row gives one, which is every row with a visible weight.
    if (c.texto) {
        EXPECT_EQ(textoPeso(r.peso), QString::fromLatin1(c.texto));
    }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemDialogTotals, ::testing::ValuesIn(kTotals), CASE_NAMES_BY(name));

// Without a product register the weight and average weight are 0 and the total is plain 3 × 10 =
// 30, even on a KG line.
TEST(ItemDialogTotalsWithoutProduct, WeighNothingAndCostQuantityTimesPrice)
{
    const ItemRecalculado r = recalcula(Medida::Unidade, QStringLiteral("KG"), std::nullopt, 3, 10);
    EXPECT_EQ(r.pesoMedio, 0);
    EXPECT_EQ(r.peso, 0);
    EXPECT_EQ(r.valorTotal, 30);
}

// The dialog over the database ----------------------------------------------------------------------------

namespace {
// The opener: a data module with the customer's latest order and the price list.
class Contexto : public PedidoItemContexto {
public:
    explicit Contexto(TDMTelemarketing &dm)
        : dm(dm)
    {
    }
    // Hands the dialog the fixture's own data module, so the rows the dialog edits are the ones
    // the tests read back through valor.
    TDMTelemarketing &dataModule() override { return dm; }
    double empresa() override { return 1; }
    bool modoMix() override { return mix; }
    bool acordoAcrescido() override { return acordo; }
    void dialogoFechado() override { ++fechado; }

    // mix and acordo are set by a test before abre to steer the dialog. fechado counts
    // dialogoFechado calls, so a test can see that closing was reported exactly once.
    TDMTelemarketing &dm;
    bool mix = false;
    bool acordo = false;
    int fechado = 0;
};

// Formats a product sequence with no decimals for the SQL text, e.g. 1234.0 becomes "1234".
QString numero(double value)
{
    return QString::number(value, 'f', 0);
}

constexpr double kCliente = 1003;
} // namespace

class ItemDialog : public ::testing::Test {
protected:
    // Loads the customer's latest order into CDS_Pedido, then the price list for representative
    // 101, company 1 and the order's condition and table. Each fatal assertion here stops the test
    // before its body runs, so no test proceeds on an empty order or list.
    void SetUp() override
    {
        const CustomerSample sample = CustomerSample::read(kCliente, 1);
        ASSERT_GT(sample.order, 0);
        bindSampleParameters(dm.CDS_Pedido, sample);
        dm.CDS_Pedido.Open();
        ASSERT_FALSE(dm.CDS_Pedido.IsEmpty());
        ParametrosConsultaPrecos p;
        p.codigo_representante = 101;
        p.codigo_cliente = kCliente;
        p.codigo_empresa = 1;
        p.sequencial_condicao_pagamento = sample.condition;
        p.sequencial_tabela_preco = sample.priceTable;
        PriceListLoad::abreListaPrecos(dm.CDS_ConsultaPrecos, p);
        ASSERT_GT(dm.CDS_ConsultaPrecos.RecordCount(), 0);
        // The static product fields outlive each fixture, so the scan and the database updates run
        // only while s_quilo is still 0 and later tests reuse the chosen products.
        if (s_quilo == 0)
            preparaProdutos();
        ASSERT_GT(s_quilo, 0);
        ASSERT_GT(s_pacote, 0);
    }

    // Of the list: a kilo product weighing 1,2 kg a unit, and a product billed
    // by unit in packages of 12 weighing 6.
    void preparaProdutos()
    {
        TDataSet &precos = dm.CDS_ConsultaPrecos;
        for (precos.First(); !precos.Eof(); precos.Next()) {
            const QString unidade = precos.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
            // Binds a reference to the field for this row's unit: the first KG product goes to
            // s_quilo and the first UN product to s_pacote. Any other unit lands in s_nenhum,
            // which only absorbs it; the zero check keeps the first product found.
            double &produto = unidade == QLatin1String("KG") ? s_quilo : unidade == QLatin1String("UN") ? s_pacote : s_nenhum;
            if (produto == 0)
                produto = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        }
        // Turns off reserved stock and gives the two chosen products the registers the weight
        // tests expect. The kilo product gets KG as its weight unit and 1.2 as its net weight; the
        // package product gets a null weight unit, 12 per package and 6 as its weight.
        erpTestDatabase().exec(
            QStringLiteral("UPDATE vorix_ven.parametros SET utiliza_estoque_reservado = 0;"
                           "UPDATE vorix_ven.produto SET codigo_unidade_peso = 'KG', peso_liquido = 1.2 WHERE sequencial_produto = %1;"
                           "UPDATE vorix_ven.produto SET codigo_unidade_peso = NULL, quantidade_embalagem = 12, peso_liquido = 6"
                           " WHERE sequencial_produto = %2")
                .arg(numero(s_quilo), numero(s_pacote)));
    }

    void TearDown() override
    {
        // The dialog is hidden before it is destroyed; the reset is harmless when no test opened
        // one.
        if (dialog)
            dialog->hide();
        dialog.reset();
    }

    // Puts the product's row of the price list into editing with the values.
    void linha(double produto, std::initializer_list<std::pair<const char *, QVariant>> valores)
    {
        // The row is left in Edit without posting, so abre opens the dialog on these unposted
        // values.
        TDataSet &precos = dm.CDS_ConsultaPrecos;
        ASSERT_TRUE(precos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto})) << produto;
        precos.Edit();
        // A default QVariant writes a null, as the null-measure and null-quantity tests rely on.
        for (const auto &[campo, valor] : valores)
            precos.FieldByName(QString::fromLatin1(campo)).setValue(valor);
    }

    // A product of the list the ERP prices.
    double produtoComPreco()
    {
        // Scans for the first row the list prices above 0 that is neither prepared product. It
        // returns 0 when there is none, which callers that assert on it catch.
        TDataSet &precos = dm.CDS_ConsultaPrecos;
        for (precos.First(); !precos.Eof(); precos.Next())
            if (precos.FieldByName(QStringLiteral("PRECO")).AsFloat() > 0 &&
                precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != s_quilo &&
                precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != s_pacote)
                return precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        return 0;
    }

    // Opens the dialog on the current row as the attendance does.
    TF_TelemarketingPedidoItem &abre()
    {
        // The dialog is built over the test's context and then edits the current row of the price
        // list's data source, with the product not editable, as the attendance opens it.
        dialog = std::make_unique<TF_TelemarketingPedidoItem>(contexto);
        dialog->setProdutoEditavel(false);
        dialog->editaLinhaPrecos(dm.DTS_ConsultaPrecos);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        dialog->activateWindow();
        // Waiting until the window is active makes the focus checks on edtQuantidade meaningful;
        // an EXPECT is used because the helper must still return the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // Looks the widget up by object name and type, recording a failure that names it when none
        // matches.
        T *found = dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QVariant valor(const char *campo) const
    {
        // Reads the price list's current row, the row the dialog edits.
        return dm.CDS_ConsultaPrecos.FieldByName(QString::fromLatin1(campo)).Value();
    }

    static inline double s_quilo = 0;
    static inline double s_pacote = 0;
    static inline double s_nenhum = 0;
    // messages records each message request with its kind and text, so tests read warnings and
    // errors instead of showing them.
    ScriptedMessages messages;
    AgentSession session;
    TDMTelemarketing dm;
    // Members are built in declaration order, so dm already exists when contexto binds to it.
    Contexto contexto{dm};
    std::unique_ptr<TF_TelemarketingPedidoItem> dialog;
};

TEST_F(ItemDialog, ShowsTheRowWithTheQuantityFocusedAndTheProductFixed)
{
    const double produto = produtoComPreco();
    ASSERT_GT(produto, 0);
    linha(produto, {{"QUANTIDADE", 2.0}});
    abre();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Detalhes Itens"));
    // Besides the title and client size, the checks cover the opening state: New hidden, quantity
    // focused, the code read-only with its search button off, the row's description and quantity
    // shown, nothing saved yet and the stock query open.
    EXPECT_EQ(dialog->clientArea()->size(), QSize(474, 294));
    EXPECT_TRUE(dialog->B_Novo()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), child("edtQuantidade"));
    EXPECT_EQ(child<QLineEdit>("edtCodigoProduto")->text(), valor("CODIGO_PRODUTO").toString());
    EXPECT_TRUE(child<QLineEdit>("edtCodigoProduto")->isReadOnly());
    EXPECT_FALSE(child<QToolButton>("btnProduto")->isEnabled());
    EXPECT_EQ(child<QLabel>("txtDescricaoProduto")->text(), valor("DESCRICAO").toString());
    EXPECT_EQ(child<TNumEdit>("edtQuantidade")->Value(), 2);
    EXPECT_FALSE(dialog->gravar);
    ASSERT_TRUE(dialog->Q_EstoqueVendas.Active());
}

namespace {
struct MeasureCase {
    const char *name;
    QVariant coluna;
    bool quilos;
};

// A null measure and UN both open with units checked; only KG opens with kilos.
const MeasureCase kMeasures[] = {
    {"a null measure opens with units", QVariant(), false},
    {"UN opens with units", QStringLiteral("UN"), false},
    {"KG opens with kilos", QStringLiteral("KG"), true},
};
} // namespace

class ItemDialogMeasure : public ItemDialog, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(ItemDialogMeasure, ShowsTheRowsMeasure)
{
    linha(produtoComPreco(), {{"UNIDADE_MEDIDA_PEDIDO", GetParam().coluna}});
    abre();
    EXPECT_EQ(child<QRadioButton>("rbQuilos")->isChecked(), GetParam().quilos);
    EXPECT_EQ(child<QRadioButton>("rbUnidade")->isChecked(), !GetParam().quilos);
    // Showing writes nothing.
    EXPECT_EQ(valor("UNIDADE_MEDIDA_PEDIDO").isNull(), GetParam().coluna.isNull());
    EXPECT_EQ(valor("UNIDADE_MEDIDA_PEDIDO").toString(), GetParam().coluna.toString());
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemDialogMeasure, ::testing::ValuesIn(kMeasures), CASE_NAMES_BY(name));

namespace {
// The same numbers as the rule table, but read through the dialog from the products prepared in
// SetUp: quilo picks the 1.2 kg product, else the package of twelve weighing 6.
struct WeightCase {
    const char *name;
    bool quilo; // the kilo product, else the package of twelve
    const char *medida;
    double quantidade, preco;
    double total;
    bool visivel;
    const char *peso;
};

const WeightCase kWeights[] = {
    {"a kilo product sold by unit", true, "UN", 3, 10, 36, true, "3,600"},
    {"a kilo product sold by the kilo", true, "KG", 3, 10, 30, false, nullptr},
    {"a package of twelve", false, "UN", 24, 2, 48, true, "12,000"},
};
} // namespace

class ItemDialogWeight : public ItemDialog, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(ItemDialogWeight, TotalsAndWeighsTheRowFromTheProductsRegister)
{
    const WeightCase &c = GetParam();
    linha(c.quilo ? s_quilo : s_pacote, {{"UNIDADE_MEDIDA_PEDIDO", QString::fromLatin1(c.medida)},
                                         {"QUANTIDADE", c.quantidade},
                                         {"VALOR_UNITARIO", c.preco}});
    abre();
    // The total lands in the row's VALOR_TOTAL on opening, e.g. 3 × 1.2 × 10 = 36 for the kilo
    // product sold by unit.
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL").toDouble(), c.total);
    EXPECT_EQ(child("lblPesoMedio")->isVisible(), c.visivel);
    EXPECT_EQ(child("lblPesoMedioDescricao")->isVisible(), c.visivel);
    if (c.peso) {
        EXPECT_EQ(child<QLabel>("lblPesoMedio")->text(), QString::fromLatin1(c.peso));
    }
}

INSTANTIATE_TEST_SUITE_P(Products, ItemDialogWeight, ::testing::ValuesIn(kWeights), CASE_NAMES_BY(name));

namespace {
// proposta marks the cases where leaving the quantity replaces the typed 5 with the proposed
// price.
struct LeaveQuantityCase {
    const char *name;
    double novaQuantidade;
    bool mix;
    bool proposta; // the unit price becomes the proposal
};

const LeaveQuantityCase kLeaves[] = {
    {"a new quantity takes the proposal", 12, false, true},
    {"the same quantity keeps the typed price", 10, false, false},
    {"mix mode keeps the typed price", 12, true, false},
};
} // namespace

class ItemDialogLeavingTheQuantity : public ItemDialog, public ::testing::WithParamInterface<LeaveQuantityCase> {};

TEST_P(ItemDialogLeavingTheQuantity, ProposesThePriceAndRecordsItOnTheStagedItem)
{
    const LeaveQuantityCase &c = GetParam();
    contexto.mix = c.mix;
    const double produto = produtoComPreco();
    ASSERT_GT(produto, 0);
    // Stages an item for the product with quantity 10 and price 5, matching the row below; the
    // test later reads valor_unitario_minimo back from it.
    SqlStatement(QStringLiteral("INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, quantidade, valor_unitario)"
                                " VALUES (:P, 10, 5)"))
        .bind(QStringLiteral("P"), produto)
        .exec();
    linha(produto, {{"UNIDADE_MEDIDA_PEDIDO", QStringLiteral("UN")}, {"QUANTIDADE", 10.0}, {"VALOR_UNITARIO", 5.0}});
    abre();
    auto *quantidade = child<TNumEdit>("edtQuantidade");
    ASSERT_EQ(QApplication::focusWidget(), quantidade);
    // Typing the quantity and then moving focus to the price is what makes the dialog leave the
    // quantity field.
    quantidade->setText(QString::number(c.novaQuantidade));
    child("edtValorUnitario")->setFocus();

    SqlStatement minimo(QStringLiteral("SELECT valor_unitario_minimo FROM vorix_crm.temp_item_pedido WHERE sequencial_produto = :P"));
    minimo.bind(QStringLiteral("P"), produto).exec();
    ASSERT_TRUE(minimo.next());
    // The staged item's minimum must be positive and equal to the proposal computed from the row
    // the dialog's price query holds. The query's parameters must name this product and customer.
    const double proposto = minimo.value(0).toDouble();
    EXPECT_GT(proposto, 0);
    EXPECT_EQ(proposto, precoProposto({[&] {
                  ItemRules::Prices p;
                  const auto preco = [&](const char *campo) { return dm.Q_PPL_TABELA_PRECO.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
                  p.precoTabela = preco("PRECO_TABELA");
                  p.precoLiberado = preco("PRECO_LIBERADO");
                  p.precoPromocao = preco("PRECO_PROMOCAO");
                  p.precoAcordo = preco("PRECO_ACORDO");
                  p.precoMinimo = preco("PRECO_MINIMO");
                  return p;
              }()}));
    EXPECT_EQ(dm.Q_PPL_TABELA_PRECO.Params().value(QStringLiteral("SEQ_PRODUTO")).toDouble(), produto);
    EXPECT_EQ(dm.Q_PPL_TABELA_PRECO.Params().value(QStringLiteral("CODIGO_CLIENTE")).toDouble(), kCliente);
    // Quantity 12 without mix takes the proposal; an unchanged 10 or mix mode keeps 5, so the mix
    // case totals 12 × 5 = 60.
    EXPECT_EQ(valor("VALOR_UNITARIO").toDouble(), c.proposta ? proposto : 5.0);
    EXPECT_EQ(valor("QUANTIDADE").toDouble(), c.novaQuantidade);
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL").toDouble(), c.novaQuantidade * (c.proposta ? proposto : 5.0));
}

INSTANTIATE_TEST_SUITE_P(Quantities, ItemDialogLeavingTheQuantity, ::testing::ValuesIn(kLeaves), CASE_NAMES_BY(name));

namespace {
struct MemoCase {
    const char *name;
    double preco;
    bool grava;
};

const MemoCase kMemos[] = {
    {"without a unit price it stays open", 0, false},
    {"with quantity and price it saves", 8, true},
};
} // namespace

class ItemDialogLeavingTheMemo : public ItemDialog, public ::testing::WithParamInterface<MemoCase> {};

// The memo is focused first and the price set afterwards; leaving the memo for the code field then
// acts like Grava. A price of 0 leaves the dialog open and unsaved, while 8 saves, hides it and
// reports one close, with no message either way.
TEST_P(ItemDialogLeavingTheMemo, SavesLikeGravaWhenTheItemIsComplete)
{
    linha(produtoComPreco(), {{"UNIDADE_MEDIDA_PEDIDO", QStringLiteral("UN")}, {"QUANTIDADE", 5.0}, {"VALOR_UNITARIO", 8.0}});
    abre();
    child("dbmObservacoes")->setFocus();
    dm.CDS_ConsultaPrecos.FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(GetParam().preco);
    child("edtCodigoProduto")->setFocus();
    EXPECT_EQ(dialog->gravar, GetParam().grava);
    EXPECT_EQ(dialog->isVisible(), !GetParam().grava);
    EXPECT_EQ(contexto.fechado, GetParam().grava ? 1 : 0);
    EXPECT_TRUE(messages.requests().isEmpty()) << messages.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Items, ItemDialogLeavingTheMemo, ::testing::ValuesIn(kMemos), CASE_NAMES_BY(name));

TEST_F(ItemDialog, GravaWithoutAQuantityWarnsAndStaysOpenAndLeavingReportsNoSave)
{
    // A null quantity on a KG row: Grava warns once, quoting the value as 0,000, keeps the dialog
    // open with focus back on the quantity and the row still in Edit. Sair then closes it, reports
    // one close and leaves the quantity as 0.
    linha(produtoComPreco(), {{"UNIDADE_MEDIDA_PEDIDO", QStringLiteral("KG")}, {"QUANTIDADE", QVariant()}});
    abre();
    dialog->B_Grava()->click();
    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.requests().first().kind, MessageKind::Warning);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: [0,000]"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->gravar);
    EXPECT_EQ(QApplication::focusWidget(), child("edtQuantidade"));
    EXPECT_EQ(dm.CDS_ConsultaPrecos.State(), DataSetState::Edit);

    dialog->B_Sair()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->gravar);
    EXPECT_EQ(contexto.fechado, 1);
    EXPECT_EQ(valor("QUANTIDADE"), QVariant(0.0)) << "a null quantity is left as 0";
}

TEST_F(ItemDialog, GravaWithoutAUnitPriceShowsAnErrorWithThePrice)
{
    TDataSet &precos = dm.CDS_ConsultaPrecos;
    // The price is zeroed again after focus reaches the memo, so Grava sees 0 and answers with an
    // error quoting 0,0000 and returns focus to the unit price.
    linha(produtoComPreco(), {{"QUANTIDADE", 2.0}, {"VALOR_UNITARIO", 0.0}});
    abre();
    child("dbmObservacoes")->setFocus();
    precos.FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(0.0);
    dialog->B_Grava()->click();
    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.requests().first().kind, MessageKind::Error);
    EXPECT_EQ(messages.lastText(), QStringLiteral("O item está com o valor unitário [0,0000] zerado. Verifique!"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child("edtValorUnitario"));
}

TEST_F(ItemDialog, GravaFillsAMissingMeasureAndPostsTheRow)
{
    // A null measure is saved as UN, and the quantity of 3 survives the save.
    linha(produtoComPreco(), {{"UNIDADE_MEDIDA_PEDIDO", QVariant()}, {"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 9.0}});
    abre();
    child("dbmObservacoes")->setFocus();
    dialog->B_Grava()->click();
    EXPECT_TRUE(dialog->gravar);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(valor("UNIDADE_MEDIDA_PEDIDO").toString(), QStringLiteral("UN"));
    EXPECT_EQ(valor("QUANTIDADE").toDouble(), 3);
}

TEST_F(ItemDialog, ChoosingKilosClearsTheQuantity)
{
    // Clicking kilos sets the measure to KG and nulls the quantity, leaving its edit empty.
    linha(s_quilo, {{"UNIDADE_MEDIDA_PEDIDO", QStringLiteral("UN")}, {"QUANTIDADE", 7.0}});
    abre();
    child<QRadioButton>("rbQuilos")->click();
    EXPECT_TRUE(valor("QUANTIDADE").isNull());
    EXPECT_EQ(valor("UNIDADE_MEDIDA_PEDIDO").toString(), QStringLiteral("KG"));
    EXPECT_TRUE(child<QLineEdit>("edtQuantidade")->text().isEmpty());
}

TEST_F(ItemDialog, EscapeLeavesWithoutSaving)
{
    linha(produtoComPreco(), {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 9.0}});
    abre();
    // Escape closes the dialog unsaved and still reports the close to the context.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->gravar);
    EXPECT_EQ(contexto.fechado, 1);
}

TEST_F(ItemDialog, AnAddedAgreementLocksTheUnitPrice)
{
    // With the context reporting an added agreement, the unit price edit opens read-only.
    contexto.acordo = true;
    linha(produtoComPreco(), {{"QUANTIDADE", 3.0}});
    abre();
    EXPECT_TRUE(child<QLineEdit>("edtValorUnitario")->isReadOnly());
}

TEST_F(ItemDialog, ATypedCodeMovesToThatProductUnderTheListsFilter)
{
    // The dialog, with its product made editable, is opened on the kilo product while a filter
    // hides every other row. Typing another product's code and leaving the memo must move the row
    // to that product, in Edit and priced.
    TDataSet &precos = dm.CDS_ConsultaPrecos;
    const double outro = produtoComPreco();
    precos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {outro});
    const QVariant codigo = valor("CODIGO_PRODUTO");
    // The list shows only the kilo product.
    const int id = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    // The lambda captures the column index by value; s_quilo is a static member, so it is read
    // directly when the filter runs.
    precos.setFilter([id](const TRowView &row) { return row.value(id).toDouble() == s_quilo; });
    precos.setFiltered(true);
    linha(s_quilo, {{"QUANTIDADE", 4.0}});
    abre();
    dialog->setProdutoEditavel(true);
    auto *edit = child<QLineEdit>("edtCodigoProduto");
    edit->setFocus();
    edit->setText(codigo.toString());
    child("dbmObservacoes")->setFocus();
    // Lets queued events run before the row, the filter and the stock query are checked.
    QApplication::processEvents();

    EXPECT_EQ(valor("SEQUENCIAL_PRODUTO").toDouble(), outro);
    EXPECT_EQ(precos.State(), DataSetState::Edit);
    // Two rows remain: the filtered kilo product and the product reached by its code.
    EXPECT_EQ(precos.RecordCount(), 2) << "the remembered filter and the product";
    EXPECT_GT(valor("VALOR_UNITARIO").toDouble(), 0) << "priced on arrival";
    // The stock query is re-parameterised for the product reached by its code.
    EXPECT_EQ(dialog->Q_EstoqueVendas.Params().value(QStringLiteral("sequencial_produto")).toDouble(), outro);
    EXPECT_TRUE(messages.requests().isEmpty()) << messages.lastText().toStdString();
}

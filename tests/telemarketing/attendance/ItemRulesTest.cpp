// The price and discount rules of an item before it is posted: the decimal
// rounding they compare with, the chain's branches over a recording
// environment, and the same chain on the attendance screen over the demo
// database's pricing of a reopened order's item.
#include "AttendanceScreenFixture.h"

#include "framework/core/UiGuard.h"
#include "telemarketing/attendance/ItemRules.h"

#include <QMap>

using namespace vorix::ItemRules;

// Rounding ---------------------------------------------------------------------------------------------

namespace {
struct RoundingCase {
    const char *name;
    double (*function)(double);
    double value;
    double expected;
};

// truncatePrice cuts after four decimals, so 10.00019 gives 10.0001. roundPrice goes to four
// decimals with halves to even, so 0.00015 gives 0.0002 and 0.00025 gives 0.0002. 10.00005 staying
// 10.0 while 10.000051 goes to 10.0001 shows the decimal value is used, as does 0.1 + 0.2 giving
// 0.3. roundTotal uses two decimals: 0.125 gives 0.12 and 0.135 gives 0.14.
const RoundingCase kRounding[] = {
    {"T keeps 19_99 as it stands", &truncatePrice, 19.99, 19.99},
    {"T of a negative price", &truncatePrice, -19.99, -19.99},
    {"T cuts the fifth decimal", &truncatePrice, 10.00005, 10.0},
    {"T cuts below four decimals", &truncatePrice, 10.00019, 10.0001},
    {"R keeps 0_57", &roundPrice, 0.57, 0.57},
    {"R of a half goes down to even", &roundPrice, 0.00005, 0.0},
    {"R of a half goes up to even", &roundPrice, 0.00015, 0.0002},
    {"R of 0_00025 goes down to even", &roundPrice, 0.00025, 0.0002},
    {"R of 10_00005 stays", &roundPrice, 10.00005, 10.0},
    {"R past the half goes up", &roundPrice, 10.000051, 10.0001},
    {"R of a negative half", &roundPrice, -0.00015, -0.0002},
    {"R of a binary sum", &roundPrice, 0.1 + 0.2, 0.3},
    {"total of a half cent goes to even", &roundTotal, 0.125, 0.12},
    {"total of 0_135", &roundTotal, 0.135, 0.14},
    {"total of a product", &roundTotal, 3 * 19.99, 59.97},
};
} // namespace

class ItemRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ItemRounding, WorksOnTheDecimalValue)
{
    // Doubles are compared exactly, so each function must return the very double the literal
    // denotes.
    EXPECT_EQ(GetParam().function(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Decimals, ItemRounding, ::testing::ValuesIn(kRounding), CASE_NAMES_BY(name));

TEST(ItemPriceTexts, ShowFourDecimalsWithTheDecimalCommaAndCurrencyWithGrouping)
{
    // priceText has four decimals, a decimal comma and no grouping. currencyText adds "R$ " and
    // dot grouping of thousands, so 1234.5 becomes "R$ 1.234,5000".
    EXPECT_EQ(priceText(12), QStringLiteral("12,0000"));
    EXPECT_EQ(priceText(10.00005), QStringLiteral("10,0000"));
    EXPECT_EQ(priceText(1234.5), QStringLiteral("1234,5000"));
    EXPECT_EQ(currencyText(1234.5), QStringLiteral("R$ 1.234,5000"));
    EXPECT_EQ(currencyText(13.2), QStringLiteral("R$ 13,2000"));
}

// The chain over a recording environment ------------------------------------------------------------

namespace {
// Implements ItemEnvironment over maps and plain fields that each test can set. Lookups answered
// through call() append their name to calls, so a test sees which lookups the chain made and in
// what order. credito and precos also keep the query they received.
class RecordingEnvironment : public ItemEnvironment {
public:
    RecordingEnvironment()
    {
        // Default item: product 1001, 2 units at 12, so the item is worth 24. That is the "this
        // item" amount in the credit cases.
        itemFields = {{"CODIGO_PRODUTO", QStringLiteral("1001")},
                      {"DESCRICAO", QStringLiteral("ARROZ TIPO 1")},
                      {"DESC_TIPO_ACRESCIMO_DESCONTO", QStringLiteral("-$")},
                      {"TIPO_ACRESCIMO_DESCONTO", QStringLiteral("DV")},
                      {"QUANTIDADE", 2.0},
                      {"TIPO_UNIDADE_MEDIDA", QStringLiteral("U")},
                      {"VALOR_UNITARIO", 12.0},
                      {"SEQUENCIAL_ITEM_PEDIDO", 5001.0},
                      {"ID_CAMPANHA_FIFO", 0.0},
                      {"TOTAL_QUANTIDADE_ITEM", 40.0},
                      {"CODIGO_PRODUTO_FATURAMENTO", QVariant()}};
        // Order defaults that CreditQuery and PriceQuery are checked against: customer 1013, order
        // 157, company 1, table 101, condition 3, category 1 and planned quantity 100.
        orderFields = {{"SEQUENCIAL_PEDIDO", 157.0},     {"CODIGO_CLIENTE", 1013.0},
                       {"CODIGO_EMPRESA", 1.0},          {"SEQUENCIAL_TABELA_PRECO", 101.0},
                       {"SEQUENCIAL_CONDICAO_PAGAMENTO", 3.0}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1.0},
                       {"QUANTIDADE_PREVISTA", 100.0},   {"DISTRIBUICAO_REDE", 0.0}};
        // Table and released price are both 12, the minimum is 11.4 and the maximum 15.6, so the
        // default unit price of 12 passes every price check.
        prices.vendaLiberada = 1;
        prices.precoTabela = 12;
        prices.precoLiberado = 12;
        prices.precoMinimo = 11.4;
        prices.precoMinimoTabela = 11.4;
        prices.precoMaximo = 15.6;
        prices.pesoMinimoNegociado = 50.0;
    }

    // A field the map does not hold comes back as an invalid QVariant, as QMap::value gives for a
    // missing key.
    QVariant item(const QString &campo) const override { return itemFields.value(campo); }
    void defineItem(const QString &campo, const QVariant &valor) override { itemFields[campo] = valor; }
    QVariant pedido(const QString &campo) const override { return orderFields.value(campo); }
    double empresa() override { return 1; }
    // Answers linha for any product code; resetting linha makes the chain see no line.
    std::optional<QVariant> linhaProduto(const QString &) override { return call("linha", linha); }
    // Maps codes through codigos. An unknown code such as "9999" gives an invalid QVariant, which
    // the no-product test relies on.
    QVariant sequencialProduto(const QVariant &codigo) override
    {
        calls << QStringLiteral("produto");
        return codigos.value(codigo.toString());
    }
    double pesoLiquidoPorCodigo(const QVariant &) override { return call("peso", peso); }
    double toleranciaCategoria(const QVariant &) override { return call("tolerancia", tolerancia); }
    std::optional<ProductUnit> unidadeProduto(const QVariant &) override { return call("unidade", unidade); }
    double valorOutrosItens(const QVariant &) override { return call("outros", outros); }
    CreditSituation credito(const CreditQuery &consulta) override
    {
        creditQuery = consulta;
        return call("credito", credit);
    }
    // tipoEspecie, campanhaAtual, itemPedidoAbaixoTabela and utilizaTabelaPreco answer without
    // recording, so they never appear in calls.
    QString tipoEspecie() override { return especie; }
    QVariant campanhaAtual() override { return campanha; }
    std::optional<CashConditionRow> condicaoVista(const QVariant &) override { return call("vista", vista); }
    Prices precos(const PriceQuery &consulta) override
    {
        priceQuery = consulta;
        return call("precos", prices);
    }
    double itemPedidoAbaixoTabela() override { return abaixoTabela; }
    QVariant utilizaTabelaPreco() override { return utilizaTabela; }
    void distribuiItemNaRede(const QVariant &, const QVariant &) override { calls << QStringLiteral("rede"); }
    void focaQuantidade() override { calls << QStringLiteral("focaQuantidade"); }
    void focaValorUnitario() override { calls << QStringLiteral("focaValorUnitario"); }

    QMap<QString, QVariant> itemFields;
    QMap<QString, QVariant> orderFields;
    // 1001 is the item's product (14) and 2002 an invoicing product (15).
    QMap<QString, QVariant> codigos{{QStringLiteral("1001"), 14.0}, {QStringLiteral("2002"), 15.0}};
    std::optional<QVariant> linha = QVariant(9.0);
    // Net weight per unit: 2 units give 2 × 0.8 = 1.6 in the price query.
    double peso = 0.8;
    double tolerancia = 10;
    std::optional<ProductUnit> unidade = ProductUnit{0.8, QStringLiteral("UN")};
    // The value of the order's other items; the screen total becomes 100 plus this item's total.
    double outros = 100;
    CreditSituation credit;
    QString especie = QStringLiteral("BO");
    QVariant campanha = 0.0;
    // nullopt: the order has no cash condition row.
    std::optional<CashConditionRow> vista;
    Prices prices;
    double abaixoTabela = 0;
    QVariant utilizaTabela = 1.0;

    QStringList calls;
    std::optional<PriceQuery> priceQuery;
    std::optional<CreditQuery> creditQuery;

private:
    template <typename T>
    T call(const char *name, const T &answer)
    {
        // Records the lookup's name, then returns the test's configured answer.
        calls << QString::fromLatin1(name);
        return answer;
    }
};

// Runs the chain; the refusal shown, empty when the item may be posted.
struct Outcome {
    bool aborted = false;
    QList<MessageRequest> messages;
    QString text() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// outcome.messages is read from the ScriptedMessages created here before the chain runs. Only
// Abort is caught, so any other exception fails the test.
Outcome runChain(RecordingEnvironment &env, ChainMode modo, ScreenValues &tela)
{
    ScriptedMessages messages;
    Outcome outcome;
    try {
        checkBeforePost(env, modo, tela);
    } catch (const vorix::Abort &) {
        outcome.aborted = true;
    }
    outcome.messages = messages.requests();
    return outcome;
}

// For tests that do not read the screen values: a default ChainMode and a ScreenValues thrown
// away.
Outcome runChain(RecordingEnvironment &env, ChainMode modo = {})
{
    ScreenValues tela;
    return runChain(env, modo, tela);
}

const QString kMinimo = QStringLiteral("Valor unitário do produto (1001 - ARROZ TIPO 1) não pode ser menor que %1 !");
// kMaximo has two spaces before "é" and kMaximoLiberado one. The cases rely on that to tell which
// of the two maximum messages was shown.
const QString kMaximo = QStringLiteral("O valor máximo permitido do produto (1001 - ARROZ TIPO 1)  é de %1");
const QString kMaximoLiberado = QStringLiteral("O valor máximo permitido do produto (1001 - ARROZ TIPO 1) é de %1");
} // namespace

// Which price check applies and what it refuses.
struct PriceCase {
    const char *name;
    // Applied to a fresh environment before the case's unit price is written into the item.
    void (*arrange)(RecordingEnvironment &);
    double valorUnitario;
    QString refusal; // empty: the item is accepted
};

void PrintTo(const PriceCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
void semAjuste(RecordingEnvironment &) {}
void abaixoTabela(RecordingEnvironment &e) { e.abaixoTabela = 1; }
// CONDICAO_DESCONTO_ACRESCER on, no released price and an agreement price of 10. Then 10 passes,
// 9.9999 is refused, and 9.99999 is refused too, because it is cut to 9.9999.
void acordo(RecordingEnvironment &e)
{
    e.orderFields[QStringLiteral("CONDICAO_DESCONTO_ACRESCER")] = 1.0;
    e.prices.precoLiberado = 0;
    e.prices.precoAcordo = 10;
}
// With the agreement flag and a released price of 12, 12 is the floor: 11.9999 is refused with
// "12,0000".
void acordoLiberado(RecordingEnvironment &e)
{
    e.orderFields[QStringLiteral("CONDICAO_DESCONTO_ACRESCER")] = 1.0;
    e.prices.precoLiberado = 12;
}
void acordoLiberadoCampanha(RecordingEnvironment &e)
{
    acordoLiberado(e);
    e.campanha = 77.0;
}
void semTabela(RecordingEnvironment &e) { e.utilizaTabela = 0.0; }
void tabelaIlegivel(RecordingEnvironment &e) { e.utilizaTabela = QVariant(); }
// Base table number 5 prices the product at 13, with minimum 11.5 and no released price or
// promotion. 13 is not compared, 11.5 passes and 11.4 is refused against 11,5000.
void base(RecordingEnvironment &e)
{
    e.prices.tabelaPrecoBase = 105;
    e.prices.numeroTabelaBase = 5.0;
    e.prices.sequencialProdutoBase = 14.0;
    e.prices.precoBase = 13;
    e.prices.precoLiberado = 0;
    e.prices.precoPromocao = 0;
    e.prices.precoMinimo = 11.5;
}
void baseSemProduto(RecordingEnvironment &e)
{
    base(e);
    e.prices.sequencialProdutoBase = QVariant();
}
// The promotion 11.99985 is compared as it stands, so 11.9998 is refused and 11.9999 passes. The
// message shows "11,9998", the price text of 11.99985.
void basePromocao(RecordingEnvironment &e)
{
    base(e);
    e.prices.precoPromocao = 11.99985;
}
void baseLiberado(RecordingEnvironment &e)
{
    base(e);
    e.prices.precoLiberado = 12;
}
void baseCampanha(RecordingEnvironment &e)
{
    base(e);
    e.campanha = 77.0;
}
// A maximum of 15 with no released price: 15 passes and 15.0001 is refused with kMaximo. A
// released price of 17 lets 17 through, while one of 15.5 refuses 16 with kMaximoLiberado at
// 15,5000.
void maximoSemLiberado(RecordingEnvironment &e)
{
    e.prices.precoMaximo = 15;
    e.prices.precoLiberado = 0;
    e.prices.precoMinimo = 0;
}
void maximoLiberadoAcima(RecordingEnvironment &e)
{
    maximoSemLiberado(e);
    e.prices.precoLiberado = 17;
}
void maximoLiberadoAbaixo(RecordingEnvironment &e)
{
    maximoSemLiberado(e);
    e.prices.precoLiberado = 15.5;
}
void maximoCampanha(RecordingEnvironment &e)
{
    maximoSemLiberado(e);
    e.campanha = 77.0;
}
void semMaximo(RecordingEnvironment &e)
{
    e.prices.precoMaximo = 0;
}
void naoLiberado(RecordingEnvironment &e) { e.prices.vendaLiberada = 0; }
// The item is tied to FIFO campaign 77 at 10.00005, which is cut to 10.0000, so 10.0 passes. At
// 10.0001 the same 10.0 is refused, even when campaign 77 is the one selected.
void fifo(RecordingEnvironment &e)
{
    e.itemFields[QStringLiteral("ID_CAMPANHA_FIFO")] = 77.0;
    e.prices.precoFifo = 10.00005;
    e.prices.precoMinimo = 0;
}
void fifoAcima(RecordingEnvironment &e)
{
    fifo(e);
    e.prices.precoFifo = 10.0001;
}
void fifoCampanhaSelecionada(RecordingEnvironment &e)
{
    fifoAcima(e);
    e.campanha = 77.0;
}

const PriceCase kPrices[] = {
    {"minimum equal is accepted", &semAjuste, 11.4, {}},
    {"below the minimum is refused", &semAjuste, 11.3999, kMinimo.arg(QStringLiteral("11,4000"))},
    {"below table allowed checks nothing", &abaixoTabela, 1, {}},
    {"agreement price equal is accepted", &acordo, 10, {}},
    {"below the agreement price", &acordo, 9.9999,
     QStringLiteral("Valor unitário não pode ser menor que 10,0000 !")},
    {"agreement truncates the unit price", &acordo, 9.99999,
     QStringLiteral("Valor unitário não pode ser menor que 10,0000 !")},
    {"released 12 against 12", &acordoLiberado, 12, {}},
    {"released 12 against 11_9999", &acordoLiberado, 11.9999,
     QStringLiteral("Valor unitário não pode ser menor que 12,0000 !")},
    {"a selected campaign waives the released price", &acordoLiberadoCampanha, 1, {}},
    {"without price tables nothing is checked", &semTabela, 0.01, {}},
    {"an unreadable configuration checks nothing", &tabelaIlegivel, 0.01, {}},
    {"base table without the product", &baseSemProduto, 12,
     QStringLiteral("O Produto 1001 não está informado na Tabela Base 5 .Verifique!")},
    {"at the base price nothing is compared", &base, 13, {}},
    {"below the base and the minimum", &base, 11.4, kMinimo.arg(QStringLiteral("11,5000"))},
    {"below the base above the minimum", &base, 11.5, {}},
    {"below the base and the promotion unrounded", &basePromocao, 11.9998, kMinimo.arg(QStringLiteral("11,9998"))},
    {"below the base above the promotion", &basePromocao, 11.9999, {}},
    {"below the base and the released price", &baseLiberado, 11.9999, kMinimo.arg(QStringLiteral("12,0000"))},
    {"a selected campaign waives the base table", &baseCampanha, 1, {}},
    {"maximum without released price", &maximoSemLiberado, 15.0001, kMaximo.arg(QStringLiteral("R$ 15,0000"))},
    {"at the maximum", &maximoSemLiberado, 15, {}},
    {"released price above the maximum extends it", &maximoLiberadoAcima, 17, {}},
    {"released price short of the price", &maximoLiberadoAbaixo, 16,
     kMaximoLiberado.arg(QStringLiteral("R$ 15,5000"))},
    {"a selected campaign waives the maximum", &maximoCampanha, 20, {}},
    {"a product without maximum", &semMaximo, 1000, {}},
    {"not released in the table", &naoLiberado, 12,
     QStringLiteral("Este produto não está liberado na tabela de preço ! ")},
    {"FIFO 10_00005 against 10_0000", &fifo, 10.0, {}},
    {"below the FIFO price", &fifoAcima, 10.0,
     QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 10,0001 ) !")},
    {"a selected campaign keeps its own floor", &fifoCampanhaSelecionada, 10.0,
     QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 10,0001 ) !")},
};
} // namespace

class ItemPriceRules : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ItemPriceRules, RefuseOrAcceptTheUnitPrice)
{
    RecordingEnvironment env;
    GetParam().arrange(env);
    env.itemFields[QStringLiteral("VALOR_UNITARIO")] = GetParam().valorUnitario;
    // Every price case runs as Edit without mix. A refusal must abort with exactly one message,
    // and an acceptance must show none.
    const Outcome outcome = runChain(env, {QueryState::Edit, false});
    EXPECT_EQ(outcome.text(), GetParam().refusal);
    EXPECT_EQ(outcome.aborted, !GetParam().refusal.isEmpty());
    EXPECT_EQ(outcome.messages.size(), GetParam().refusal.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Branches, ItemPriceRules, ::testing::ValuesIn(kPrices), CASE_NAMES_BY(name));

// Accepted at 11.5: the minimum 11.4 and the negotiated minimum weight 50 are written into the
// item. With abaixoTabela the 11.4 goes to VALOR_UNITARIO_TABELA instead and VALOR_UNITARIO_MINIMO
// is not written. Refused at 11.0: the typed value stays, the unit price gets the focus and the
// message is a Warning.
TEST(ItemPriceRulesWrites, TheTableBranchKeepsTheMinimumAndTheAgentsTypedValuesOnARefusal)
{
    RecordingEnvironment env;
    env.itemFields[QStringLiteral("VALOR_UNITARIO")] = 11.5;
    ASSERT_FALSE(runChain(env).aborted);
    EXPECT_EQ(env.itemFields.value(QStringLiteral("VALOR_UNITARIO_MINIMO")), 11.4);
    EXPECT_EQ(env.itemFields.value(QStringLiteral("PESO_MINIMO_NEGOCIADO")), 50.0);

    RecordingEnvironment abaixo;
    abaixo.abaixoTabela = 1;
    ASSERT_FALSE(runChain(abaixo).aborted);
    EXPECT_EQ(abaixo.itemFields.value(QStringLiteral("VALOR_UNITARIO_TABELA")), 11.4);
    EXPECT_FALSE(abaixo.itemFields.contains(QStringLiteral("VALOR_UNITARIO_MINIMO")));

    RecordingEnvironment recusado;
    recusado.itemFields[QStringLiteral("VALOR_UNITARIO")] = 11.0;
    const Outcome outcome = runChain(recusado);
    ASSERT_TRUE(outcome.aborted);
    EXPECT_EQ(recusado.itemFields.value(QStringLiteral("VALOR_UNITARIO")), 11.0);
    EXPECT_EQ(recusado.calls.last(), QStringLiteral("focaValorUnitario"));
    EXPECT_EQ(outcome.messages.last().kind, MessageKind::Warning);
}

// Credit before the price.
struct CreditCase {
    const char *name;
    CreditSituation credit;
    const char *especie;
    // Worked limits: the order is 100 + 24 = 124. A first credit value of 100 refuses and 124
    // passes, and likewise for the network limit of 120 against 124.
    double outros; // the other items; this item is 2 × 12 = 24
    QString refusal;
};

void PrintTo(const CreditCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
const QString kCredito = QStringLiteral("Pedido Ultrapassou o limite de Crédito do Cliente !");
const QString kPorPedido = QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");

const CreditCase kCredits[] = {
    {"over the available credit", {100, 1, 1, 0, 0}, "BO", 100, kCredito},
    {"at the available credit", {124, 1, 1, 0, 0}, "BO", 100, {}},
    {"credit card orders are never refused", {100, 1, 1, 50, 0}, "CT", 100, {}},
    {"a category without the block", {100, 1, 0, 50, 0}, "BO", 100, {}},
    {"a customer without the block", {100, 0, 1, 50, 0}, "BO", 100, {}},
    {"over the customers limit per order", {1000, 1, 1, 120, 500}, "BO", 100, kPorPedido},
    {"the network limit when the customer has none", {1000, 1, 1, 0, 120}, "BO", 100, kPorPedido},
    {"within the network limit", {1000, 1, 1, 0, 124}, "BO", 100, {}},
    {"no limit per order anywhere", {1000, 1, 1, 0, 0}, "BO", 500, {}},
};
} // namespace

class ItemCreditRules : public ::testing::TestWithParam<CreditCase> {};

TEST_P(ItemCreditRules, RefuseAnOrderOverItsCredit)
{
    RecordingEnvironment env;
    env.credit = GetParam().credit;
    env.especie = QString::fromLatin1(GetParam().especie);
    env.outros = GetParam().outros;
    ScreenValues tela;
    // Insert without mix. The screen total must be the other items plus 24 even when the credit
    // refuses.
    const Outcome outcome = runChain(env, {QueryState::Insert, false}, tela);
    EXPECT_EQ(outcome.text(), GetParam().refusal);
    EXPECT_EQ(tela.valorTotalPedido, GetParam().outros + 24);
    // On a refusal the title is the warning one and prices were never asked for, so credit is
    // checked before pricing.
    if (!GetParam().refusal.isEmpty()) {
        EXPECT_EQ(outcome.messages.last().title, Messages::avisoTitle());
        EXPECT_FALSE(env.calls.contains(QStringLiteral("precos")));
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ItemCreditRules, ::testing::ValuesIn(kCredits), CASE_NAMES_BY(name));

TEST(ItemChain, OpensTheCreditWithTheOrderAndTheCategorysTolerance)
{
    // The query takes customer, order, company and category from the order fields and the
    // tolerance of 10 from toleranciaCategoria.
    RecordingEnvironment env;
    runChain(env);
    ASSERT_TRUE(env.creditQuery);
    EXPECT_EQ(env.creditQuery->cliente, 1013.0);
    EXPECT_EQ(env.creditQuery->pedido, 157.0);
    EXPECT_EQ(env.creditQuery->empresa, 1.0);
    EXPECT_EQ(env.creditQuery->categoria, 1.0);
    EXPECT_EQ(env.creditQuery->tolerancia, 10);
}

// A new item's quantity and unit price come before anything is priced.
struct EntryCase {
    const char *name;
    // A QVariant so that the missing-quantity case can be null. It is shown as 0, and -1.5 as
    // "-1,5".
    QVariant quantidade;
    double valorUnitario;
    QString refusal;
    MessageKind kind;
};

void PrintTo(const EntryCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
const EntryCase kEntries[] = {
    {"quantity 0", 0.0, 12, QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: 0"),
     MessageKind::Warning},
    {"negative quantity", -1.5, 12, QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: -1,5"),
     MessageKind::Warning},
    {"no quantity", QVariant(), 12, QStringLiteral("Valor inválido para o campo quantidade.\rValor informado: 0"),
     MessageKind::Warning},
    {"zero unit price", 2.0, 0, QStringLiteral("O item está com o valor unitário zerado. Verifique!"), MessageKind::Error},
};
} // namespace

class ItemEntryRules : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ItemEntryRules, RefuseANewItemBeforeAnyPricing)
{
    RecordingEnvironment env;
    env.itemFields[QStringLiteral("QUANTIDADE")] = GetParam().quantidade;
    env.itemFields[QStringLiteral("VALOR_UNITARIO")] = GetParam().valorUnitario;
    const Outcome outcome = runChain(env, {QueryState::Insert, false});
    // A new item's bad quantity or zero price aborts with one message before any unit, credit,
    // cash-condition or price lookup.
    ASSERT_TRUE(outcome.aborted);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.text(), GetParam().refusal);
    EXPECT_EQ(outcome.messages.last().kind, GetParam().kind);
    for (const char *pricing : {"unidade", "outros", "credito", "vista", "precos"})
        EXPECT_FALSE(env.calls.contains(QString::fromLatin1(pricing))) << pricing;
}

INSTANTIATE_TEST_SUITE_P(NewItems, ItemEntryRules, ::testing::ValuesIn(kEntries), CASE_NAMES_BY(name));

TEST(ItemChain, AQuantityRefusalFocusesTheQuantityAndAnOrdersItemOfQuantity0IsNotPriced)
{
    // New item with quantity 0: the last call is focaQuantidade.
    RecordingEnvironment novo;
    novo.itemFields[QStringLiteral("QUANTIDADE")] = 0.0;
    runChain(novo, {QueryState::Insert, false});
    EXPECT_EQ(novo.calls.last(), QStringLiteral("focaQuantidade"));

    // An order's item (Edit) with quantity 0 is not refused; credit is still asked for but no
    // price is.
    RecordingEnvironment doPedido;
    doPedido.itemFields[QStringLiteral("QUANTIDADE")] = 0.0;
    EXPECT_FALSE(runChain(doPedido, {QueryState::Edit, false}).aborted);
    EXPECT_TRUE(doPedido.calls.contains(QStringLiteral("credito")));
    EXPECT_FALSE(doPedido.calls.contains(QStringLiteral("precos")));
}

TEST(ItemChain, WithoutAProductWarnsBeforeTheTotal)
{
    RecordingEnvironment env;
    // Code 9999 is not in codigos, so the product lookup finds nothing and the chain warns before
    // it asks for the unit.
    env.itemFields[QStringLiteral("CODIGO_PRODUTO")] = QStringLiteral("9999");
    const Outcome outcome = runChain(env);
    ASSERT_TRUE(outcome.aborted);
    EXPECT_EQ(outcome.text(), QStringLiteral("É necessário informar um produto!"));
    EXPECT_EQ(outcome.messages.last().title, Messages::avisoTitle());
    EXPECT_FALSE(env.calls.contains(QStringLiteral("unidade")));
}

// What the chain writes into the item and leaves on the screen.
struct TotalCase {
    const char *name;
    // "U" is the item sold by units and "P" by weight; unidadeProduto is the product's own unit.
    const char *tipoUnidade;
    const char *unidadeProduto;
    double quantidade;
    double valorUnitario;
    double total;
};

void PrintTo(const TotalCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
const TotalCase kTotals[] = {
    {"units of a unit product", "U", "UN", 3, 19.99, 59.97},
    {"units of a kilo product are weighed", "U", "KG", 3, 10, 24},
    {"a kilo product sold by weight", "P", "KG", 2.5, 10.01, 25.02}, // 25.025, half to even
    {"a weighed total rounds half to even", "U", "KG", 1, 0.15625, 0.12},
};
} // namespace

class ItemTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(ItemTotals, FollowTheUnitSold)
{
    RecordingEnvironment env;
    env.itemFields[QStringLiteral("TIPO_UNIDADE_MEDIDA")] = QString::fromLatin1(GetParam().tipoUnidade);
    env.unidade = ProductUnit{0.8, QString::fromLatin1(GetParam().unidadeProduto)};
    env.itemFields[QStringLiteral("QUANTIDADE")] = GetParam().quantidade;
    env.itemFields[QStringLiteral("VALOR_UNITARIO")] = GetParam().valorUnitario;
    // Price tables are off, so the price rules do not interfere with the totals.
    env.utilizaTabela = 0.0;
    ScreenValues tela;
    ASSERT_FALSE(runChain(env, {QueryState::Insert, false}, tela).aborted);
    EXPECT_EQ(env.itemFields.value(QStringLiteral("VALOR_TOTAL")).toDouble(), GetParam().total);
    EXPECT_EQ(tela.valorTotalPedido, 100 + GetParam().total);
    EXPECT_EQ(tela.xPeso, 0.8);
}

INSTANTIATE_TEST_SUITE_P(Units, ItemTotals, ::testing::ValuesIn(kTotals), CASE_NAMES_BY(name));

TEST(ItemChain, SetsTheDiscountKindLineProductAndInvoicingProduct)
{
    // TIPO_ACRESCIMO_DESCONTO is cleared first, so each sign must produce its code: +% AP, +$ AV,
    // -% DP, -$ DV.
    for (const auto &[sinal, codigo] : {std::pair{"+%", "AP"}, {"+$", "AV"}, {"-%", "DP"}, {"-$", "DV"}}) {
        RecordingEnvironment env;
        env.itemFields[QStringLiteral("TIPO_ACRESCIMO_DESCONTO")] = QVariant();
        env.itemFields[QStringLiteral("DESC_TIPO_ACRESCIMO_DESCONTO")] = QString::fromLatin1(sinal);
        runChain(env);
        EXPECT_EQ(env.itemFields.value(QStringLiteral("TIPO_ACRESCIMO_DESCONTO")), QString::fromLatin1(codigo)) << sinal;
    }
    RecordingEnvironment outro;
    // "%" is none of the four signs. The test expects DV, the value the item already held.
    outro.itemFields[QStringLiteral("DESC_TIPO_ACRESCIMO_DESCONTO")] = QStringLiteral("%");
    outro.itemFields[QStringLiteral("CODIGO_PRODUTO_FATURAMENTO")] = QStringLiteral("2002");
    ScreenValues tela;
    runChain(outro, {}, tela);
    EXPECT_EQ(outro.itemFields.value(QStringLiteral("TIPO_ACRESCIMO_DESCONTO")), QStringLiteral("DV"));
    // The line comes from linhaProduto (9), and the product (14) and invoicing product (15) come
    // from their codes.
    EXPECT_EQ(outro.itemFields.value(QStringLiteral("SEQUENCIAL_LINHA")), 9.0);
    EXPECT_EQ(tela.sequencialLinha, 9.0);
    EXPECT_EQ(outro.itemFields.value(QStringLiteral("SEQUENCIAL_PRODUTO")), 14.0);
    EXPECT_EQ(outro.itemFields.value(QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO")), 15.0);

    RecordingEnvironment semLinha;
    semLinha.linha.reset();
    semLinha.itemFields[QStringLiteral("SEQUENCIAL_LINHA")] = 4.0;
    semLinha.itemFields[QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO")] = 15.0;
    runChain(semLinha);
    EXPECT_EQ(semLinha.itemFields.value(QStringLiteral("SEQUENCIAL_LINHA")), 4.0);
    EXPECT_TRUE(semLinha.itemFields.value(QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO")).isNull());
}

// The sale the product is priced for.
struct QueryCase {
    const char *name;
    ChainMode modo;
    const char *tipoUnidade;
    std::optional<CashConditionRow> vista;
    double peso;
    double quantidadePrevista;
    double condicao;
};

void PrintTo(const QueryCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
// Units weigh 2 × 0.8 = 1.6, while "P" sends the quantity 2. With mix the weight is 0, and the
// planned quantity is the order's 100 on Insert or the item total 40 on Edit. A cash row of type
// CO or CA replaces condition 3 with 8. A UN row, or one with no condition, keeps 3.
const QueryCase kQueries[] = {
    {"units weigh the net weight", {QueryState::Insert, false}, "U", std::nullopt, 2 * 0.8, 0, 3},
    {"weights are their quantity", {QueryState::Edit, false}, "P", std::nullopt, 2, 0, 3},
    {"mix of a new order plans the orders quantity", {QueryState::Insert, true}, "U", std::nullopt, 0, 100, 3},
    {"mix of a reopened order plans the items total", {QueryState::Edit, true}, "U", std::nullopt, 0, 40, 3},
    {"a condition table uses the cash condition", {}, "U", CashConditionRow{QStringLiteral("CO"), 8.0}, 1.6, 0, 8},
    {"a surcharge table uses the cash condition", {}, "U", CashConditionRow{QStringLiteral("CA"), 8.0}, 1.6, 0, 8},
    {"a unit table keeps the orders condition", {}, "U", CashConditionRow{QStringLiteral("UN"), 8.0}, 1.6, 0, 3},
    {"without a cash condition", {}, "U", CashConditionRow{QStringLiteral("CA"), QVariant()}, 1.6, 0, 3},
};
} // namespace

class ItemPriceQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ItemPriceQuery, AsksForTheSale)
{
    RecordingEnvironment env;
    env.itemFields[QStringLiteral("TIPO_UNIDADE_MEDIDA")] = QString::fromLatin1(GetParam().tipoUnidade);
    env.vista = GetParam().vista;
    runChain(env, GetParam().modo);
    ASSERT_TRUE(env.priceQuery);
    // 2 × 0.8 is not exactly 1.6 as a double, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(env.priceQuery->peso.toDouble(), GetParam().peso);
    EXPECT_EQ(env.priceQuery->quantidadePrevista.toDouble(), GetParam().quantidadePrevista);
    EXPECT_EQ(env.priceQuery->condicao.toDouble(), GetParam().condicao);
    EXPECT_EQ(env.priceQuery->tabela, 101.0);
    EXPECT_EQ(env.priceQuery->produto, 14.0);
    EXPECT_EQ(env.priceQuery->linha, 9.0);
    EXPECT_EQ(env.priceQuery->itemPedido, 5001.0);
}

INSTANTIATE_TEST_SUITE_P(Sales, ItemPriceQuery, ::testing::ValuesIn(kQueries), CASE_NAMES_BY(name));

TEST(ItemChain, DistributesOverTheNetworkOnlyAReopenedOrdersItem)
{
    // With DISTRIBUICAO_REDE on, only Edit distributes. With it off (semRede), even Edit does not.
    for (const QueryState estado : {QueryState::Insert, QueryState::Edit}) {
        RecordingEnvironment env;
        env.orderFields[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
        runChain(env, {estado, false});
        EXPECT_EQ(env.calls.contains(QStringLiteral("rede")), estado == QueryState::Edit);
    }
    RecordingEnvironment semRede;
    runChain(semRede, {QueryState::Edit, false});
    EXPECT_FALSE(semRede.calls.contains(QStringLiteral("rede")));
}

// The chain on the screen, over the demo database -------------------------------------------------------

// A reopened order's item priced by the ERP: its product sells at 12 in the
// order's table, with no limit rule, promotion, agreement or campaign until a
// case sets one. A posted item is written at once, so each case starts again
// from the item without campaign.
class ItemRulesOnTheScreen : public AttendanceScreen {
protected:
    static void SetUpTestSuite()
    {
        AttendanceScreen::SetUpTestSuite();
        // Once per suite and over the superuser connection, picks the first item of s_rede.pedido
        // sold by units, whose product is not KG and is priced in the order's table. If there is
        // none, s_item stays 0 and every SetUp fails its ASSERT.
        QSqlQuery query(erpTestDatabase().superuser());
        query.exec(QStringLiteral("SELECT i.sequencial_item_pedido, i.sequencial_produto, p.sequencial_tabela_preco,"
                                  " pr.codigo_produto || ' - ' || pr.descricao"
                                  " FROM vorix_ven.item_pedido i JOIN vorix_ven.pedido p USING (sequencial_pedido)"
                                  " JOIN vorix_ven.produto pr USING (sequencial_produto)"
                                  " JOIN vorix_ven.item_preco ip ON ip.sequencial_tabela_preco = p.sequencial_tabela_preco"
                                  "  AND ip.sequencial_produto = i.sequencial_produto"
                                  " WHERE i.sequencial_pedido = %1 AND i.tipo_unidade_medida = 'U'"
                                  "   AND pr.codigo_unidade_medida <> 'KG'"
                                  " ORDER BY i.sequencial_item_pedido LIMIT 1")
                       .arg(number(s_rede.pedido)));
        if (query.next()) {
            s_item = query.value(0).toDouble();
            s_produto = query.value(1).toDouble();
            s_tabela = query.value(2).toDouble();
            s_produtoTexto = query.value(3).toString();
        }
    }

    void SetUp() override
    {
        AttendanceScreen::SetUp();
        ASSERT_GT(s_item, 0) << "an item of a unit product priced in its order's table";
        // Puts the item back to a known pricing before each case. There is no base table and no
        // limit rule, the price is 12 with no discount, and there is no agreement, promotion or
        // campaign 9701. The order has no distribution rows, agreement flag or distribution.
        // Below-table selling and credit blocking are off and price tables are on.
        arrange(R"(
UPDATE vorix_ven.tabela_preco SET sequencial_tabela_preco_base = NULL WHERE sequencial_tabela_preco = {T};
DELETE FROM vorix_ven.limite_preco WHERE sequencial_tabela_preco = {T};
UPDATE vorix_ven.item_preco SET preco = 12, desconto_concedido = 0, vlr_desconto_faixa = NULL
 WHERE sequencial_tabela_preco = {T} AND sequencial_produto = {P};
DELETE FROM vorix_ven.acordo_preco_cliente WHERE codigo_cliente = {C} AND sequencial_produto = {P};
DELETE FROM vorix_ven.item_promocao WHERE sequencial_produto = {P};
UPDATE vorix_ven.item_pedido SET id_campanha_fifo = NULL WHERE sequencial_item_pedido = {I};
DELETE FROM vorix_ven.campanha_fifo WHERE id_campanha_fifo = 9701;
DELETE FROM vorix_ven.pedido_distribuicao_rede
 WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido FROM vorix_ven.item_pedido WHERE sequencial_pedido = {O});
UPDATE vorix_ven.pedido SET condicao_desconto_acrescer = NULL, distribuicao_rede = 0 WHERE sequencial_pedido = {O};
UPDATE vorix_ven.parametros SET item_pedido_abaixo_tabela = 0 WHERE codigo_empresa = 1;
UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 0;
UPDATE vorix.config_vorix SET utiliza_tabela_preco = 1;)");
    }

    // Runs statements with {T} the table, {P} the product, {C} the customer,
    // {O} the order and {I} the item.
    static void arrange(const char *sql)
    {
        // A null or empty text runs nothing; the first screen case passes "".
        if (!sql || !*sql)
            return;
        QString text = QString::fromUtf8(sql);
        // The placeholders are replaced as plain text, so a statement written for one case runs
        // against the picked table, product, customer, order and item.
        text.replace(QStringLiteral("{T}"), number(s_tabela))
            .replace(QStringLiteral("{P}"), number(s_produto))
            .replace(QStringLiteral("{C}"), number(s_rede.codigo))
            .replace(QStringLiteral("{O}"), number(s_rede.pedido))
            .replace(QStringLiteral("{I}"), number(s_item));
        erpTestDatabase().exec(text);
    }

    TClientDataSet &itens() const { return m_screen->dataModule().CDS_ItemPedidoEdicao; }

    // Opens the order, types the unit price (and the campaign) into the item
    // and posts it; the refusal shown, empty when posted.
    Outcome post(double valorUnitario, double campanha = 0)
    {
        // Reopens the order in Edit each time. Post runs the rules chain, and an Abort from it is
        // caught as the refusal.
        open(QStringLiteral("Edit"), s_rede.pedido);
        Outcome outcome;
        EXPECT_TRUE(itens().Active());
        EXPECT_TRUE(itens().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {s_item}));
        const qsizetype before = m_messages.requests().size();
        itens().Edit();
        itens().FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(valorUnitario);
        // The campaign is written only when one is given, so 0 leaves the item without campaign,
        // as SetUp made it.
        if (campanha != 0)
            itens().FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).setValue(campanha);
        try {
            itens().Post();
        } catch (const Abort &) {
            outcome.aborted = true;
        }
        outcome.messages = m_messages.requests().mid(before);
        return outcome;
    }

    QVariant item(const char *campo) const { return itens().FieldByName(QString::fromLatin1(campo)).Value(); }

    // Static so that SetUpTestSuite fills them once for every test and case of the suite.
    static inline double s_item = 0;
    static inline double s_produto = 0;
    static inline double s_tabela = 0;
    static inline QString s_produtoTexto;
};

struct ScreenCase {
    const char *name;
    const char *arrange; // statements as ItemRulesOnTheScreen::arrange runs them
    double valorUnitario;
    double campanha;
    const char *refusal; // %1 the product's code and description; empty: posted
};

void PrintTo(const ScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

namespace {
// Limits of 90% and 110% of the price 12 give a minimum of 10.8 and a maximum of 13.2.
const char *kLimite = "INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco, percentual_minimo,"
                      " percentual_maximo) VALUES (9701, {T}, 90, 110);";
// The table price is raised to 14 and the customer's agreement of 12 is released with the order's
// flag on, so 12 becomes the floor.
const char *kAcordo = "UPDATE vorix_ven.pedido SET condicao_desconto_acrescer = 1 WHERE sequencial_pedido = {O};"
                      "UPDATE vorix_ven.item_preco SET preco = 14 WHERE sequencial_tabela_preco = {T} AND sequencial_produto = {P};"
                      "INSERT INTO vorix_ven.acordo_preco_cliente (id_acordo_preco, codigo_cliente, sequencial_produto, preco,"
                      " data_inicial) VALUES (9701, {C}, {P}, 12, '2020-01-01');";
// The agreement price of 14 is above the 13.2 maximum, so 13.3 is accepted.
const char *kAcordoAcimaDoMaximo = "INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco,"
                                   " percentual_minimo, percentual_maximo) VALUES (9701, {T}, 90, 110);"
                                   "INSERT INTO vorix_ven.acordo_preco_cliente (id_acordo_preco, codigo_cliente,"
                                   " sequencial_produto, preco, data_inicial) VALUES (9701, {C}, {P}, 14, '2020-01-01');";
// Campaign 9701 covers the order's table and prices the product at 10.5; the case passes 9701 as
// the item's campaign.
const char *kCampanha = "INSERT INTO vorix_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao,"
                        " data_vigencia_inicial, data_vigencia_final) VALUES (9701, 1, 'Queima', '2020-01-01', '2035-12-31');"
                        "INSERT INTO vorix_ven.campanha_fifo_tabela_preco VALUES (9701, {T});"
                        "INSERT INTO vorix_ven.campanha_fifo_produto (id_campanha_fifo, sequencial_produto, preco_promocao)"
                        " VALUES (9701, {P}, 10.5);";
// Points the table at the highest other UN table of company 1 and deletes the product's price
// there.
const char *kBaseSemProduto = "UPDATE vorix_ven.tabela_preco SET sequencial_tabela_preco_base ="
                              " (SELECT max(b.sequencial_tabela_preco) FROM vorix_ven.tabela_preco b"
                              "   WHERE b.codigo_empresa = 1 AND b.sequencial_tabela_preco <> {T} AND b.tipo_preco = 'UN')"
                              " WHERE sequencial_tabela_preco = {T};"
                              "DELETE FROM vorix_ven.item_preco i USING vorix_ven.tabela_preco t"
                              " WHERE t.sequencial_tabela_preco = {T} AND i.sequencial_tabela_preco = t.sequencial_tabela_preco_base"
                              "   AND i.sequencial_produto = {P};";
// Uses the first other UN table of company 1 without unit variation that prices the product, and
// sets that price to 13. The case's unit price is then below the base.
const char *kBase = "UPDATE vorix_ven.tabela_preco SET sequencial_tabela_preco_base ="
                    " (SELECT b.sequencial_tabela_preco FROM vorix_ven.tabela_preco b"
                    "   JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = b.sequencial_tabela_preco"
                    "  WHERE b.codigo_empresa = 1 AND b.sequencial_tabela_preco <> {T} AND b.tipo_preco = 'UN'"
                    "    AND coalesce(b.variacao_unidade_vendida, 0) = 0 AND i.sequencial_produto = {P}"
                    "  ORDER BY b.sequencial_tabela_preco LIMIT 1) WHERE sequencial_tabela_preco = {T};"
                    "UPDATE vorix_ven.item_preco i SET preco = 13, desconto_concedido = 0 FROM vorix_ven.tabela_preco t"
                    " WHERE t.sequencial_tabela_preco = {T} AND i.sequencial_tabela_preco = t.sequencial_tabela_preco_base"
                    "   AND i.sequencial_produto = {P};";
// Turns blocking on for every category and gives the customer a credit limit of 0.
const char *kSemCredito = "UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 1;"
                          "UPDATE vorix_fin.cliente SET bloqueio_limite = 1, limite_credito = 0, ignorar_limite_credito_matriz = 1"
                          " WHERE codigo_cliente = {C};";

// Worked: kLimite accepts 10.8 and 13.2 and refuses 10.7999 and 13.3. "BASE" is a marker replaced
// below by the expected message built from the database.
const ScreenCase kScreenCases[] = {
    {"the table price is the minimum without a rule", "", 12, 0, ""},
    {"a price equal to the minimum", kLimite, 10.8, 0, ""},
    {"below the minimum", kLimite, 10.7999, 0, "Valor unitário do produto (%1) não pode ser menor que 10,8000 !"},
    {"released agreement price 12 against 12", kAcordo, 12, 0, ""},
    {"released agreement price 12 against 11_9999", kAcordo, 11.9999, 0,
     "Valor unitário não pode ser menor que 12,0000 !"},
    {"at the maximum", kLimite, 13.2, 0, ""},
    {"over the maximum and the released price", kLimite, 13.3, 0, "O valor máximo permitido do produto (%1) é de R$ 12,0000"},
    {"a released price over the maximum extends it", kAcordoAcimaDoMaximo, 13.3, 0, ""},
    {"at the campaign price", kCampanha, 10.5, 9701, ""},
    {"below the campaign price", kCampanha, 10.4999, 9701,
     "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 10,5000 ) !"},
    {"sold below the table as the company allows",
     "UPDATE vorix_ven.parametros SET item_pedido_abaixo_tabela = 1 WHERE codigo_empresa = 1;", 1, 0, ""},
    {"over the customers credit", kSemCredito, 12, 0, "Pedido Ultrapassou o limite de Crédito do Cliente !"},
    {"a base table without the product", kBaseSemProduto, 12, 0, "BASE"},
    {"below the base table above the released price", kBase, 12.5, 0, ""},
    {"below the base table and the released price", kBase, 11.9999, 0,
     "Valor unitário do produto (%1) não pode ser menor que 12,0000 !"},
};
} // namespace

class ItemPricesOnTheScreen : public ItemRulesOnTheScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ItemPricesOnTheScreen, RefuseOrPostTheItemAsTheErpPricesIt)
{
    arrange(GetParam().arrange);
    const Outcome outcome = post(GetParam().valorUnitario, GetParam().campanha);
    // %1 becomes "code - description"; texts without %1 are not affected.
    QString refusal = QString::fromUtf8(GetParam().refusal).arg(s_produtoTexto);
    if (refusal == QLatin1String("BASE")) {
        // The expected base-table message needs the base table's number and the product code
        // alone, the part before " - ".
        const QVariant numero = erpTestDatabase().scalar(
            QStringLiteral("SELECT b.numero_tabela FROM vorix_ven.tabela_preco t JOIN vorix_ven.tabela_preco b"
                           " ON b.sequencial_tabela_preco = t.sequencial_tabela_preco_base"
                           " WHERE t.sequencial_tabela_preco = %1").arg(number(s_tabela)));
        ASSERT_FALSE(numero.isNull()) << "a base table without the product";
        refusal = QStringLiteral("O Produto %1 não está informado na Tabela Base %2 .Verifique!")
                      .arg(s_produtoTexto.section(QStringLiteral(" - "), 0, 0), number(numero.toDouble()));
    }
    EXPECT_EQ(outcome.text(), refusal);
    EXPECT_EQ(outcome.aborted, !refusal.isEmpty());
    // The typed price stays in the item whether it was posted or refused.
    EXPECT_EQ(item("VALOR_UNITARIO").toDouble(), GetParam().valorUnitario) << "the typed price stays";
    if (refusal.isEmpty()) {
        EXPECT_EQ(itens().State(), DataSetState::Browse);
    }
    // The price query is left open after a successful post.
    EXPECT_TRUE(m_screen->dataModule().Q_PPL_TABELA_PRECO.Active() || !refusal.isEmpty());
    // Discards a refused item's pending edit.
    itens().Cancel();
}

INSTANTIATE_TEST_SUITE_P(Erp, ItemPricesOnTheScreen, ::testing::ValuesIn(kScreenCases), CASE_NAMES_BY(name));

TEST_F(ItemRulesOnTheScreen, APostedItemKeepsTheErpsMinimumAndLeavesThePricingAndCreditOpenWithIt)
{
    arrange(kLimite);
    // With kLimite, 11 is above the 10.8 minimum.
    const Outcome outcome = post(11);
    ASSERT_FALSE(outcome.aborted) << outcome.text().toStdString();
    // The minimum written into the item is the ERP's 10.8, and the total is the quantity × 11
    // rounded as roundTotal rounds.
    EXPECT_EQ(item("VALOR_UNITARIO_MINIMO").toDouble(), 10.8);
    EXPECT_EQ(item("VALOR_TOTAL").toDouble(), roundTotal(item("QUANTIDADE").toDouble() * 11));
    TDMTelemarketing &dm = m_screen->dataModule();
    EXPECT_EQ(dm.Q_PPL_TABELA_PRECO.Params().value(QStringLiteral("SEQ_PRODUTO")).toDouble(), s_produto);
    EXPECT_EQ(dm.Q_PPL_TABELA_PRECO.Params().value(QStringLiteral("SEQ_TABELA_PRECO")).toDouble(), s_tabela);
    EXPECT_EQ(dm.Q_LimiteCliente.Params().value(QStringLiteral("CLIENTE")).toDouble(), s_rede.codigo);
    EXPECT_TRUE(dm.Q_Categoria_Limite.Active());
    EXPECT_TRUE(dm.CDS_Credito_Cliente.Active());
    EXPECT_TRUE(dm.CDS_Credito_Rede.Active());
}

TEST_F(ItemRulesOnTheScreen, AnItemOfANetworkOrderGetsItsDistributionRowWithTheOrdersStores)
{
    const QList<double> lojas = s_redeCodigos.mid(0, 2);
    ASSERT_EQ(lojas.size(), 2);
    // arrange takes a const char*. The temporary UTF-8 bytes live until the end of the whole
    // statement, which includes the call. The distribution row goes to another item of the order,
    // so s_item has none yet.
    arrange(QStringLiteral("UPDATE vorix_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = {O};"
                           "INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede,"
                           " sequencial_item_pedido, codigo_cliente_1, codigo_cliente_2)"
                           " SELECT 9701, max(sequencial_item_pedido), %1, %2 FROM vorix_ven.item_pedido"
                           " WHERE sequencial_pedido = {O} AND sequencial_item_pedido <> {I};")
                .arg(number(lojas.at(0)), number(lojas.at(1)))
                .toUtf8()
                .constData());
    ASSERT_FALSE(post(12).aborted);
    const QString row = QStringLiteral("FROM vorix_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = %1")
                            .arg(number(s_item));
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente_1 ") + row).toDouble(), lojas.at(0));
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente_2 ") + row).toDouble(), lojas.at(1));
    // Only the order's two stores are copied; the third store stays NULL.
    EXPECT_TRUE(erpTestDatabase().scalar(QStringLiteral("SELECT codigo_cliente_3 ") + row).isNull());

    // Posting again keeps the one row.
    itens().Edit();
    // Post again without a change; the item must still have exactly one distribution row.
    itens().Post();
    EXPECT_EQ(erpTestDatabase().scalar(QStringLiteral("SELECT count(*) ") + row).toInt(), 1);
}

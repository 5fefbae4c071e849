// The price list's rules, without a window: the band rule and layout, the
// cell colours, the search criterion, the product filters and their debounce.
#include "framework/data/TClientDataSet.h"
#include "support/CaseName.h"
#include "telemarketing/attendance/PriceListGrid.h"
#include "telemarketing/attendance/PriceListRules.h"
#include "telemarketing/attendance/ProductFilter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vorix;
using namespace vorix::PriceListRules;

namespace {

// Bands with the limits given (0 for none) and titles as the price statement
// makes them: a band exists when it has a limit.
Faixas faixas(const std::vector<double> &limites)
{
    // Limits fill the slots in the order given, so the first limit becomes band 1, and each title
    // is built from its limit: {10, 20, 30} gives "FAIXA 10", "FAIXA 20" and "FAIXA 30". Slots
    // past the list keep whatever a default Faixas holds.
    Faixas result;
    int n = 0;
    for (double limite : limites) {
        result.limite[n] = limite;
        result.titulo[n] = QStringLiteral("FAIXA %1").arg(limite);
        ++n;
    }
    return result;
}

} // namespace

// Band rule -----------------------------------------------------------------------------

struct BandCase {
    // The text CASE_NAMES_BY(name) uses to label each instantiated case.
    const char *name;
    std::vector<double> limites;
    // The quantity being placed, which may be fractional, as 10.5 is below.
    double q;
    // The expected band, counted from 1.
    int faixa;
};

class BandRule : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandRule, TheQuantityReachesItsBand)
{
    // A quantity belongs to the first band whose limit it does not exceed, and anything above
    // every limit stays in the last band that has one.
    EXPECT_EQ(faixaDaQuantidade(GetParam().q, faixas(GetParam().limites)), GetParam().faixa);
}

// Traced on {10, 20, 30}: 0 and 10 are not above 10, so band 1. 10.5 and 11 are above 10 but not
// above 20, so band 2. 20 equals its limit and stays in band 2. 21 goes to band 3, and 500 also
// stays in band 3 because no band 4 exists.
INSTANTIATE_TEST_SUITE_P(
    Table, BandRule,
    ::testing::Values(BandCase{"nothing stays in band 1", {10, 20, 30}, 0, 1},
                      BandCase{"up to the first limit stays in band 1", {10, 20, 30}, 10, 1},
                      BandCase{"above the first limit goes to band 2", {10, 20, 30}, 11, 2},
                      BandCase{"a quantity equal to a limit stays in its band", {10, 20, 30}, 20, 2},
                      BandCase{"above the second limit goes to band 3", {10, 20, 30}, 21, 3},
                      BandCase{"far above the last band stays in the last", {10, 20, 30}, 500, 3},
                      BandCase{"a table of one band has only band 1", {10}, 500, 1},
                      BandCase{"six bands reach band 6", {1, 2, 3, 4, 5, 6}, 500, 6},
                      BandCase{"a fraction above a limit moves on", {10, 20, 30}, 10.5, 2}),
    CASE_NAMES_BY(name));

TEST(BandHighlight, OnlyInMixMode)
{
    // With mix mode on, 21 over {10, 20, 30} reaches band 3 and that band is highlighted. With it
    // off the result is 0, meaning no band.
    EXPECT_EQ(faixaDestacada(true, 21, faixas({10, 20, 30})), 3);
    EXPECT_EQ(faixaDestacada(false, 21, faixas({10, 20, 30})), 0);
}

// Band layout ---------------------------------------------------------------------------

TEST(BandLayout, ATableWithoutVariationShowsThePriceAndNoBands)
{
    // A first argument of 0 is a table without volume variation: the single price column shows,
    // the band columns hide, and nothing is highlighted even though mix mode is on and 21 would
    // reach band 3.
    const LayoutFaixas layout = layoutFaixas(0, faixas({10, 20, 30}), true, 21);
    EXPECT_FALSE(layout.mostraFaixas);
    EXPECT_TRUE(layout.mostraPreco);
    EXPECT_EQ(layout.destaque, 0);
}

TEST(BandLayout, ATableWithVariationShowsItsBandsUnderTheirTitles)
{
    // Titles are set by hand. The three unset slots (nullopt) match the three slots that have no
    // limit.
    Faixas bandas = faixas({10, 20, 30});
    bandas.titulo = {QStringLiteral("Até 10 Un."), QStringLiteral("Até 20 Un."), QStringLiteral("21 Un. ou mais"),
                     std::nullopt, std::nullopt, std::nullopt};
    const LayoutFaixas layout = layoutFaixas(1, bandas, false, 21);
    EXPECT_TRUE(layout.mostraFaixas);
    EXPECT_FALSE(layout.mostraPreco);
    // Only columns of bands that exist are visible, here the first three.
    EXPECT_EQ(layout.colunaVisivel, (std::array<bool, kFaixas>{true, true, true, false, false, false}));
    EXPECT_EQ(layout.legenda[0], QStringLiteral("Até 10 Un."));
    EXPECT_EQ(layout.legenda[2], QStringLiteral("21 Un. ou mais"));
    EXPECT_EQ(layout.destaque, 0) << "no highlight outside mix mode";
    // In mix mode the highlight follows the band rule: 21 is above 20, so band 3, while 20 equals
    // its limit, so band 2.
    EXPECT_EQ(layoutFaixas(1, bandas, true, 21).destaque, 3);
    EXPECT_EQ(layoutFaixas(1, bandas, true, 20).destaque, 2);
}

// Cell colours ------------------------------------------------------------------------------

struct ColourCase {
    const char *name;
    // The row's quantity text, available weight and promotion flag, in that brace order, as the
    // cases below note.
    LinhaPreco linha;
    // True when the row is the grid's current selection.
    bool selecionada;
    // True for a cell in the order band's columns.
    bool celulaPedido;
    // The expected text colour.
    QColor texto;
    QColor fundo; // invalid: the column's own
};

class CellColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CellColours, FollowTheRowAndTheCell)
{
    // coresCelula takes the row data and the two flags and returns the text colour and the
    // background colour as a pair.
    const CoresCelula cores = coresCelula(GetParam().linha, GetParam().selecionada, GetParam().celulaPedido);
    EXPECT_EQ(cores.texto, GetParam().texto);
    EXPECT_EQ(cores.fundo, GetParam().fundo);
}

// QColor compares by exact RGB, so these constants pin down the precise values coresCelula must
// return.
const QColor kSelecao(0x0A, 0x24, 0x6A);
const QColor kBranco(Qt::white);
const QColor kPreto(0, 0, 0);
const QColor kVermelho(0xFF, 0, 0);
const QColor kVerde(0, 0x80, 0);
const QColor kAzul(0, 0, 0xFF);
const QColor kAmarelo(0xFF, 0xFF, 0);
const QColor kCinza(0x80, 0x80, 0x80);

// The cases give an order of precedence. Selection wins first: white text on the selection colour.
// Order cells come next: yellow when the quantity text is neither "0" nor empty, grey otherwise.
// Then a quantity in the order gives blue whatever the stock. Without one, stock of 0 or less is
// red even on promotion. Positive stock is green with a promotion and black without one.
INSTANTIATE_TEST_SUITE_P(
    Table, CellColours,
    ::testing::Values(
        // quantity text, available weight, promotion
        ColourCase{"stock 0 and a promotion is red", {"0", 0, true}, false, false, kVermelho, QColor()},
        ColourCase{"negative stock is red", {"", -3, false}, false, false, kVermelho, QColor()},
        ColourCase{"stock and a promotion is green", {"0", 12.5, true}, false, false, kVerde, QColor()},
        ColourCase{"stock without promotion is black", {"0", 12.5, false}, false, false, kPreto, QColor()},
        ColourCase{"added to the order is blue", {"3", 12.5, true}, false, false, kAzul, QColor()},
        ColourCase{"added to the order without stock is blue", {"3", 0, false}, false, false, kAzul, QColor()},
        ColourCase{"order cells with quantity are yellow", {"3", 0, false}, false, true, kAmarelo, QColor()},
        ColourCase{"order cells without quantity are grey", {"0", 10, false}, false, true, kCinza, QColor()},
        ColourCase{"order cells of an empty quantity are grey", {"", 10, false}, false, true, kCinza, QColor()},
        ColourCase{"the selected row is white on the selection", {"0", 0, true}, true, false, kBranco, kSelecao},
        ColourCase{"the selected row in the order is white too", {"3", 10, false}, true, false, kBranco, kSelecao},
        ColourCase{"selected order cells with quantity are white", {"3", 10, false}, true, true, kBranco, kSelecao},
        ColourCase{"selected order cells without quantity read nothing", {"0", 10, false}, true, true, kSelecao,
                   kSelecao}),
    CASE_NAMES_BY(name));

// The legend's colours must equal those of the rules above, so a palette change in coresCelula has
// to be repeated here.
TEST(Legend, ReadsTheColoursOfTheRules)
{
    const QList<ItemLegenda> itens = legenda();
    // ASSERT stops the test before the indexed reads below can go past a shorter list.
    ASSERT_EQ(itens.size(), 4);
    EXPECT_EQ(itens[0].texto, QStringLiteral("Disponível"));
    EXPECT_EQ(itens[0].cor, kPreto);
    EXPECT_EQ(itens[1].texto, QStringLiteral("Não Disponível"));
    EXPECT_EQ(itens[1].cor, kVermelho);
    EXPECT_EQ(itens[2].texto, QStringLiteral("Em Promoção"));
    EXPECT_EQ(itens[2].cor, kVerde);
    EXPECT_EQ(itens[3].texto, QStringLiteral("Adicionado ao Pedido Atual"));
    EXPECT_EQ(itens[3].cor, kAzul);
}

// Search -------------------------------------------------------------------------------------------

struct SearchCase {
    const char *name;
    OpcaoPesquisa opcao;
    // Raw UTF-8 text, converted with fromUtf8 when the case runs.
    const char *texto;
    // nullopt means no criterion at all, so every row shows.
    std::optional<FilterCriterion> criterio;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, GivesTheGridsCriterion)
{
    const std::optional<FilterCriterion> criterio =
        criterioPesquisa(GetParam().opcao, QString::fromUtf8(GetParam().texto));
    // Presence is compared first. The fields are only read when both sides hold a criterion.
    ASSERT_EQ(criterio.has_value(), GetParam().criterio.has_value());
    if (!criterio)
        return;
    EXPECT_EQ(criterio->field, GetParam().criterio->field);
    EXPECT_EQ(criterio->op, GetParam().criterio->op);
    EXPECT_EQ(criterio->text, GetParam().criterio->text);
}

// Field names the criterion targets. They are the same column fields the grid layout test lists
// under the Produto band.
const QString kCodigo = QStringLiteral("CODIGO_PRODUTO");
const QString kDescricao = QStringLiteral("DESCRICAO");

// The typed text is trimmed first. A result of "0" or empty gives no criterion under either
// option. "00" is not "0" as text, so it searches the code. Code matches with Equals and
// description with Contains.
INSTANTIATE_TEST_SUITE_P(
    Table, Search,
    ::testing::Values(
        SearchCase{"code equals the text", OpcaoPesquisa::Codigo, "100003",
                   FilterCriterion{kCodigo, FilterOperator::Equals, QStringLiteral("100003")}},
        SearchCase{"code 0 shows every row", OpcaoPesquisa::Codigo, "0", std::nullopt},
        SearchCase{"code 0 with blanks shows every row", OpcaoPesquisa::Codigo, " 0 ", std::nullopt},
        SearchCase{"code 00 is a code", OpcaoPesquisa::Codigo, "00",
                   FilterCriterion{kCodigo, FilterOperator::Equals, QStringLiteral("00")}},
        SearchCase{"an empty code shows every row", OpcaoPesquisa::Codigo, "", std::nullopt},
        SearchCase{"description contains the trimmed text", OpcaoPesquisa::Descricao, "  ARROZ ",
                   FilterCriterion{kDescricao, FilterOperator::Contains, QStringLiteral("ARROZ")}},
        SearchCase{"blanks alone show every row", OpcaoPesquisa::Descricao, "   ", std::nullopt},
        SearchCase{"description 0 shows every row", OpcaoPesquisa::Descricao, "0", std::nullopt}),
    CASE_NAMES_BY(name));

TEST(SearchOptions, CodeAndDescriptionWithDescriptionFirstChosen)
{
    // The list order is Código then Descrição, but the initial option is the second one,
    // Descrição, not the one at index 0.
    const QList<ItemOpcaoPesquisa> opcoes = opcoesPesquisa();
    ASSERT_EQ(opcoes.size(), 2);
    EXPECT_EQ(opcoes[0].opcao, OpcaoPesquisa::Codigo);
    EXPECT_EQ(opcoes[0].legenda, QStringLiteral("Código"));
    EXPECT_EQ(opcoes[1].opcao, OpcaoPesquisa::Descricao);
    EXPECT_EQ(opcoes[1].legenda, QStringLiteral("Descrição"));
    EXPECT_EQ(opcaoPesquisaInicial(), OpcaoPesquisa::Descricao);
}

// Grid layout ---------------------------------------------------------------------------------------

TEST(PriceGridLayout, BandsInOrder)
{
    // Captions are read in the order bands() returns them. The first band, over the product
    // columns, has an empty caption.
    QStringList captions;
    for (const GridBand &band : PriceListGrid::bandas())
        captions << band.caption;
    // This order matters because PriceListGrid's band values are used as indexes into bands(), as
    // ColouredBands does.
    EXPECT_EQ(captions, (QStringList{QString(), QStringLiteral("Promoção"), QStringLiteral("Pedido"),
                                     QStringLiteral("Preços por Volume"), QStringLiteral("Ultima Compra"),
                                     QStringLiteral("Estoque Disponível"), QStringLiteral("Cortes")}));
}

TEST(PriceGridLayout, ColumnsOfEachBandWithTheirCaptions)
{
    // Columns are grouped by band, so each band's list keeps its declared order. The
    // "field=caption" strings check both values at once.
    QMap<int, QStringList> porBanda;
    QStringList ocultas;
    for (const GridColumn &column : PriceListGrid::colunas()) {
        porBanda[column.band] << column.field + QLatin1Char('=') + column.caption;
        if (!column.visible)
            ocultas << column.field;
    }
    EXPECT_EQ(porBanda[PriceListGrid::Produto],
              (QStringList{"NOME_TABELA=Tabela de Preço", "CODIGO_PRODUTO=Produto", "DESCRICAO=Descrição", "LINHA=Linha",
                           "PRECO=Preço", "CODIGO_UNIDADE_MEDIDA=Und.", "SEQUENCIAL_CONDICAO=SEQUENCIAL_CONDICAO"}));
    EXPECT_EQ(porBanda[PriceListGrid::Promocao], (QStringList{"PRECO_PROMOCIONAL=Valor", "VALIDADE_PROMOCAO=Validade"}));
    EXPECT_EQ(porBanda[PriceListGrid::Pedido], (QStringList{"QUANTIDADE=Qtde", "UNIDADE_MEDIDA_PEDIDO=Volumes"}));
    EXPECT_EQ(porBanda[PriceListGrid::PrecosPorVolume],
              (QStringList{"PRECO_FAIXA1=FAIXA 1", "PRECO_FAIXA2=FAIXA 2", "PRECO_FAIXA3=FAIXA 3", "PRECO_FAIXA4=FAIXA 4",
                           "PRECO_FAIXA5=FAIXA 5", "PRECO_FAIXA6=FAIXA 6"}));
    EXPECT_EQ(porBanda[PriceListGrid::UltimaCompra],
              (QStringList{"PESO_ITEM_ULTIMA=Qtde", "QUANTIDADE_ITEM_ULTIMA=Volumes"}));
    EXPECT_EQ(porBanda[PriceListGrid::EstoqueDisponivel],
              (QStringList{"PESO_DISPONIVEL_PRODUCAO=Qtde", "QTDE_DISPONIVEL_PRODUCAO=Volumes"}));
    EXPECT_EQ(porBanda[PriceListGrid::Cortes], (QStringList{"QTDE_CORTE_PESO=Qtde", "QTDE_CORTE_CAIXA=Volumes"}));
    // These two stay in the Produto band but are not visible.
    EXPECT_EQ(ocultas, (QStringList{"NOME_TABELA", "SEQUENCIAL_CONDICAO"}));
}

TEST(PriceGridLayout, ColouredBands)
{
    // Indexing by PriceListGrid's band values relies on bands() keeping the order checked in
    // BandsInOrder.
    const QList<GridBand> bandas = PriceListGrid::bandas();
    // headerStyle is optional, so ASSERT before dereferencing it.
    ASSERT_TRUE(bandas[PriceListGrid::UltimaCompra].headerStyle);
    EXPECT_EQ(bandas[PriceListGrid::UltimaCompra].headerStyle->background, kAmarelo);
    ASSERT_TRUE(bandas[PriceListGrid::EstoqueDisponivel].headerStyle);
    EXPECT_EQ(bandas[PriceListGrid::EstoqueDisponivel].headerStyle->background, kAzul);
    EXPECT_EQ(bandas[PriceListGrid::EstoqueDisponivel].headerStyle->text, kBranco);
    ASSERT_TRUE(bandas[PriceListGrid::Cortes].headerStyle);
    EXPECT_EQ(bandas[PriceListGrid::Cortes].headerStyle->background, kVermelho);
    EXPECT_EQ(bandas[PriceListGrid::Cortes].headerStyle->text, kBranco);
    // Every order column must carry a content style of yellow on grey. Every column in
    // UltimaCompra and the bands after it must have some valid background. The >= test relies on
    // those being the last bands in order.
    for (const GridColumn &column : PriceListGrid::colunas()) {
        if (column.band == PriceListGrid::Pedido) {
            ASSERT_TRUE(column.contentStyle) << column.field.toStdString();
            EXPECT_EQ(column.contentStyle->background, kCinza);
            EXPECT_EQ(column.contentStyle->text, kAmarelo);
        }
        if (column.band >= PriceListGrid::UltimaCompra)
            EXPECT_TRUE(column.contentStyle && column.contentStyle->background.isValid()) << column.field.toStdString();
    }
    // The style used to highlight the band reached in mix mode.
    EXPECT_EQ(PriceListGrid::estiloDestaqueFaixa().background, QColor(0xFF, 0xFF, 0xB3));
}

// Filter check boxes ---------------------------------------------------------------------------------

using F = FiltroProduto;

struct ClickCase {
    const char *name;
    // The boxes checked before the click.
    FiltrosMarcados antes;
    FiltroProduto clicado;
    // The boxes that must be checked after the rule runs.
    FiltrosMarcados depois;
};

class FilterClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(FilterClicks, TodosAndTheSixOthersExcludeEachOther)
{
    FiltrosMarcados filtros = GetParam().antes;
    filtros.marca(GetParam().clicado, !filtros.marcado(GetParam().clicado));
    const FiltrosMarcados depois = GetParam().clicado == F::Todos ? ProductFilterRules::aposClicarTodos(filtros)
                                                                  : ProductFilterRules::aposClicarFiltro(filtros);
    EXPECT_TRUE(depois == GetParam().depois);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterClicks,
    ::testing::Values(
        ClickCase{"checking TODOS leaves it alone", FiltrosMarcados::padrao(), F::Todos, {F::Todos}},
        ClickCase{"checking TODOS over all six leaves it alone",
                  {F::PedidoAtual, F::UltimaCompra, F::JaComprados, F::NuncaComprados, F::Promocoes, F::Cortes},
                  F::Todos,
                  {F::Todos}},
        ClickCase{"unchecking TODOS brings the design's three", {F::Todos}, F::Todos, FiltrosMarcados::padrao()},
        ClickCase{"checking another takes TODOS away", {F::Todos}, F::Promocoes, {F::Promocoes}},
        ClickCase{"checking another keeps the others", FiltrosMarcados::padrao(), F::Promocoes,
                  {F::PedidoAtual, F::UltimaCompra, F::Cortes, F::Promocoes}},
        ClickCase{"unchecking one of several keeps TODOS off", FiltrosMarcados::padrao(), F::Cortes,
                  {F::PedidoAtual, F::UltimaCompra}},
        ClickCase{"unchecking the last of the six checks TODOS", {F::Cortes}, F::Cortes, {F::Todos}}),
    CASE_NAMES_BY(name));

TEST(FilterCheckBoxes, SevenInOrderWithTheDesignsThreeChecked)
{
    QStringList nomes;
    // componente is the check box's object name. These names are looked up by the screen test.
    for (const CheckBoxFiltro &box : checkBoxesFiltro())
        nomes << box.componente + QLatin1Char('=') + box.legenda;
    EXPECT_EQ(nomes, (QStringList{"ckbTodos=TODOS", "ckbPedidoAtual=Pedido Atual", "ckbUltimaCompra=Ultima Compra",
                                  "ckbJaComprados=Já Comprados", "ckbNuncaComprados=Nunca Comprados",
                                  "ckbPromocoes=Promoções", "ckbCortes=Cortes"}));
    const FiltrosMarcados padrao = FiltrosMarcados::padrao();
    EXPECT_TRUE(padrao == (FiltrosMarcados{F::PedidoAtual, F::UltimaCompra, F::Cortes}));
}

// Which products each filter admits --------------------------------------------------------------------

namespace {
using ProductFilterRules::ProdutoPreco;

// id, quantity in the order, promotion, cuts, last purchase count, last purchase weight
const QList<ProdutoPreco> kProdutos{
    {12, 0, 0, 0, 0, 0},    // nothing
    {123, 2, 0, 0, 0, 0},   // in the order
    {7, 0, 1, 0, 0, 0},     // in promotion
    {8, 0, 0, 1, 0, 0},     // with cuts
    {9, 0, 0, 0, 3, 0},     // last purchase, by count
    {10, 0, 0, 0, 0, 4.5},  // last purchase, by weight
    {11, 0, 0, 0, 0, 0},    // bought before
};
// Purchases that the reader returns. Id 500 has no row in kProdutos, yet JaComprados still admits
// it.
const QList<double> kComprados{11, 9, 500}; // 500: bought, no longer on offer

QList<double> ordenados(const QSet<double> &ids)
{
    // A QSet has no order, so the ids are sorted before being compared with the ascending expected
    // lists.
    QList<double> lista(ids.cbegin(), ids.cend());
    std::sort(lista.begin(), lista.end());
    return lista;
}
} // namespace

struct AdmitCase {
    const char *name;
    FiltrosMarcados filtros;
    QList<double> comprados;
    // The expected number of calls to the purchases reader.
    std::optional<QList<double>> admitidos; // none: every product
    int leiturasComprados;
};

class AdmittedProducts : public ::testing::TestWithParam<AdmitCase> {};

TEST_P(AdmittedProducts, ByExactId)
{
    int leituras = 0;
    // The reader counts its calls, so each case also proves whether purchases were read and how
    // many times.
    const auto admitidos = ProductFilterRules::produtosAdmitidos(GetParam().filtros, kProdutos, [&] {
        ++leituras;
        return GetParam().comprados;
    });
    ASSERT_EQ(admitidos.has_value(), GetParam().admitidos.has_value());
    if (admitidos)
        EXPECT_EQ(ordenados(*admitidos), *GetParam().admitidos);
    EXPECT_EQ(leituras, GetParam().leiturasComprados);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdmittedProducts,
    ::testing::Values(
        AdmitCase{"TODOS admits every product", {F::Todos, F::Cortes}, kComprados, std::nullopt, 0},
        AdmitCase{"the current order by quantity, 123 and not 12", {F::PedidoAtual}, kComprados, QList<double>{123}, 0},
        AdmitCase{"promotions", {F::Promocoes}, kComprados, QList<double>{7}, 0},
        AdmitCase{"cuts", {F::Cortes}, kComprados, QList<double>{8}, 0},
        AdmitCase{"last purchase by count or weight", {F::UltimaCompra}, kComprados, QList<double>{9, 10}, 0},
        AdmitCase{"the design's three", FiltrosMarcados::padrao(), kComprados, QList<double>{8, 9, 10, 123}, 0},
        AdmitCase{"already bought, also those no longer offered", {F::JaComprados}, kComprados,
                  QList<double>{9, 11, 500}, 1},
        AdmitCase{"never bought", {F::NuncaComprados}, kComprados, QList<double>{7, 8, 10, 12, 123}, 1},
        AdmitCase{"never bought by a customer who bought nothing is every product", {F::NuncaComprados}, {},
                  QList<double>{7, 8, 9, 10, 11, 12, 123}, 1},
        AdmitCase{"bought and never bought read the purchases once", {F::JaComprados, F::NuncaComprados}, kComprados,
                  QList<double>{7, 8, 9, 10, 11, 12, 123, 500}, 1},
        AdmitCase{"only the current order of a new order admits nothing", {F::PedidoAtual}, kComprados,
                  QList<double>{123}, 0},
        AdmitCase{"nothing checked admits nothing", {}, kComprados, QList<double>{}, 0}),
    CASE_NAMES_BY(name));

TEST(AdmittedProducts, AListHolding123DoesNotAdmit12)
{
    // Ids 12, 123 and 1234 share leading digits, so only an exact numeric match passes, never a
    // text prefix.
    const QList<ProdutoPreco> produtos{{12, 0, 0, 0, 0, 0}, {123, 1, 0, 0, 0, 0}, {1234, 0, 0, 0, 0, 0}};
    // An empty reader is passed. The table above shows that PedidoAtual alone reads no purchases.
    const auto admitidos = ProductFilterRules::produtosAdmitidos({F::PedidoAtual}, produtos, {});
    ASSERT_TRUE(admitidos);
    EXPECT_TRUE(admitidos->contains(123));
    EXPECT_FALSE(admitidos->contains(12));
    EXPECT_FALSE(admitidos->contains(1234));
}

// The filter on a list in memory ------------------------------------------------------------------------

namespace {
// A price list in memory with the columns the filters read.
class ListaEmMemoria {
public:
    ListaEmMemoria()
    {
        // Six Double columns in this order. visiveis reads column 0 as the id, and the constructor
        // writes values by position.
        for (const char *campo : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "PROMOCOES", "CORTES", "QUANTIDADE_ITEM_ULTIMA",
                                  "PESO_ITEM_ULTIMA"})
            lista.defineField(QString::fromLatin1(campo), QMetaType(QMetaType::Double));
        // The set is opened before Append adds rows.
        lista.Open();
        for (const ProdutoPreco &produto : kProdutos) {
            lista.Append();
            // Values follow the same order as the fields defined above, so position n lands in
            // field n.
            const double valores[] = {produto.id,      produto.quantidade,       produto.promocoes,
                                      produto.cortes, produto.quantidadeUltima, produto.pesoUltima};
            for (int campo = 0; campo < 6; ++campo)
                lista.Fields(campo).setValue(valores[campo]);
            lista.Post();
        }
        // After the appends the cursor goes back to the first record.
        lista.First();
    }

    QList<double> visiveis() const
    {
        QList<double> ids;
        // visibleValue reads only the rows the filter leaves showing, so the list reflects what
        // the filter admitted.
        for (int row = 0; row < lista.RecordCount(); ++row)
            ids << lista.visibleValue(row, 0).toDouble();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Kept public so each test can hand it to the filter and spy on its signals.
    TClientDataSet lista;
};
} // namespace

TEST(ProductFilterOnTheList, ShowsTheAdmittedProductsWithOneRefilter)
{
    ListaEmMemoria precos;
    ProductFilter filtro;
    filtro.setFiltros({F::PedidoAtual, F::Promocoes});
    // Counts refilter passes. Each application must cause exactly one.
    QSignalSpy resets(&precos.lista, &TDataSet::rowsAboutToBeFiltered);
    filtro.aplicaNaLista(precos.lista, {});
    // PedidoAtual admits 123 (quantity 2) and Promocoes admits 7.
    EXPECT_EQ(precos.visiveis(), (QList<double>{7, 123}));
    EXPECT_EQ(resets.count(), 1);

    // Another application replaces the filter, again in one pass.
    filtro.setFiltros({F::Cortes});
    // The new filter replaces the old one and does not narrow it: 8 was hidden before and shows
    // now.
    filtro.aplicaNaLista(precos.lista, {});
    EXPECT_EQ(precos.visiveis(), (QList<double>{8}));
    EXPECT_EQ(resets.count(), 2);

    filtro.setFiltros({F::Todos});
    filtro.aplicaNaLista(precos.lista, {});
    EXPECT_EQ(precos.visiveis().size(), kProdutos.size());
    EXPECT_FALSE(precos.lista.Filtered());
}

TEST(ProductFilterOnTheList, WalksEveryRowWhateverTheFilterShows)
{
    ListaEmMemoria precos;
    ProductFilter filtro;
    filtro.setFiltros({F::Cortes});
    // The first pass hides 7. The second must still find it, so admission is worked out over all
    // rows, not just the visible ones.
    filtro.aplicaNaLista(precos.lista, {});
    filtro.setFiltros({F::Promocoes});
    filtro.aplicaNaLista(precos.lista, {});
    EXPECT_EQ(precos.visiveis(), (QList<double>{7}));
}

TEST(ProductFilterOnTheList, ReadsThePurchasesOncePerApplication)
{
    ListaEmMemoria precos;
    ProductFilter filtro;
    filtro.setFiltros({F::JaComprados, F::NuncaComprados});
    int leituras = 0;
    // Two filters need purchases, yet the reader must run only once.
    filtro.aplicaNaLista(precos.lista, [&] {
        ++leituras;
        return kComprados;
    });
    EXPECT_EQ(leituras, 1);
    // Bought and never bought together cover every row of the list.
    EXPECT_EQ(precos.visiveis().size(), kProdutos.size());
}

// The debounce ------------------------------------------------------------------------------------------

TEST(ProductFilterDebounce, QuickClicksOnTheSixApplyOnceWhenTheTimerRunsOut)
{
    ProductFilter filtro;
    QSignalSpy aplicacoes(&filtro, &ProductFilter::aplicacaoPedida);
    // Clicks on the six only schedule an application, so no signal fires yet.
    filtro.clica(F::Promocoes, true);
    filtro.clica(F::JaComprados, true);
    filtro.clica(F::Promocoes, false);
    EXPECT_EQ(aplicacoes.count(), 0);
    EXPECT_TRUE(filtro.aplicacaoPendente());
    // Each click leaves a single-shot timer of 500 ms pending.
    EXPECT_EQ(filtro.timer().interval(), 500);
    EXPECT_TRUE(filtro.timer().isSingleShot());

    // Called directly, in place of waiting for the timer in an event loop.
    filtro.esperaTerminou(); // what the timer does when it runs out
    EXPECT_EQ(aplicacoes.count(), 1);
    EXPECT_FALSE(filtro.aplicacaoPendente());
    // Promocoes was checked and then unchecked, so only JaComprados is added to the default three.
    EXPECT_TRUE(filtro.filtros() == (FiltrosMarcados{F::PedidoAtual, F::UltimaCompra, F::Cortes, F::JaComprados}));
}

TEST(ProductFilterDebounce, TodosAppliesAtOnceAndStopsThePendingApplication)
{
    ProductFilter filtro;
    QSignalSpy aplicacoes(&filtro, &ProductFilter::aplicacaoPedida);
    QSignalSpy alterados(&filtro, &ProductFilter::filtrosAlterados);
    filtro.clica(F::Promocoes, true);
    filtro.clica(F::Todos, true);
    EXPECT_EQ(aplicacoes.count(), 1);
    EXPECT_FALSE(filtro.aplicacaoPendente());
    EXPECT_TRUE(filtro.filtros() == FiltrosMarcados{F::Todos});
    EXPECT_EQ(alterados.count(), 1);
}

TEST(ProductFilterDebounce, UncheckingTheLastOfTheSixChecksTodosAndWaits)
{
    ProductFilter filtro;
    // This state is set by program before the spy exists, so only the click below is counted.
    filtro.setFiltros({F::Cortes});
    QSignalSpy alterados(&filtro, &ProductFilter::filtrosAlterados);
    filtro.clica(F::Cortes, false);
    EXPECT_TRUE(filtro.filtros() == FiltrosMarcados{F::Todos});
    EXPECT_EQ(alterados.count(), 1);
    EXPECT_TRUE(filtro.aplicacaoPendente());
}

TEST(ProductFilterDebounce, AStateRestoredByProgramRunsNoRuleAndAppliesNothing)
{
    ProductFilter filtro;
    QSignalSpy aplicacoes(&filtro, &ProductFilter::aplicacaoPedida);
    QSignalSpy alterados(&filtro, &ProductFilter::filtrosAlterados);
    filtro.setFiltros({});
    EXPECT_TRUE(filtro.filtros() == FiltrosMarcados{});
    EXPECT_EQ(aplicacoes.count(), 0);
    EXPECT_EQ(alterados.count(), 0);
    EXPECT_FALSE(filtro.aplicacaoPendente());
}

// The search on the filter ------------------------------------------------------------------------------

TEST(ProductFilterSearch, ChoosingAnOptionClearsTheText)
{
    ProductFilter filtro;
    QSignalSpy mudancas(&filtro, &ProductFilter::pesquisaAlterada);
    // The initial option is Descrição, so the text becomes a criterion on DESCRICAO.
    filtro.setTextoPesquisa(QStringLiteral("ARROZ"));
    ASSERT_TRUE(filtro.criterioPesquisa());
    EXPECT_EQ(filtro.criterioPesquisa()->field, kDescricao);
    // Changing the option clears the text, which leaves no criterion. That makes two changes in
    // all, the text and then the option.
    filtro.setOpcaoPesquisa(OpcaoPesquisa::Codigo);
    EXPECT_TRUE(filtro.textoPesquisa().isEmpty());
    EXPECT_FALSE(filtro.criterioPesquisa());
    EXPECT_EQ(mudancas.count(), 2);
    // Trailing blanks give the same criterion: nothing to filter again.
    filtro.setTextoPesquisa(QStringLiteral("100001"));
    // Trimmed, "100001 " gives the same criterion as before, so no third change signal fires for
    // it. The count of 3 comes from the first "100001".
    filtro.setTextoPesquisa(QStringLiteral("100001 "));
    EXPECT_EQ(mudancas.count(), 3);
}

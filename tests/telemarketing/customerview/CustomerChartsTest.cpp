// The customer's three charts on customers made for them: bars, captions,
// when they show, the 20-product cap, the customers of key 19, the session's
// company, and loading when a page is shown.
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "telemarketing/customerview/ClientesCredito.h"
#include "telemarketing/customerview/CustomerCharts.h"
#include "telemarketing/customerview/ChartPrinters.h"
#include "telemarketing/customerview/CustomerViewFixture.h"

#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The same captions as the rules test: wait while loading or when shown, no orders when hidden.
const QString kAguarde = QStringLiteral("Aguarde carregando dados...");
const QString kSemPedidos = QStringLiteral("Cliente sem pedidos faturados...");
const QString kMatriz = QStringLiteral("91.110.001/0001-01");

// The data preencheClientesCredito needs to fill keys 1 and 19 for a customer; ignorar defaults to
// 0.
struct Cliente {
    double codigo;
    QString cgc;
    QString cgcMatriz;
    int ignorar = 0;
};

// kAvulso buys rice every month plus one 25-product order; kSemCompras never bought and has a
// blank head-office number.
const Cliente kAvulso{9110004, QStringLiteral("91.110.004/0001-04"), QString()};
const Cliente kSemCompras{9110005, QStringLiteral("91.110.005/0001-05"), QStringLiteral("   ")};
// kMatrizRede is the network's head office; kLojaIgnora is the store that ignores its credit.
const Cliente kMatrizRede{9110001, kMatriz, kMatriz};
const Cliente kLojaIgnora{9110003, QStringLiteral("91.110.001/0003-03"), kMatriz, 1};
// kEmpresa2 was invoiced only in company 2; kBonificado has one invoice worth 0.
const Cliente kEmpresa2{9110007, QStringLiteral("91.110.007/0001-07"), QString()};
const Cliente kBonificado{9110008, QStringLiteral("91.110.008/0001-08"), QString()};

// The twelve months of the charts' year.
const QStringList kMeses = {"07/2024", "08/2024", "09/2024", "10/2024", "11/2024", "12/2024",
                            "01/2025", "02/2025", "03/2025", "04/2025", "05/2025", "06/2025"};

QStringList rotulos(const GraficoCarregado &grafico)
{
    QStringList lista;
    for (const BarraGrafico &barra : grafico.barras)
        lista << barra.rotulo;
    return lista;
}

// The bars drawn by the chart's series.
int barrasDesenhadas(QChart *chart)
{
    // value(0) yields null when the chart has no series, so a chart never drawn or already cleared
    // counts as zero bars instead of crashing.
    const auto *serie = qobject_cast<QAbstractBarSeries *>(chart->series().value(0));
    return serie && !serie->barSets().isEmpty() ? serie->barSets().first()->count() : 0;
}
} // namespace

// charts is declared after dm so the data module exists when charts{dm} is built.
class ChartsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerview::loadFixture(); }

    // The charts read the customers through the key lists, so a test must call this before loading
    // a chart.
    void cliente(const Cliente &c) { preencheClientesCredito(dm, c.codigo, c.cgc, c.cgcMatriz, c.ignorar); }

    AgentSession session;
    TDMTelemarketing dm;
    CustomerCharts charts{dm};
};

struct CasoGrafico {
    const char *name;
    Cliente cliente;
    CustomerCharts::Pagina pagina;
    bool visivel;
    QString legenda;
    int barras;
    // Bars checked by their place.
    QList<std::pair<int, BarraGrafico>> confere;
};

class EachChart : public ChartsTest, public ::testing::WithParamInterface<CasoGrafico> {};

// Checks both the state and the series actually drawn. Monthly pages always carry the twelve
// kMeses bars, hidden or not.
TEST_P(EachChart, ShowsTheBarsOfItsCustomersOrSaysThereAreNone)
{
    const CasoGrafico &caso = GetParam();
    cliente(caso.cliente);
    charts.carregaGrafico(caso.pagina);

    const GraficoCarregado grafico = charts.estado(caso.pagina);
    EXPECT_EQ(grafico.visivel, caso.visivel);
    EXPECT_EQ(grafico.legenda, caso.legenda);
    ASSERT_EQ(grafico.barras.size(), caso.barras);
    EXPECT_EQ(barrasDesenhadas(charts.grafico(caso.pagina)), caso.barras);
    if (caso.pagina != CustomerCharts::ProdutosMaisVendidos) {
        EXPECT_EQ(rotulos(grafico), kMeses);
    }
    // value(lugar) gives a default bar when lugar is out of range, so a short list fails the
    // comparison rather than crashing.
    for (const auto &[lugar, barra] : caso.confere) {
        EXPECT_EQ(grafico.barras.value(lugar).rotulo, barra.rotulo) << lugar;
        EXPECT_DOUBLE_EQ(grafico.barras.value(lugar).valor, barra.valor) << lugar;
    }
}

// Rice is 10 to 21 kg at 5 the kilo. July 2024 is 10×5 = 50. May 2025 is 20×5 = 100 plus the 325
// of the 25-product order, giving 425. June 2025 is 21×5 = 105.
INSTANTIATE_TEST_SUITE_P(
    CustomerCharts, EachChart,
    ::testing::Values(
        CasoGrafico{"value per month of the customer alone", kAvulso, CustomerCharts::FaturamentoValor, true, kAguarde, 12,
             {{0, {"07/2024", 50}}, {10, {"05/2025", 425}}, {11, {"06/2025", 105}}}},
        CasoGrafico{"weight per month of the customer alone", kAvulso, CustomerCharts::FaturamentoPeso, true, kAguarde, 12,
             {{0, {"07/2024", 10}}, {10, {"05/2025", 345}}, {11, {"06/2025", 21}}}},
        CasoGrafico{"the twenty heaviest of 26 products", kAvulso, CustomerCharts::ProdutosMaisVendidos, true, kAguarde, 20,
             {{0, {"ARROZ TESTE - 9210101", 186}},
              {1, {"PRODUTO TESTE 25 - 9210025", 25}},
              {19, {"PRODUTO TESTE 07 - 9210007", 7}}}},
        CasoGrafico{"no invoice: twelve empty months hidden", kSemCompras, CustomerCharts::FaturamentoValor, false, kSemPedidos,
             12, {{0, {"07/2024", 0}}, {11, {"06/2025", 0}}}},
        CasoGrafico{"no invoice: no weight", kSemCompras, CustomerCharts::FaturamentoPeso, false, kSemPedidos, 12, {}},
        CasoGrafico{"no invoice: no product", kSemCompras, CustomerCharts::ProdutosMaisVendidos, false, kSemPedidos, 0, {}},
        CasoGrafico{"an invoice worth nothing shows no value", kBonificado, CustomerCharts::FaturamentoValor, false,
             kSemPedidos, 12, {{6, {"01/2025", 0}}}},
        CasoGrafico{"an invoice worth nothing still weighs", kBonificado, CustomerCharts::FaturamentoPeso, true, kAguarde, 12,
             {{6, {"01/2025", 3}}}},
        CasoGrafico{"an invoice worth nothing still has its product", kBonificado, CustomerCharts::ProdutosMaisVendidos, true,
             kAguarde, 1, {{0, {"PRODUTO TESTE 02 - 9210002", 3}}}},
        CasoGrafico{"a network adds up its stores", kMatrizRede, CustomerCharts::FaturamentoValor, true, kAguarde, 12,
             {{8, {"03/2025", 140}}, {9, {"04/2025", 7}}}},
        CasoGrafico{"a store ignoring the head office is alone", kLojaIgnora, CustomerCharts::FaturamentoValor, true, kAguarde,
             12, {{8, {"03/2025", 0}}, {9, {"04/2025", 7}}}},
        CasoGrafico{"a network's products", kMatrizRede, CustomerCharts::ProdutosMaisVendidos, true, kAguarde, 1,
             {{0, {"PRODUTO TESTE 01 - 9210001", 147}}}},
        CasoGrafico{"invoices of another company do not count", kEmpresa2, CustomerCharts::FaturamentoValor, false,
             kSemPedidos, 12, {}},
        CasoGrafico{"products of another company do not count", kEmpresa2, CustomerCharts::ProdutosMaisVendidos, false,
             kSemPedidos, 0, {}}),
    CASE_NAMES_BY(name));

// Both monthly pages draw vertical bars and the products page draws horizontal ones. No page is
// visible before its first load.
TEST_F(ChartsTest, ThreePagesMonthlyBarsStandProductBarsLie)
{
    ASSERT_EQ(charts.paginas()->count(), 3);
    EXPECT_EQ(charts.paginas()->tabText(0), QStringLiteral("Faturamento / Mês (R$)"));
    EXPECT_EQ(charts.paginas()->tabText(1), QStringLiteral("Faturamento / Mês (KG)"));
    EXPECT_EQ(charts.paginas()->tabText(2), QStringLiteral("Produtos mais vendidos"));
    for (auto pagina : {CustomerCharts::FaturamentoValor, CustomerCharts::FaturamentoPeso}) {
        EXPECT_NE(qobject_cast<QBarSeries *>(charts.grafico(pagina)->series().value(0)), nullptr);
        EXPECT_EQ(charts.grafico(pagina)->title(), QStringLiteral("Faturamento nos últimos 12 meses"));
    }
    EXPECT_NE(qobject_cast<QHorizontalBarSeries *>(charts.grafico(CustomerCharts::ProdutosMaisVendidos)->series().value(0)),
              nullptr);
    // Nothing is loaded before it is asked for.
    for (auto pagina : {CustomerCharts::FaturamentoValor, CustomerCharts::FaturamentoPeso,
                        CustomerCharts::ProdutosMaisVendidos})
        EXPECT_FALSE(charts.estado(pagina).visivel);
}

// The first load makes the chart visible, so the hidden state seen during the second load is a
// reset, not the initial state. The BeforeOpen hook samples the state and key 20 just before each
// statement opens.
TEST_F(ChartsTest, WhileLoadingTheChartIsHiddenBehindTheWaitCaptionAndTheDaysAreFilledFirst)
{
    cliente(kAvulso);
    charts.carregaGrafico(CustomerCharts::FaturamentoValor);
    ASSERT_TRUE(charts.estado(CustomerCharts::FaturamentoValor).visivel);

    for (auto pagina : {CustomerCharts::FaturamentoValor, CustomerCharts::FaturamentoPeso}) {
        TSQLQuery &query = pagina == CustomerCharts::FaturamentoValor ? dm.Q_GraficoFaturamento : dm.Q_GraficoProdutoMes;
        // Key 20 is emptied first so that the count inside the hook proves the load refilled it
        // before opening the statement.
        LimpaClausulaIn(20);
        std::optional<GraficoCarregado> durante;
        double dias = -1;
        // The hook is put back afterwards so the data module behaves normally for the other page
        // and for later tests.
        const TDataSet::Event anterior = query.BeforeOpen;
        query.BeforeOpen = [&](TDataSet &) {
            durante = charts.estado(pagina);
            TSQLQuery contagem;
            contagem.setSQL(QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 20"));
            contagem.Open();
            dias = contagem.Fields(0).AsFloat();
        };
        charts.carregaGrafico(pagina);
        query.BeforeOpen = anterior;

        ASSERT_TRUE(durante.has_value());
        EXPECT_FALSE(durante->visivel);
        EXPECT_EQ(durante->legenda, kAguarde);
        EXPECT_TRUE(durante->barras.isEmpty());
        EXPECT_EQ(dias, 336.0);
        EXPECT_TRUE(charts.estado(pagina).visivel);
    }
}

// Emptying key 20 and loading the products page leaves it empty: only the monthly pages fill it.
TEST_F(ChartsTest, TheBestSellingChartDoesNotRefillTheDays)
{
    cliente(kAvulso);
    LimpaClausulaIn(20);
    charts.carregaGrafico(CustomerCharts::ProdutosMaisVendidos);
    TSQLQuery contagem;
    contagem.setSQL(QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 20"));
    contagem.Open();
    EXPECT_EQ(contagem.Fields(0).AsFloat(), 0.0);
}

// An exception from the statement leaves carregaGrafico and propagates. The chart stays in its
// loading state, not in the visible state of the first load, and the hook is removed before
// reading that state.
TEST_F(ChartsTest, AFailingStatementLeavesTheChartHiddenBehindTheWaitCaption)
{
    cliente(kAvulso);
    charts.carregaGrafico(CustomerCharts::FaturamentoValor);
    dm.Q_GraficoFaturamento.BeforeOpen = [](TDataSet &) { throw std::runtime_error("conexão perdida"); };
    EXPECT_THROW(charts.carregaGrafico(CustomerCharts::FaturamentoValor), std::runtime_error);
    dm.Q_GraficoFaturamento.BeforeOpen = nullptr;
    const GraficoCarregado grafico = charts.estado(CustomerCharts::FaturamentoValor);
    EXPECT_FALSE(grafico.visivel);
    EXPECT_EQ(grafico.legenda, kAguarde);
    EXPECT_TRUE(grafico.barras.isEmpty());
}

// The session's company filters the invoices: company 1 sees nothing for kEmpresa2, company 2 sees
// 50 in February 2025 (place 7). The state keeps what was read after the company goes back to 1,
// since nothing reloads.
TEST_F(ChartsTest, TheSessionsCompanyDecides)
{
    cliente(kEmpresa2);
    charts.carregaGrafico(CustomerCharts::FaturamentoValor);
    EXPECT_FALSE(charts.estado(CustomerCharts::FaturamentoValor).visivel);

    DefineEmpresa(2.0);
    charts.carregaGrafico(CustomerCharts::FaturamentoValor);
    charts.carregaGrafico(CustomerCharts::ProdutosMaisVendidos);
    DefineEmpresa(1.0);

    const GraficoCarregado valor = charts.estado(CustomerCharts::FaturamentoValor);
    EXPECT_TRUE(valor.visivel);
    EXPECT_EQ(valor.barras.value(7), (BarraGrafico{QStringLiteral("02/2025"), 50}));
    EXPECT_EQ(charts.estado(CustomerCharts::ProdutosMaisVendidos).barras,
              QList<BarraGrafico>({{QStringLiteral("PRODUTO TESTE 01 - 9210001"), 50}}));
}

// setPaginaAtual loads the page and emits graficoCarregado with it only while the widget is shown.
// While hidden it reads nothing, and carregaGraficoVisivel later loads the current page: 20 bars
// out of the 26 products.
TEST_F(ChartsTest, AShownPageLoadsItsChartOnlyWhileTheChartsAreInSight)
{
    cliente(kAvulso);
    QSignalSpy carregados(&charts, &CustomerCharts::graficoCarregado);
    charts.resize(800, 500);
    charts.show();

    charts.setPaginaAtual(CustomerCharts::FaturamentoPeso);
    ASSERT_EQ(carregados.size(), 1);
    EXPECT_EQ(carregados.takeFirst().at(0).value<CustomerCharts::Pagina>(), CustomerCharts::FaturamentoPeso);
    EXPECT_TRUE(charts.estado(CustomerCharts::FaturamentoPeso).visivel);
    EXPECT_TRUE(charts.findChild<QChartView *>(QStringLiteral("GraficoFaturamentoPeso"))->isVisible());

    // Out of sight (the owner shows another page): nothing is read...
    charts.hide();
    charts.setPaginaAtual(CustomerCharts::ProdutosMaisVendidos);
    EXPECT_EQ(carregados.size(), 0);
    EXPECT_TRUE(charts.estado(CustomerCharts::ProdutosMaisVendidos).barras.isEmpty());

    // ...until the owner says the charts came into sight.
    charts.show();
    charts.carregaGraficoVisivel();
    ASSERT_EQ(carregados.size(), 1);
    EXPECT_EQ(carregados.takeFirst().at(0).value<CustomerCharts::Pagina>(), CustomerCharts::ProdutosMaisVendidos);
    EXPECT_EQ(charts.estado(CustomerCharts::ProdutosMaisVendidos).barras.size(), 20);
}

// Nothing is cached: after the key lists change to kSemCompras, carregaGraficoVisivel reads
// FaturamentoValor again and it turns hidden under the no-orders caption.
TEST_F(ChartsTest, EachShowingReadsTheChartAgain)
{
    cliente(kAvulso);
    charts.carregaGrafico(CustomerCharts::FaturamentoValor);
    ASSERT_TRUE(charts.estado(CustomerCharts::FaturamentoValor).visivel);
    // Another customer in the lists: the next load shows it.
    cliente(kSemCompras);
    charts.carregaGraficoVisivel();
    EXPECT_FALSE(charts.estado(CustomerCharts::FaturamentoValor).visivel);
    EXPECT_EQ(charts.estado(CustomerCharts::FaturamentoValor).legenda, kSemPedidos);
}

// limpa empties all three pages down to hidden, no bars, nothing drawn and an empty caption, which
// is neither the wait nor the no-orders text.
TEST_F(ChartsTest, ANewCustomerEmptiesEveryChart)
{
    cliente(kAvulso);
    for (auto pagina : {CustomerCharts::FaturamentoValor, CustomerCharts::FaturamentoPeso,
                        CustomerCharts::ProdutosMaisVendidos})
        charts.carregaGrafico(pagina);
    charts.limpa();
    for (auto pagina : {CustomerCharts::FaturamentoValor, CustomerCharts::FaturamentoPeso,
                        CustomerCharts::ProdutosMaisVendidos}) {
        const GraficoCarregado grafico = charts.estado(pagina);
        EXPECT_FALSE(grafico.visivel) << pagina;
        EXPECT_TRUE(grafico.barras.isEmpty()) << pagina;
        EXPECT_EQ(barrasDesenhadas(charts.grafico(pagina)), 0) << pagina;
        EXPECT_EQ(grafico.legenda, QString()) << pagina;
    }
}

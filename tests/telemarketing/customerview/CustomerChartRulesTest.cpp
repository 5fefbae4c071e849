// Which rows of a chart statement become bars, when a chart shows and what
// its panel says otherwise.
#include "support/CaseName.h"
#include "telemarketing/customerview/CustomerChartRules.h"
#include "telemarketing/customerview/ChartPrinters.h"

#include "framework/data/TClientDataSet.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Labels run from 07 and wrap with mes % 12 + 1, so 12 becomes 1: the seventh value gets
// "01/2024". The year stays 2024 because the label only needs to be unique.
QList<BarraGrafico> meses(std::initializer_list<double> valores)
{
    QList<BarraGrafico> barras;
    int mes = 7;
    for (double valor : valores) {
        barras.append({QStringLiteral("%1/2024").arg(mes, 2, 10, QLatin1Char('0')), valor});
        mes = mes % 12 + 1;
    }
    return barras;
}

// Values fall 1000, 999, … so no two rows tie and the expected order is simply the input order.
QList<BarraGrafico> produtos(int quantidade)
{
    QList<BarraGrafico> barras;
    for (int i = 0; i < quantidade; ++i)
        barras.append({QStringLiteral("PRODUTO %1").arg(i + 1), 1000.0 - i});
    return barras;
}
} // namespace

TEST(CustomerChartRules, WhileLoadingTheChartIsHiddenBehindTheWaitCaption)
{
    const GraficoCarregado grafico = GraficoCliente::carregando();
    EXPECT_FALSE(grafico.visivel);
    EXPECT_TRUE(grafico.barras.isEmpty());
    EXPECT_EQ(grafico.legenda, QStringLiteral("Aguarde carregando dados..."));
}

struct Mensal {
    const char *name;
    QList<BarraGrafico> barras;
    bool visivel;
    QString legenda;
};

class MonthlyChart : public ::testing::TestWithParam<Mensal> {};

// The monthly rule: the chart is shown when some month is above zero. Otherwise it is hidden under
// the no-orders caption, and the wait caption goes with a shown chart.
TEST_P(MonthlyChart, ShowsWhenSomeMonthIsAboveZero)
{
    const Mensal &caso = GetParam();
    const GraficoCarregado grafico = GraficoCliente::faturamentoMensal(caso.barras);
    EXPECT_EQ(grafico.visivel, caso.visivel);
    EXPECT_EQ(grafico.legenda, caso.legenda);
    // Every month is a bar, shown or not, in the statement's order.
    EXPECT_EQ(grafico.barras, caso.barras);
}

const QString kAguarde = QStringLiteral("Aguarde carregando dados...");
const QString kSemPedidos = QStringLiteral("Cliente sem pedidos faturados...");

// A single 0.01 is enough to show the chart. A month below zero does not count, and an empty
// statement is treated like twelve zero months.
INSTANTIATE_TEST_SUITE_P(
    CustomerChartRules, MonthlyChart,
    ::testing::Values(Mensal{"twelve months with sales", meses({0, 0, 120.5, 0, 0, 0, 0, 0, 0, 0, 0, 3}), true, kAguarde},
                      Mensal{"only the last month", meses({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.01}), true, kAguarde},
                      Mensal{"twelve months of nothing", meses({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), false, kSemPedidos},
                      Mensal{"a returned invoice below zero only", meses({0, -50, 0}), false, kSemPedidos},
                      Mensal{"no row at all", {}, false, kSemPedidos}),
    CASE_NAMES_BY(name));

struct Produtos {
    const char *name;
    int linhas;
    int barras;
    bool visivel;
    QString legenda;
};

class BestSellingChart : public ::testing::TestWithParam<Produtos> {};

// produtosMaisVendidos keeps the first twenty rows in the given order and never sorts. For 21 rows
// the bars equal linhas.mid(0, 20), and for 0 rows the chart is hidden.
TEST_P(BestSellingChart, ShowsTheFirstTwentyRows)
{
    const Produtos &caso = GetParam();
    const QList<BarraGrafico> linhas = produtos(caso.linhas);
    const GraficoCarregado grafico = GraficoCliente::produtosMaisVendidos(linhas);
    EXPECT_EQ(grafico.visivel, caso.visivel);
    EXPECT_EQ(grafico.legenda, caso.legenda);
    EXPECT_EQ(grafico.barras, linhas.mid(0, caso.barras));
}

INSTANTIATE_TEST_SUITE_P(CustomerChartRules, BestSellingChart,
                         ::testing::Values(Produtos{"no product", 0, 0, false, kSemPedidos},
                                           Produtos{"one product", 1, 1, true, kAguarde},
                                           Produtos{"twenty products", 20, 20, true, kAguarde},
                                           Produtos{"twenty one products", 21, 20, true, kAguarde},
                                           Produtos{"sixty products", 60, 20, true, kAguarde}),
                         CASE_NAMES_BY(name));

// For products, what counts is that a row exists, not its value: a single row worth 0 still shows
// the chart, unlike a month worth 0.
TEST(CustomerChartRules, ProductsWeighingNothingStillShow)
{
    const GraficoCarregado grafico = GraficoCliente::produtosMaisVendidos({{QStringLiteral("AMOSTRA - 7"), 0}});
    EXPECT_TRUE(grafico.visivel);
    EXPECT_EQ(grafico.barras.size(), 1);
}

// lerBarras finds the fields whatever their letter case ("label" reads LABEL) and keeps rows in
// dataset order, zero values included. The optional limit cuts after that many rows, and a closed
// dataset yields an empty list.
TEST(CustomerChartRules, BarsAreReadInTheStatementsOrderUpToTheLimit)
{
    TClientDataSet linhas;
    linhas.defineField(QStringLiteral("LABEL"), QMetaType(QMetaType::QString));
    linhas.defineField(QStringLiteral("VALOR"), QMetaType(QMetaType::Double));
    linhas.Open();
    for (const auto &[rotulo, valor] : {std::pair{"07/2024", 10.0}, {"08/2024", 0.0}, {"09/2024", 2.5}}) {
        linhas.Append();
        linhas.FieldByName(QStringLiteral("LABEL")).setValue(QString::fromLatin1(rotulo));
        linhas.FieldByName(QStringLiteral("VALOR")).setValue(valor);
        linhas.Post();
    }
    const QList<BarraGrafico> todas = {{QStringLiteral("07/2024"), 10}, {QStringLiteral("08/2024"), 0},
                                       {QStringLiteral("09/2024"), 2.5}};
    EXPECT_EQ(GraficoCliente::lerBarras(linhas, QStringLiteral("label"), QStringLiteral("valor")), todas);
    EXPECT_EQ(GraficoCliente::lerBarras(linhas, QStringLiteral("LABEL"), QStringLiteral("VALOR"), 2), todas.mid(0, 2));
    linhas.Close();
    EXPECT_TRUE(GraficoCliente::lerBarras(linhas, QStringLiteral("LABEL"), QStringLiteral("VALOR")).isEmpty());
}

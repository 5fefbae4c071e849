#pragma once

// What the customer's twelve-month charts show, decided apart from any
// window: the bars taken from a chart statement, whether the chart is shown
// and the caption of the panel behind it. CustomerCharts draws what these
// rules answer; it owns no rule of its own.

#include <QList>
#include <QString>

namespace vorix {

class TDataSet;

// One bar: the row's label (a month "MM/YYYY" or a product) and its value.
struct BarraGrafico {
    QString rotulo;
    double valor = 0;

    bool operator==(const BarraGrafico &) const = default;
};

// A chart as it stands after a step of its loading.
struct GraficoCarregado {
    QList<BarraGrafico> barras;
    // The chart is shown; otherwise the panel behind it shows its caption.
    bool visivel = false;
    // The caption of the panel behind the chart.
    QString legenda;
};

namespace GraficoCliente {

// Panel captions.
QString aguarde();      // "Aguarde carregando dados..."
QString semPedidos();   // "Cliente sem pedidos faturados..."

// The best-selling chart shows at most this many products.
constexpr int kMaximoProdutos = 20;

// While a chart loads: no bars, hidden, "Aguarde carregando dados...".
GraficoCarregado carregando();

// The bars of an open chart statement, one per row in the statement's order
// (at most `limite` of them; all when it is negative). The cursor ends after
// the last row read.
QList<BarraGrafico> lerBarras(TDataSet &linhas, const QString &campoRotulo, const QString &campoValor,
                              int limite = -1);

// A monthly chart (value or weight invoiced per month): every row is a bar;
// the chart is shown as soon as one value is above 0, otherwise it stays
// hidden and the panel says "Cliente sem pedidos faturados...".
GraficoCarregado faturamentoMensal(QList<BarraGrafico> barras);

// The best-selling products: the first kMaximoProdutos rows are bars and the
// chart is shown when there is any row (whatever the weights); without rows
// it stays hidden and the panel says "Cliente sem pedidos faturados...".
GraficoCarregado produtosMaisVendidos(QList<BarraGrafico> barras);

} // namespace GraficoCliente
} // namespace vorix

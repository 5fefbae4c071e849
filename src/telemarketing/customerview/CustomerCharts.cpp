/*
 * Builds a three-tab widget of bar charts (value per month, weight per month and best-selling
 * products) and loads the chart of a tab on demand from the data module's statements. Each page
 * stacks a caption label behind a QChartView. mostra applies a GraficoCarregado from the
 * GraficoCliente rules: it refills the series and categories, sets the caption and shows or hides
 * the view. A load first shows the waiting state, then reads the statement for the current
 * company, draws the result and emits graficoCarregado. The monthly statements run
 * Q_ClausulaInGraficos before they open.
 */
#include "telemarketing/customerview/CustomerCharts.h"

#include "framework/core/UiGuard.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QStackedLayout>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vorix {

namespace {
// Parameter that every chart statement takes for the company.
const QString kEmpresa = QStringLiteral("CODIGO_EMPRESA");

// Bars carry their values to the cent: their marks show them so (Brazilian
// notation, as many decimals as the cents need).
double paraMarca(double valor)
{
    // Rounds to two decimals, half away from zero: 7.129 becomes 712.9, then 713, then 7.13.
    return std::round(valor * 100.0) / 100.0;
}
} // namespace

CustomerCharts::CustomerCharts(TDMTelemarketing &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("pnlGraficos"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageControlGraficos"));
    m_paginas->addTab(criaPagina(FaturamentoValor, QStringLiteral("Faturamento nos últimos 12 meses"), false),
                      QStringLiteral("Faturamento / Mês (R$)"));
    m_paginas->addTab(criaPagina(FaturamentoPeso, QStringLiteral("Faturamento nos últimos 12 meses"), false),
                      QStringLiteral("Faturamento / Mês (KG)"));
    m_paginas->addTab(criaPagina(ProdutosMaisVendidos,
                                 QStringLiteral("Produtos mais vendidos para o cliente nos últimos 12 meses em KG"), true),
                      QStringLiteral("Produtos mais vendidos"));
    layout->addWidget(m_paginas);

    // Showing another page loads its chart, unless the charts are out of sight
    // (the owner's page is another one): the owner calls carregaGraficoVisivel
    // when they come into sight.
    connect(m_paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        // pagina >= 0 skips the -1 that Qt sends when no tab is current.
        if (isVisible() && pagina >= 0)
            guarded([&] { carregaGrafico(Pagina(pagina)); });
    });
}

CustomerCharts::~CustomerCharts() = default;

QWidget *CustomerCharts::criaPagina(Pagina pagina, const QString &titulo, bool horizontal)
{
    // The page value indexes this table and m_paineis, and the constructor adds the tabs in this
    // same order, so a tab index and its Pagina agree.
    static const char *const nomes[] = {"Faturamento", "FaturamentoPeso", "ProdutosMaisVendidos"};
    const QString nome = QString::fromLatin1(nomes[pagina]);
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("ts") + nome);
    // The panel lies behind the chart: its caption shows while the chart is hidden.
    auto *pilha = new QStackedLayout(widget);
    // StackAll keeps both widgets laid out together, so hiding the view is what uncovers the
    // caption.
    pilha->setStackingMode(QStackedLayout::StackAll);

    Painel &painel = m_paineis[pagina];
    painel.legenda = new QLabel(widget);
    painel.legenda->setObjectName(QStringLiteral("pnl") + nome);
    painel.legenda->setAlignment(Qt::AlignCenter);
    painel.legenda->setAutoFillBackground(true);

    painel.chart = new QChart;
    painel.chart->setTitle(titulo);
    painel.chart->legend()->hide();
    painel.chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    painel.chart->setLocalizeNumbers(true);
    if (horizontal)
        painel.serie = new QHorizontalBarSeries;
    else
        painel.serie = new QBarSeries;
    painel.serie->setLabelsVisible(true);
    painel.serie->setLabelsFormat(QStringLiteral("@value"));
    // Significant digits: enough for any value to the cent.
    painel.serie->setLabelsPrecision(15);
    painel.serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    painel.chart->addSeries(painel.serie);
    painel.categorias = new QBarCategoryAxis;
    painel.valores = new QValueAxis;
    // Axis ticks show whole numbers; the exact values appear in the bar marks.
    painel.valores->setLabelFormat(QStringLiteral("%.0f"));
    if (horizontal) {
        painel.categorias->setTitleText(QStringLiteral("Produtos"));
        // Descriptions are short (20 characters and the code): shown whole.
        painel.categorias->setTruncateLabels(false);
        painel.chart->addAxis(painel.categorias, Qt::AlignLeft);
        painel.chart->addAxis(painel.valores, Qt::AlignBottom);
    } else {
        painel.chart->addAxis(painel.categorias, Qt::AlignBottom);
        painel.chart->addAxis(painel.valores, Qt::AlignLeft);
    }
    painel.serie->attachAxis(painel.categorias);
    painel.serie->attachAxis(painel.valores);

    painel.view = new QChartView(painel.chart, widget);
    painel.view->setObjectName(QStringLiteral("Grafico") + nome);
    painel.view->setRenderHint(QPainter::Antialiasing);
    // Stays hidden until a load decides the chart is visible, so the caption shows meanwhile.
    painel.view->hide();

    pilha->addWidget(painel.legenda);
    pilha->addWidget(painel.view);
    return widget;
}

void CustomerCharts::mostra(Painel &painel, const GraficoCarregado &grafico)
{
    // The old bar set and categories are dropped first, so an empty result leaves an empty chart
    // behind its caption.
    painel.serie->clear();
    painel.categorias->clear();
    if (!grafico.barras.isEmpty()) {
        auto *conjunto = new QBarSet(QString());
        // Marks stand beside the bars, on the chart's background.
        conjunto->setLabelColor(Qt::black);
        QStringList rotulos;
        double maior = 0;
        for (const BarraGrafico &barra : grafico.barras) {
            conjunto->append(paraMarca(barra.valor));
            rotulos.append(barra.rotulo);
            maior = std::max(maior, barra.valor);
        }
        painel.serie->append(conjunto);
        painel.categorias->append(rotulos);
        // Room above the tallest bar for its mark.
        painel.valores->setRange(0, maior > 0 ? maior * 1.15 : 1);
        painel.valores->applyNiceNumbers();
    }
    painel.legenda->setText(grafico.legenda);
    painel.view->setVisible(grafico.visivel);
    if (grafico.visivel)
        painel.view->raise();
}

QList<BarraGrafico> CustomerCharts::leMensal(TSQLQuery &query, double empresa)
{
    // The chart's days (key list 20) first: every month of the period shows.
    m_dm.Q_ClausulaInGraficos.ExecSQL();
    query.Close();
    query.Params().ParamByName(kEmpresa) = empresa;
    query.Open();
    // No limit is passed, so every month row becomes a bar.
    return GraficoCliente::lerBarras(query, QStringLiteral("LABEL"), QStringLiteral("VALOR"));
}

void CustomerCharts::carregaGrafico(Pagina pagina)
{
    Painel &painel = m_paineis[pagina];
    mostra(painel, GraficoCliente::carregando());
    // repaint, not update, draws the waiting caption at once, before the statements below block
    // the thread.
    painel.legenda->repaint();

    // The company is read at each load, so a change of company shows at the next load.
    const double empresa = EmpresaAtual();
    GraficoCarregado grafico;
    switch (pagina) {
    case FaturamentoValor:
        grafico = GraficoCliente::faturamentoMensal(leMensal(m_dm.Q_GraficoFaturamento, empresa));
        break;
    case FaturamentoPeso:
        grafico = GraficoCliente::faturamentoMensal(leMensal(m_dm.Q_GraficoProdutoMes, empresa));
        break;
    case ProdutosMaisVendidos: {
        TSQLQuery &produtos = m_dm.Q_GraficoProdutos;
        produtos.Close();
        produtos.Params().ParamByName(kEmpresa) = empresa;
        produtos.Open();
        grafico = GraficoCliente::produtosMaisVendidos(
            GraficoCliente::lerBarras(produtos, QStringLiteral("DESCRICAO_GRAFICO"), QStringLiteral("PESO_GRAFICO"),
                                      GraficoCliente::kMaximoProdutos));
        break;
    }
    }
    mostra(painel, grafico);
    // Emitted for every load, whether or not the chart ends up visible.
    emit graficoCarregado(pagina);
}

void CustomerCharts::carregaGraficoVisivel()
{
    carregaGrafico(paginaAtual());
}

void CustomerCharts::limpa()
{
    for (Painel &painel : m_paineis)
        mostra(painel, GraficoCarregado{});
}

CustomerCharts::Pagina CustomerCharts::paginaAtual() const
{
    // The clamp turns a -1 index (no tab) into page 0, the value chart.
    return Pagina(std::clamp(m_paginas->currentIndex(), 0, 2));
}

void CustomerCharts::setPaginaAtual(Pagina pagina)
{
    m_paginas->setCurrentIndex(pagina);
}

GraficoCarregado CustomerCharts::estado(Pagina pagina) const
{
    const Painel &painel = m_paineis[pagina];
    GraficoCarregado grafico;
    // isHidden reads the view's own flag, so the answer holds even while the whole widget is out
    // of sight.
    grafico.visivel = !painel.view->isHidden();
    grafico.legenda = painel.legenda->text();
    const QList<QBarSet *> conjuntos = painel.serie->barSets();
    const QStringList rotulos = painel.categorias->categories();
    if (!conjuntos.isEmpty())
        for (int i = 0; i < conjuntos.first()->count(); ++i)
            grafico.barras.append({rotulos.value(i), conjuntos.first()->at(i)});
    return grafico;
}

QChart *CustomerCharts::grafico(Pagina pagina) const
{
    return m_paineis[pagina].chart;
}

} // namespace vorix

#pragma once

#include "telemarketing/customerview/CustomerChartRules.h"

#include <QWidget>
#include <array>

class QAbstractBarSeries;
class QBarCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QTabWidget;
class QValueAxis;

namespace vorix {

class TDMTelemarketing;
class TSQLQuery;

// The customer's twelve-month charts, one page each: "Faturamento / Mês (R$)"
// (invoiced value per month), "Faturamento / Mês (KG)" (invoiced weight per
// month) and "Produtos mais vendidos" (the heaviest products, at most 20).
// They add up the customers of key list 19 (preencheClientesCredito fills it)
// in the session's current company, from the data module's chart statements.
//
// A chart is loaded when its page is shown while the charts are visible, and
// when the owner calls carregaGraficoVisivel() as the chart area becomes
// visible (the screen's own page changes); each load reads the database
// again. While a chart loads it is hidden behind its panel, captioned
// "Aguarde carregando dados..."; without invoices it stays hidden and the
// panel says "Cliente sem pedidos faturados..." (see GraficoCliente).
//
// The data module belongs to the screen that passes it and must outlive the
// widget; the widget runs its chart statements and key list 20's fill.
class CustomerCharts : public QWidget {
    Q_OBJECT
public:
    enum Pagina { FaturamentoValor = 0, FaturamentoPeso = 1, ProdutosMaisVendidos = 2 };
    Q_ENUM(Pagina)

    explicit CustomerCharts(TDMTelemarketing &dm, QWidget *parent = nullptr);
    ~CustomerCharts() override;

    // Loads the chart of the page shown. Database errors come through.
    void carregaGraficoVisivel();
    // Loads one chart, shown or not. Database errors come through, leaving the
    // chart hidden behind "Aguarde carregando dados...".
    void carregaGrafico(Pagina pagina);
    // Empties every chart and hides it (a new customer): nothing of the last
    // customer stays to be seen until a chart is loaded again.
    void limpa();

    Pagina paginaAtual() const;
    // Shows the page; its chart loads when the charts are visible.
    void setPaginaAtual(Pagina pagina);

    // What a page shows: the chart's bars (as drawn), whether the chart is
    // shown and its panel's caption.
    GraficoCarregado estado(Pagina pagina) const;
    QChart *grafico(Pagina pagina) const;
    QTabWidget *paginas() const { return m_paginas; }

signals:
    // A chart finished loading.
    void graficoCarregado(vorix::CustomerCharts::Pagina pagina);

private:
    struct Painel {
        QLabel *legenda = nullptr;
        QChartView *view = nullptr;
        QChart *chart = nullptr;
        QAbstractBarSeries *serie = nullptr;
        QBarCategoryAxis *categorias = nullptr;
        QValueAxis *valores = nullptr;
    };

    QWidget *criaPagina(Pagina pagina, const QString &titulo, bool horizontal);
    void mostra(Painel &painel, const GraficoCarregado &grafico);
    QList<BarraGrafico> leMensal(TSQLQuery &query, double empresa);

    TDMTelemarketing &m_dm;
    QTabWidget *m_paginas = nullptr;
    std::array<Painel, 3> m_paineis;
};

} // namespace vorix

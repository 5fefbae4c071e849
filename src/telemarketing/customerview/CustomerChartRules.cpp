/*
 * Turns chart statement rows into bars and decides, for each chart kind, whether the chart shows
 * and which caption the panel behind it carries. The window code only draws the GraficoCarregado
 * returned here.
 */
#include "telemarketing/customerview/CustomerChartRules.h"

#include "framework/data/TDataSet.h"

#include <algorithm>

namespace vorix::GraficoCliente {

QString aguarde()
{
    return QStringLiteral("Aguarde carregando dados...");
}

QString semPedidos()
{
    return QStringLiteral("Cliente sem pedidos faturados...");
}

GraficoCarregado carregando()
{
    return GraficoCarregado{{}, false, aguarde()};
}

QList<BarraGrafico> lerBarras(TDataSet &linhas, const QString &campoRotulo, const QString &campoValor, int limite)
{
    QList<BarraGrafico> barras;
    // A closed statement yields no bars, which faturamentoMensal and produtosMaisVendidos both
    // answer with the "no invoiced orders" caption.
    if (!linhas.Active())
        return barras;
    const TField &rotulo = linhas.FieldByName(campoRotulo);
    const TField &valor = linhas.FieldByName(campoValor);
    // The limit is checked before each row: with limite 20 and 30 rows, the loop stops after the
    // twentieth bar, with the cursor on the twenty-first row.
    for (linhas.First(); !linhas.Eof() && (limite < 0 || barras.size() < limite); linhas.Next())
        barras.append({rotulo.AsString(), valor.AsFloat()});
    return barras;
}

GraficoCarregado faturamentoMensal(QList<BarraGrafico> barras)
{
    const bool algumValor =
        std::any_of(barras.cbegin(), barras.cend(), [](const BarraGrafico &barra) { return barra.valor > 0; });
    // The panel keeps "Aguarde..." behind a chart that shows.
    return GraficoCarregado{std::move(barras), algumValor, algumValor ? aguarde() : semPedidos()};
}

GraficoCarregado produtosMaisVendidos(QList<BarraGrafico> barras)
{
    if (barras.isEmpty())
        return GraficoCarregado{{}, false, semPedidos()};
    // Trims again so a list read without a limit still keeps only the first kMaximoProdutos bars.
    if (barras.size() > kMaximoProdutos)
        barras.resize(kMaximoProdutos);
    return GraficoCarregado{std::move(barras), true, aguarde()};
}

} // namespace vorix::GraficoCliente

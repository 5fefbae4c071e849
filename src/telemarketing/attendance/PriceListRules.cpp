/*
 * Holds the price grid's pure decisions: which quantity band applies, how the band columns are
 * laid out, each cell's colours, the legend and the search criterion. None of them keeps state;
 * each derives its answer from its arguments and the fixed colours defined here. coresCelula and
 * legenda agree because they use the same colour functions.
 */
#include "telemarketing/attendance/PriceListRules.h"

namespace vorix::PriceListRules {

// Example: limits {10, 20, 30, …}, with titles only for bands 1 to 3. For q = 25, 25 > 10 moves to
// band 2, and 25 > 20 moves to band 3. Band 4 has no title, so the result is 3. For q = 0, the
// result is band 1.
int faixaDaQuantidade(double q, const Faixas &faixas)
{
    int faixa = 1;
    while (faixa < kFaixas && q > faixas.limite[faixa - 1] && faixas.titulo[faixa].has_value())
        ++faixa;
    return faixa;
}

int faixaDestacada(bool modoMix, double q, const Faixas &faixas)
{
    return modoMix ? faixaDaQuantidade(q, faixas) : 0;
}

LayoutFaixas layoutFaixas(double variacaoUnidadeVendida, const Faixas &primeiraLinha, bool modoMix, double q)
{
    LayoutFaixas layout;
    // A zero variation keeps the defaults: the price is shown, the bands are hidden and nothing is
    // highlighted.
    if (variacaoUnidadeVendida == 0)
        return layout;
    layout.mostraFaixas = true;
    layout.mostraPreco = false;
    for (int n = 0; n < kFaixas; ++n) {
        const std::optional<QString> &titulo = primeiraLinha.titulo[n];
        layout.colunaVisivel[n] = titulo.has_value();
        // A band without a title gets the grid's own caption "FAIXA n", even though its column is
        // hidden.
        layout.legenda[n] = titulo.value_or(QStringLiteral("FAIXA %1").arg(n + 1));
    }
    // The highlight is worked out from the first row's bands only.
    layout.destaque = faixaDestacada(modoMix, q, primeiraLinha);
    return layout;
}

QColor corDestaqueFaixa()
{
    return QColor(0xFF, 0xFF, 0xB3);
}

bool semQuantidade(const QString &quantidadeTexto)
{
    // This is a text comparison, so " 0" or "0,00" count as having a quantity.
    return quantidadeTexto.isEmpty() || quantidadeTexto == QLatin1String("0");
}

QColor corSelecao()
{
    return QColor(0x0A, 0x24, 0x6A);
}

QColor corDisponivel()
{
    return QColor(0x00, 0x00, 0x00);
}

QColor corNaoDisponivel()
{
    return QColor(0xFF, 0x00, 0x00);
}

QColor corPromocao()
{
    return QColor(0x00, 0x80, 0x00);
}

QColor corNoPedido()
{
    return QColor(0x00, 0x00, 0xFF);
}

QColor corTextoPedido()
{
    return QColor(0xFF, 0xFF, 0x00);
}

QColor corFundoPedido()
{
    return QColor(0x80, 0x80, 0x80);
}

// The checks run in a fixed order: selection first, then the order cells, then whether the product
// is in the order, and finally availability.
CoresCelula coresCelula(const LinhaPreco &linha, bool selecionada, bool celulaPedido)
{
    const bool semQtde = semQuantidade(linha.quantidadeTexto);
    if (selecionada) {
        // Without quantity the order's cells of the selected row read nothing.
        const QColor texto = celulaPedido && semQtde ? corSelecao() : QColor(Qt::white);
        return {texto, corSelecao()};
    }
    if (celulaPedido)
        return {semQtde ? corFundoPedido() : corTextoPedido(), QColor()};
    if (!semQtde)
        return {corNoPedido(), QColor()};
    // Zero or negative weight counts as unavailable and shows red, even for a product on
    // promotion.
    if (linha.pesoDisponivel > 0)
        return {linha.temPromocao ? corPromocao() : corDisponivel(), QColor()};
    return {corNaoDisponivel(), QColor()};
}

QList<ItemLegenda> legenda()
{
    return {
        {QStringLiteral("Disponível"), corDisponivel()},
        {QStringLiteral("Não Disponível"), corNaoDisponivel()},
        {QStringLiteral("Em Promoção"), corPromocao()},
        {QStringLiteral("Adicionado ao Pedido Atual"), corNoPedido()},
    };
}

QList<ItemOpcaoPesquisa> opcoesPesquisa()
{
    return {{OpcaoPesquisa::Codigo, QStringLiteral("Código")}, {OpcaoPesquisa::Descricao, QStringLiteral("Descrição")}};
}

OpcaoPesquisa opcaoPesquisaInicial()
{
    return OpcaoPesquisa::Descricao;
}

std::optional<FilterCriterion> criterioPesquisa(OpcaoPesquisa opcao, const QString &texto)
{
    const QString procurado = texto.trimmed();
    if (procurado.isEmpty() || procurado == QLatin1String("0"))
        return std::nullopt;
    // The code search compares the trimmed text as it is, without reading it as a number.
    if (opcao == OpcaoPesquisa::Codigo)
        return FilterCriterion{QStringLiteral("CODIGO_PRODUTO"), FilterOperator::Equals, procurado};
    return FilterCriterion{QStringLiteral("DESCRICAO"), FilterOperator::Contains, procurado};
}

} // namespace vorix::PriceListRules

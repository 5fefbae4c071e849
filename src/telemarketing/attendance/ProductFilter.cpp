#include "telemarketing/attendance/ProductFilter.h"

#include "framework/data/TDataSet.h"

#include <memory>

namespace vorix {

namespace {
constexpr FiltroProduto kSeis[] = {FiltroProduto::PedidoAtual, FiltroProduto::UltimaCompra,
                                   FiltroProduto::JaComprados, FiltroProduto::NuncaComprados,
                                   FiltroProduto::Promocoes,   FiltroProduto::Cortes};
} // namespace

FiltrosMarcados::FiltrosMarcados(std::initializer_list<FiltroProduto> marcados)
{
    for (FiltroProduto filtro : marcados)
        marca(filtro, true);
}

bool FiltrosMarcados::algumDosSeis() const
{
    for (FiltroProduto filtro : kSeis)
        if (marcado(filtro))
            return true;
    return false;
}

FiltrosMarcados FiltrosMarcados::padrao()
{
    return {FiltroProduto::PedidoAtual, FiltroProduto::UltimaCompra, FiltroProduto::Cortes};
}

// Listed in the order of FiltroProduto.
QList<CheckBoxFiltro> checkBoxesFiltro()
{
    return {
        {FiltroProduto::Todos, QStringLiteral("ckbTodos"), QStringLiteral("TODOS")},
        {FiltroProduto::PedidoAtual, QStringLiteral("ckbPedidoAtual"), QStringLiteral("Pedido Atual")},
        {FiltroProduto::UltimaCompra, QStringLiteral("ckbUltimaCompra"), QStringLiteral("Ultima Compra")},
        {FiltroProduto::JaComprados, QStringLiteral("ckbJaComprados"), QStringLiteral("Já Comprados")},
        {FiltroProduto::NuncaComprados, QStringLiteral("ckbNuncaComprados"), QStringLiteral("Nunca Comprados")},
        {FiltroProduto::Promocoes, QStringLiteral("ckbPromocoes"), QStringLiteral("Promoções")},
        {FiltroProduto::Cortes, QStringLiteral("ckbCortes"), QStringLiteral("Cortes")},
    };
}

namespace ProductFilterRules {

FiltrosMarcados aposClicarTodos(FiltrosMarcados filtros)
{
    if (filtros.marcado(FiltroProduto::Todos))
        return {FiltroProduto::Todos};
    return FiltrosMarcados::padrao();
}

FiltrosMarcados aposClicarFiltro(FiltrosMarcados filtros)
{
    filtros.marca(FiltroProduto::Todos, !filtros.algumDosSeis());
    return filtros;
}

// Returns nullopt to mean no filter. An empty set is different: it admits no row at all.
std::optional<QSet<double>> produtosAdmitidos(const FiltrosMarcados &filtros, const QList<ProdutoPreco> &produtos,
                                              const std::function<QList<double>()> &comprados)
{
    if (filtros.marcado(FiltroProduto::Todos))
        return std::nullopt;
    const bool pedidoAtual = filtros.marcado(FiltroProduto::PedidoAtual);
    const bool promocoes = filtros.marcado(FiltroProduto::Promocoes);
    const bool cortes = filtros.marcado(FiltroProduto::Cortes);
    const bool ultimaCompra = filtros.marcado(FiltroProduto::UltimaCompra);

    QSet<double> ids;
    // The pass over the rows is skipped when none of the four row-based filters is checked.
    if (pedidoAtual || promocoes || cortes || ultimaCompra) {
        for (const ProdutoPreco &produto : produtos)
            if ((pedidoAtual && produto.quantidade > 0) || (promocoes && produto.promocoes > 0) ||
                (cortes && produto.cortes > 0) ||
                (ultimaCompra && (produto.quantidadeUltima > 0 || produto.pesoUltima > 0)))
                ids.insert(produto.id);
    }

    // The customer's purchases, read once for both filters that need them.
    std::optional<QSet<double>> jaComprados;
    // Reads the purchases lazily and caches them by reference, so having both Já and Nunca
    // Comprados checked still calls comprados only once. An empty std::function gives no
    // purchases, and then Nunca Comprados admits every product.
    const auto compradosUmaVez = [&]() -> const QSet<double> & {
        if (!jaComprados) {
            const QList<double> lidos = comprados ? comprados() : QList<double>();
            jaComprados = QSet<double>(lidos.cbegin(), lidos.cend());
        }
        return *jaComprados;
    };
    // These add to the ids already found, so the filters combine as a union.
    if (filtros.marcado(FiltroProduto::JaComprados))
        ids.unite(compradosUmaVez());
    if (filtros.marcado(FiltroProduto::NuncaComprados)) {
        const QSet<double> &nunca = compradosUmaVez();
        for (const ProdutoPreco &produto : produtos)
            if (!nunca.contains(produto.id))
                ids.insert(produto.id);
    }
    return ids;
}

} // namespace ProductFilterRules

// Single-shot, so one click burst produces one timeout. Each start restarts the 500 ms wait.
ProductFilter::ProductFilter(QObject *parent)
    : QObject(parent)
{
    m_timer.setObjectName(QStringLiteral("TimerFiltro"));
    m_timer.setInterval(kEsperaMs);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProductFilter::esperaTerminou);
}

void ProductFilter::setFiltros(const FiltrosMarcados &filtros)
{
    m_filtros = filtros;
}

void ProductFilter::clica(FiltroProduto filtro, bool marcado)
{
    // The box's new state is recorded before the rules run, because both rule functions expect the
    // clicked box already updated.
    m_filtros.marca(filtro, marcado);
    if (filtro == FiltroProduto::Todos) {
        // filtrosAlterados is always emitted here, because aposClicarTodos may change every box.
        // Stopping the timer drops a pending application, so only the immediate one happens.
        m_filtros = ProductFilterRules::aposClicarTodos(m_filtros);
        emit filtrosAlterados();
        m_timer.stop();
        emit aplicacaoPedida();
        return;
    }
    // A copy taken after the click but before the rules, so the signal fires only when the rules
    // changed a box other than the one clicked.
    const FiltrosMarcados antes = m_filtros;
    m_filtros = ProductFilterRules::aposClicarFiltro(m_filtros);
    if (m_filtros != antes)
        emit filtrosAlterados();
    m_timer.start();
}

void ProductFilter::esperaTerminou()
{
    // Redundant for a single-shot timer that has timed out. It still lets a direct call cancel a
    // pending wait before applying.
    m_timer.stop();
    emit aplicacaoPedida();
}

void ProductFilter::aplicaNaLista(TDataSet &precos, const std::function<QList<double>()> &comprados) const
{
    // An inactive list is left untouched, filter included.
    if (!precos.Active())
        return;
    using ProductFilterRules::ProdutoPreco;
    QList<ProdutoPreco> produtos;
    if (!m_filtros.marcado(FiltroProduto::Todos)) {
        const int id = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        const int quantidade = precos.FieldByName(QStringLiteral("QUANTIDADE")).Index();
        const int promocoes = precos.FieldByName(QStringLiteral("PROMOCOES")).Index();
        const int cortes = precos.FieldByName(QStringLiteral("CORTES")).Index();
        const int quantidadeUltima = precos.FieldByName(QStringLiteral("QUANTIDADE_ITEM_ULTIMA")).Index();
        const int pesoUltima = precos.FieldByName(QStringLiteral("PESO_ITEM_ULTIMA")).Index();
        // Every row, whatever the filter shows now.
        produtos.reserve(precos.allRowCount());
        for (int row = 0; row < precos.allRowCount(); ++row)
            produtos.append({precos.allRowValue(row, id).toDouble(), precos.allRowValue(row, quantidade).toDouble(),
                             precos.allRowValue(row, promocoes).toDouble(), precos.allRowValue(row, cortes).toDouble(),
                             precos.allRowValue(row, quantidadeUltima).toDouble(),
                             precos.allRowValue(row, pesoUltima).toDouble()});
    }
    const std::optional<QSet<double>> admitidos = ProductFilterRules::produtosAdmitidos(m_filtros, produtos, comprados);
    if (!admitidos) {
        // Clears both the flag and the predicate, so nothing from the previous filter remains.
        precos.setFiltered(false);
        precos.setFilter({});
        return;
    }
    const int id = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    // The set is shared, so copies of the predicate do not copy it and it lives as long as the
    // filter does.
    auto ids = std::make_shared<const QSet<double>>(*admitidos);
    // One refilter: the new filter replaces the one in force.
    precos.setFilter([ids, id](const TRowView &row) { return ids->contains(row.value(id).toDouble()); });
    precos.setFiltered(true);
}

void ProductFilter::setOpcaoPesquisa(PriceListRules::OpcaoPesquisa opcao)
{
    // Picking the same option again still signals when there was text, because that text is
    // cleared.
    const bool mudou = opcao != m_opcao || !m_texto.isEmpty();
    m_opcao = opcao;
    m_texto.clear();
    if (mudou)
        emit pesquisaAlterada();
}

void ProductFilter::setTextoPesquisa(const QString &texto)
{
    if (texto == m_texto)
        return;
    // Only the resulting criterion matters. For example, changing "abc" to " abc " trims to the
    // same criterion and emits nothing.
    const std::optional<FilterCriterion> antes = criterioPesquisa();
    m_texto = texto;
    const std::optional<FilterCriterion> depois = criterioPesquisa();
    // Field and text are compared; the option that sets the operator changes only through
    // setOpcaoPesquisa, which signals on its own.
    const bool mesmo = antes.has_value() == depois.has_value() &&
                       (!antes || (antes->field == depois->field && antes->text == depois->text));
    if (!mesmo)
        emit pesquisaAlterada();
}

std::optional<FilterCriterion> ProductFilter::criterioPesquisa() const
{
    return PriceListRules::criterioPesquisa(m_opcao, m_texto);
}

} // namespace vorix

#pragma once

#include "framework/grid/GridDefinitions.h"
#include "telemarketing/attendance/PriceListRules.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

namespace vorix {

class TDataSet;

// The product filters of the price list, in the order their check boxes stand.
enum class FiltroProduto { Todos, PedidoAtual, UltimaCompra, JaComprados, NuncaComprados, Promocoes, Cortes };
constexpr int kFiltrosProduto = 7;

// Which product filters are checked.
class FiltrosMarcados {
public:
    FiltrosMarcados() = default;
    FiltrosMarcados(std::initializer_list<FiltroProduto> marcados);

    bool marcado(FiltroProduto filtro) const { return m_marcado[int(filtro)]; }
    void marca(FiltroProduto filtro, bool marcado) { m_marcado[int(filtro)] = marcado; }
    // Whether any of the six filters other than "TODOS" is checked.
    bool algumDosSeis() const;
    bool operator==(const FiltrosMarcados &other) const = default;

    // At design: "Pedido Atual", "Ultima Compra" and "Cortes".
    static FiltrosMarcados padrao();

private:
    std::array<bool, kFiltrosProduto> m_marcado{};
};

// A check box of the filter column: its filter, component name and caption.
struct CheckBoxFiltro {
    FiltroProduto filtro;
    QString componente;
    QString legenda;
};
QList<CheckBoxFiltro> checkBoxesFiltro();

namespace ProductFilterRules {

// The boxes after the agent clicked "TODOS" (given with its new state):
// checked, it is alone; unchecked, the design's three come back.
FiltrosMarcados aposClicarTodos(FiltrosMarcados filtros);
// The boxes after the agent clicked one of the six others (given with its new
// state): none of the six left checks "TODOS"; otherwise "TODOS" goes.
FiltrosMarcados aposClicarFiltro(FiltrosMarcados filtros);

// What the filters look at in a row of the price list.
struct ProdutoPreco {
    double id = 0;               // SEQUENCIAL_PRODUTO
    double quantidade = 0;       // QUANTIDADE: in the current order above 0
    double promocoes = 0;        // PROMOCOES
    double cortes = 0;           // CORTES
    double quantidadeUltima = 0; // QUANTIDADE_ITEM_ULTIMA
    double pesoUltima = 0;       // PESO_ITEM_ULTIMA
};

// The products the checked filters admit, by exact id; nothing (every
// product) under "TODOS". `comprados` gives the ids the customer has had
// invoiced; it is asked at most once, and only for "Já Comprados" or "Nunca
// Comprados".
std::optional<QSet<double>> produtosAdmitidos(const FiltrosMarcados &filtros, const QList<ProdutoPreco> &produtos,
                                              const std::function<QList<double>()> &comprados);

} // namespace ProductFilterRules

// The filters of the price list: the seven product filters, which apply to the
// list itself, and the search, which applies to the grid. A click on one of the
// six filters other than "TODOS" waits 500 ms for more clicks before the
// filters apply (the timer is restarted by each click); "TODOS" applies at once.
class ProductFilter : public QObject {
    Q_OBJECT
public:
    static constexpr int kEsperaMs = 500;

    explicit ProductFilter(QObject *parent = nullptr);

    FiltrosMarcados filtros() const { return m_filtros; }
    // A change by program (the saved state restored): no click rules run and
    // nothing is applied.
    void setFiltros(const FiltrosMarcados &filtros);
    // The agent clicked a box, which now shows `marcado`.
    void clica(FiltroProduto filtro, bool marcado);

    // The debounce: running between a click on one of the six and the
    // application of the filters.
    QTimer &timer() { return m_timer; }
    bool aplicacaoPendente() const { return m_timer.isActive(); }
    // The timer ran out: it stops and the filters apply once.
    void esperaTerminou();

    // Applies the checked filters to the price list's in-memory filter (one
    // pass, one refilter): the admitted products, or every one under "TODOS".
    // `comprados` reads the products bought by the customer, at most once.
    void aplicaNaLista(TDataSet &precos, const std::function<QList<double>()> &comprados) const;

    // Search.
    PriceListRules::OpcaoPesquisa opcaoPesquisa() const { return m_opcao; }
    // Choosing an option clears the search text.
    void setOpcaoPesquisa(PriceListRules::OpcaoPesquisa opcao);
    QString textoPesquisa() const { return m_texto; }
    void setTextoPesquisa(const QString &texto);
    std::optional<FilterCriterion> criterioPesquisa() const;

signals:
    // The click rules changed boxes other than the one clicked: the check
    // boxes follow without running their click logic.
    void filtrosAlterados();
    // The filters must be applied to the list now.
    void aplicacaoPedida();
    // The grid's search criterion changed.
    void pesquisaAlterada();

private:
    FiltrosMarcados m_filtros = FiltrosMarcados::padrao();
    QTimer m_timer;
    PriceListRules::OpcaoPesquisa m_opcao = PriceListRules::opcaoPesquisaInicial();
    QString m_texto;
};

} // namespace vorix

#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vorix::PriceListRules {

// A price table negotiates quantities in up to six bands.
constexpr int kFaixas = 6;

// The bands of one price row: limits FAIXA1 to FAIXA6 (null read as 0) and
// titles TITULO_FAIXA1 to TITULO_FAIXA6 (null when the band does not exist).
struct Faixas {
    std::array<double, kFaixas> limite{};
    std::array<std::optional<QString>, kFaixas> titulo{};
};

// The band (1 to 6) whose price applies to the quantity q: from band 1, q
// goes on to the next band while it is above the band's limit and the next
// band exists. A quantity equal to a limit stays in that band.
int faixaDaQuantidade(double q, const Faixas &faixas);

// The band column highlighted for the quantity: the band of q in mix mode,
// none (0) otherwise.
int faixaDestacada(bool modoMix, double q, const Faixas &faixas);

// How the price grid shows the bands of a price table, decided by its first
// row: tables that vary by quantity sold (VARIACAO_UNIDADE_VENDIDA not 0)
// show the band "Preços por Volume" with a column per existing band, captioned
// with its title, instead of the column "Preço".
struct LayoutFaixas {
    bool mostraFaixas = false;
    bool mostraPreco = true;
    std::array<bool, kFaixas> colunaVisivel{};
    std::array<QString, kFaixas> legenda{}; // captions of the band columns shown
    int destaque = 0;                       // band column highlighted, 0 for none
};
LayoutFaixas layoutFaixas(double variacaoUnidadeVendida, const Faixas &primeiraLinha, bool modoMix, double q);

// The highlight of the band column that applies: light yellow.
QColor corDestaqueFaixa();

// Colours of the price grid, decided per cell. A row without quantity is one
// whose QUANTIDADE reads "0" or nothing: the product is not in the order.
bool semQuantidade(const QString &quantidadeTexto);

struct LinhaPreco {
    QString quantidadeTexto;     // QUANTIDADE as the grid shows it
    double pesoDisponivel = 0;   // PESO_DISPONIVEL_PRODUCAO
    bool temPromocao = false;    // PRECO_PROMOCIONAL present (not null, not 0)
};

// Text colour and background of a cell; an invalid background keeps the
// column's own.
struct CoresCelula {
    QColor texto;
    QColor fundo;
};

// `celulaPedido`: the cell is one of the band "Pedido".
CoresCelula coresCelula(const LinhaPreco &linha, bool selecionada, bool celulaPedido);

// The colours of the rules, named as the legend reads them.
QColor corSelecao();        // background of the selected row
QColor corDisponivel();     // black
QColor corNaoDisponivel();  // red
QColor corPromocao();       // green
QColor corNoPedido();       // blue
QColor corTextoPedido();    // yellow, band "Pedido"
QColor corFundoPedido();    // grey, band "Pedido"

// The legend under the grid, left to right.
struct ItemLegenda {
    QString texto;
    QColor cor;
};
QList<ItemLegenda> legenda();

// The grid's search: by product code (equal) or by description (contains).
enum class OpcaoPesquisa { Codigo, Descricao };

// The search options in the order the option box lists them, with their
// captions; "Descrição" is chosen at start.
struct ItemOpcaoPesquisa {
    OpcaoPesquisa opcao;
    QString legenda;
};
QList<ItemOpcaoPesquisa> opcoesPesquisa();
OpcaoPesquisa opcaoPesquisaInicial();

// The grid's criterion for the search text: "Código" is the column "Produto"
// equal to the text, "Descrição" the column "Descrição" holding it. The text is
// trimmed; an empty text or "0" is no criterion (every row shows).
std::optional<FilterCriterion> criterioPesquisa(OpcaoPesquisa opcao, const QString &texto);

} // namespace vorix::PriceListRules

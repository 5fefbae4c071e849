#pragma once

// The latest-purchases list (CDS_UltimasCompras, one row per order item) as
// plain data and small rules, apart from any window: the grid's bands,
// columns and footer, the row colours by the order's situation, the product
// description filter and the group's caption. UltimasComprasPanel lays the
// grid out from these and decides nothing itself.

#include "framework/grid/GridDefinitions.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace vorix {

// A grid's layout as values: bands, columns (with their band) and footer.
struct GridLayoutDefinition {
    QList<GridBand> bands;
    QList<GridColumn> columns;
    QList<FooterSummary> footer;
};

namespace UltimasCompras {

// The band of the cut columns, shown only where the company cuts orders
// automatically.
constexpr int kBandaCortes = 1;

// The field the product description filter looks at.
QString campoDescricao();

// Bands: the order and item (no caption), "Cortes", the order's terms and
// state (no caption). Footer sums of the total, quantity, weight and cuts.
GridLayoutDefinition layout();

// The group's caption: "10 Últimas Compras" when the ten latest orders are
// listed, "Últimas Compras" otherwise (every order, or another count).
QString legendaGrupo(int quantidadePedidos);

// The text colour of a row by its "Situação"; none for a situation without a
// colour of its own ("Faturado NF: ..." counts as "Faturado").
std::optional<QColor> corSituacao(const QString &situacao);

// How a row is drawn: the selected row white on navy (#0A246A) whatever its
// situation, any other row in its situation's colour.
std::optional<CellStyle> estiloLinha(const QString &situacao, bool selecionada);

// The grid's condition for the text of "Descrição Produto": none when the
// text is empty or "0" (every row), else the description contains the text
// (letter case ignored).
std::optional<FilterCriterion> filtroDescricao(const QString &texto);

} // namespace UltimasCompras
} // namespace vorix

#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

// The rules of the order's negotiated mix quantity and of the items' minimum
// prices: what is still missing of the planned quantity, the quantity an
// item is priced for, the "Preço Mínimo" text read and written, and the item
// grid's colours.
namespace vorix::MixRules {

// What is still missing of the planned quantity: planned minus all items'
// quantity together, never below 0; 0 when there are no items (null total).
double restante(double quantidadePrevista, const QVariant &totalQuantidadeItem);

// The order negotiates its mix and is still open: FECHADO not null and not above 0.
bool mixAberto(const QVariant &fechado);

// The quantity an item's minimum price is read for: in mix mode the greater
// of the order's planned quantity and all items' quantity together; else the
// item's own quantity in counting units.
double quantidadeBase(bool mix, double quantidadePrevista, double totalQuantidadeItem, double quantidadeItemFator);

// "Nº Itens" and "Preço Mínimo" are shown for tables whose prices vary with
// the quantity sold.
bool colunasMinimoVisiveis(const QVariant &variacaoUnidadeVendida);

// "Preço Mínimo" as a number, whoever wrote it: the database sends "1234.5",
// the screen "1.234,5000". Empty or unreadable text reads 0.
double precoMinimo(const QVariant &texto);
// "Preço Mínimo" as the screen writes it ("###,##0.0000": 1.234,5000).
QString precoMinimoTexto(double preco);

// An item sold below its minimum price.
bool abaixoDoMinimo(const QVariant &valorUnitario, const QVariant &precoMinimoTexto);

// The text colour of an item grid's cell: red for an item below its minimum
// (when that is shown), white on the selected row, black on the others.
QColor corTextoItem(bool abaixoDoMinimoMostrado, bool selecionada);

// "&Calcular" before the planned quantity is reached.
QString quantidadeNaoAtingidaMessage();
// The panel below the item grid.
QString abaixoMinimoText();

} // namespace vorix::MixRules

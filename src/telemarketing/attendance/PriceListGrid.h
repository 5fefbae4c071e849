#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QList>
#include <QString>

namespace vorix::PriceListGrid {

// The price grid (CDS_ConsultaPrecos) as plain data: its bands, columns,
// captions, widths and colours.

// The bands, in the order they stand.
enum Banda { Produto, Promocao, Pedido, PrecosPorVolume, UltimaCompra, EstoqueDisponivel, Cortes };

QList<GridBand> bandas();
QList<GridColumn> colunas();

// The band of the column of `field`, -1 when the grid has no such column.
int bandaDoCampo(const QString &field);

// The column of band n (1 to 6) of "Preços por Volume" and its price field.
QString campoFaixa(int n);
// The column "Preço", shown instead of the bands for tables without them.
QString campoPreco();

// The band columns' look: light-yellow highlight of the band that applies.
CellStyle estiloDestaqueFaixa();

} // namespace vorix::PriceListGrid

#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QList>

namespace vorix::AttendanceGrids {

// The grids of the attendance screen as plain data: columns (field, caption,
// width) of each, and the footer sums where there are any.

// "Títulos a Receber" (CDS_TitulosReceber).
QList<GridColumn> titulosReceber();
QList<FooterSummary> titulosReceberRodape();
// "Crédito/Bloqueio" (CDS_Bloqueio).
QList<GridColumn> bloqueios();
// "Ocorrências" of the profile (CDS_Ocorrencias), with the contact.
QList<GridColumn> ocorrenciasPerfil();
// "Ocorrências" under the price list (CDS_Ocorrencias): date, agent,
// occurrence, observation.
QList<GridColumn> ocorrencias();
// "Devoluções" (CDS_BO): date, report, invoice, invoicing date, reason, weight.
QList<GridColumn> devolucoes();

// The item grid of "&Produtos" (the current item source).
QList<GridColumn> itens();
QList<FooterSummary> itensRodape();
// The item grid's shaded columns: last purchase in light blue; description,
// total, minimum price and item count in light grey.
CellStyle itemUltimaCompraStyle();
CellStyle itemDestaqueStyle();

} // namespace vorix::AttendanceGrids

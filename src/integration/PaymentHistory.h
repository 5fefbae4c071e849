#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QList>
#include <QString>

// The card-transaction history of an order as its screen shows it.
namespace vorix::PaymentHistory {

// Q_HistoricoTransacaoPagamento: the history of :SEQUENCIAL_PEDIDO with the
// event and status labels and the answer code's meaning.
QString historico();
// The grid's columns, in their order.
QList<GridColumn> colunas();

} // namespace vorix::PaymentHistory

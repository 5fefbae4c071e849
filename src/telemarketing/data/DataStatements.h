#pragma once

#include <QString>
#include <QStringList>

// The statements and write-back lists of the telemarketing data module.
namespace vorix::DataStatements {

// Q_Pedido: the order headers of a customer in a company (:SEQUENCIAL_PEDIDO
// 0 for all of them), with descriptions, addresses and the order's totals.
QString pedido();

// Order columns the module never writes, and the derived columns of Q_Pedido.
QStringList pedidoNeverWritten();

} // namespace vorix::DataStatements

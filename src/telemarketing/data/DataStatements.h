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

// Q_ItemDistribuicaoRede: one row per item of :SEQUENCIAL_PEDIDO with its
// split over the chain's stores (none yet: null identifier, 0 distributed).
QString itemDistribuicaoRede();
QStringList itemDistribuicaoRedeNeverWritten();

// Q_LocalizaColuna: which store sits in which store column of the order.
QString localizaColuna();

} // namespace vorix::DataStatements

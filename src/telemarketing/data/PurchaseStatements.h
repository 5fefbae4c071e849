#pragma once

#include <QString>
#include <QStringList>

// The statements of the customer purchase queries of the telemarketing data
// module: latest orders, purchases of one product, representatives, order
// customers, delivery places and the twelve-month charts.
namespace vorix::PurchaseStatements {

// Q_UltimasCompras: one row per item of the customer's latest orders
// (:SEQUENCIAL_PEDIDO 0 for all of them, only the first :QTD orders unless it
// is 0 or null), with the invoiced quantities and the order's situation.
QString ultimasCompras();
// Its columns that are not order columns: never written back to the order.
QStringList ultimasComprasNeverWritten();

// Q_UltimasComprasProduto: the customer's invoiced lines of :CODIGO_PRODUTO,
// numbered from the latest, at most :NUMERO_LINHAS of them unless it is 0.
QString ultimasComprasProduto();

// Q_Agente: the representatives linked to :CODIGO_CLIENTE.
QString agente();
// Q_ClientePedido: the customers an order may be taken for.
QString clientePedido();
// Q_LocalEntrega: the delivery places of :CODIGO_CLIENTE.
QString localEntrega();

// Chart series of company :CODIGO_EMPRESA over the customers of key list 19,
// each month of key list 20 present with at least 0.
QString graficoFaturamento();
QString graficoProdutos();
QString graficoProdutoMes();
// Fills key list 20 with the chart's days: today and the 335 before it.
QString clausulaInGraficos();

} // namespace vorix::PurchaseStatements

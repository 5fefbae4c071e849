#pragma once

#include <QString>
#include <QStringList>

// The statements and write-back lists of the telemarketing data module.
namespace vorix::DataStatements {

// One item's weight and count as the order totals add them up (over the
// item "it" joined to its product "pr").
QString itemPeso();
QString itemQuantidade();

// A customer's address as one text ("Endereço: RUA X 10 Bairro: CENTRO
// Cidade: ... UF: SP"), each label left out when the part after it is empty:
// columns prefix + ENDERECO/NUMERO/BAIRRO/CIDADE/UF + suffix ("_cobranca" for
// the billing address).
QString enderecoCliente(const QString &prefix, const QString &suffix);

// Q_Pedido: the order headers of a customer in a company (:SEQUENCIAL_PEDIDO
// 0 for all of them), with descriptions, addresses and the order's totals.
QString pedido();

// Order columns the module never writes, and the derived columns of Q_Pedido.
QStringList pedidoNeverWritten();

// Q_TempItemPedido: the staged items of the new order with their stock,
// weight, counts and the totals over all of them (:SEQUENCIAL_TABELA_PRECO,
// :PESO_MEDIO for weight items' counts).
QString tempItemPedido();
// Q_ItemPedidoEdicao: the items of the existing order :SEQUENCIAL_PEDIDO, with
// the customer's last purchase of each product and the same totals.
QString itemPedidoEdicao();
// Item columns the module never writes (staged and existing items alike).
QStringList itemNeverWritten();
// Q_ItemPedido: the raw items of :p_sequencial_pedido.
QString itemPedido();
// Q_ValorTotalPedido: the value of the staged items other than :SEQUENCIAL_PRODUTO.
QString valorTotalPedido();

// Q_ItemDistribuicaoRede: one row per item of :SEQUENCIAL_PEDIDO with its
// split over the chain's stores (none yet: null identifier, 0 distributed).
QString itemDistribuicaoRede();
QStringList itemDistribuicaoRedeNeverWritten();

// Q_LocalizaColuna: which store sits in which store column of the order.
QString localizaColuna();

} // namespace vorix::DataStatements

#pragma once

#include <QString>

// The statements of item entry on the attendance, one per function; values
// are bound by name.
namespace vorix::ItemEntryStatements {

// A row when the order :SEQ_PEDIDO is written.
QString existePedido();

// A row when the unit product :SEQUENCIAL_PRODUTO has no pieces per package.
QString produtoSemEmbalagem();

// Writes the product's staged item: the row of :SEQUENCIAL_PRODUTO takes
// :QUANTIDADE, :VALOR_UNITARIO, :VALOR_TOTAL, :TIPO_UNIDADE_MEDIDA and
// :OBSERVACAO; without one, a row is added with them, :MODO_EMBARQUE and
// :ID_CAMPANHA_FIFO.
QString gravaItemPreparado();

// Removes the order :SEQUENCIAL_PEDIDO's items of the product :SEQUENCIAL_PRODUTO.
QString excluiItensDoProduto();

// VORIX_CRM.PKG_ATENDIMENTO_CALLCENTER.INCLUIR_ITEM_PEDIDO with its 21
// arguments, by their names: the key of the item it wrote.
QString incluirItemPedido();

// Changes in place the order :SEQUENCIAL_PEDIDO's item of :SEQUENCIAL_PRODUTO:
// :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :OBSERVACAO. The ERP
// refuses a quantity the product's sale quantities do not allow, as it does for
// a new item. Answers the item's key; no row when the order has no item of the
// product.
QString atualizaItemPedido();

// The key of the order :sequencial_pedido's item of :sequencial_produto.
QString itemDoPedido();

// Removes the staged item of the product whose code is :codigo_produto (the
// digits of it).
QString excluiPreparadoDoCodigo();

// Removes the staged item and the order's item :SEQUENCIAL_ITEM_PEDIDO.
QString excluiItemPreparado();
QString excluiItemPedido();

} // namespace vorix::ItemEntryStatements

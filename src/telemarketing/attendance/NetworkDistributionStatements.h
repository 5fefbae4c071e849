#pragma once

#include <QString>

// The statements of an order's network distribution (the table
// VORIX_VEN.PEDIDO_DISTRIBUICAO_REDE, one row per order item, store n in
// CODIGO_CLIENTE_n with its share in QUANTIDADE_n), one per function; values
// are bound by name. A store's column is the column it fills on the order's
// rows: the first row (by identifier) that has the column filled tells.
namespace vorix::NetworkDistributionStatements {

// A row, with a new identifier and no store, for each item of the order
// :SEQUENCIAL_PEDIDO that has none.
QString insereLinhasFaltantes();

// Every row of the order :SEQUENCIAL_PEDIDO takes each store of the order in
// the store's column.
QString espalhaLojas();

// The store :CODIGO_CLIENTE in the lowest column of the order
// :SEQUENCIAL_PEDIDO that no store fills, on every row of the order, with the
// column's quantities emptied.
QString adicionaLoja();

// Empties column :COLUNA (the store and its quantities) on every row of the
// order :SEQUENCIAL_PEDIDO.
QString retiraLoja();

// Deletes every row of the order :SEQUENCIAL_PEDIDO.
QString excluiLinhas();

// Q_RedesLojas: the stores of the network of the order :SEQUENCIAL_PEDIDO's
// customer (the customers whose CGC_MATRIZ is the customer's CGC_MATRIZ, or
// its CGC without one): SELECIONADO and OLD_SELECAO 1 for a store of the
// order, QTDE_ADICIONADA (the stores of the order among them), COLUNA,
// CODIGO_CLIENTE, CGC, NOME_FANTAZIA, RAZAO_SOCIAL, SITUACAO_CLIENTE (the
// latest block-history entry's TIPO, 'D' without one) and
// DESCRICAO_SIT_CLIENTE; by column (the stores without one last), then
// RAZAO_SOCIAL and CODIGO_CLIENTE.
QString redesLojas();

// The dialog's Q_LocalizaColuna: CODIGO_CLIENTE and COLUNA of the store
// :CODIGO_CLIENTE in the order :SEQUENCIAL_PEDIDO; no row when it has no column.
QString localizaColunaLoja();

} // namespace vorix::NetworkDistributionStatements

#pragma once

#include <QString>

// The statements of the item dialog, one per function; values are bound by name.
namespace vorix::ItemDialogStatements {

// The products of the price list for the product lookup: CODIGO_PRODUTO
// ("Código") and DESCRICAO ("Descrição") of the products under the key list
// :CHAVE of VORIX.CLAUSULA_IN.
QString listaProdutos();

// ALMOXARIFADO_PADRAO of the first sales parameters whose warehouse is in use
// by the company :CODIGO_EMPRESA.
QString almoxarifadoPadrao();

// The weight data of the product :SEQUENCIAL_PRODUTO: CODIGO_UNIDADE_FATURAMENTO
// (the weight unit, else the selling unit), CODIGO_UNIDADE_PESO,
// QUANTIDADE_EMBALAGEM and PESO_LIQUIDO: the register's, or with
// :UTILIZA_ESTOQUE_RESERVADO = 1 the stock's average weight in the company
// :CODIGO_EMPRESA and warehouse :CODIGO_ALMOXARIFADO on the server's date.
QString pesoProduto();

// SEQUENCIAL_PRODUTO and SEQUENCIAL_LINHA of the product with the code :CODIGO_PRODUTO.
QString chavesProduto();

// The stock for sale of the product :sequencial_produto in the company
// :codigo_empresa up to 90 days from the server's date, or the stock set aside
// for the campaign :id_campanha_fifo: QTDE_DISPONIVEL_PRODUCAO and
// PESO_DISPONIVEL_PRODUCAO (Q_EstoqueVendas).
QString estoqueVendas();

// VALOR_UNITARIO_MINIMO := :VALOR_UNITARIO_MINIMO on the session's staged items
// of the product :SEQUENCIAL_PRODUTO.
QString registraPrecoMinimo();

} // namespace vorix::ItemDialogStatements

#pragma once

#include <QString>

// The statements of the item rules, one per function; values are bound by name.
namespace vorix::ItemRulesStatements {

// PESO_LIQUIDO of the product with the code :COD (CalculaMedia).
QString pesoLiquidoPorCodigo();

// TOLERANCIA of the category :SEQUENCIAL_CATEGORIA_PEDIDO.
QString toleranciaCategoria();

// PESO_LIQUIDO and CODIGO_UNIDADE_MEDIDA of the product :SEQUENCIAL_PRODUTO.
QString unidadeProduto();

// TIPO_PRECO of the price table :SEQUENCIAL_TABELA_PRECO with the ERP's cash
// payment condition CONDICAO_PAGAMENTO_VISTA.
QString condicaoVista();

// Keeps the network distribution row of item :SEQUENCIAL_ITEM_PEDIDO: when the
// item has none, and is written already, gives it one with the stores of an
// existing row of its order :SEQUENCIAL_PEDIDO (no stores when the order has
// none). One statement, so that two posts never both find no row.
QString distribuicaoRedeItem();

} // namespace vorix::ItemRulesStatements

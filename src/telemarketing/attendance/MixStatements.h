#pragma once

#include <QString>

// The statements of the order's negotiated mix and of the items' minimum
// prices, one per function; values are bound by name.
namespace vorix::MixStatements {

// TIPO_PRECO of the price table :SEQUENCIAL_TABELA_PRECO with the ERP's cash
// payment condition CONDICAO_PAGAMENTO_VISTA, as the mix repricing reads them.
QString condicaoVista();

// Reprices the order's item :SEQUENCIAL_ITEM_PEDIDO of :SEQUENCIAL_PEDIDO:
// :VALOR_UNITARIO, :PESO_MINIMO_NEGOCIADO, :VALOR_UNITARIO_TABELA and
// :VALOR_UNITARIO_MINIMO.
QString atualizaPrecoItemPedido();

// NUMERO_TABELA, TIPO_PRECO, TIPO_QTDE_NEGOCIADA (null as 'I') and
// VARIACAO_UNIDADE_VENDIDA (null as 0) of the tables numbered :NUMERO_TABELA
// the customer :CODIGO_CLIENTE may use: the agent :CODIGO_REPRESENTANTE's
// when the customer has no tables of its own, and the customer's own; with
// :DESCENTRALIZADA 1 only those of the company :CODIGO_EMPRESA.
QString tabelaDasColunas();

} // namespace vorix::MixStatements

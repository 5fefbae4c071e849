#pragma once

#include <QString>

// The statements of the data module's commercial lookups. Parameters are
// bound by name; texts given as numbers are compared as numbers.
namespace vorix::CommercialStatements {

// Q_VerificaTabelaPrecoCliente: the customer's own price tables (any company,
// cancelled or not) and the table :SEQUENCIAL_TABELA_PRECO, one row per table
// with its greatest PADRAO and its situation, by table number.
QString verificaTabelaPrecoCliente();

// The price tables of representative :CODIGO_REPRESENTANTE that are not
// cancelled and the table :SEQUENCIAL_TABELA_PRECO; only those of company
// :CODIGO_EMPRESA when onlyCompany.
QString tabelaPrecoRepresentante(bool onlyCompany);

// Q_Categoria before the order's category is chosen: the active categories
// among the one of order :SEQUENCIAL_PEDIDO and those the call centre of
// company :CODIGO_EMPRESA offers.
QString categoriasCallCenter();

// The categories an order may take under the sales parameter
// FILTRO_CATEGORIA_PEDIDO: 0 the representative's, 1 the customer's, 2 both
// with the representative's first, 3 both with the customer's first.
QString categoriasPedido(int filtro);

// The customer's charge species allowed for the condition, the default first.
QString especiesCobrancaCliente();
// The charge species of the customer's invoiced order of a category created last.
QString especieCobrancaUltimoPedido();

QString tabelaCliente();
QString ultimoPedido();
QString condicaoPagamento();
QString categoriaLimite();
QString cobranca();
QString especieCobranca();
QString modalidadePadrao();
QString campanha();
QString acordoComercial();
QString parametrosVendas();
QString parametroVenda();
QString parametros();
QString parametrosCallCenter();
QString parametroCallcenter();
QString parametro();
QString percentualAgente();
QString representante();
QString clienteSintegra();
QString linha();
QString itensComprados();

} // namespace vorix::CommercialStatements

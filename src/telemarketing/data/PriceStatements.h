#pragma once

#include <QString>

// The statements of the data module's price lookups.
namespace vorix::PriceStatements {

// Q_ConsultaPrecos: the price grid of one price table (:sequencial_tabela_preco)
// for one payment condition, campaign (:ID_CAMPANHA_FIFO, 0 for none), company,
// agent and customer: each product's price with the agreement's surcharge, its
// quantity bands, promotion, stock, last invoiced purchase and pending cuts.
QString consultaPrecos();

// Q_PPL_TABELA_PRECO: the ERP's pricing of one product for one sale (every
// column of the price function, its fifteen arguments bound by name).
QString pplTabelaPreco();

// Q_Disponibilidade: units of :PRODUTO still available to the sales region on
// :DATA in company :EMPRESA, not counting item :SEQUENCIAL_ITEM_PEDIDO.
QString disponibilidade();

} // namespace vorix::PriceStatements

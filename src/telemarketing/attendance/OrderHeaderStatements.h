#pragma once

#include <QString>

// The statements of the attendance's order header, one per function; values
// are bound by name.
namespace vorix::OrderHeaderStatements {

// A row when the payment condition :SEQUENCIAL_CONDICAO_PAGAMENTO has installments.
QString parcelasCondicao();

// The customer :CLIENTE's default charge species, when the condition
// :SEQUENCIAL_CONDICAO_PAGAMENTO allows it.
QString especiePadraoCliente();

// TIPO of the customer :CODIGO_CLIENTE's latest block-history entry: among its
// entries of the latest DATA, the one with the greatest identifier.
QString ultimoBloqueioCliente();

} // namespace vorix::OrderHeaderStatements

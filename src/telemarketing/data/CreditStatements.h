#pragma once

#include <QString>

// The statements of the data module's customer credit queries. A network is
// the set of customers sharing CGC_MATRIZ (the head office's CGC); only
// companies taking part in credit and collection count in the receivables.
namespace vorix::CreditStatements {

// Q_Cliente: registration of :CODIGO_CLIENTE, with its name as company
// :CODIGO_EMPRESA shows it.
QString cliente();

// Q_Financeiro: the customer's own limits, debit, pending orders in company
// :codigo_empresa, balance and latest block as text ("05/03/2024 14:07").
QString financeiro();
// Q_FinanceiroRede: the same as seen for a network store: the shared credit
// limit, the head office's order limit and the latest block as a date-time.
QString financeiroRede();

// Q_Credito_Cliente: the order screens' credit box for the customer alone
// (customers without a situation give no row).
QString creditoCliente();
// Q_Credito_Rede: the same box with the network's limit and debit.
QString creditoRede();

// Q_LimiteCliente: credit still available to :CLIENTE with :TOLERANCIA percent
// on top, leaving out order :SEQUENCIAL_PEDIDO.
QString limiteCliente();

// Q_DadosCredito: credit history figures of the customers under key 1.
QString dadosCredito();

// Q_MatrizFilial: the customer codes of the network of :CGC / :CGC_MATRIZ.
QString matrizFilial();

// Q_Bloqueio: the customer's block and unblock entries, newest first.
QString bloqueio();

// Q_Ocorrencias: the occurrences of the customer's call-centre attendances.
QString ocorrencias();

// Q_TitulosReceber: titles and post-dated cheques of the customer in the
// company, settled (:LIQUIDADOS 1) and/or open (:ABERTOS 1), with totals.
QString titulosReceber();

// Q_BO: the customer's return reports, one row per invoice.
QString bo();

// Q_logoTipoAnaliseCredito: logo of the customer's external credit analysis.
QString logoTipoAnaliseCredito();

} // namespace vorix::CreditStatements

#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's customer credit queries: registration, credit and
// balances (own and network), credit, block and call history, receivables and
// returns. All read-only.
class CustomerCredit {
public:
    // Registration of one customer.
    TSQLQuery Q_Cliente;
    TDataSetProvider DSP_Cliente;
    TClientDataSet CDS_Cliente;
    TDataSource DsCliente;

    // The customer's own limits, debit, pending orders and balance.
    TSQLQuery Q_Financeiro;
    TDataSetProvider DSP_Financeiro;
    TClientDataSet CDS_Financeiro;
    TDataSource DTS_Financeiro;

    // The same as seen for a network store.
    TSQLQuery Q_FinanceiroRede;
    TDataSetProvider DSP_FinanceiroRede;
    TClientDataSet CDS_FinanceiroRede;
    TDataSource DTS_FinanceiroRede;

    // Credit box of the order screens, customer alone.
    TSQLQuery Q_Credito_Cliente;
    TDataSetProvider DSP_Credito_Cliente;
    TClientDataSet CDS_Credito_Cliente;
    TDataSource DTS_Credito_Cliente;

    // Credit box of the order screens, network view.
    TSQLQuery Q_Credito_Rede;
    TDataSetProvider DSP_Credito_Rede;
    TClientDataSet CDS_Credito_Rede;
    TDataSource DTS_Credito_Rede;

    // Credit still available for an order.
    TSQLQuery Q_LimiteCliente;

    // Credit history figures of the customer under key list 1.
    TSQLQuery Q_DadosCredito;
    TDataSetProvider DSP_DadosCredito;
    TClientDataSet CDS_DadosCredito;
    TDataSource DsDadosCredito;

    // Customer codes of a network.
    TSQLQuery Q_MatrizFilial;

    // Block and unblock history.
    TSQLQuery Q_Bloqueio;
    TDataSetProvider DSP_Bloqueio;
    TClientDataSet CDS_Bloqueio;
    TDataSource DS_Bloqueio;

    // Occurrences registered in the customer's calls.
    TSQLQuery Q_Ocorrencias;
    TDataSetProvider DSP_Ocorrencias;
    TClientDataSet CDS_Ocorrencias;
    TDataSource DS_Ocorrencias;

    // Receivables: titles and post-dated cheques.
    TSQLQuery Q_TitulosReceber;
    TDataSetProvider DSP_TitulosReceber;
    TClientDataSet CDS_TitulosReceber;
    TDataSource DTS_TitulosReceber;

    // Return reports.
    TSQLQuery Q_BO;
    TDataSetProvider DSP_BO;
    TClientDataSet CDS_BO;
    TDataSource DS_BO;

    // Logo of the customer's external credit analysis.
    TSQLQuery Q_logoTipoAnaliseCredito;
    TDataSetProvider DTS_logoTipoAnaliseCredito;
    TClientDataSet CDS_logoTipoAnaliseCredito;
    TDataSource DS_logoTipoAnaliseCredito;

protected:
    void setupCustomerCredit(TDMTelemarketing &module);
};

} // namespace vorix

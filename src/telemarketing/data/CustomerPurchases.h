#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's purchase queries of a customer: latest orders and items,
// purchases of one product, representatives, order customers, delivery places
// and the twelve-month charts.
class CustomerPurchases {
public:
    // The customer's latest orders, one row per item, with their situation.
    // Order columns changed here are written back to the order.
    TSQLQuery Q_UltimasCompras;
    TDataSetProvider DSP_UltimasCompras;
    TClientDataSet CDS_UltimasCompras;
    TDataSource DST_UltimasCompras;

    // The customer's invoiced purchases of one product.
    TSQLQuery Q_UltimasComprasProduto;
    TDataSetProvider DTS_UltimasComprasProduto;
    TClientDataSet CDS_UltimasComprasProduto;
    TDataSource DS_UltimasComprasProduto;

    // The representatives linked to the customer.
    TSQLQuery Q_Agente;
    TDataSetProvider DSP_Agente;
    TClientDataSet CDS_Agente;
    TDataSource DTS_Agente;

    // The customers an order may be taken for.
    TSQLQuery Q_ClientePedido;
    TDataSetProvider DSP_ClientePedido;
    TClientDataSet CDS_ClientePedido;
    TDataSource DTS_ClientePedido;

    // The customer's delivery places.
    TSQLQuery Q_LocalEntrega;
    TDataSetProvider DSP_LocalEntrega;
    TClientDataSet CDS_LocalEntrega;
    TDataSource DTS_LocalEntrega;

    // Twelve-month charts over the customers of key list 19 and the days of
    // key list 20: invoiced value per month, invoiced weight per product and
    // per month; Q_ClausulaInGraficos (run with ExecSQL) fills key list 20.
    TSQLQuery Q_GraficoFaturamento;
    TSQLQuery Q_GraficoProdutos;
    TSQLQuery Q_GraficoProdutoMes;
    TSQLQuery Q_ClausulaInGraficos;

protected:
    void setupCustomerPurchases(TDMTelemarketing &module);

private:
    void setupLatestPurchases(TDMTelemarketing &module);
    void setupCustomerLists(TDMTelemarketing &module);
    void setupCharts(TDMTelemarketing &module);
};

} // namespace vorix

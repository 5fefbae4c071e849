#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's price lookups: the price grid of a price table, the ERP's
// pricing of one product and the units still available for a region.
class PriceLookups {
public:
    // The price grid: every product sellable under one price table, priced for
    // one payment condition and campaign, with promotion, quantity bands, stock,
    // last purchase and pending cuts of the customer.
    TSQLQuery Q_ConsultaPrecos;
    TDataSetProvider DSP_ConsultaPrecos;
    TClientDataSet CDS_ConsultaPrecos;
    TDataSource DTS_ConsultaPrecos;

    // The ERP's prices of one product for one sale (first row).
    TSQLQuery Q_PPL_TABELA_PRECO;
    // Units of a product still available to a sales region on a date.
    TSQLQuery Q_Disponibilidade;

protected:
    void setupPriceLookups(TDMTelemarketing &module);
};

} // namespace vorix

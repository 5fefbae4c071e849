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
protected:
    void setupPriceLookups(TDMTelemarketing &module);
};

} // namespace vorix

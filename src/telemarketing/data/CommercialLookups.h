#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's commercial lookups: prices, price tables, categories,
// payment conditions, charge species, freight, campaigns, agreements and the
// company's parameters, with the routines that choose among them.
class CommercialLookups {
public:
protected:
    void setupCommercialLookups(TDMTelemarketing &module);
};

} // namespace vorix

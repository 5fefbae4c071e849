#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's customer queries: registration, credit and balances (own
// and network), credit, block and call history, receivables, returns, latest
// purchases and the twelve-month charts.
class CustomerQueries {
public:
protected:
    void setupCustomerQueries(TDMTelemarketing &module);
};

} // namespace vorix

#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's customer credit queries: registration, credit and
// balances (own and network), credit, block and call history, receivables and
// returns.
class CustomerCredit {
public:
protected:
    void setupCustomerCredit(TDMTelemarketing &module);
};

} // namespace vorix

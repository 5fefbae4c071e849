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
protected:
    void setupCustomerPurchases(TDMTelemarketing &module);
};

} // namespace vorix

#include "telemarketing/data/CustomerPurchases.h"

#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void CustomerPurchases::setupCustomerPurchases(TDMTelemarketing &)
{
}

} // namespace vorix

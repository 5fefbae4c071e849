#include "telemarketing/data/CustomerCredit.h"

#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void CustomerCredit::setupCustomerCredit(TDMTelemarketing &)
{
}

} // namespace vorix

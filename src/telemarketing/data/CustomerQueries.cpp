/*
 * Setup step for the customer queries that configures nothing on the module.
 */
#include "telemarketing/data/CustomerQueries.h"

#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void CustomerQueries::setupCustomerQueries(TDMTelemarketing &)
{
}

} // namespace vorix

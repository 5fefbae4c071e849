#include "telemarketing/data/PriceLookups.h"

#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void PriceLookups::setupPriceLookups(TDMTelemarketing &)
{
}

} // namespace vorix

#include "telemarketing/data/CommercialLookups.h"

#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void CommercialLookups::setupCommercialLookups(TDMTelemarketing &)
{
}

} // namespace vorix

#include "telemarketing/data/PriceStatements.h"

namespace vorix::PriceStatements {

} // namespace vorix::PriceStatements

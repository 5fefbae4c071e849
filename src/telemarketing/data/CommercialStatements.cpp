#include "telemarketing/data/CommercialStatements.h"

namespace vorix::CommercialStatements {

} // namespace vorix::CommercialStatements

#include "telemarketing/data/CustomerStatements.h"

namespace vorix::CustomerStatements {

} // namespace vorix::CustomerStatements

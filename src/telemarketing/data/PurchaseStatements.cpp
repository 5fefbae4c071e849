#include "telemarketing/data/PurchaseStatements.h"

namespace vorix::PurchaseStatements {

} // namespace vorix::PurchaseStatements

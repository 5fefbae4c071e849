#include "telemarketing/data/CreditStatements.h"

namespace vorix::CreditStatements {

} // namespace vorix::CreditStatements

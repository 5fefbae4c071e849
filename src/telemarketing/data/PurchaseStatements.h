#pragma once

#include <QString>

namespace vorix::PurchaseStatements {

} // namespace vorix::PurchaseStatements

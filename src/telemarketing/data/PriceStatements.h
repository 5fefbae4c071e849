#pragma once

#include <QString>

namespace vorix::PriceStatements {

} // namespace vorix::PriceStatements

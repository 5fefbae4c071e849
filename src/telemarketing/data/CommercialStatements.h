#pragma once

#include <QString>

namespace vorix::CommercialStatements {

} // namespace vorix::CommercialStatements

#pragma once

#include <QString>

namespace vorix::CustomerStatements {

} // namespace vorix::CustomerStatements

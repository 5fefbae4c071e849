#pragma once

#include <QString>

namespace vorix::CreditStatements {

} // namespace vorix::CreditStatements

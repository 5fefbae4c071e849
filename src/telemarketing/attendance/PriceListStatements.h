#pragma once

#include <QString>

namespace vorix::PriceListStatements {

// Puts the product ids :IDS (an array text, "{1,2,3}") under key list :CHAVE
// of the session's key lists, in one statement.
QString insereListaProdutos();

} // namespace vorix::PriceListStatements

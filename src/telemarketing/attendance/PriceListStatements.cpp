/*
 * Holds the SQL that stores an array of product ids under a numeric key list, casting both bound
 * texts.
 */
#include "telemarketing/attendance/PriceListStatements.h"

namespace vorix::PriceListStatements {

QString insereListaProdutos()
{
    return QStringLiteral(R"(
SELECT vorix.insere_clausula_in(CAST(:CHAVE AS numeric), CAST(:IDS AS numeric[])))");
}

} // namespace vorix::PriceListStatements

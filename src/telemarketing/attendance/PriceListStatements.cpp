#include "telemarketing/attendance/PriceListStatements.h"

namespace vorix::PriceListStatements {

QString insereListaProdutos()
{
    return QStringLiteral(R"(
INSERT INTO vorix.clausula_in (chave, numero)
SELECT CAST(:CHAVE AS numeric), unnest(CAST(:IDS AS numeric[])))");
}

} // namespace vorix::PriceListStatements

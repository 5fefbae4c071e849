/*
 * Returns the order header's SQL texts as raw string literals, built afresh on each call; each
 * text names its parameters with a colon, and the caller binds them by those names.
 */
#include "telemarketing/attendance/OrderHeaderStatements.h"

namespace vorix::OrderHeaderStatements {

QString parcelasCondicao()
{
    return QStringLiteral(R"(
SELECT /*PROG# 7526*/ SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORIX_VEN.PARCELA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)");
}

QString especiePadraoCliente()
{
    // The species must be marked PADRAO = 1 for the customer and also be accepted by the
    // permission function for the bound condition, cast to numeric.
    return QStringLiteral(R"(
SELECT E.ID_ESPECIE_COBRANCA
  FROM VORIX_FIN.ESPECIE_COBRANCA E, VORIX_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND EC.CODIGO_CLIENTE = :CLIENTE
   AND EC.PADRAO = 1
   AND VORIX_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                  :SEQUENCIAL_CONDICAO_PAGAMENTO::numeric) = 1)");
}

QString ultimoBloqueioCliente()
{
    // The customer code is bound once but used twice, in the outer query and in the subquery. A
    // customer with no history row gets a null max(u.data), so no row comes back.
    return QStringLiteral(R"(
SELECT h.tipo
  FROM vorix_fin.historico_bloqueio_cliente h
 WHERE h.codigo_cliente = :CODIGO_CLIENTE
   AND h.data = (SELECT max(u.data) FROM vorix_fin.historico_bloqueio_cliente u
                  WHERE u.codigo_cliente = :CODIGO_CLIENTE)
 ORDER BY h.id_historico_bloqueio DESC
 LIMIT 1)");
}

} // namespace vorix::OrderHeaderStatements

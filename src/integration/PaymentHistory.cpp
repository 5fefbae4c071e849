/*
 * Supplies the card-transaction history screen with its query and matching grid columns; the
 * columns' field names are the aliases the query returns, so the two must change together.
 */
#include "integration/PaymentHistory.h"

namespace vorix::PaymentHistory {

// An operation letter outside A, C, P, F and V gives a NULL OPERACAO, and the LEFT JOIN keeps
// transactions whose reason code has no match, with MOTIVO then empty.
QString historico()
{
    // An unknown status number reads as a chargeback, an unknown event as nothing.
    return QStringLiteral(R"(
SELECT CASE HTC.OPERACAO WHEN 'A' THEN 'Pré-Autorização Crédito' WHEN 'C' THEN 'Cancelamento'
                         WHEN 'P' THEN 'Consulta Pré-Autorização' WHEN 'F' THEN 'Consulta Faturamento'
                         WHEN 'V' THEN 'Captura de Valor' END AS OPERACAO,
       HTC.DATA, HTC.DATA_EVENTO, HTC.VIGENCIA_AUTORIZACAO, HTC.VALOR,
       CASE HTC.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'
                       WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'
                       ELSE 'Chargeback' END AS STATUS,
       M.SIGNIFICADO AS MOTIVO
  FROM VORIX_VEN.HISTORICO_TRANSACAO_CARTAO HTC
  LEFT JOIN VORIX_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON HTC.MOTIVO = M.CODIGO_RESPOSTA
 WHERE HTC.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO::numeric)");
}

QList<GridColumn> colunas()
{
    // Every column is 100 wide and read-only; captions are read as UTF-8 because they carry
    // accented letters, field names as Latin-1.
    auto coluna = [](const char *campo, const char *titulo) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.caption = QString::fromUtf8(titulo);
        c.width = 100;
        c.readOnly = true;
        return c;
    };
    // This list's order is the order the grid shows.
    return {coluna("OPERACAO", "Operação"), coluna("DATA", "Data"),   coluna("DATA_EVENTO", "Data Evento"),
            coluna("VIGENCIA_AUTORIZACAO", "Vigência"), coluna("VALOR", "Valor"), coluna("STATUS", "Status"),
            coluna("MOTIVO", "Motivo")};
}

} // namespace vorix::PaymentHistory

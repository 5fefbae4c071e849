/*
 * Each function returns the text of one SQL statement for the attendance screen; the caller
 * prepares it and binds the named parameters, and nothing is cached between calls.
 */
#include "telemarketing/attendance/AttendanceScreenStatements.h"

namespace vorix::AttendanceScreenStatements {

QString permissoesPedido()
{
    // The user name is compared whole: a '_' in it is a letter, not a wildcard.
    return QStringLiteral(R"(
SELECT /*PRG# 0263*/ f.alterar_pedidos, f.altera_pedido_aprovado, f.cancelar_pedido
  FROM vorix_rh.funcionario f
 WHERE f.username = :USUARIO)");
}

QString exibicaoObservacoes()
{
    // coalesce makes a missing parameter read as 0, so that box stays hidden.
    return QStringLiteral(R"(
SELECT coalesce(p.ped_exibir_obs_corpo, 0) AS ped_exibir_obs_corpo,
       coalesce(p.ped_exibir_obs_faturamento, 0) AS ped_exibir_obs_faturamento
  FROM vorix_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)");
}

QString visualizaFretePedido()
{
    // Takes no parameter: the user comes from vorix.usuario() on the server.
    return QStringLiteral(R"(
SELECT /*PRG#270*/ visualiza_frete_pedido FROM vorix_rh.funcionario WHERE username = vorix.usuario())");
}

QString finalAtendimento()
{
    return QStringLiteral(R"(
UPDATE vorix_crm.atendimento_callcenter
   SET final_atendimento = vorix.sysdate()
 WHERE id_atendimento_callcenter = :ID_ATENDIMENTO_CALLCENTER)");
}

} // namespace vorix::AttendanceScreenStatements

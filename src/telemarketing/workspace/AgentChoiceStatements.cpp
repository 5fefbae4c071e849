#include "telemarketing/workspace/AgentChoiceStatements.h"

namespace vorix::AgentChoiceStatements {

QString selecionaAgente()
{
    // Agents of the same priority come by code, so the one proposed first
    // does not change from one opening to the next.
    return QStringLiteral(R"(
SELECT /*PROG# 1011*/ a.codigo_representante, a.nome_fantasia, a.prioridade
  FROM (SELECT r.codigo_representante, r.nome_fantasia,
               CASE WHEN EXISTS (SELECT 1 FROM vorix_rh.funcionario f
                                  WHERE f.id_entidade = r.id_entidade AND f.username = vorix.usuario()) THEN 1
                    WHEN r.codigo_representante = :CODIGO_AGENTE_ULTIMA_VENDA::numeric THEN 2
                    ELSE 3 END AS prioridade
          FROM vorix_fin.cliente_representante cr
          JOIN vorix_fin.representante r ON r.codigo_representante = cr.codigo_representante
         WHERE cr.codigo_cliente = :CODIGO_CLIENTE::numeric
           AND cr.data_exclusao IS NULL) a
 ORDER BY a.prioridade, a.codigo_representante)");
}

} // namespace vorix::AgentChoiceStatements

#include "telemarketing/workspace/AttendanceStatements.h"

namespace vorix::AttendanceStatements {

QString especieCartao()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4201*/ count(*) AS especies
  FROM vorix_fin.especie_cobranca_cliente ecc
  JOIN vorix_fin.especie_cobranca ec ON ec.id_especie_cobranca = ecc.id_especie_cobranca
 WHERE ec.tipo = 'CT'
   AND ecc.codigo_cliente = :CODIGO_CLIENTE)");
}

QString agenteQueAtendeu()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4202*/ r.nome_fantasia
  FROM vorix_crm.atendimento_callcenter a
  JOIN vorix_fin.representante r ON a.id_agente_vendas = r.codigo_representante
 WHERE a.id_agenda_callcenter = :ID_AGENDA_CALLCENTER
 ORDER BY a.inicio_atendimento)");
}

QString entidadeCliente()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4203*/ c.id_entidade, c.cgc
  FROM vorix_fin.cliente c
 WHERE c.codigo_cliente = :CODIGO_CLIENTE)");
}

QString insereAtendimento(bool comAgenda)
{
    if (comAgenda)
        return QStringLiteral(R"(
INSERT /*PROG# 4204*/ INTO vorix_crm.atendimento_callcenter
       (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter, codigo_cliente, id_agente_vendas,
        inicio_atendimento, nome_contato, telefone)
VALUES (:ID_ATENDIMENTO_CALLCENTER, :CODIGO_EMPRESA, :ID_AGENDA_CALLCENTER, :CODIGO_CLIENTE, :ID_AGENTE_VENDAS,
        :INICIO_ATENDIMENTO, :NOME_CONTATO, :TELEFONE))");
    return QStringLiteral(R"(
INSERT /*PROG# 4204*/ INTO vorix_crm.atendimento_callcenter
       (id_atendimento_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
        inicio_atendimento, nome_contato, telefone)
VALUES (:ID_ATENDIMENTO_CALLCENTER, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :ID_AGENTE_VENDAS,
        :INICIO_ATENDIMENTO, :NOME_CONTATO, :TELEFONE))");
}

QString removeAgendasAtrasadas()
{
    return QStringLiteral(R"(
DELETE /*PROG# 4205*/ FROM vorix_crm.agenda_callcenter a
 WHERE a.codigo_cliente = :CODIGO_CLIENTE
   AND a.data_agenda < vorix.sysdate()
   AND NOT EXISTS (SELECT 1 FROM vorix_crm.atendimento_callcenter t
                    WHERE t.id_agenda_callcenter = a.id_agenda_callcenter)
   AND a.id_agenda_callcenter <> :ID_AGENDA_CALLCENTER)");
}

QString encerraAtendimento()
{
    return QStringLiteral(R"(
UPDATE /*PROG# 4206*/ vorix_crm.atendimento_callcenter
   SET final_atendimento = vorix.sysdate()
 WHERE id_atendimento_callcenter = :ID_ATENDIMENTO_CALLCENTER)");
}

} // namespace vorix::AttendanceStatements

/*
 * Holds the SQL text for starting and ending a call; each function returns one statement whose
 * named parameters the caller binds through SqlStatement. insereAtendimento has two forms so that
 * a call without a schedule leaves id_agenda_callcenter out of the insert instead of binding it.
 * AttendanceStart runs removeAgendasAtrasadas only after an insert that carries a schedule.
 */
#include "telemarketing/workspace/AttendanceStatements.h"

namespace vorix::AttendanceStatements {

QString especieCartao()
{
    // count(*) returns one row even when nothing matches, giving 0; only charge species of type
    // 'CT' are counted.
    return QStringLiteral(R"(
SELECT /*PROG# 4201*/ count(*) AS especies
  FROM vorix_fin.especie_cobranca_cliente ecc
  JOIN vorix_fin.especie_cobranca ec ON ec.id_especie_cobranca = ecc.id_especie_cobranca
 WHERE ec.tipo = 'CT'
   AND ecc.codigo_cliente = :CODIGO_CLIENTE)");
}

QString agenteQueAtendeu()
{
    // Several attendances can share a schedule; ordering by start puts the earliest first, and the
    // caller reads only that row.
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
    // Both forms bind the same other parameters; this form adds :ID_AGENDA_CALLCENTER, which must
    // then be bound.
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
    // Deletes the customer's schedules dated before sysdate that no attendance refers to, sparing
    // the schedule given.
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

QString linhaDoCliente()
{
    // Builds one queue-shaped row: the lowest active agent code, the agent of the latest order
    // outside situations 'C' and 'R', and 'Bloqueado' when the situation blocks sales or the
    // latest block history entry is 'B'. It has no schedule columns, so LinhaFila::atual leaves
    // them at 0 and null.
    return QStringLiteral(R"(
SELECT /*PROG# 4207*/ c.codigo_cliente,
       (SELECT min(cr.codigo_representante) FROM vorix_fin.cliente_representante cr
         WHERE cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL) AS id_agente_vendas,
       (SELECT p.codigo_representante FROM vorix_ven.pedido p
         WHERE p.codigo_cliente = c.codigo_cliente AND p.situacao NOT IN ('C', 'R')
         ORDER BY p.data_emissao DESC, p.sequencial_pedido DESC LIMIT 1) AS codigo_agente_ultima_compra,
       CASE WHEN sc.bloqueia_venda = 1
              OR (SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = c.codigo_cliente
                   ORDER BY h.data DESC, h.id_historico_bloqueio DESC LIMIT 1) = 'B'
            THEN 'Bloqueado' ELSE 'Liberado' END AS status,
       c.cgc_matriz, c.nome_fantazia AS nome_fantasia, e.contato AS nome_contato, c.fone AS telefone
  FROM vorix_fin.cliente c
  JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
  LEFT JOIN vorix_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
 WHERE c.codigo_cliente = :CODIGO_CLIENTE)");
}

} // namespace vorix::AttendanceStatements

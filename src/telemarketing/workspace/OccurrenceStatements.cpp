/*
 * Holds the SQL text of the occurrence dialog's statements as strings with named, type-cast
 * parameters; none of them runs anything, the caller binds and executes. They cover four jobs:
 * listing the choices (types, contact names, telephones), asking the ERP for a proposed next
 * contact, writing the call's direction and recording the occurrence, and acting on the
 * attendance's order (validate, close, make network orders, cancel).
 */
#include "telemarketing/workspace/OccurrenceStatements.h"

namespace vorix::OccurrenceStatements {

// The ORDEM column is 1 only when :FINALIZAR is 1 and the type is a sale type. For example, while
// finalising, a sale type is listed before every other type. Outside finalising every row gets 2,
// so the list is purely by description. A null cancellation-type parameter becomes 0, so no real
// type is excluded.
QString ocorrencia()
{
    // DATA is the next contact the agent may edit; it starts a day ahead.
    return QStringLiteral(R"(
SELECT /*PROG# 4401*/ t.id_tipo_ocorrencia, t.descricao, t.exige_agendamento,
       CAST(vorix.sysdate() + interval '1 day' AS timestamp(0)) AS data, t.acao,
       coalesce(t.ocorrencia_venda, 0) AS ocorrencia_de_venda,
       CASE WHEN :FINALIZAR::numeric = 1 AND coalesce(t.ocorrencia_venda, 0) = 1 THEN 1 ELSE 2 END AS ordem
  FROM vorix_crm.tipo_ocorrencia t
 WHERE t.id_tipo_ocorrencia <> coalesce(:ID_TIPO_OCORRENCIACANCELAMENTO::numeric, 0)
 ORDER BY ordem, t.descricao)");
}

QString contato()
{
    // UNION, not UNION ALL, so a name used in both schedules and attendances appears once. ORDER
    // BY 1 sorts the merged list by that name.
    return QStringLiteral(R"(
SELECT /*PROG# 4402*/ a.nome_contato
  FROM vorix_crm.agenda_callcenter a
 WHERE a.codigo_cliente = :CODIGO_CLIENTE::numeric AND a.nome_contato IS NOT NULL
UNION
SELECT a.nome_contato
  FROM vorix_crm.atendimento_callcenter a
 WHERE a.codigo_cliente = :CODIGO_CLIENTE::numeric AND a.nome_contato IS NOT NULL
 ORDER BY 1)");
}

QString telefones()
{
    // The area code falls back to DDI when DDD is null. A tipo_telefone outside the seven codes
    // gives a null TIPO. Rows keep the order in which the telephones were created, by their id.
    return QStringLiteral(R"(
SELECT /*PROG# 4403*/ '(' || coalesce(t.ddd, t.ddi) || ')' || t.numero_telefone AS telefone,
       CASE t.tipo_telefone WHEN 'PR' THEN 'Principal'
                            WHEN 'CO' THEN 'Comercial'
                            WHEN 'RS' THEN 'Residencial'
                            WHEN 'CE' THEN 'Celular'
                            WHEN 'OU' THEN 'Outros'
                            WHEN 'RC' THEN 'Recado'
                            WHEN 'FX' THEN 'Fax' END AS tipo
  FROM vorix_ven.telefone_entidade t
  JOIN vorix_fin.cliente c ON c.id_entidade = t.id_entidade
 WHERE c.codigo_cliente = :CODIGO_CLIENTE::numeric
 ORDER BY t.id_telefone_entidade)");
}

QString dataAgendamento()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4404*/ vorix_crm.pkg_historico_ocorrencia__retorna_data_agendamento(
         :ID_TIPO_OCORRENCIA::numeric, :CODIGO_CLIENTE::numeric) AS data_agenda)");
}

QString tipoAtendimento()
{
    return QStringLiteral(R"(
UPDATE /*PROG# 4405*/ vorix_crm.atendimento_callcenter
   SET tipo_atendimento = :TIPO_ATENDIMENTO
 WHERE id_atendimento_callcenter = :ID_ATENDIMENTO_CALLCENTER::numeric)");
}

QString registrarOcorrencia()
{
    // The thirteen parameters are positional in the routine's order. Their names must stay the
    // ones argumentosOcorrencia produces, or the binding fails.
    return QStringLiteral(R"(
SELECT /*PROG# 4406*/ vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(
         :ID_ATENDIMENTO_CALLCENTER::numeric, :ID_TIPO_OCORRENCIA::numeric, :OBSERVACAO::varchar,
         :CODIGO_EMPRESA::numeric, :CODIGO_CLIENTE::numeric, :DATA_AGENDA::timestamp(0),
         :NOME_CONTATO::varchar, :TELEFONE::varchar, :SEQUENCIAL_PEDIDO::numeric, :ID_AGENTE_VENDAS::numeric,
         :FINALIZAR_VENDA_SEM_FECHAR_PED::numeric, :CANCELAR_FECHAMENTO_PED::numeric,
         :ID_OCORRENCIACANCELAMENTO::numeric))");
}

QString validarPedido()
{
    // The routine's whole answer comes back in the single column V_ERRO, which classificaValidacao
    // reads.
    return QStringLiteral(R"(
SELECT /*PROG# 4407*/ vorix_ven.pkg_pedido__validar_pedido(:SEQUENCIAL_PEDIDO::numeric, 0) AS v_erro)");
}

QString fecharPedido()
{
    return QStringLiteral(R"(
UPDATE /*PROG# 4408*/ vorix_ven.pedido
   SET fechado = 1
 WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)");
}

QString geraPedidoDistribuicaoRede()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4409*/ vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(:SEQUENCIAL_PEDIDO::numeric))");
}

QString cancelarPedido()
{
    // The cancellation date is the server's vorix.sysdate(), not the client clock; only the order
    // and the motive are bound.
    return QStringLiteral(R"(
SELECT /*PROG# 4410*/ vorix_ven.pkg_pedido__cancelar(:SEQUENCIAL_PEDIDO::numeric, vorix.sysdate(), :MOTIVO::numeric))");
}

} // namespace vorix::OccurrenceStatements

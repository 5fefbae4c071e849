/*
 * Holds the SQL text of the customer queue's statements: the week's queue from the ERP's package
 * with its legend and per-day counters, the companies the user may pick, the company's call-centre
 * parameters and the credit-request check. They are returned as strings for the workspace to bind
 * and open.
 */
#include "telemarketing/workspace/QueueStatements.h"

namespace vorix::QueueStatements {

// Every row gets a DATA_AGENDA_FILTRO day: today when unscheduled or scheduled for today or
// earlier, else its own day. The WINDOW partitions by that day, so every row of a day carries the
// same counters. The unprefixed counters cover only MEU_CLIENTE rows, the T_ ones every row.
// Example: a tipo A row scheduled yesterday is shown under today and counts in QTDE_ATRASADOS_DATA
// and FALTA_ATENDER, but not in QTDE_AGENDAMENTO_DATA, which needs a day of today or later.
QString telemarketing()
{
    // "Scheduled" is a row with a scheduled day; days are compared as dates.
    return QStringLiteral(R"(
SELECT /*PROG# 4101*/ q.*,
       CASE WHEN q.tipo NOT IN ('L', 'M') AND q.status = 'Bloqueado' THEN 'BL'
            WHEN q.tipo IN ('A', 'C') THEN 'AG'
            WHEN q.tipo = 'B' THEN 'AT'
            WHEN q.tipo = 'L' THEN 'SV'
            WHEN q.tipo = 'M' THEN 'VR'
            ELSE 'NH' END AS legenda,
       sum(CASE WHEN q.meu_cliente = 1 AND q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) >= q.hoje
                 AND q.tipo NOT IN ('L', 'M', 'X', 'Z') THEN 1 ELSE 0 END) OVER dia AS qtde_agendamento_data,
       sum(CASE WHEN q.meu_cliente = 1 AND q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) <= q.hoje
                 AND q.tipo IN ('A', 'B') THEN 1 ELSE 0 END) OVER dia AS falta_atender,
       sum(CASE WHEN q.meu_cliente = 1 AND q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) < q.hoje
                 AND q.tipo NOT IN ('L', 'M', 'X', 'Z') THEN 1 ELSE 0 END) OVER dia AS qtde_atrasados_data,
       sum(CASE WHEN q.meu_cliente = 1 AND q.tipo = 'L' AND q.data_agenda IS NOT NULL THEN 1 ELSE 0 END) OVER dia
         AS qtde_negativados_data,
       sum(CASE WHEN q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) >= q.hoje THEN 1 ELSE 0 END) OVER dia
         AS t_qtde_agendamento_data,
       sum(CASE WHEN q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) <= q.hoje
                 AND q.tipo IN ('A', 'B') THEN 1 ELSE 0 END) OVER dia AS t_falta_atender,
       sum(CASE WHEN q.data_agenda IS NOT NULL AND CAST(q.data_agenda AS date) < q.hoje THEN 1 ELSE 0 END) OVER dia
         AS t_qtde_atrasados_data,
       sum(CASE WHEN q.tipo = 'L' AND q.data_agenda IS NOT NULL THEN 1 ELSE 0 END) OVER dia AS t_qtde_negativados_data
  FROM (SELECT f.*,
               to_char(f.data_atendimento, 'HH24:MI:SS') AS hora_atendimento,
               CASE WHEN f.data_agenda IS NULL OR CAST(f.data_agenda AS date) <= CAST(vorix.sysdate() AS date)
                    THEN CAST(vorix.sysdate() AS date)
                    ELSE CAST(f.data_agenda AS date) END AS data_agenda_filtro,
               CAST(vorix.sysdate() AS date) AS hoje
          FROM vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(
                 :MEUS_CLIENTES, :P_TIPO_VISUALIZACAO, :P_DATA_INICIO_SEMANA) f) q
WINDOW dia AS (PARTITION BY q.data_agenda_filtro)
 ORDER BY q.tipo, q.data_agenda_ordenacao, q.nome_fantasia)");
}

// A company without a parameters row still appears, because of the LEFT JOIN, with
// TIPO_NOME_CLIENTE F and "Nome Fantasia". Column 1, the padded code plus company name, is the
// combo's caption and column 0 its data.
QString empresa()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4102*/ e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS "Razão Social",
       coalesce(p.tipo_nome_cliente, 'F') AS tipo_nome_cliente,
       CASE WHEN p.tipo_nome_cliente = 'R' THEN 'Razão Social' ELSE 'Nome Fantasia' END AS desc_nome_cliente
  FROM vorix_fis.empresa e
  LEFT JOIN vorix_ven.parametros p ON p.codigo_empresa = e.codigo_empresa
 WHERE e.codigo_empresa IN (SELECT vorix.empresas_permitidas())
 ORDER BY e.codigo_empresa)");
}

// No row comes back when the company has no call-centre parameters; the workspace then falls back
// to 0 and to view type T. A null tipo_visualizacao is already read as T here.
QString parametroCRM()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4103*/ p.visualizar_todos_clientes, p.permitir_salvar_ped_sem_fechar,
       p.id_tipo_ocorrenciacancelamento, coalesce(p.tipo_visualizacao, 'T') AS tipo_visualizacao
  FROM vorix_crm.parametro_callcenter p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)");
}

// Thanks to the LEFT JOIN, a user without a permission row still gets the company's row, with
// SOLICITAR_CREDITO null. No row comes back when the company has no sales parameters.
QString validaUsuario()
{
    return QStringLiteral(R"(
SELECT /*PROG# 4104*/ p.ativar_controle_anali_credito, pac.solicitar_credito
  FROM vorix_ven.parametros p
  LEFT JOIN vorix_ven.permissao_analise_credito pac
         ON pac.codigo_empresa = p.codigo_empresa AND pac.username = vorix.usuario()
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)");
}

} // namespace vorix::QueueStatements

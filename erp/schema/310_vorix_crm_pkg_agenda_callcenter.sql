-- Package VORIX_CRM.PKG_AGENDA_CALLCENTER: the call-centre agent's customer queue.

-- PPL_CLIENTES_TELEMARKETING(MEUS_CLIENTES, P_TIPO_VISUALIZACAO, P_DATA_INICIO_SEMANA)
--
-- The customers due for a contact in the week of P_DATA_INICIO_SEMANA (any day of
-- the week may be given; the week runs from the Sunday before its Monday to the
-- Saturday after it). "Today" and "now" are SYSDATE; the current week is the one
-- holding today.
--
-- Customers taken: MEUS_CLIENTES = 1, the customers linked (CLIENTE_REPRESENTANTE
-- without DATA_EXCLUSAO) to the agent of the connected user (USER -> FUNCIONARIO ->
-- entity -> REPRESENTANTE); nothing when the user is no agent. MEUS_CLIENTES = 0,
-- every customer. MEU_CLIENTE is 1 for the customers of the user's agent.
-- ID_AGENTE_VENDAS is the user's agent for his own customers, otherwise the
-- customer's agent with the lowest code (null when the customer has none).
--
-- A schedule (AGENDA_CALLCENTER) is done when an attendance points at it or when
-- the customer was attended on or after the schedule's day.
--
-- Rows and their TIPO (one row per schedule, per customer attended today, per
-- customer and purchase day):
--   A  schedule not done, from today (or the week's Sunday, for a later week) to
--      the week's Saturday. DATA_AGENDA = the schedule's date and time.
--   B  schedule not done, before today; only in the current week. The screen
--      shows it under today.
--   L  attended today (current week only), no order of the customer emitted today.
--   M  attended today, with a closed order (FECHADO = 1) emitted today, not
--      cancelled or refused.
--   X  attended today, the order emitted today is still open (not closed).
--   Z  attended today, the orders emitted today were all cancelled or refused.
--      For L, M, X and Z the row takes the latest attendance of the day:
--      DATA_AGENDA = its schedule's date, or the attendance start when it had no
--      schedule; the agent is the attendance's.
--   N  purchase day today (CLIENTE.COMPRA_SEG ... COMPRA_SAB), current week only,
--      no schedule A or B and no attendance today. DATA_AGENDA is empty, so the
--      screen lists it under today.
--   C  purchase day on a later day of the week, no schedule A that day.
--      DATA_AGENDA = that day at the customer's usual purchase time (midnight
--      when there is none).
--   Purchase-day rows (N, C) come only with P_TIPO_VISUALIZACAO 'T' (or empty);
--   with 'A' the queue holds only schedules and attendances.
--
-- Other columns: DATA_AGENDA_ORDENACAO is DATA_AGENDA, or today at the usual
-- purchase time for N; HORA_AGENDA is DATA_AGENDA as HH24:MI (empty for N).
-- NOME_CONTATO and TELEFONE come from the schedule or attendance, else from the
-- customer's entity (CONTATO) and the customer (FONE). STATUS is 'Bloqueado' when
-- the customer's situation blocks sales or the latest entry of his block history
-- (the greatest ID_HISTORICO_BLOQUEIO among the entries with the latest DATA) is
-- 'B'; 'Liberado' otherwise. ULTIMA_COMPRA is the emission date of the customer's
-- latest order that is not cancelled or refused (any company), with its agent;
-- DIAS_ULTIMA_COMPRA = today - ULTIMA_COMPRA. DATA_ATENDIMENTO is the start of the
-- customer's latest attendance on the day the row is shown (today when DATA_AGENDA
-- is empty or not later than today, otherwise DATA_AGENDA's day).
CREATE OR REPLACE FUNCTION vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(
  meus_clientes         numeric,
  p_tipo_visualizacao   varchar,
  p_data_inicio_semana  timestamp)
RETURNS TABLE (
  tipo                         varchar,
  data_agenda                  timestamp(0),
  data_agenda_ordenacao        timestamp(0),
  hora_agenda                  varchar,
  id_agente_agenda             numeric,
  nome_agente_agenda           varchar,
  id_agenda_callcenter         numeric,
  codigo_cliente               numeric,
  nome_fantasia                varchar,
  razao_social                 varchar,
  id_agente_vendas             numeric,
  nome_contato                 varchar,
  telefone                     varchar,
  cgc_matriz                   varchar,
  cgc                          varchar,
  id_entidade                  numeric,
  sequencial_regiao_venda      numeric,
  desc_tipo_cliente            varchar,
  desc_regiao_venda            varchar,
  desc_cidade                  varchar,
  limite_credito               numeric,
  ultima_compra                timestamp(0),
  codigo_agente_ultima_compra  numeric,
  nome_agente_ultima_compra    varchar,
  dias_ultima_compra           numeric,
  status                       varchar,
  meu_cliente                  numeric,
  data_atendimento             timestamp(0))
LANGUAGE sql AS $$
WITH sem AS MATERIALIZED (
  SELECT x.agora, x.hoje, x.dom, x.dom + 7 AS fim,
         (x.hoje >= x.dom AND x.hoje < x.dom + 7) AS atual
    FROM (SELECT vorix.sysdate() AS agora,
                 vorix.sysdate()::date AS hoje,
                 date_trunc('week', coalesce(p_data_inicio_semana, vorix.sysdate()))::date - 1 AS dom) x
),
eu AS MATERIALIZED (
  SELECT min(r.codigo_representante) AS codigo_representante
    FROM vorix_rh.funcionario f
    JOIN vorix_fin.representante r ON r.id_entidade = f.id_entidade
   WHERE f.username = vorix.usuario()
),
-- customers taken, with their agent
carteira AS MATERIALIZED (
  SELECT k.codigo_cliente, k.id_agente, k.meu
    FROM (SELECT cr.codigo_cliente,
                 coalesce(max(cr.codigo_representante) FILTER (WHERE cr.codigo_representante = eu.codigo_representante),
                          min(cr.codigo_representante)) AS id_agente,
                 max(CASE WHEN cr.codigo_representante = eu.codigo_representante THEN 1 ELSE 0 END) AS meu
            FROM vorix_fin.cliente_representante cr CROSS JOIN eu
           WHERE cr.data_exclusao IS NULL
             AND (meus_clientes = 0 OR cr.codigo_representante = eu.codigo_representante)
           GROUP BY cr.codigo_cliente) k
  UNION ALL
  -- customers without any agent, when every customer is asked for
  SELECT c.codigo_cliente, NULL, 0
    FROM vorix_fin.cliente c
   WHERE meus_clientes = 0
     AND NOT EXISTS (SELECT 1 FROM vorix_fin.cliente_representante cr
                      WHERE cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL)
),
-- schedules not done
agenda AS MATERIALIZED (
  SELECT CASE WHEN a.data_agenda < s.hoje THEN 'B' ELSE 'A' END AS tipo,
         a.data_agenda, a.id_agente_vendas, a.id_agenda_callcenter, a.codigo_cliente,
         a.nome_contato, a.telefone
    FROM sem s
    JOIN vorix_crm.agenda_callcenter a
      ON (a.data_agenda >= greatest(s.dom, s.hoje) AND a.data_agenda < s.fim)
      OR (s.atual AND a.data_agenda < s.hoje)
    JOIN carteira k ON k.codigo_cliente = a.codigo_cliente
   WHERE NOT EXISTS (SELECT 1 FROM vorix_crm.atendimento_callcenter t
                      WHERE t.id_agenda_callcenter = a.id_agenda_callcenter)
     AND NOT EXISTS (SELECT 1 FROM vorix_crm.atendimento_callcenter t
                      WHERE t.codigo_cliente = a.codigo_cliente
                        AND t.inicio_atendimento >= date_trunc('day', a.data_agenda))
),
-- today's latest attendance of each customer
atendido AS MATERIALIZED (
  SELECT DISTINCT ON (t.codigo_cliente)
         t.codigo_cliente, t.id_agente_vendas, t.id_agenda_callcenter, t.inicio_atendimento,
         t.nome_contato, t.telefone, s.hoje
    FROM sem s
    JOIN vorix_crm.atendimento_callcenter t
      ON t.inicio_atendimento >= s.hoje AND t.inicio_atendimento < s.hoje + 1
    JOIN carteira k ON k.codigo_cliente = t.codigo_cliente
   WHERE s.atual
   ORDER BY t.codigo_cliente, t.inicio_atendimento DESC, t.id_atendimento_callcenter DESC
),
linhas AS (
  SELECT g.tipo, g.data_agenda, g.id_agente_vendas AS id_agente_agenda, g.id_agenda_callcenter,
         g.codigo_cliente, g.nome_contato, g.telefone, g.data_agenda AS ordenacao
    FROM agenda g
  UNION ALL
  SELECT CASE WHEN p.abertos_fechados > 0 THEN 'M'
              WHEN p.abertos > 0 THEN 'X'
              WHEN p.todos > 0 THEN 'Z'
              ELSE 'L' END,
         coalesce(ag.data_agenda, t.inicio_atendimento), t.id_agente_vendas, t.id_agenda_callcenter,
         t.codigo_cliente, t.nome_contato, t.telefone, coalesce(ag.data_agenda, t.inicio_atendimento)
    FROM atendido t
    LEFT JOIN vorix_crm.agenda_callcenter ag ON ag.id_agenda_callcenter = t.id_agenda_callcenter
    CROSS JOIN LATERAL (
      SELECT count(*) AS todos,
             count(*) FILTER (WHERE pe.situacao NOT IN ('C', 'R')) AS abertos,
             count(*) FILTER (WHERE pe.situacao NOT IN ('C', 'R') AND pe.fechado = 1) AS abertos_fechados
        FROM vorix_ven.pedido pe
       WHERE pe.codigo_cliente = t.codigo_cliente
         AND pe.data_emissao >= t.hoje AND pe.data_emissao < t.hoje + 1) p
  UNION ALL
  SELECT CASE WHEN d.dia = s.hoje THEN 'N' ELSE 'C' END,
         CASE WHEN d.dia = s.hoje THEN NULL
              ELSE d.dia + coalesce(d.horario::time, time '00:00') END,
         k.id_agente, NULL, k.codigo_cliente, NULL, NULL,
         d.dia + coalesce(d.horario::time, time '00:00')
    FROM sem s
    JOIN carteira k ON true
    JOIN vorix_fin.cliente c ON c.codigo_cliente = k.codigo_cliente
    CROSS JOIN LATERAL (VALUES (s.dom + 1, c.compra_seg, c.compra_seg_horario),
                               (s.dom + 2, c.compra_ter, c.compra_ter_horario),
                               (s.dom + 3, c.compra_qua, c.compra_qua_horario),
                               (s.dom + 4, c.compra_qui, c.compra_qui_horario),
                               (s.dom + 5, c.compra_sex, c.compra_sex_horario),
                               (s.dom + 6, c.compra_sab, c.compra_sab_horario)) d(dia, compra, horario)
   WHERE coalesce(p_tipo_visualizacao, 'T') <> 'A'
     AND d.compra = '1'
     AND d.dia >= s.hoje
     AND NOT EXISTS (SELECT 1 FROM agenda g
                      WHERE g.codigo_cliente = k.codigo_cliente
                        AND (g.data_agenda::date = d.dia OR (d.dia = s.hoje AND g.tipo = 'B')))
     AND NOT (d.dia = s.hoje AND EXISTS (SELECT 1 FROM atendido t WHERE t.codigo_cliente = k.codigo_cliente))
)
SELECT l.tipo::varchar,
       l.data_agenda::timestamp(0),
       l.ordenacao::timestamp(0),
       to_char(l.data_agenda, 'HH24:MI')::varchar,
       l.id_agente_agenda,
       coalesce(ra.nome_fantasia, ra.razao_social)::varchar,
       l.id_agenda_callcenter,
       c.codigo_cliente,
       c.nome_fantazia::varchar,
       c.razao_social::varchar,
       k.id_agente,
       coalesce(l.nome_contato, e.contato)::varchar,
       coalesce(l.telefone, c.fone)::varchar,
       c.cgc_matriz::varchar,
       c.cgc::varchar,
       c.id_entidade,
       c.sequencial_regiao_venda,
       c.tipo_cliente::varchar,
       -- regions of sale as the sales department numbers them
       (CASE c.sequencial_regiao_venda
          WHEN 1 THEN 'SUL / SÃO PAULO' WHEN 2 THEN 'RIO DE JANEIRO / ESPÍRITO SANTO'
          WHEN 3 THEN 'MINAS GERAIS' WHEN 5 THEN 'NORDESTE' WHEN 6 THEN 'NORTE'
          WHEN 7 THEN 'CENTRO-OESTE' END)::varchar,
       c.cidade::varchar,
       c.limite_credito,
       uc.data_emissao::timestamp(0),
       uc.codigo_representante,
       uc.nome_representante::varchar,
       (s.hoje - uc.data_emissao::date)::numeric,
       (CASE WHEN sc.bloqueia_venda = 1 OR hb.tipo = 'B' THEN 'Bloqueado' ELSE 'Liberado' END)::varchar,
       k.meu::numeric,
       da.data_atendimento::timestamp(0)
  FROM linhas l
  CROSS JOIN sem s
  JOIN carteira k ON k.codigo_cliente = l.codigo_cliente
  JOIN vorix_fin.cliente c ON c.codigo_cliente = l.codigo_cliente
  JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
  LEFT JOIN vorix_fin.representante ra ON ra.codigo_representante = l.id_agente_agenda
  LEFT JOIN vorix_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  LEFT JOIN LATERAL (
    SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h
     WHERE h.codigo_cliente = c.codigo_cliente
     ORDER BY h.data DESC, h.id_historico_bloqueio DESC
     LIMIT 1) hb ON true
  LEFT JOIN LATERAL (
    -- The agent's name is read inside the lookup: joined outside it, the
    -- agents were hashed again for every customer.
    SELECT p.data_emissao, p.codigo_representante, coalesce(ru.nome_fantasia, ru.razao_social) AS nome_representante
      FROM vorix_ven.pedido p
      LEFT JOIN vorix_fin.representante ru ON ru.codigo_representante = p.codigo_representante
     WHERE p.codigo_cliente = c.codigo_cliente AND p.situacao NOT IN ('C', 'R')
     ORDER BY p.data_emissao DESC, p.sequencial_pedido DESC
     LIMIT 1) uc ON true
  LEFT JOIN LATERAL (
    SELECT max(t.inicio_atendimento) AS data_atendimento
      FROM vorix_crm.atendimento_callcenter t
     WHERE t.codigo_cliente = c.codigo_cliente
       AND t.inicio_atendimento >= CASE WHEN l.data_agenda IS NULL OR l.data_agenda < s.hoje + 1 THEN s.hoje
                                        ELSE l.data_agenda::date END
       AND t.inicio_atendimento < CASE WHEN l.data_agenda IS NULL OR l.data_agenda < s.hoje + 1 THEN s.hoje
                                       ELSE l.data_agenda::date END + 1) da ON true
$$;

COMMENT ON FUNCTION vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing(numeric, varchar, timestamp) IS
  'Fila de clientes do agente de telemarketing na semana (PKG_AGENDA_CALLCENTER.PPL_CLIENTES_TELEMARKETING)';

-- Demo data of the call centre: occurrence types, call-centre parameters of the
-- companies, past orders (last purchases), blocks, and the agents' week: contact
-- schedules of this week and the next, overdue schedules, and today's attendances
-- with and without orders. Dates are relative to vorix.sysdate() at generation time;
-- everything else is derived from the codes through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_agenda(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_agenda(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_agora  timestamp(0) := vorix.sysdate();
  v_hoje   date := vorix.sysdate()::date;
  v_seg    date := date_trunc('week', vorix.sysdate())::date;
BEGIN
  DELETE FROM vorix_crm.historico_ocorrencia;
  DELETE FROM vorix_crm.atendimento_callcenter;
  DELETE FROM vorix_crm.agenda_callcenter;
  DELETE FROM vorix_crm.cliente_callcenter;
  DELETE FROM vorix_crm.parametro_callcenter;
  DELETE FROM vorix_crm.tipo_ocorrencia;
  DELETE FROM vorix_fin.historico_bloqueio_cliente;
  DELETE FROM vorix_ven.pedido;

  INSERT INTO vorix_crm.tipo_ocorrencia (id_tipo_ocorrencia, descricao, exige_agendamento, ocorrencia_venda,
                                         acao, dias_agendamento, horas_agendamento)
  VALUES (1, 'VENDA REALIZADA', 0, 1, NULL, 7, 0),
         (2, 'CLIENTE ABASTECIDO - RETORNAR', 1, 0, 'Ligar na próxima semana', 7, 0),
         (3, 'COMPRADOR AUSENTE', 1, 0, 'Retornar no mesmo dia', 0, 2),
         (4, 'TELEFONE NÃO ATENDE', 1, 0, 'Tentar novamente amanhã', 1, 0),
         (5, 'PREÇO ACIMA DA CONCORRÊNCIA', 1, 0, 'Avaliar condição com a supervisão', 3, 0),
         (6, 'CANCELAMENTO DE PEDIDO', 0, 0, NULL, 1, 0),
         (7, 'SOLICITOU VISITA DO REPRESENTANTE', 0, 0, 'Avisar o representante externo', 1, 0),
         (8, 'RETORNAR LIGAÇÃO', 1, 0, NULL, 1, 0);

  INSERT INTO vorix_crm.parametro_callcenter (codigo_empresa, tipo_visualizacao, visualizar_todos_clientes,
      permitir_salvar_ped_sem_fechar, id_tipo_ocorrencia_venda, id_tipo_ocorrenciacancelamento,
      sequencial_tabela_preco, sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca,
      altera_tabela_preco, altera_condicao_pagamento, altera_especie_cobranca, altera_categoria_pedido,
      especie_cobranca_cliente, condicao_pagamento_cliente, tabela_preco_regiao_venda)
  SELECT e.codigo_empresa,
         CASE e.codigo_empresa WHEN 3 THEN 'A' ELSE 'T' END,
         CASE e.codigo_empresa WHEN 2 THEN 0 ELSE 1 END,
         CASE e.codigo_empresa WHEN 1 THEN 1 ELSE 0 END,
         1, 6,
         (SELECT min(t.sequencial_tabela_preco) FROM vorix_ven.tabela_preco t
           WHERE t.codigo_empresa = e.codigo_empresa AND coalesce(t.cancelada, 0) = 0),
         1, 1, 1,
         1, CASE e.codigo_empresa WHEN 3 THEN 0 ELSE 1 END, 1, CASE e.codigo_empresa WHEN 2 THEN 0 ELSE 1 END,
         CASE e.codigo_empresa WHEN 1 THEN 1 ELSE 0 END, 0, CASE e.codigo_empresa WHEN 3 THEN 1 ELSE 0 END
    FROM vorix_fis.empresa e
   WHERE e.codigo_empresa IN (1, 2, 3);

  DROP TABLE IF EXISTS _demo_carteira;
  -- Each customer with the agent that works it here (the lowest code in force) and
  -- its rank in that agent's list, in a fixed shuffled order.
  CREATE TEMP TABLE _demo_carteira ON COMMIT DROP AS
  SELECT x.*,
         row_number() OVER (PARTITION BY x.agente ORDER BY vorix_demo.h('fila', x.codigo_cliente), x.codigo_cliente) AS r,
         count(*) OVER (PARTITION BY x.agente) AS n
    FROM (SELECT c.codigo_cliente, c.sequencial_regiao_venda, c.fone, e.contato,
                 min(cr.codigo_representante) AS agente
            FROM vorix_fin.cliente c
            JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
            JOIN vorix_fin.cliente_representante cr
              ON cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL
           GROUP BY c.codigo_cliente, c.sequencial_regiao_venda, c.fone, e.contato) x;

  ---------------------------------------------------------------------------
  -- Past orders: the demo agents' customers bought one to four times in the last
  -- year, the others up to twice. One order in ten was cancelled.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
      codigo_representante, sequencial_regiao_venda, sequencial_categoria_pedido, sequencial_tabela_preco,
      sequencial_condicao_pagamento, id_especie_cobranca, situacao, fechado, origem, mercado,
      data_emissao, data_chegada, data_entrega, data_criacao, data_aprovacao, data_faturamento,
      data_cancelamento, usuario_digitacao, usuario_criacao, tipo_frete, quantidade_itens)
  SELECT nextval('vorix_ven.sq_pedido'), o.empresa, NULL, o.codigo_cliente, o.agente,
         o.sequencial_regiao_venda,
         -- category: sale, one order in 25 a bonus; table: the retail one, the volume
         -- one for a customer in four; species: the customer's default, else the
         -- slip; condition: cash for cash payers, else the customer's usual term
         CASE WHEN vorix_demo.h('categoria', o.codigo_cliente * 10 + o.k) % 25 = 0 THEN 2 ELSE 1 END,
         (SELECT t.sequencial_tabela_preco FROM vorix_ven.tabela_preco t
           WHERE t.codigo_empresa = o.empresa AND coalesce(t.cancelada, 0) = 0
           ORDER BY t.numero_tabela = CASE WHEN vorix_demo.h('tabela', o.codigo_cliente) % 4 = 0 THEN 2 ELSE 1 END DESC,
                    t.sequencial_tabela_preco
           LIMIT 1),
         CASE WHEN o.especie = 2 THEN 1
              ELSE (ARRAY[1, 2, 3, 5, 6, 8])[1 + vorix_demo.h('condicao', o.codigo_cliente) % 6] END,
         o.especie, o.situacao, 1, 'T', 'I',
         o.emissao, o.emissao, o.emissao + 2, o.emissao + time '09:30', o.emissao + time '11:00',
         CASE WHEN o.situacao = 'F' THEN o.emissao + 1 + time '16:00' END,
         CASE WHEN o.situacao = 'C' THEN o.emissao + time '15:00' END,
         o.usuario, o.usuario, 'C', 1 + vorix_demo.h('itens', o.codigo_cliente * 10 + o.k) % 15
    FROM (SELECT d.codigo_cliente, d.agente, d.sequencial_regiao_venda, g.k,
                 coalesce((SELECT min(ec.id_especie_cobranca) FROM vorix_fin.especie_cobranca_cliente ec
                            WHERE ec.codigo_cliente = d.codigo_cliente AND ec.padrao = 1), 1) AS especie,
                 CASE WHEN d.agente IN (101, 102) THEN 1 + vorix_demo.h('emp', d.codigo_cliente * 10 + g.k) % 2
                      ELSE 1 + vorix_demo.h('emp', d.codigo_cliente * 10 + g.k) % 3 END AS empresa,
                 CASE WHEN vorix_demo.h('cancel', d.codigo_cliente * 10 + g.k) % 10 = 0 THEN 'C' ELSE 'F' END AS situacao,
                 (v_hoje - (3 + vorix_demo.h('emissao', d.codigo_cliente * 10 + g.k) % 360)::integer) AS emissao,
                 CASE d.agente WHEN 101 THEN 'MCOSTA' WHEN 102 THEN 'RLIMA' ELSE 'VENDAS' END AS usuario
            FROM _demo_carteira d
            CROSS JOIN LATERAL generate_series(1, CASE WHEN d.agente IN (101, 102)
                                                       THEN 1 + vorix_demo.h('qtdped', d.codigo_cliente) % 4
                                                       ELSE vorix_demo.h('qtdped', d.codigo_cliente) % 3 END) g(k)) o
   ORDER BY o.emissao, o.codigo_cliente, o.k;
  UPDATE vorix_ven.pedido SET numero_pedido = sequencial_pedido::text WHERE numero_pedido IS NULL;

  ---------------------------------------------------------------------------
  -- Blocks: one customer in 25 blocked by the credit department, one in 25
  -- blocked and released again; in each agent's list the customers ranked 2
  -- (scheduled), 14 (overdue) and 17 (sold today) are blocked too.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,
                                                    usuario, sequencial_situacao_anterior)
  SELECT nextval('vorix_fin.sq_historico_bloqueio_cliente'), b.codigo_cliente, b.data, b.tipo, b.motivo,
         'CREDITO', 1
    FROM (SELECT d.codigo_cliente, v_hoje - (10 + vorix_demo.h('bloq_dia', d.codigo_cliente) % 200)::integer
                   + time '10:00' AS data,
                 'B' AS tipo,
                 vorix_demo.escolhe(ARRAY['TÍTULOS VENCIDOS HÁ MAIS DE 30 DIAS', 'CHEQUE DEVOLVIDO',
                                          'CADASTRO DESATUALIZADO', 'LIMITE DE CRÉDITO EXCEDIDO'],
                                    vorix_demo.h('bloq_motivo', d.codigo_cliente)) AS motivo
            FROM _demo_carteira d
           WHERE vorix_demo.h('bloq', d.codigo_cliente) % 25 IN (0, 1) OR d.r IN (2, 14, 17)
          UNION ALL
          SELECT d.codigo_cliente, v_hoje - (1 + vorix_demo.h('bloq_dia', d.codigo_cliente) % 9)::integer
                   + time '14:30', 'D', 'PENDÊNCIA REGULARIZADA'
            FROM _demo_carteira d
           WHERE vorix_demo.h('bloq', d.codigo_cliente) % 25 = 1 AND d.r NOT IN (2, 14, 17)) b
   ORDER BY b.data, b.codigo_cliente;

  ---------------------------------------------------------------------------
  -- The week. In each agent's list (rank r, m = 1 to 4 by the size of the list):
  --   r <= 8m        scheduled this week, from today to Saturday
  --   8m < r <= 12m  scheduled next week
  --   12m < r <= 15m overdue: scheduled one to five days ago, never attended
  --   15m < r <= 18m attended today with a closed order       (sold)
  --   18m < r <= 21m attended today without an order          (not sold)
  --   21m < r <= 22m attended today, order still open
  --   22m < r <= 23m attended today, order cancelled
  -- Those attended today half came from a schedule of today. The others keep their
  -- purchase days only.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_semana;
  CREATE TEMP TABLE _demo_semana ON COMMIT DROP AS
  SELECT d.*, m.m,
         CASE WHEN d.r <= 8 * m.m THEN 'AGENDA'
              WHEN d.r <= 12 * m.m THEN 'PROXIMA'
              WHEN d.r <= 15 * m.m THEN 'ATRASO'
              WHEN d.r <= 18 * m.m THEN 'VENDA'
              WHEN d.r <= 21 * m.m THEN 'SEM_VENDA'
              WHEN d.r <= 22 * m.m THEN 'ABERTO'
              WHEN d.r <= 23 * m.m THEN 'CANCELADO' END AS caso,
         -- time of today's attendance: spread over the working day, never after now
         least(v_hoje + time '08:00' + (vorix_demo.h('hora_at', d.codigo_cliente) % 540) * interval '1 minute',
               greatest(v_hoje::timestamp, v_agora - (1 + vorix_demo.h('hora_at', d.codigo_cliente) % 90) * interval '1 minute'))
           ::timestamp(0) AS hora_atendimento
    FROM _demo_carteira d
    CROSS JOIN LATERAL (SELECT greatest(1, least(4, d.n / 40))::integer AS m) m
   WHERE d.r <= 23 * m.m;

  INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
                                           id_tipo_ocorrencia, data_agenda, data_criacao, nome_contato, telefone,
                                           usuario)
  SELECT nextval('vorix_crm.sq_agenda_callcenter'), 1, a.codigo_cliente, a.agente,
         2 + (vorix_demo.h('ag_tipo', a.codigo_cliente) % 4)::integer,
         a.data_agenda, least(a.data_agenda, v_agora) - interval '3 days',
         a.contato, a.fone, CASE a.agente WHEN 101 THEN 'MCOSTA' WHEN 102 THEN 'RLIMA' ELSE 'VENDAS' END
    FROM (SELECT s.*,
                 (CASE s.caso
                    WHEN 'AGENDA'  THEN v_hoje + (vorix_demo.h('ag_dia', s.codigo_cliente) % greatest(1, v_seg + 6 - v_hoje))::integer
                    WHEN 'PROXIMA' THEN v_seg + 7 + (vorix_demo.h('ag_dia', s.codigo_cliente) % 6)::integer
                    WHEN 'ATRASO'  THEN v_hoje - (1 + vorix_demo.h('ag_dia', s.codigo_cliente) % 5)::integer
                    ELSE v_hoje END
                  + time '08:00' + (vorix_demo.h('ag_hora', s.codigo_cliente) % 20) * interval '30 minutes')::timestamp(0)
                   AS data_agenda_prevista
            FROM _demo_semana s
           WHERE s.caso IN ('AGENDA', 'PROXIMA', 'ATRASO')
              OR vorix_demo.h('at_agenda', s.codigo_cliente) % 2 = 0) a0
    -- the schedule of a customer attended today was for a moment before the call
    CROSS JOIN LATERAL (
      SELECT a0.*,
             CASE WHEN a0.caso IN ('AGENDA', 'PROXIMA', 'ATRASO') THEN a0.data_agenda_prevista
                  ELSE greatest(v_hoje::timestamp, a0.hora_atendimento - (vorix_demo.h('ag_hora', a0.codigo_cliente) % 20)
                                                                         * interval '1 minute')::timestamp(0)
             END AS data_agenda) a
   ORDER BY a.data_agenda, a.codigo_cliente;

  -- Today's attendances, on the schedule of today when there is one.
  INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,
                                                codigo_cliente, id_agente_vendas, inicio_atendimento,
                                                final_atendimento, nome_contato, telefone, tipo_atendimento, usuario)
  SELECT nextval('vorix_crm.sq_atendimento_callcenter'), 1, ag.id_agenda_callcenter, s.codigo_cliente, s.agente,
         s.hora_atendimento,
         least(s.hora_atendimento + (3 + vorix_demo.h('duracao', s.codigo_cliente) % 12) * interval '1 minute', v_agora),
         s.contato, s.fone,
         CASE WHEN vorix_demo.h('ativa', s.codigo_cliente) % 4 = 0 THEN 'P' ELSE 'A' END,
         CASE s.agente WHEN 101 THEN 'MCOSTA' WHEN 102 THEN 'RLIMA' ELSE 'VENDAS' END
    FROM _demo_semana s
    LEFT JOIN vorix_crm.agenda_callcenter ag
           ON ag.codigo_cliente = s.codigo_cliente AND ag.data_agenda >= v_hoje AND ag.data_agenda < v_hoje + 1
   WHERE s.caso IN ('VENDA', 'SEM_VENDA', 'ABERTO', 'CANCELADO')
   ORDER BY s.hora_atendimento, s.codigo_cliente;

  -- Their orders of today.
  INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
      codigo_representante, sequencial_regiao_venda, sequencial_categoria_pedido, sequencial_tabela_preco,
      sequencial_condicao_pagamento, id_especie_cobranca, situacao, fechado, origem, mercado,
      data_emissao, data_chegada, data_entrega, data_criacao, data_cancelamento,
      usuario_digitacao, usuario_criacao, tipo_frete, quantidade_itens)
  SELECT nextval('vorix_ven.sq_pedido'), 1, NULL, s.codigo_cliente, s.agente, s.sequencial_regiao_venda, 1,
         (SELECT t.sequencial_tabela_preco FROM vorix_ven.tabela_preco t
           WHERE t.codigo_empresa = 1 AND coalesce(t.cancelada, 0) = 0
           ORDER BY t.numero_tabela = CASE WHEN vorix_demo.h('tabela', s.codigo_cliente) % 4 = 0 THEN 2 ELSE 1 END DESC,
                    t.sequencial_tabela_preco
           LIMIT 1),
         CASE WHEN es.especie = 2 THEN 1
              ELSE (ARRAY[1, 2, 3, 5, 6, 8])[1 + vorix_demo.h('condicao', s.codigo_cliente) % 6] END,
         es.especie,
         CASE s.caso WHEN 'CANCELADO' THEN 'C' ELSE 'E' END,
         CASE s.caso WHEN 'ABERTO' THEN 0 ELSE 1 END,
         'T', 'I', v_hoje, v_hoje, v_hoje + 2, s.hora_atendimento,
         CASE WHEN s.caso = 'CANCELADO' THEN s.hora_atendimento + interval '10 minutes' END,
         CASE s.agente WHEN 101 THEN 'MCOSTA' WHEN 102 THEN 'RLIMA' ELSE 'VENDAS' END,
         CASE s.agente WHEN 101 THEN 'MCOSTA' WHEN 102 THEN 'RLIMA' ELSE 'VENDAS' END,
         'C', 1 + vorix_demo.h('itens_hoje', s.codigo_cliente) % 12
    FROM _demo_semana s
    CROSS JOIN LATERAL (SELECT coalesce((SELECT min(ec.id_especie_cobranca) FROM vorix_fin.especie_cobranca_cliente ec
                                          WHERE ec.codigo_cliente = s.codigo_cliente AND ec.padrao = 1), 1) AS especie) es
   WHERE s.caso IN ('VENDA', 'ABERTO', 'CANCELADO')
   ORDER BY s.hora_atendimento, s.codigo_cliente;
  UPDATE vorix_ven.pedido SET numero_pedido = sequencial_pedido::text WHERE numero_pedido IS NULL;

  -- Occurrences of today's attendances; the calls without a sale got their next
  -- contact scheduled for next week.
  INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
                                           id_tipo_ocorrencia, data_agenda, data_criacao, nome_contato, telefone,
                                           usuario)
  SELECT nextval('vorix_crm.sq_agenda_callcenter'), 1, t.codigo_cliente, t.id_agente_vendas, 2,
         (v_seg + 7 + (vorix_demo.h('retorno', t.codigo_cliente) % 5)::integer + time '09:00'
          + (vorix_demo.h('retorno_h', t.codigo_cliente) % 14) * interval '30 minutes')::timestamp(0),
         t.final_atendimento, t.nome_contato, t.telefone, t.usuario
    FROM vorix_crm.atendimento_callcenter t
   WHERE NOT EXISTS (SELECT 1 FROM vorix_ven.pedido p
                      WHERE p.codigo_cliente = t.codigo_cliente AND p.data_emissao = v_hoje)
   ORDER BY t.id_atendimento_callcenter;

  INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_atendimento_callcenter, id_tipo_ocorrencia,
      codigo_empresa, codigo_cliente, id_agente_vendas, data, observacao, sequencial_pedido, data_agenda,
      id_agenda_callcenter, nome_contato, telefone, usuario)
  SELECT nextval('vorix_crm.sq_historico_ocorrencia'), t.id_atendimento_callcenter,
         CASE WHEN p.situacao = 'C' THEN 6 WHEN p.sequencial_pedido IS NOT NULL THEN 1
              ELSE 2 + (vorix_demo.h('oc_tipo', t.codigo_cliente) % 4)::integer END,
         t.codigo_empresa, t.codigo_cliente, t.id_agente_vendas, t.final_atendimento,
         CASE WHEN p.situacao = 'C' THEN 'CLIENTE DESISTIU DO PEDIDO'
              WHEN p.sequencial_pedido IS NOT NULL THEN 'PEDIDO DIGITADO NA LIGAÇÃO'
              ELSE 'CLIENTE AINDA COM ESTOQUE' END,
         CASE WHEN p.situacao <> 'C' THEN p.sequencial_pedido END,
         nx.data_agenda, nx.id_agenda_callcenter, t.nome_contato, t.telefone, t.usuario
    FROM vorix_crm.atendimento_callcenter t
    LEFT JOIN vorix_ven.pedido p ON p.codigo_cliente = t.codigo_cliente AND p.data_emissao = v_hoje
    LEFT JOIN vorix_crm.agenda_callcenter nx
           ON nx.codigo_cliente = t.codigo_cliente AND nx.data_agenda >= v_seg + 7
          AND nx.data_criacao = t.final_atendimento
   ORDER BY t.id_atendimento_callcenter;

  -- Customers with a price table of their own in the call centre.
  INSERT INTO vorix_crm.cliente_callcenter (codigo_cliente, sequencial_tabela_preco)
  SELECT d.codigo_cliente,
         (SELECT t.sequencial_tabela_preco FROM vorix_ven.tabela_preco t
           WHERE t.codigo_empresa = 1 AND coalesce(t.cancelada, 0) = 0
           ORDER BY t.sequencial_tabela_preco
          OFFSET (vorix_demo.h('tab_cli', d.codigo_cliente) % 2) LIMIT 1)
    FROM _demo_carteira d
   WHERE vorix_demo.h('cli_cc', d.codigo_cliente) % 10 = 0;

  DROP TABLE IF EXISTS _demo_carteira, _demo_semana;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_agenda(integer) IS
  'Dados de demonstração do call center: agenda da semana, atendimentos de hoje, pedidos e bloqueios';

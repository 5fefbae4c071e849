-- Demo data of the customer credit panels, on top of the finance generated from
-- the invoices: so that the demo agent MCOSTA finds every panel filled in company
-- 1, her first eight customers (by code, among them stores of her network) and one
-- in three of the others get
--   * a debt renegotiation in three installments: the first paid three days late,
--     the second overdue, the third falling due in 20 days;
--   * three post-dated cheques: one held until its date, one cleared, one returned
--     by the bank and still owed;
--   * a return report on their latest invoice with an order;
--   * an old block released four days later (older than any other entry, so the
--     customer's current state is unchanged);
--   * two past calls with their occurrences.
-- The first two of them are analysed by the external credit service (its logo).
-- Dates are relative to vorix.sysdate() at generation time; everything else is
-- derived from the codes through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_credito_cliente(1);   -- called by vorix_demo.gerar, after the finance

CREATE OR REPLACE FUNCTION vorix_demo.gerar_credito_cliente(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje  date := vorix.sysdate()::date;
  v_agente numeric;
BEGIN
  SELECT r.codigo_representante INTO v_agente
    FROM vorix_rh.funcionario f
    JOIN vorix_fin.representante r ON r.id_entidade = f.id_entidade
   WHERE f.username = 'MCOSTA';
  IF v_agente IS NULL THEN
    RETURN;
  END IF;

  DROP TABLE IF EXISTS _demo_credito;
  CREATE TEMP TABLE _demo_credito ON COMMIT DROP AS
  SELECT x.codigo_cliente, x.r, c.razao_social, c.cgc, c.sequencial_situacao_cliente, e.contato, e.fone,
         -- installments and cheques in proportion to the customer's credit
         round(greatest(coalesce(c.limite_credito, 0) * 0.04, 150) + vorix_demo.h('acordo', x.codigo_cliente) % 100, 2)
           AS parcela,
         round(greatest(coalesce(c.limite_credito, 0) * 0.02, 100) + vorix_demo.h('cheque_cred', x.codigo_cliente) % 50, 2)
           AS cheque
    FROM (SELECT cr.codigo_cliente, row_number() OVER (ORDER BY cr.codigo_cliente) AS r
            FROM vorix_fin.cliente_representante cr
           WHERE cr.codigo_representante = v_agente AND cr.data_exclusao IS NULL) x
    JOIN vorix_fin.cliente c ON c.codigo_cliente = x.codigo_cliente
    JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
   WHERE x.r <= 8 OR vorix_demo.h('credito_demo', x.codigo_cliente) % 3 = 0;

  ---------------------------------------------------------------------------
  -- Renegotiated debt: three bank-slip installments of an agreement made 70 days
  -- ago, due 40 days ago (paid 3 days late with fine and interest), 10 days ago
  -- (open) and in 20 days (open).
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
      codigo_representante, numero_titulo, parcela, codigo_especie, id_especie_cobranca, data_emissao,
      data_vencimento, valor, valor_recebido, valor_abatimento, valor_juros_recebido, data_baixa, codigo_tipo_baixa,
      percentual_multa, percentual_juros_mes, situacao, observacao)
  SELECT nextval('vorix_fin.sq_titulo_receber'), 1, y.codigo_cliente, v_agente,
         'AC' || y.codigo_cliente || '/' || y.n, y.n, 'BOL', 1, v_hoje - 70, v_hoje + y.dias, y.parcela,
         CASE WHEN y.n = 1 THEN y.parcela ELSE 0 END, 0,
         CASE WHEN y.n = 1 THEN round(y.parcela * (0.02 + 0.01 / 30 * 3), 2) ELSE 0 END,
         CASE WHEN y.n = 1 THEN (v_hoje + y.dias + 3) + time '10:00' END,
         CASE WHEN y.n = 1 THEN 1 END,
         2, 1, 'A', 'ACORDO DE RENEGOCIAÇÃO DE DÉBITOS'
    FROM (SELECT d.codigo_cliente, d.parcela, p.n, p.dias
            FROM _demo_credito d
            CROSS JOIN (VALUES (1, -40), (2, -10), (3, 20)) p(n, dias)
           ORDER BY d.codigo_cliente, p.n) y;

  ---------------------------------------------------------------------------
  -- Post-dated cheques of the customer's own account: 1 held until its date in 15
  -- days, 2 deposited 25 days ago and cleared the next day, 3 deposited 12 days ago
  -- and returned by the bank two days later.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_cheque_cred;
  CREATE TEMP TABLE _demo_cheque_cred ON COMMIT DROP AS
  SELECT nextval('vorix_fin.sq_cheque_pre') AS id_cheque_pre, y.*
    FROM (SELECT d.codigo_cliente, d.razao_social, d.cgc, d.cheque, k.k, v_hoje + k.recebido AS recebido,
                 v_hoje + k.vence AS vence
            FROM _demo_credito d
            CROSS JOIN (VALUES (1, -15, 15), (2, -55, -25), (3, -42, -12)) k(k, recebido, vence)
           ORDER BY d.codigo_cliente, k.k) y;

  INSERT INTO vorix_fin.cheque_pre (id_cheque_pre, codigo_empresa, codigo_cliente, codigo_representante,
      numero_cheque, banco, agencia, conta, emitente, cpf_cnpj_emitente, data, data_vencimento, valor, valor_baixado,
      data_baixa, percentual_multa, percentual_juros_mes, observacao)
  SELECT ch.id_cheque_pre, 1, ch.codigo_cliente, v_agente,
         200000 + vorix_demo.h('num_cheque_cred', ch.codigo_cliente) % 700000 + ch.k,
         vorix_demo.escolhe(ARRAY['001', '033', '104', '237', '341', '756'], vorix_demo.h('banco', ch.codigo_cliente)),
         lpad((vorix_demo.h('agencia', ch.codigo_cliente) % 9000 + 1000)::text, 4, '0'),
         lpad((vorix_demo.h('conta', ch.codigo_cliente) % 900000 + 100000)::text, 6, '0') || '-'
           || (vorix_demo.h('conta', ch.codigo_cliente) % 10)::text,
         ch.razao_social, ch.cgc, ch.recebido, ch.vence, ch.cheque,
         CASE WHEN ch.k = 2 THEN ch.cheque ELSE 0 END,
         CASE WHEN ch.k = 2 THEN (ch.vence + 1) + time '11:00' END,
         2, 1, 'RECEBIDO NA ENTREGA'
    FROM _demo_cheque_cred ch;

  INSERT INTO vorix_fin.movimento_cheque_pre (id_movimento_cheque_pre, id_cheque_pre, tipo, data,
      codigo_motivo_devolucao, valor, usuario)
  SELECT nextval('vorix_fin.sq_movimento_cheque_pre'), m.id_cheque_pre, m.tipo, m.data, m.motivo, m.valor, 'FINANCEIRO'
    FROM (SELECT ch.id_cheque_pre, 1 AS tipo, ch.vence + time '09:00' AS data, NULL::numeric AS motivo, ch.cheque AS valor
            FROM _demo_cheque_cred ch WHERE ch.k IN (2, 3)
          UNION ALL
          SELECT ch.id_cheque_pre, 4, (ch.vence + 1) + time '11:00', NULL, ch.cheque
            FROM _demo_cheque_cred ch WHERE ch.k = 2
          UNION ALL
          SELECT ch.id_cheque_pre, 2, (ch.vence + 2) + time '08:00',
                 (ARRAY[11, 12, 21])[1 + vorix_demo.h('motivo_dev_cred', ch.codigo_cliente) % 3], ch.cheque
            FROM _demo_cheque_cred ch WHERE ch.k = 3
           ORDER BY 1, 3) m;

  ---------------------------------------------------------------------------
  -- A return report on the latest invoice with an order that has none yet: part
  -- of the first weighed item or one unit of the first item, the day after the
  -- goods left.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_bo_cred;
  CREATE TEMP TABLE _demo_bo_cred ON COMMIT DROP AS
  SELECT nextval('vorix_ven.sq_boletim_ocorrencia_dev') AS id_boletim_ocorrencia_dev, y.*
    FROM (SELECT DISTINCT ON (n.codigo_cliente) n.codigo_cliente, n.sequencial_pedido, n.data_saida
            FROM _demo_credito d
            JOIN vorix_mat.nota_saida n ON n.codigo_cliente = d.codigo_cliente AND n.codigo_empresa = 1
           WHERE n.situacao <> 'C' AND n.sequencial_pedido IS NOT NULL AND n.data_saida::date < v_hoje
             AND NOT EXISTS (SELECT 1 FROM vorix_ven.boletim_ocorrencia_dev b
                              WHERE b.sequencial_pedido = n.sequencial_pedido)
             AND EXISTS (SELECT 1 FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = n.sequencial_pedido)
           ORDER BY n.codigo_cliente, n.data_saida DESC, n.sequencial_nota_saida DESC) y
   ORDER BY y.codigo_cliente;

  INSERT INTO vorix_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente,
      sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao_venda, operacao, data, observacao, usuario)
  SELECT b.id_boletim_ocorrencia_dev, 1, b.codigo_cliente, b.sequencial_pedido, NULL,
         1 + vorix_demo.h('bo_motivo_cred', b.codigo_cliente) % 6, 'D', b.data_saida + interval '1 day',
         'CONFERIDO NO RETORNO', 'EXPEDICAO'
    FROM _demo_bo_cred b;

  INSERT INTO vorix_ven.item_boletim_ocorrencia_dev (id_item_boletim_ocorrencia_dev, id_boletim_ocorrencia_dev,
      sequencial_produto, quantidade, peso)
  SELECT b.id_boletim_ocorrencia_dev * 10 + 1, b.id_boletim_ocorrencia_dev, i.sequencial_produto,
         CASE WHEN i.tipo_unidade_medida = 'P' THEN NULL ELSE 1 END,
         round(CASE WHEN i.tipo_unidade_medida = 'P' THEN least(coalesce(nullif(i.quantidade_peso, 0), i.quantidade), 3)
                    ELSE coalesce(nullif(pr.peso_liquido, 0), 1) END, 3)
    FROM _demo_bo_cred b
    JOIN LATERAL (SELECT ip.* FROM vorix_ven.item_pedido ip
                   WHERE ip.sequencial_pedido = b.sequencial_pedido
                   ORDER BY ip.sequencial_item_pedido LIMIT 1) i ON true
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto;

  ---------------------------------------------------------------------------
  -- An old block for a returned cheque, released four days later.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,
                                                    usuario, sequencial_situacao_anterior)
  SELECT nextval('vorix_fin.sq_historico_bloqueio_cliente'), b.codigo_cliente, b.data, b.tipo, b.motivo, 'CREDITO',
         b.situacao
    FROM (SELECT d.codigo_cliente, (v_hoje - 300) + time '09:15' AS data, 'B' AS tipo,
                 'CHEQUE DEVOLVIDO - AGUARDANDO REGULARIZAÇÃO' AS motivo, d.sequencial_situacao_cliente AS situacao
            FROM _demo_credito d
          UNION ALL
          SELECT d.codigo_cliente, (v_hoje - 296) + time '16:40', 'D', 'CHEQUE RESGATADO EM DINHEIRO', 2
            FROM _demo_credito d
           ORDER BY 2, 1) b;

  ---------------------------------------------------------------------------
  -- Two past calls of the agent (21 and 9 days ago), each with its occurrence.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_atendimento_cred;
  CREATE TEMP TABLE _demo_atendimento_cred ON COMMIT DROP AS
  SELECT nextval('vorix_crm.sq_atendimento_callcenter') AS id_atendimento_callcenter, y.*
    FROM (SELECT d.codigo_cliente, d.contato, d.fone, a.tipo, a.observacao,
                 (v_hoje - a.dias) + time '09:00'
                   + (vorix_demo.h('hora_cred', d.codigo_cliente * 10 + a.dias) % 420) * interval '1 minute' AS inicio,
                 (4 + vorix_demo.h('duracao_cred', d.codigo_cliente * 10 + a.dias) % 12) * interval '1 minute' AS duracao
            FROM _demo_credito d
            CROSS JOIN (VALUES (21, 2, 'COMPROU NA SEMANA PASSADA, ESTOQUE CHEIO'),
                               (9, 5, 'CONCORRENTE OFERECEU DESCONTO NA LINHA DE FRIOS')) a(dias, tipo, observacao)
           ORDER BY inicio, d.codigo_cliente) y;

  INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,
      codigo_cliente, id_agente_vendas, inicio_atendimento, final_atendimento, nome_contato, telefone,
      tipo_atendimento, usuario)
  SELECT a.id_atendimento_callcenter, 1, NULL, a.codigo_cliente, v_agente, a.inicio, a.inicio + a.duracao,
         a.contato, a.fone, 'A', 'MCOSTA'
    FROM _demo_atendimento_cred a;

  INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_atendimento_callcenter, id_tipo_ocorrencia,
      codigo_empresa, codigo_cliente, id_agente_vendas, data, observacao, sequencial_pedido, data_agenda,
      id_agenda_callcenter, nome_contato, telefone, usuario)
  SELECT nextval('vorix_crm.sq_historico_ocorrencia'), a.id_atendimento_callcenter, a.tipo, 1, a.codigo_cliente,
         v_agente, a.inicio + a.duracao, a.observacao, NULL, NULL, NULL, a.contato, a.fone, 'MCOSTA'
    FROM _demo_atendimento_cred a
   ORDER BY a.id_atendimento_callcenter;

  ---------------------------------------------------------------------------
  -- The external credit analysis (with its logo) for the first two of them.
  ---------------------------------------------------------------------------
  UPDATE vorix_fin.cliente c SET forma_analise_credito = 2
    FROM _demo_credito d
   WHERE d.codigo_cliente = c.codigo_cliente AND d.r <= 2
     AND EXISTS (SELECT 1 FROM vorix_fin.tipo_analise_credito t WHERE t.id_tipo_analise_credito = 2);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_credito_cliente(integer) IS
  'Títulos, cheques, devoluções, bloqueios, ligações e análise de crédito de demonstração dos clientes da agente MCOSTA';

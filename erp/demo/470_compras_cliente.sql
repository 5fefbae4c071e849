-- Demo data of the customer purchase panels.
--
-- Every shipped item of an approved or invoiced order gets the lot it was
-- dispatched from, and the invoiced orders of a company and day travel on one
-- sealed load list. On top of that, one customer of agent MCOSTA in company 1
-- (a network's head office when the agent serves one) shows every situation of
-- the latest-purchase list: a year of invoiced orders, one a month, with their
-- invoices (one order invoiced twice, one with a cancelled invoice issued
-- again), a cancelled and a refused order, and of the last days an order
-- loaded on a sealed truck, one being loaded, one approved, one pending and
-- one below the agent's minimum. Some shipped items carry cuts still pending
-- (not all rescued), the orders go to the customer's three delivery places and
-- calls registered some of them. Dates are relative to vorix.sysdate() at
-- generation time; everything else is derived from the keys through
-- vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_compras_cliente(1);   -- called by vorix_demo.gerar, after the finance

CREATE OR REPLACE FUNCTION vorix_demo.gerar_compras_cliente(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje     date := vorix.sysdate()::date;
  v_cliente  numeric;
  v_tabela   numeric;
BEGIN
  -- A second run starts over.
  DROP TABLE IF EXISTS _demo_cc_pedido, _demo_cc_mix;
  DELETE FROM vorix_crm.historico_ocorrencia h
   USING vorix_ven.pedido p
   WHERE p.sequencial_pedido = h.sequencial_pedido AND p.numero_pedido LIKE 'CC-%';
  DELETE FROM vorix_mat.nota_saida n
   USING vorix_ven.pedido p
   WHERE p.sequencial_pedido = n.sequencial_pedido AND p.numero_pedido LIKE 'CC-%';
  DELETE FROM vorix_ven.pedido WHERE numero_pedido LIKE 'CC-%';
  UPDATE vorix_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_romaneio IS NOT NULL;
  DELETE FROM vorix_ven.item_pedido_lote;
  DELETE FROM vorix_ven.romaneio;

  ---------------------------------------------------------------------------
  -- The showcase customer: MCOSTA's first network head office, else his first
  -- customer; its company-1 price table.
  ---------------------------------------------------------------------------
  SELECT c.codigo_cliente INTO v_cliente
    FROM vorix_fin.cliente c
    JOIN vorix_fin.cliente_representante cr
      ON cr.codigo_cliente = c.codigo_cliente AND cr.codigo_representante = 101 AND cr.data_exclusao IS NULL
   ORDER BY coalesce(c.cgc = c.cgc_matriz, false) DESC, c.codigo_cliente
   LIMIT 1;
  SELECT min(t.sequencial_tabela_preco) INTO v_tabela
    FROM vorix_ven.tabela_preco t
   WHERE t.codigo_empresa = 1 AND coalesce(t.cancelada, 0) = 0 AND t.numero_tabela = 1;

  IF v_cliente IS NOT NULL AND v_tabela IS NOT NULL THEN
    -- Three delivery places.
    INSERT INTO vorix_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, cep, endereco,
        bairro, cidade, uf, telefone, codigo_cidade, itinerario)
    SELECT x.seq, c.codigo_cliente, x.seq::text, c.cep,
           left(vorix_demo.escolhe(ARRAY['RUA DO ARMAZÉM', 'AVENIDA DOS ESTADOS', 'RUA DA FEIRA',
                                         'ESTRADA DO CEASA'], x.j) || ', ' || (100 + 37 * x.j)::text, 40),
           left(vorix_demo.escolhe(ARRAY['CENTRO', 'DISTRITO INDUSTRIAL', 'VILA NOVA'], x.j), 30),
           left(c.cidade, 30), c.uf, left(c.fone, 15), c.codigo_cidade, 'ROTA ' || (1 + x.j)::text
      FROM vorix_fin.cliente c
      CROSS JOIN LATERAL (
        SELECT nextval('vorix_fin.sq_local_entrega') AS seq, g.j
          FROM generate_series((SELECT count(*) FROM vorix_fin.local_entrega l
                                 WHERE l.codigo_cliente = v_cliente)::integer + 1, 3) g(j)) x
     WHERE c.codigo_cliente = v_cliente;

    -- The customer's usual products: two sold by the kilo, two boxes priced by
    -- the kilo and four by the unit.
    CREATE TEMP TABLE _demo_cc_mix ON COMMIT DROP AS
    SELECT row_number() OVER (ORDER BY m.grupo, m.r) AS n, m.*
      FROM (SELECT ip.sequencial_produto, ip.preco, pr.peso_liquido, pr.codigo_unidade_peso,
                   CASE WHEN pr.codigo_unidade_medida = 'KG' THEN 1 WHEN pr.codigo_unidade_peso = 'KG' THEN 2 ELSE 3 END
                     AS grupo,
                   row_number() OVER (PARTITION BY CASE WHEN pr.codigo_unidade_medida = 'KG' THEN 1
                                                        WHEN pr.codigo_unidade_peso = 'KG' THEN 2 ELSE 3 END
                                      ORDER BY vorix_demo.h('cc_mix', ip.sequencial_produto), ip.sequencial_produto) AS r
              FROM vorix_ven.item_preco ip
              JOIN vorix_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
             WHERE ip.sequencial_tabela_preco = v_tabela AND ip.sequencial_condicao_pagamento IS NULL
               AND coalesce(pr.peso_liquido, 0) > 0) m
     WHERE m.r <= CASE m.grupo WHEN 3 THEN 4 ELSE 2 END;

    -- The orders: k, situation, days before today, and what happened to them.
    CREATE TEMP TABLE _demo_cc_pedido ON COMMIT DROP AS
    SELECT nextval('vorix_ven.sq_pedido') AS sequencial_pedido, o.*,
           v_hoje - o.dias AS emissao,
           (SELECT l.sequencial_local_entrega FROM vorix_fin.local_entrega l
             WHERE l.codigo_cliente = v_cliente ORDER BY l.sequencial_local_entrega
            OFFSET o.k % 3 LIMIT 1) AS local_entrega
      FROM (SELECT m AS k, CASE m WHEN 6 THEN 'C' ELSE 'F' END AS situacao, 12 + 29 * m AS dias,
                   'F' AS caso, 0 AS itens_min
              FROM generate_series(0, 11) m
            UNION ALL VALUES (12, 'R', 20, 'RECUSADO', 0),
                             (13, 'A', 7, 'LACRADO', 0),
                             (14, 'A', 5, 'CARREGANDO', 0),
                             (15, 'A', 3, 'APROVADO', 0),
                             (16, 'E', 2, 'PENDENTE', 0),
                             (17, 'E', 1, 'INCOMPLETO', 1)) o
     ORDER BY o.dias DESC;

    INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
        codigo_representante, sequencial_regiao_venda, sequencial_categoria_pedido, sequencial_tabela_preco,
        sequencial_condicao_pagamento, id_especie_cobranca, sequencial_local_entrega, situacao, fechado, origem,
        mercado, data_emissao, data_chegada, data_entrega, data_criacao, data_aprovacao, data_faturamento,
        data_cancelamento, usuario_digitacao, usuario_criacao, tipo_frete, observacao)
    SELECT d.sequencial_pedido, 1, 'CC-' || d.sequencial_pedido, c.codigo_cliente, 101, c.sequencial_regiao_venda,
           1, v_tabela, 2, 1, d.local_entrega, d.situacao, 1, 'T', 'I',
           d.emissao, d.emissao, d.emissao + 2, d.emissao + time '09:30',
           CASE WHEN d.situacao IN ('A', 'F') THEN d.emissao + time '11:00' END,
           CASE WHEN d.situacao = 'F' THEN d.emissao + 1 + time '16:00' END,
           CASE WHEN d.situacao = 'C' THEN d.emissao + time '15:00' END,
           'MCOSTA', 'MCOSTA', 'C',
           CASE d.caso WHEN 'RECUSADO' THEN 'RECUSADO PELO FINANCEIRO'
                       WHEN 'INCOMPLETO' THEN 'CLIENTE VAI COMPLETAR O PEDIDO' END
      FROM _demo_cc_pedido d
      JOIN vorix_fin.cliente c ON c.codigo_cliente = v_cliente
     ORDER BY d.sequencial_pedido;

    -- Items: five to eight products of the mix (one small item below the
    -- minimum); shipped items were weighed and one in four had a cut, rescued
    -- in part at most.
    INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
        sequencial_produto_faturamento, tipo_unidade_medida, modo_embarque, valor_unitario, valor_unitario_tabela,
        valor_unitario_minimo, valor_unitario_faturamento, valor_total_faturamento, acrescimo_desconto,
        quantidade, quantidade_original, quantidade_faturar, quantidade_faturamento, quantidade_peso,
        quantidade_expedido, peso_medio_estoque, expedido, data_validade,
        quantidade_corte, quantidade_resgatada, data_corte, usuario_corte, justificativa_corte,
        rotulo, data_inclusao, usuario_inclusao)
    SELECT nextval('vorix_ven.sq_item_pedido'), y.sequencial_pedido, y.sequencial_produto, y.sequencial_produto,
           y.tipo, y.tipo, y.preco, y.preco, round(y.preco * 0.95, 2),
           CASE WHEN y.situacao = 'F' THEN y.preco END,
           CASE WHEN y.situacao = 'F' THEN round(y.q_valor * y.preco, 2) END, 0,
           y.qtde, y.qtde, y.qtde,
           CASE WHEN y.situacao = 'F' THEN CASE y.tipo WHEN 'P' THEN y.q_peso ELSE y.q_exp END END,
           y.q_peso, coalesce(y.q_exp, 0), y.peso_liquido, CASE WHEN y.enviado THEN 1 ELSE 0 END,
           CASE WHEN y.enviado THEN y.emissao + 60 END,
           nullif(y.corte, 0),
           CASE WHEN y.corte > 1 THEN floor(y.corte / 2) END,
           CASE WHEN y.corte > 0 THEN y.emissao + 1 + time '06:30' END,
           CASE WHEN y.corte > 0 THEN 'EXPEDICAO' END,
           CASE WHEN y.corte > 0 THEN 'PRODUTO SEM ESTOQUE NA SEPARAÇÃO' END,
           CASE WHEN y.situacao = 'C' THEN 'CANCELADO' END,
           y.emissao + time '09:30' + y.j * interval '1 minute', 'MCOSTA'
      FROM (SELECT x.*,
                   CASE WHEN x.tipo = 'P' OR x.codigo_unidade_peso = 'KG' THEN x.q_peso ELSE x.q_exp END AS q_valor
              FROM (SELECT q.*,
                           CASE WHEN NOT q.enviado THEN NULL
                                WHEN q.tipo = 'U' THEN round((q.qtde - q.corte) * q.peso_liquido * (0.96 + (q.h % 9) / 100.0), 3)
                                ELSE round((q.qtde - q.corte) * (0.97 + (q.h % 7) / 100.0), 3) END AS q_peso,
                           CASE WHEN NOT q.enviado THEN NULL
                                WHEN q.tipo = 'U' THEN q.qtde - q.corte
                                ELSE greatest(1, round((q.qtde - q.corte) / q.peso_liquido)) END AS q_exp
                      FROM (SELECT d.sequencial_pedido, d.situacao, d.emissao, g.j, mx.sequencial_produto, mx.preco,
                                   mx.peso_liquido, mx.codigo_unidade_peso,
                                   d.caso IN ('F', 'LACRADO', 'CARREGANDO') AND d.situacao <> 'C' AS enviado,
                                   CASE WHEN mx.grupo = 1 OR (mx.grupo = 2 AND d.k % 2 = 0) THEN 'P' ELSE 'U' END AS tipo,
                                   vorix_demo.h('cc_item', d.sequencial_pedido * 100 + g.j) AS h,
                                   CASE WHEN d.itens_min = 1 THEN 1
                                        WHEN mx.grupo = 1 OR (mx.grupo = 2 AND d.k % 2 = 0)
                                        THEN round((3 + vorix_demo.h('cc_item', d.sequencial_pedido * 100 + g.j) % 8)
                                                   * mx.peso_liquido, 3)
                                        ELSE 4 + vorix_demo.h('cc_item', d.sequencial_pedido * 100 + g.j) % 12
                                   END::numeric(15,3) AS qtde,
                                   CASE WHEN d.caso IN ('F', 'LACRADO', 'CARREGANDO') AND d.situacao <> 'C'
                                         AND vorix_demo.h('cc_corte', d.sequencial_pedido * 100 + g.j) % 4 = 0
                                        THEN 1 + vorix_demo.h('cc_corte', d.sequencial_pedido * 100 + g.j) % 3
                                        ELSE 0 END AS corte
                              FROM _demo_cc_pedido d
                              CROSS JOIN LATERAL generate_series(
                                1, CASE WHEN d.itens_min = 1 THEN 1 ELSE 5 + (vorix_demo.h('cc_itens', d.k) % 4)::integer END) g(j)
                              JOIN _demo_cc_mix mx ON mx.n = 1 + (d.k + g.j) % 8) q) x) y
     ORDER BY y.sequencial_pedido, y.j;

    UPDATE vorix_ven.pedido p
       SET quantidade_itens = i.n, expedido = CASE WHEN i.enviados > 0 THEN 1 ELSE 0 END
      FROM (SELECT it.sequencial_pedido, count(*) AS n, sum(it.expedido) AS enviados
              FROM vorix_ven.item_pedido it GROUP BY it.sequencial_pedido) i
     WHERE i.sequencial_pedido = p.sequencial_pedido AND p.numero_pedido LIKE 'CC-%';

    -- Invoices of the invoiced orders: the month-2 order was invoiced in two
    -- halves, the month-4 order's first invoice was cancelled and issued again.
    INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,
        codigo_modelo_nf, sequencial_pedido, codigo_cliente, codigo_representante, data_emissao, data_saida,
        valor_produtos, valor_frete, valor_total, peso_liquido, situacao, data_cancelamento)
    SELECT nextval('vorix_mat.sq_nota_saida'), 1, 900000 + row_number() OVER (ORDER BY n.data, n.sequencial_pedido, n.parte),
           '2', 'NF-e', '55', n.sequencial_pedido, v_cliente, 101, n.data, n.data + interval '2 hours',
           n.valor, 0, n.valor, n.peso, n.situacao, CASE WHEN n.situacao = 'C' THEN n.data + interval '3 hours' END
      FROM (SELECT d.sequencial_pedido, g.parte,
                   d.emissao + 1 + time '16:00' + CASE WHEN d.k = 4 AND g.parte = 2 THEN interval '1 day' ELSE interval '0' END
                     AS data,
                   CASE WHEN d.k = 4 AND g.parte = 1 THEN 'C' ELSE 'I' END AS situacao,
                   round(v.valor / CASE WHEN d.k = 2 THEN 2 ELSE 1 END, 2) AS valor,
                   round(v.peso / CASE WHEN d.k = 2 THEN 2 ELSE 1 END, 3) AS peso
              FROM _demo_cc_pedido d
              JOIN (SELECT it.sequencial_pedido, sum(it.valor_total_faturamento) AS valor,
                           sum(CASE WHEN it.tipo_unidade_medida = 'P' THEN it.quantidade_faturamento
                                    ELSE it.quantidade_faturamento * pr.peso_liquido END) AS peso
                      FROM vorix_ven.item_pedido it
                      JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto
                     GROUP BY it.sequencial_pedido) v ON v.sequencial_pedido = d.sequencial_pedido
              CROSS JOIN LATERAL generate_series(1, CASE WHEN d.k IN (2, 4) THEN 2 ELSE 1 END) g(parte)
             WHERE d.situacao = 'F') n;

    -- Calls that registered the orders (every other one).
    INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_tipo_ocorrencia, codigo_empresa,
        codigo_cliente, id_agente_vendas, data, observacao, sequencial_pedido, usuario)
    SELECT nextval('vorix_crm.sq_historico_ocorrencia'), t.id_tipo_ocorrencia, 1, v_cliente, 101,
           d.emissao + time '09:25', 'PEDIDO DIGITADO NA LIGAÇÃO', d.sequencial_pedido, 'MCOSTA'
      FROM _demo_cc_pedido d
      JOIN (SELECT min(id_tipo_ocorrencia) AS id_tipo_ocorrencia FROM vorix_crm.tipo_ocorrencia
             WHERE ocorrencia_venda = 1) t ON t.id_tipo_ocorrencia IS NOT NULL
     WHERE d.k % 2 = 0
     ORDER BY d.sequencial_pedido;

    -- The last days' loads: one sealed, one still being loaded.
    INSERT INTO vorix_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, motorista,
                                    numero_lacre, expedido, usuario)
    SELECT nextval('vorix_ven.sq_romaneio'), 1, d.emissao + 1 + time '05:00', 'DMO' || (1000 + d.k)::text,
           'JOSÉ CARLOS PEREIRA', CASE d.caso WHEN 'LACRADO' THEN 'LC' || (700000 + d.k)::text END, 0, 'EXPEDICAO'
      FROM _demo_cc_pedido d
     WHERE d.caso IN ('LACRADO', 'CARREGANDO')
     ORDER BY d.k;
    UPDATE vorix_ven.pedido p
       SET sequencial_romaneio = r.sequencial_romaneio,
           numero_lacre = r.numero_lacre
      FROM _demo_cc_pedido d, vorix_ven.romaneio r
     WHERE d.sequencial_pedido = p.sequencial_pedido AND d.caso IN ('LACRADO', 'CARREGANDO')
       AND r.placa_veiculo = 'DMO' || (1000 + d.k)::text;
  END IF;

  ---------------------------------------------------------------------------
  -- Every invoiced order left on the sealed truck of its company and day.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, motorista,
                                  numero_lacre, expedido, data_expedicao, usuario)
  SELECT nextval('vorix_ven.sq_romaneio'), c.codigo_empresa, c.dia + time '05:00',
         vorix_demo.escolhe(ARRAY['FRT', 'GKL', 'HMB', 'JQP'], vorix_demo.h('rom_placa', c.k))
           || (1000 + vorix_demo.h('rom_placa', c.k) % 9000)::text,
         vorix_demo.escolhe(ARRAY['JOSÉ CARLOS PEREIRA', 'ANTÔNIO MARCOS SILVA', 'PAULO ROBERTO SOUZA',
                                  'FRANCISCO DAS CHAGAS LIMA'], vorix_demo.h('rom_motorista', c.k)),
         'LC' || (100000 + vorix_demo.h('rom_lacre', c.k) % 900000)::text, 1, c.dia + time '07:00', 'EXPEDICAO'
    FROM (SELECT DISTINCT p.codigo_empresa, coalesce(p.data_faturamento, p.data_emissao)::date AS dia,
                 p.codigo_empresa * 100000 + (coalesce(p.data_faturamento, p.data_emissao)::date - date '2000-01-01') AS k
            FROM vorix_ven.pedido p
           WHERE p.situacao = 'F' AND p.sequencial_romaneio IS NULL) c
   ORDER BY c.dia, c.codigo_empresa;
  UPDATE vorix_ven.pedido p
     SET sequencial_romaneio = r.sequencial_romaneio, numero_lacre = r.numero_lacre
    FROM vorix_ven.romaneio r
   WHERE p.situacao = 'F' AND p.sequencial_romaneio IS NULL AND r.expedido = 1
     AND r.codigo_empresa = p.codigo_empresa
     AND r.data_romaneio::date = coalesce(p.data_faturamento, p.data_emissao)::date;

  ---------------------------------------------------------------------------
  -- The lot each shipped item was dispatched from.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, lote, data_producao,
                                          data_validade, quantidade, peso, data_inclusao, usuario_inclusao)
  SELECT nextval('vorix_ven.sq_item_pedido_lote'), i.sequencial_item_pedido,
         'L' || to_char(i.producao, 'YYMMDD') || '-' || lpad((i.h % 1000)::text, 3, '0'),
         i.producao, coalesce(i.data_validade, i.producao + 90),
         i.quantidade_expedido, i.quantidade_peso, i.emissao + 1 + time '06:00', 'EXPEDICAO'
    FROM (SELECT it.sequencial_item_pedido, it.data_validade, it.quantidade_expedido, it.quantidade_peso,
                 pe.data_emissao::date AS emissao, vorix_demo.h('lote', it.sequencial_item_pedido) AS h,
                 pe.data_emissao::date - (3 + vorix_demo.h('lote', it.sequencial_item_pedido) % 25)::integer AS producao
            FROM vorix_ven.item_pedido it
            JOIN vorix_ven.pedido pe ON pe.sequencial_pedido = it.sequencial_pedido
           WHERE it.expedido = 1 AND pe.situacao IN ('A', 'F')) i
   ORDER BY i.sequencial_item_pedido;

  DROP TABLE IF EXISTS _demo_cc_pedido, _demo_cc_mix;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_compras_cliente(integer) IS
  'Dados de demonstração das últimas compras: lotes, romaneios e um cliente com pedidos em todas as situações';

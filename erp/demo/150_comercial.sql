-- Demo data of the commercial registers: payment conditions and their
-- installments, order categories, charge species, the species of each agent (with
-- the minimum order) and of each customer. Runs after the agents and customers
-- exist and before the orders are made; derived from the codes through
-- vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_comercial(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_comercial(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  DELETE FROM vorix_fin.especie_cobranca_cliente;
  DELETE FROM vorix_fin.especie_cobranca_repres;
  DELETE FROM vorix_fin.especie_cobranca;
  DELETE FROM vorix_ven.parcela_condicao;
  DELETE FROM vorix_ven.condicao_pagamento;
  DELETE FROM vorix_ven.categoria_pedido;

  -- Payment conditions; 1 is the cash condition of the configuration. The days of
  -- the installments give their number and the average term.
  INSERT INTO vorix_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao,
                                            quantidade_parcelas, prazo_medio, a_vista, ativa)
  SELECT c.seq, c.codigo, c.descricao, cardinality(c.dias),
         (SELECT round(avg(d)) FROM unnest(c.dias) d), (c.dias = '{0}')::integer, c.ativa
    FROM (VALUES (1,  '000',      'À VISTA',              '{0}'::integer[],  1),
                 (2,  '007',      '7 DIAS',               '{7}',             1),
                 (3,  '014',      '14 DIAS',              '{14}',            1),
                 (4,  '021',      '21 DIAS',              '{21}',            1),
                 (5,  '028',      '28 DIAS',              '{28}',            1),
                 (6,  '14/28',    '14/28 DIAS',           '{14,28}',         1),
                 (7,  '28/35/42', '28/35/42 DIAS',        '{28,35,42}',      1),
                 (8,  '30/60/90', '30/60/90 DIAS',        '{30,60,90}',      1),
                 (9,  '045',      '45 DIAS',              '{45}',            0),
                 (10, '060',      '60 DIAS - SOMENTE REDES', '{60}',         1))
         AS c (seq, codigo, descricao, dias, ativa);

  INSERT INTO vorix_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento,
                                          numero_parcela, dias, percentual)
  SELECT c.seq * 10 + p.n, c.seq, p.n, p.d,
         -- equal shares; the last one takes the rounding
         CASE WHEN p.n < cardinality(c.dias) THEN round(100.0 / cardinality(c.dias), 4)
              ELSE 100 - round(100.0 / cardinality(c.dias), 4) * (cardinality(c.dias) - 1) END
    FROM (VALUES (1, '{0}'::integer[]), (2, '{7}'), (3, '{14}'), (4, '{21}'), (5, '{28}'), (6, '{14,28}'),
                 (7, '{28,35,42}'), (8, '{30,60,90}'), (9, '{45}'), (10, '{60}')) AS c (seq, dias)
    CROSS JOIN LATERAL unnest(c.dias) WITH ORDINALITY p (d, n);

  INSERT INTO vorix_ven.categoria_pedido (sequencial_categoria_pedido, numero_categoria, descricao, ativa,
      categoria_default, permissao_empresa, bloqueio_por_limite, necessita_aprovacao, tolerancia, sub_operacao,
      gerar_nota_remessa, informar_qtde_aux_mov_estoque, utiliza_cota_estoque)
  VALUES (1, 1, 'VENDA',                       1, 1, 0, 1, 0, 10, NULL,  0, 0, 0),
         (2, 2, 'BONIFICAÇÃO',                 1, 0, 0, 0, 1, 0,  NULL,  0, 0, 0),
         (3, 3, 'VENDA PARA REDES',            1, 0, 0, 1, 0, 5,  NULL,  0, 0, 0),
         (4, 4, 'TROCA DE MERCADORIA',         1, 0, 0, 0, 1, 0,  NULL,  0, 0, 0),
         (5, 5, 'VENDA CONTA E ORDEM',         1, 0, 1, 1, 0, 10, NULL,  1, 0, 0),
         (6, 6, 'EXPORTAÇÃO',                  1, 0, 1, 0, 1, 0,  'EXP', 0, 1, 1),
         (7, 7, 'AMOSTRA GRÁTIS',              0, 0, 0, 0, 1, 0,  NULL,  0, 0, 0);

  INSERT INTO vorix_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_integracao_api,
                                          tipo_integracao_api, id_auto_texto_integracao, ativa)
  VALUES (1, 'BOLETO BANCÁRIO',       'BO', NULL, NULL, NULL, 1),
         (2, 'DINHEIRO',              'DI', NULL, NULL, NULL, 1),
         (3, 'CARTÃO DE CRÉDITO',     'CT', 1,    1,    1,    1),
         (4, 'CHEQUE PRÉ-DATADO',     'CH', NULL, NULL, NULL, 1),
         (5, 'DEPÓSITO BANCÁRIO',     'DP', NULL, NULL, NULL, 1),
         (6, 'PIX',                   'PX', NULL, NULL, NULL, 1),
         (7, 'CARTEIRA',              'CA', NULL, NULL, NULL, 0);

  -- Agents: every one sells by bank slip and cash; card, cheque, deposit and Pix
  -- depend on the agent (the two demo agents have them all). Minimum orders by
  -- species: slips R$ 150 to 400, cheques R$ 300, card and Pix R$ 50, cash none.
  INSERT INTO vorix_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
  SELECT r.codigo_representante, e.id,
         CASE e.id WHEN 1 THEN 150 + 50 * (vorix_demo.h('pedmin', r.codigo_representante) % 6)
                   WHEN 2 THEN 0
                   WHEN 4 THEN 300
                   ELSE 50 END
    FROM vorix_fin.representante r
    CROSS JOIN (VALUES (1), (2), (3), (4), (5), (6)) e (id)
   WHERE e.id IN (1, 2)
      OR r.codigo_representante IN (101, 102)
      OR vorix_demo.h('ec_rep', r.codigo_representante * 10 + e.id) % 3 = 0;

  -- Customers: seven in eight have their species; the default is the slip for most,
  -- cash for one in ten, cheque for one in twenty; one in eight may pay by card
  -- too, one in five by Pix. The others have none (the agent's species apply).
  INSERT INTO vorix_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao)
  SELECT x.codigo_cliente, x.id, max(x.padrao)
    FROM (SELECT c.codigo_cliente, d.id, 1 AS padrao
            FROM vorix_fin.cliente c
            CROSS JOIN LATERAL (SELECT CASE WHEN vorix_demo.h('ec_pad', c.codigo_cliente) % 10 = 0 THEN 2
                                            WHEN vorix_demo.h('ec_pad', c.codigo_cliente) % 20 = 1 THEN 4
                                            ELSE 1 END AS id) d
           WHERE vorix_demo.h('ec_cli', c.codigo_cliente) % 8 <> 0
          UNION ALL
          SELECT c.codigo_cliente, 3, 0
            FROM vorix_fin.cliente c
           WHERE vorix_demo.h('ec_cli', c.codigo_cliente) % 8 <> 0 AND vorix_demo.h('ec_ct', c.codigo_cliente) % 8 = 0
          UNION ALL
          SELECT c.codigo_cliente, 6, 0
            FROM vorix_fin.cliente c
           WHERE vorix_demo.h('ec_cli', c.codigo_cliente) % 8 <> 0 AND vorix_demo.h('ec_px', c.codigo_cliente) % 5 = 0
          UNION ALL
          SELECT c.codigo_cliente, 1, 0
            FROM vorix_fin.cliente c
           WHERE vorix_demo.h('ec_cli', c.codigo_cliente) % 8 <> 0 AND vorix_demo.h('ec_pad', c.codigo_cliente) % 10 IN (0, 1)) x
   GROUP BY x.codigo_cliente, x.id;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_comercial(integer) IS
  'Dados de demonstração dos cadastros comerciais: condições de pagamento, categorias e espécies de cobrança';

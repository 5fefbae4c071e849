-- Demo data of pricing and stock: a condition-priced table (104, company 1) with
-- its payment-condition surcharges, the tables and lines of each agent, customers'
-- own tables, discount agreements, table occurrences, order-category links,
-- conditions per customer situation, promotions (mostly MCOSTA's), agreement
-- prices, price limits, a FIFO campaign, sales availability of day-production
-- products, stock balances of every product, and pending cuts of earlier orders.
-- Validities (promotions, campaign, agreements, availability) are relative to
-- vorix.sysdate() at generation time, so that they hold on the demo's days; past
-- events are fixed. Everything else derives from the codes through vorix_demo.h,
-- never random().
--
--   SELECT vorix_demo.gerar_precos(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_precos(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje date := vorix.sysdate()::date;
  v_fim  timestamp(0) := vorix.sysdate()::date + 365;   -- end of what is in force now
BEGIN
  DELETE FROM vorix_mat.saldo_estoque;
  DELETE FROM vorix_ven.disponibilidade_venda;
  DELETE FROM vorix_ven.campanha_fifo;
  DELETE FROM vorix_ven.limite_preco;
  DELETE FROM vorix_ven.acordo_preco_cliente;
  DELETE FROM vorix_ven.promocao;
  DELETE FROM vorix_fin.condicao_situacao;
  DELETE FROM vorix_ven.categoria_pedido_cliente;
  DELETE FROM vorix_ven.categoria_pedido_empresa;
  DELETE FROM vorix_ven.categoria_pedido_representante;
  DELETE FROM vorix_ven.ocorrencia_tabela_preco;
  DELETE FROM vorix_ven.condicao_desconto;
  DELETE FROM vorix_fin.cliente_tabela_preco;
  DELETE FROM vorix_ven.linha_representante;
  DELETE FROM vorix_ven.tabela_preco_representante;
  DELETE FROM vorix_ven.tabela_preco_condicao;
  DELETE FROM vorix_ven.item_preco WHERE sequencial_tabela_preco = 104;
  DELETE FROM vorix_ven.tabela_preco WHERE sequencial_tabela_preco = 104;

  -- A table priced per payment condition, with the prices of the plain table.
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, cancelada)
  VALUES (104, 1, 4, '004', 'TELEVENDAS A PRAZO', 'CA', 0, 0);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto,
                                    preco, desconto_concedido)
  SELECT (SELECT max(sequencial_item_preco) FROM vorix_ven.item_preco) + row_number() OVER (ORDER BY i.sequencial_produto),
         104, i.sequencial_produto, i.preco, 0
    FROM vorix_ven.item_preco i
   WHERE i.sequencial_tabela_preco = 101;

  -- Surcharges of table 104: cash 2% off, longer terms dearer; line 1 (dry
  -- groceries) has its own rule for 30/60/90 and an amount for 28 days.
  INSERT INTO vorix_ven.tabela_preco_condicao (sequencial_tabela_preco_cond, sequencial_tabela_preco,
                                               sequencial_condicao_pagamento, sequencial_linha, acrescimo,
                                               tipo_regra, precisao)
  VALUES (1, 104, 1, NULL, -2,   'P', 2), (2, 104, 2, NULL, 0.5, 'P', 2), (3, 104, 3, NULL, 1,    'P', 2),
         (4, 104, 4, NULL, 1.5,  'P', 2), (5, 104, 5, NULL, 2,   'P', 2), (6, 104, 6, NULL, 2,    'P', 2),
         (7, 104, 7, NULL, 3.5,  'P', 2), (8, 104, 8, NULL, 4.5, 'P', 2), (9, 104, 8, 1,    3,    'P', 2),
         (10, 104, 5, 1,   0.25, 'V', 4);

  -- Agents' tables: MCOSTA and RLIMA every table; external agents the plain and
  -- volume tables of companies 1 and 2, and one in three also company 3's.
  INSERT INTO vorix_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
  SELECT t.sequencial_tabela_preco, r.codigo_representante
    FROM vorix_fin.representante r
    JOIN vorix_ven.tabela_preco t
      ON r.codigo_representante IN (101, 102)
      OR (t.codigo_empresa IN (1, 2) AND t.numero_tabela IN (1, 2))
      OR (t.codigo_empresa = 3 AND vorix_demo.h('rep_tab', r.codigo_representante) % 3 = 0);

  -- Agents' lines: MCOSTA and RLIMA every line, the others three lines in four.
  INSERT INTO vorix_ven.linha_representante (codigo_representante, sequencial_linha)
  SELECT r.codigo_representante, l.sequencial_linha
    FROM vorix_fin.representante r
    CROSS JOIN vorix_ven.linha l
   WHERE r.codigo_representante IN (101, 102)
      OR vorix_demo.h('rep_linha', r.codigo_representante * 1000 + l.sequencial_linha) % 4 <> 0;

  -- One customer in five has tables of its own, the first being its default.
  INSERT INTO vorix_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
  SELECT c.codigo_cliente, t.seq, CASE WHEN t.ord = 1 THEN 1 ELSE 0 END
    FROM vorix_fin.cliente c
    CROSS JOIN LATERAL (VALUES (1, CASE WHEN vorix_demo.h('cli_tab', c.codigo_cliente) % 2 = 0 THEN 101 ELSE 102 END),
                               (2, 201)) AS t (ord, seq)
   WHERE vorix_demo.h('cli_tab', c.codigo_cliente) % 5 = 0;

  -- Discount agreements: a cash discount for every customer of company 1 paying
  -- by bank slip at sight; instruction discounts for one customer in twelve; the
  -- networks' matrices extend theirs to the stores.
  INSERT INTO vorix_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante,
      id_especie_cobranca, sequencial_condicao_pagamento, id_secao_comercial, incluir_rede,
      desconto_financeiro, desconto_financeiro_acrescido, desconto_instrucao, desconto_instrucao_acrescido,
      desconto_acrescido_fifo, desconto_promocional, desconto_promocional_ate, desconto_especial, desconto_especial_ate)
  VALUES (1, 1, NULL, NULL, 1, 1, NULL, 0, 2, 0, 0, 0, 0, 0, NULL, 0, NULL),
         (2, NULL, NULL, 101, NULL, NULL, NULL, 0, 0, 0, 1, 0, 0, 1.5, v_fim, 0, NULL);
  INSERT INTO vorix_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante,
      id_especie_cobranca, sequencial_condicao_pagamento, incluir_rede, desconto_financeiro,
      desconto_financeiro_acrescido, desconto_instrucao, desconto_instrucao_acrescido, desconto_acrescido_fifo,
      desconto_especial, desconto_especial_ate)
  SELECT 100 + row_number() OVER (ORDER BY c.codigo_cliente), NULL, c.codigo_cliente, NULL, NULL, NULL,
         CASE WHEN c.cgc = c.cgc_matriz THEN 1 ELSE 0 END,
         0, 0, 1 + vorix_demo.h('cd_val', c.codigo_cliente) % 4,
         CASE WHEN vorix_demo.h('cd_acr', c.codigo_cliente) % 4 = 0 THEN 1 ELSE 0 END,
         CASE WHEN vorix_demo.h('cd_fifo', c.codigo_cliente) % 3 = 0 THEN 1 ELSE 0 END,
         CASE WHEN vorix_demo.h('cd_esp', c.codigo_cliente) % 3 = 0 THEN 2 ELSE 0 END,
         v_fim
    FROM vorix_fin.cliente c
   WHERE vorix_demo.h('cond_desc', c.codigo_cliente) % 12 = 0
      OR (c.cgc = c.cgc_matriz AND EXISTS (SELECT 1 FROM vorix_fin.cliente f
                                             WHERE f.cgc_matriz = c.cgc AND f.codigo_cliente <> c.codigo_cliente));

  -- Occurrences: every table released in January 2025; table 102 was blocked for
  -- a week in 2025 and released again.
  INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,
                                                 data_ocorrencia, situacao, observacao, usuario)
  SELECT row_number() OVER (ORDER BY t.sequencial_tabela_preco), t.sequencial_tabela_preco,
         timestamp '2025-01-02 08:00:00', 'L', 'LIBERAÇÃO DA TABELA', 'ADMIN'
    FROM vorix_ven.tabela_preco t;
  INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,
                                                 data_ocorrencia, situacao, observacao, usuario)
  VALUES (1001, 102, '2025-06-02 09:00:00', 'B', 'REAJUSTE EM ANDAMENTO', 'ADMIN'),
         (1002, 102, '2025-06-09 09:00:00', 'L', 'REAJUSTE CONCLUÍDO', 'ADMIN');

  -- Order categories: the telemarketing agents sell, bonus, sell to networks and
  -- exchange; external agents sell and sell to networks; one customer in eight
  -- buys as a network by default; the category on behalf of others is limited
  -- to companies 1 and 2, export to company 1.
  INSERT INTO vorix_ven.categoria_pedido_representante (codigo_representante, sequencial_categoria_pedido, "default")
  SELECT r.codigo_representante, c.cat, CASE WHEN c.cat = 1 THEN 1 ELSE 0 END
    FROM vorix_fin.representante r
    CROSS JOIN (VALUES (1), (2), (3), (4)) AS c (cat)
   WHERE c.cat IN (1, 3) OR r.codigo_representante IN (101, 102);
  INSERT INTO vorix_ven.categoria_pedido_cliente (codigo_cliente, sequencial_categoria_pedido, "default")
  SELECT c.codigo_cliente, k.cat, CASE WHEN k.cat = 3 THEN 1 ELSE 0 END
    FROM vorix_fin.cliente c
    CROSS JOIN (VALUES (1), (3)) AS k (cat)
   WHERE vorix_demo.h('cli_cat', c.codigo_cliente) % 8 = 0;
  INSERT INTO vorix_ven.categoria_pedido_empresa (codigo_empresa, sequencial_categoria_pedido)
  VALUES (1, 5), (2, 5), (1, 6);

  -- Conditions per situation: normal and under-analysis customers every active
  -- condition (14/28 the main one), cash-only customers cash only; blocked
  -- situations cash only in company 1.
  INSERT INTO vorix_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento,
                                           codigo_empresa, principal)
  SELECT s.sequencial_situacao_cliente, c.sequencial_condicao_pagamento,
         CASE WHEN s.bloqueia_venda = 1 THEN 1 END,
         CASE WHEN c.sequencial_condicao_pagamento = CASE WHEN s.codigo_situacao IN (10, 40) THEN 6 ELSE 1 END
              THEN 1 ELSE 0 END
    FROM vorix_fin.situacao_cliente s
    JOIN vorix_ven.condicao_pagamento c
      ON c.ativa = 1
     AND (s.codigo_situacao IN (10, 40) OR c.sequencial_condicao_pagamento = 1);

  -- Promotions: MCOSTA's current offers in tables 101 and 102 (about one product
  -- in eight, 8% off), an expired one of hers, and an offer of company 2 for
  -- every agent.
  INSERT INTO vorix_ven.promocao (id_promocao, codigo_empresa, descricao, data_inicial, data_final, ativa)
  VALUES (1, 1, 'OFERTAS MARIANA',     v_hoje - 30,  v_hoje + 60, 1),
         (2, 1, 'QUEIMA DE ESTOQUE',   v_hoje - 400, v_hoje - 35, 1),
         (3, 2, 'OFERTAS MG - TODOS',  v_hoje - 30,  v_fim,       1);
  INSERT INTO vorix_ven.promocao_representante (id_promocao, codigo_representante)
  VALUES (1, 101), (2, 101);
  INSERT INTO vorix_ven.item_promocao (id_promocao, sequencial_tabela_preco, sequencial_produto, preco_promocional)
  SELECT p.id, i.sequencial_tabela_preco, i.sequencial_produto, round(i.preco * p.fator, 2)
    FROM (VALUES (1, 101, 0.92), (1, 102, 0.92), (2, 101, 0.85), (3, 201, 0.95)) AS p (id, tabela, fator)
    JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = p.tabela
   WHERE vorix_demo.h('promo' || p.id, i.sequencial_produto) % 8 = 0;

  -- Agreement prices: one customer in ten has three products at 3% below table 101.
  INSERT INTO vorix_ven.acordo_preco_cliente (id_acordo_preco, codigo_cliente, sequencial_tabela_preco,
                                              sequencial_produto, preco, data_inicial, data_final)
  SELECT row_number() OVER (ORDER BY a.codigo_cliente, a.sequencial_produto), a.codigo_cliente, NULL,
         a.sequencial_produto, round(i.preco * 0.97, 2), v_hoje - 60, NULL
    FROM (SELECT DISTINCT c.codigo_cliente,
                 1 + vorix_demo.h('acordo', c.codigo_cliente * 10 + k) % (SELECT count(*) FROM vorix_ven.produto) AS sequencial_produto
            FROM vorix_fin.cliente c
            CROSS JOIN generate_series(1, 3) k
           WHERE vorix_demo.h('cli_acordo', c.codigo_cliente) % 10 = 0) a
    JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = 101 AND i.sequencial_produto = a.sequencial_produto;

  -- Price limits: per table, and for bonus orders; cheeses (line 9) go lower.
  INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco, sequencial_categoria_pedido,
                                      sequencial_linha, percentual_minimo, percentual_maximo, peso_minimo_negociado)
  VALUES (1, 101, NULL, NULL, 95, 130, NULL), (2, 101, NULL, 9, 90, 130, NULL),
         (3, 102, NULL, NULL, 97, 120, NULL), (4, 103, NULL, NULL, 98, 115, 50),
         (5, 201, NULL, NULL, 95, 130, NULL), (6, 202, NULL, NULL, 97, 120, NULL),
         (7, 203, NULL, NULL, 98, 115, 50),   (8, 301, NULL, NULL, 93, 125, NULL),
         (9, 302, NULL, NULL, 96, 120, NULL), (10, 104, NULL, NULL, 95, 130, NULL),
         (11, NULL, 2, NULL, 0, NULL, NULL);

  -- A FIFO campaign of company 1 running now: cold cuts near their date (the
  -- first ten products of line 9) at 15% off in tables 101 and 102, for the two
  -- telemarketing agents.
  INSERT INTO vorix_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, id_faixa_fifo, descricao,
                                       data_vigencia_inicial, data_vigencia_final)
  VALUES (1, 1, 1, 'FRIOS - VENCIMENTO PRÓXIMO', v_hoje - 15, v_hoje + 45 + time '23:59:59');
  INSERT INTO vorix_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante)
  SELECT 1, r.codigo_representante FROM vorix_fin.representante r WHERE r.codigo_representante IN (101, 102);
  INSERT INTO vorix_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco)
  VALUES (1, 101), (1, 102);
  INSERT INTO vorix_ven.campanha_fifo_produto (id_campanha_fifo, sequencial_produto, preco_promocao, quantidade, peso)
  SELECT 1, p.sequencial_produto, round(i.preco * 0.85, 2), q.qtde, round(q.qtde * coalesce(p.peso_liquido, 0), 3)
    FROM (SELECT pr.* FROM vorix_ven.produto pr WHERE pr.sequencial_linha = 9
           ORDER BY pr.sequencial_produto LIMIT 10) p
    JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = 101 AND i.sequencial_produto = p.sequencial_produto
    CROSS JOIN LATERAL (SELECT 10 + vorix_demo.h('fifo', p.sequencial_produto) % 40 AS qtde) q;

  -- Sales availability of day-production products of company 1 on the weekdays
  -- of the coming month, per region.
  INSERT INTO vorix_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data_venda)
  SELECT row_number() OVER (ORDER BY d), 1, d
    FROM generate_series(v_hoje::timestamp, (v_hoje + 30)::timestamp, interval '1 day') d
   WHERE extract(isodow FROM d) < 6;
  INSERT INTO vorix_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
  SELECT row_number() OVER (ORDER BY v.id_disponibilidade_venda, p.sequencial_produto), v.id_disponibilidade_venda,
         p.sequencial_produto
    FROM vorix_ven.disponibilidade_venda v
    CROSS JOIN (SELECT pr.sequencial_produto FROM vorix_ven.produto pr WHERE pr.producao_dia = 1
                 ORDER BY pr.sequencial_produto LIMIT 10) p;
  INSERT INTO vorix_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto,
                                                sequencial_regiao_venda, quantidade_inicial, quantidade_realocada)
  SELECT row_number() OVER (ORDER BY dp.id_disponibilidade_produto, r), dp.id_disponibilidade_produto, r,
         20 + vorix_demo.h('disp', dp.id_disponibilidade_produto * 10 + r) % 80,
         CASE WHEN vorix_demo.h('realoc', dp.id_disponibilidade_produto * 10 + r) % 5 = 0 THEN 10 END
    FROM vorix_ven.disponibilidade_produto dp
    CROSS JOIN generate_series(1, 3) r;

  -- Stock of every product in each company's default warehouse: one product in
  -- twelve is out of stock; about 5% is reserved.
  INSERT INTO vorix_mat.saldo_estoque (codigo_empresa, codigo_almoxarifado, sequencial_produto, codigo_material,
                                       quantidade, peso, quantidade_reservada, peso_reservado, data_atualizacao)
  SELECT e.codigo_empresa, coalesce(e.almoxarifado_padrao, 1), p.sequencial_produto, p.codigo_material,
         q.qtde, round(q.qtde * coalesce(p.peso_liquido, 0), 3),
         round(q.qtde * 0.05), round(round(q.qtde * 0.05) * coalesce(p.peso_liquido, 0), 3),
         timestamp '2026-01-02 06:00:00'
    FROM vorix_ven.parametros e
    CROSS JOIN vorix_ven.produto p
    CROSS JOIN LATERAL (SELECT CASE WHEN vorix_demo.h('sem_estoque', e.codigo_empresa * 1000000 + p.sequencial_produto) % 12 = 0
                                    THEN 0
                                    ELSE 5 + vorix_demo.h('estoque', e.codigo_empresa * 1000000 + p.sequencial_produto) % 600
                               END AS qtde) q;

  -- Some of the cuts still waiting to be rescued carry a note (the price grid
  -- shows them under "Cortes").
  UPDATE vorix_ven.item_pedido it
     SET observacao = 'REPOR NA PRÓXIMA ENTREGA'
   WHERE it.quantidade_corte > 0 AND it.quantidade_resgatada IS NULL AND it.data_descarte IS NULL
     AND it.observacao IS NULL
     AND vorix_demo.h('corte_obs', it.sequencial_item_pedido) % 2 = 0;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_precos(integer) IS
  'Preenche preços, promoções, campanhas, limites e estoques de demonstração (chamada por vorix_demo.gerar)';

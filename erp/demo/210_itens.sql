-- Demo data of the order items: every demo order gets 1 to 12 products of its price
-- table (as many as the order's QUANTIDADE_ITENS, at most 12 and at most the
-- products of the table), priced from the table with an occasional discount.
-- Products of kilo unit are sold by weight ('P'), boxes priced per kilo now by
-- weight and now by units; the rest by units ('U'). Items of invoiced or approved
-- orders are shipped: dispatched units, weighed kilos, and now and then a cut for
-- lack of stock (some rescued later, some discarded, the others still pending).
-- Items of cancelled orders carry the label 'CANCELADO'; open orders have nothing
-- shipped. A customer buys mostly the same products from order to order.
-- Everything is derived from the keys through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_itens(1);   -- called by vorix_demo.gerar, after the orders

CREATE OR REPLACE FUNCTION vorix_demo.gerar_itens(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  DELETE FROM vorix_ven.item_pedido;

  DROP TABLE IF EXISTS _demo_preco, _demo_item;
  -- The products of each table in a fixed shuffled order (k = 1 .. n).
  CREATE TEMP TABLE _demo_preco ON COMMIT DROP AS
  SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, ip.preco,
         row_number() OVER (PARTITION BY ip.sequencial_tabela_preco
                            ORDER BY vorix_demo.h('mix', ip.sequencial_produto), ip.sequencial_produto) AS k,
         count(*) OVER (PARTITION BY ip.sequencial_tabela_preco) AS n,
         pr.codigo_unidade_medida, pr.codigo_unidade_peso, coalesce(nullif(pr.peso_liquido, 0), 1) AS peso,
         pr.forma_expedicao_padrao
    FROM vorix_ven.item_preco ip
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_condicao_pagamento IS NULL;
  CREATE INDEX ON _demo_preco (sequencial_tabela_preco, k);
  ANALYZE _demo_preco;

  -- One row per item: the product and the hashes that decide the rest.
  CREATE TEMP TABLE _demo_item ON COMMIT DROP AS
  SELECT o.sequencial_pedido, o.situacao, o.usuario_digitacao, o.sequencial_tabela_preco,
         coalesce(o.data_criacao, o.data_emissao) AS data_inclusao, o.data_emissao,
         coalesce(o.data_faturamento, o.data_emissao + interval '1 day') AS data_expedicao,
         g.j, pp.sequencial_produto, pp.preco, pp.peso, pp.forma_expedicao_padrao, pp.codigo_unidade_peso,
         CASE WHEN pp.codigo_unidade_medida = 'KG' THEN 'P'
              WHEN pp.codigo_unidade_peso = 'KG' AND vorix_demo.h('tipo', o.sequencial_pedido * 100 + g.j) % 3 = 0 THEN 'P'
              ELSE 'U' END AS tipo,
         vorix_demo.h('qtde', o.sequencial_pedido * 100 + g.j) AS hq,
         vorix_demo.h('desc', o.sequencial_pedido * 100 + g.j) AS hd,
         vorix_demo.h('corte', o.sequencial_pedido * 100 + g.j) AS hc,
         vorix_demo.h('pesagem', o.sequencial_pedido * 100 + g.j) AS hp
    FROM (SELECT p.*, t.n,
                 least(greatest(coalesce(p.quantidade_itens, 1), 1), 12, t.n)::integer AS n_itens,
                 (vorix_demo.h('mix_cli', p.codigo_cliente) + vorix_demo.h('mix_ped', p.sequencial_pedido) % 4) % t.n
                   AS inicio
            FROM vorix_ven.pedido p
            JOIN (SELECT sequencial_tabela_preco, max(n) AS n FROM _demo_preco GROUP BY sequencial_tabela_preco) t
              ON t.sequencial_tabela_preco = p.sequencial_tabela_preco) o
    CROSS JOIN LATERAL generate_series(1, o.n_itens) g(j)
    JOIN _demo_preco pp
      ON pp.sequencial_tabela_preco = o.sequencial_tabela_preco AND pp.k = 1 + (o.inicio + g.j - 1) % o.n;

  -- Quantities and prices, then what was shipped.
  INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
      sequencial_produto_faturamento, sequencial_tabela_preco, tipo_unidade_medida, modo_embarque,
      valor_unitario, valor_unitario_tabela, valor_unitario_minimo, valor_unitario_faturamento,
      valor_total_faturamento, preco_custo, acrescimo_desconto, tipo_acrescimo_desconto,
      quantidade, quantidade_original, quantidade_faturar, quantidade_faturamento, quantidade_peso,
      quantidade_expedido, peso_medio_estoque, expedido, data_validade,
      quantidade_corte, quantidade_resgatada, data_corte, usuario_corte, justificativa_corte,
      data_descarte, usuario_descarte, observacao, rotulo, data_inclusao, usuario_inclusao)
  SELECT nextval('vorix_ven.sq_item_pedido'), x.sequencial_pedido, x.sequencial_produto, x.sequencial_produto,
         NULL, x.tipo, x.forma_expedicao_padrao,
         x.vu, x.preco, round(x.preco * 0.95, 2),
         CASE WHEN x.situacao = 'F' THEN x.vu END,
         CASE WHEN x.situacao = 'F' THEN round(x.qfat_valor * x.vu, 2) END,
         round(x.preco * 0.72, 4), x.desconto, CASE WHEN x.desconto > 0 THEN 'DP' END,
         x.qtde, x.qtde,
         CASE WHEN x.enviado THEN CASE x.tipo WHEN 'P' THEN x.q_peso ELSE x.q_exp END ELSE x.qtde END,
         CASE WHEN x.situacao = 'F' THEN CASE x.tipo WHEN 'P' THEN x.q_peso ELSE x.q_exp END END,
         x.q_peso, coalesce(x.q_exp, 0), x.peso,
         CASE WHEN x.enviado THEN 1 ELSE 0 END,
         CASE WHEN x.enviado THEN (x.data_emissao + (30 + x.hp % 150) * interval '1 day')::date END,
         nullif(x.corte, 0),
         CASE WHEN x.corte > 0 AND (x.hc / 15) % 3 = 0 THEN x.corte END,
         CASE WHEN x.corte > 0 THEN x.data_expedicao::date + time '06:30' END,
         CASE WHEN x.corte > 0 THEN 'EXPEDICAO' END,
         CASE WHEN x.corte > 0 THEN vorix_demo.escolhe(ARRAY['PRODUTO SEM ESTOQUE NA SEPARAÇÃO',
                                                             'PESO MÍNIMO NÃO ATINGIDO',
                                                             'AVARIA NA CÂMARA FRIA',
                                                             'VALIDADE CURTA - NÃO EXPEDIDO'], x.hc) END,
         CASE WHEN x.corte > 0 AND (x.hc / 15) % 3 = 1 THEN x.data_expedicao::date + 3 + time '10:15' END,
         CASE WHEN x.corte > 0 AND (x.hc / 15) % 3 = 1 THEN 'MCOSTA' END,
         CASE WHEN x.hd % 40 = 7 THEN vorix_demo.escolhe(ARRAY['SEPARAR LOTE COM VALIDADE MAIS LONGA',
                                                              'CLIENTE PREFERE PEÇAS MENORES',
                                                              'EMBALAR SEPARADO DOS DEMAIS ITENS',
                                                              'CONFIRMAR PREÇO COM A SUPERVISÃO'], x.hd / 40) END,
         CASE WHEN x.situacao = 'C' THEN 'CANCELADO' END,
         x.data_inclusao + (x.j - 1) * interval '1 minute', x.usuario_digitacao
    FROM (SELECT s.*,
                 -- value quantity of the invoice: kilos for weight items and for units
                 -- priced per kilo, units otherwise
                 CASE WHEN s.tipo = 'P' OR s.codigo_unidade_peso = 'KG' THEN s.q_peso ELSE s.q_exp END AS qfat_valor
            FROM (SELECT q.*,
                         CASE WHEN NOT q.enviado THEN NULL
                              WHEN q.tipo = 'U' THEN round((q.qtde - q.corte) * q.peso * (0.95 + (q.hp % 11) / 100.0), 3)
                              ELSE round((q.qtde - q.corte) * (0.96 + (q.hp % 9) / 100.0), 3) END AS q_peso,
                         CASE WHEN NOT q.enviado THEN NULL
                              WHEN q.tipo = 'U' THEN q.qtde - q.corte
                              ELSE greatest(1, round((q.qtde - q.corte) / q.peso)) END AS q_exp
                    FROM (SELECT i.*,
                                 i.situacao IN ('A', 'F') AS enviado,
                                 round(i.preco * (1 - d.desconto / 100.0), 2) AS vu, d.desconto,
                                 c.qtde,
                                 -- a cut in one shipped item in fifteen, never the whole item
                                 CASE WHEN i.situacao IN ('A', 'F') AND i.hc % 15 = 0 THEN
                                        CASE WHEN i.tipo = 'U' AND c.qtde >= 2 THEN 1 + (i.hc / 15) % floor(c.qtde / 2)
                                             WHEN i.tipo = 'P' THEN round(c.qtde * (20 + (i.hc / 15) % 31) / 100.0, 3)
                                             ELSE 0 END
                                      ELSE 0 END AS corte
                            FROM _demo_item i
                            CROSS JOIN LATERAL (
                              SELECT CASE WHEN i.hd % 5 = 0 THEN 1 + (i.hd / 5) % 5 ELSE 0 END AS desconto) d
                            CROSS JOIN LATERAL (
                              SELECT CASE WHEN i.tipo = 'P' THEN round((2 + i.hq % 9) * i.peso, 3)
                                          WHEN i.codigo_unidade_peso = 'KG' THEN 1 + i.hq % 10
                                          ELSE 1 + i.hq % 12 END::numeric(15,3) AS qtde) c) q) s) x
   ORDER BY x.sequencial_pedido, x.j;

  -- The orders' item counts and shipping flag follow their items.
  UPDATE vorix_ven.pedido p
     SET quantidade_itens = i.n,
         expedido = CASE WHEN p.situacao IN ('A', 'F') THEN 1 ELSE coalesce(p.expedido, 0) END
    FROM (SELECT sequencial_pedido, count(*) AS n FROM vorix_ven.item_pedido GROUP BY sequencial_pedido) i
   WHERE i.sequencial_pedido = p.sequencial_pedido;

  DROP TABLE IF EXISTS _demo_preco, _demo_item;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_itens(integer) IS
  'Dados de demonstração dos itens dos pedidos: produtos da tabela do pedido, quantidades, expedição e cortes';

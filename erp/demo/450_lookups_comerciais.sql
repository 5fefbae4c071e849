-- Demo data of the commercial lookups of order taking: the agents' commission
-- types, the categories the call centre offers per company, a category for every
-- customer without one, a campaign of the month for the telemarketing agents and
-- a discount agreement of one of MCOSTA's customers. Runs after the pricing demo
-- (it adds to the campaigns, categories and agreements made there). The campaign's
-- dates follow vorix.sysdate() at generation time, so it is valid in the demo;
-- everything else derives from the codes through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_lookups_comerciais(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_lookups_comerciais(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_mes       date := date_trunc('month', vorix.sysdate())::date;
  v_campanha  numeric := 2;
BEGIN
  DELETE FROM vorix_crm.parametro_categoria_pedido;
  DELETE FROM vorix_fin.tipo_comissao;
  DELETE FROM vorix_ven.campanha_fifo WHERE id_campanha_fifo = v_campanha;
  DELETE FROM vorix_ven.condicao_desconto WHERE id_condicao_desconto = 900;

  -- Commission types of the agents' register: the telemarketing agents earn on
  -- their sales, outside agents by representation contract, and so do the
  -- customers that also represent the company.
  INSERT INTO vorix_fin.tipo_comissao (id_tipo_comissao, descricao, composicao)
  VALUES (1, 'TELEVENDAS - PERCENTUAL SOBRE VENDAS', 'V'),
         (2, 'REPRESENTANTE COMERCIAL', 'R'),
         (3, 'CLIENTE REPRESENTANTE', 'R'),
         (4, 'COMISSÃO FIXA', 'F');

  -- Categories the call centre offers in each company (besides the order's own
  -- and the default of the call-centre parameters).
  INSERT INTO vorix_crm.parametro_categoria_pedido (codigo_empresa, sequencial_categoria_pedido)
  VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 6),
         (2, 1), (2, 3), (2, 5),
         (3, 1), (3, 2);

  -- Every customer without categories of its own buys as a plain sale by
  -- default; one in four may also receive bonus orders.
  INSERT INTO vorix_ven.categoria_pedido_cliente (codigo_cliente, sequencial_categoria_pedido, "default")
  SELECT c.codigo_cliente, k.cat, CASE WHEN k.cat = 1 THEN 1 ELSE 0 END
    FROM vorix_fin.cliente c
    CROSS JOIN (VALUES (1), (2)) AS k (cat)
   WHERE NOT EXISTS (SELECT 1 FROM vorix_ven.categoria_pedido_cliente x WHERE x.codigo_cliente = c.codigo_cliente)
     AND (k.cat = 1 OR vorix_demo.h('cli_cat_bon', c.codigo_cliente) % 4 = 0);

  -- A campaign of the month in company 1: cold cuts (line 9) at 10% off in the
  -- retail and term tables (101, 104), for the two telemarketing agents; from the
  -- first day of this month to the last day of the next.
  INSERT INTO vorix_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, id_faixa_fifo, descricao,
                                       data_vigencia_inicial, data_vigencia_final)
  VALUES (v_campanha, 1, 2, 'FRIOS - OFERTA DO MÊS', v_mes,
          (v_mes + interval '2 months' - interval '1 second')::timestamp(0));
  INSERT INTO vorix_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante)
  SELECT v_campanha, r.codigo_representante FROM vorix_fin.representante r WHERE r.codigo_representante IN (101, 102);
  INSERT INTO vorix_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco)
  SELECT v_campanha, t.sequencial_tabela_preco FROM vorix_ven.tabela_preco t WHERE t.sequencial_tabela_preco IN (101, 104);
  INSERT INTO vorix_ven.campanha_fifo_produto (id_campanha_fifo, sequencial_produto, preco_promocao, quantidade, peso)
  SELECT v_campanha, p.sequencial_produto, round(i.preco * 0.90, 2), q.qtde, round(q.qtde * coalesce(p.peso_liquido, 0), 3)
    FROM vorix_ven.produto p
    JOIN vorix_ven.item_preco i ON i.sequencial_tabela_preco = 101 AND i.sequencial_produto = p.sequencial_produto
    CROSS JOIN LATERAL (SELECT 20 + vorix_demo.h('fifo_mes', p.sequencial_produto) % 60 AS qtde) q
   WHERE p.sequencial_linha = 9;

  -- MCOSTA's first customer has a 1.5% cash discount in company 1 when paying by
  -- bank slip, whatever the condition.
  INSERT INTO vorix_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante,
      id_especie_cobranca, sequencial_condicao_pagamento, incluir_rede, desconto_financeiro,
      desconto_financeiro_acrescido, desconto_instrucao, desconto_instrucao_acrescido, desconto_acrescido_fifo)
  SELECT 900, 1, min(cr.codigo_cliente), 101, 1, NULL, 0, 1.5, 0, 0, 0, 0
    FROM vorix_fin.cliente_representante cr
   WHERE cr.codigo_representante = 101 AND cr.data_exclusao IS NULL
  HAVING min(cr.codigo_cliente) IS NOT NULL;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_lookups_comerciais(integer) IS
  'Dados de demonstração das consultas comerciais: tipos de comissão, categorias do call center, campanha do mês e acordo comercial';

-- Pricing, promotion and stock routines of the ERP (PKG_TABELA_PRECO,
-- PKG_PROMOCAO, PKG_ITEM_PRECO, PKG_ESTOQUE_INTEGRADO, PKG_SALDO_ESTOQUE,
-- PKG_ITEM_PEDIDO.PESO_MEDIO), the price views of the price grid and SO_NUMERO.

-- VORIX.SO_NUMERO: the digits of a text, in order; null when there are none.
CREATE OR REPLACE FUNCTION vorix.so_numero(p_texto text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')::varchar
$$;

-- Price rows of every table: one row per item price with its table, product and
-- line. sequencial_condicao_pagamento is set only on 'CO' tables' rows.
CREATE OR REPLACE VIEW vorix_ven.v_tabela_preco_variacao AS
SELECT t.codigo_empresa, t.sequencial_tabela_preco, t.numero_tabela, t.descricao AS nome_tabela,
       t.tipo_preco, t.variacao_unidade_vendida, t.tipo_qtde_negociada,
       t.faixa1, t.faixa2, t.faixa3, t.faixa4, t.faixa5, t.faixa6,
       p.sequencial_produto, p.codigo_produto, p.descricao, p.codigo_material,
       p.sequencial_linha, l.codigo_linha, l.descricao AS linha, p.codigo_unidade_medida,
       p.forma_expedicao_padrao, p.producao_dia,
       ip.sequencial_item_preco, ip.sequencial_condicao_pagamento,
       ip.preco, coalesce(ip.desconto_concedido, 0) AS desconto_concedido,
       ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2, ip.vlr_desconto_faixa3,
       ip.vlr_desconto_faixa4, ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6
  FROM vorix_ven.item_preco ip
  JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = ip.sequencial_tabela_preco
  JOIN vorix_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
  LEFT JOIN vorix_ven.linha l ON l.sequencial_linha = p.sequencial_linha;

-- Price rows under FIFO campaigns: the rows of the tables linked to a campaign for
-- the campaign's products, with the campaign, its validity and campaign price.
CREATE OR REPLACE VIEW vorix_ven.v_tabela_preco_variacao_fifo AS
SELECT v.*, c.id_campanha_fifo, c.id_faixa_fifo, c.descricao AS descricao_campanha,
       c.codigo_empresa AS codigo_empresa_campanha,
       c.data_vigencia_inicial, c.data_vigencia_final,
       cp.preco_promocao, cp.quantidade AS quantidade_campanha, cp.peso AS peso_campanha
  FROM vorix_ven.campanha_fifo c
  JOIN vorix_ven.campanha_fifo_tabela_preco ct ON ct.id_campanha_fifo = c.id_campanha_fifo
  JOIN vorix_ven.campanha_fifo_produto cp ON cp.id_campanha_fifo = c.id_campanha_fifo
  JOIN vorix_ven.v_tabela_preco_variacao v ON v.sequencial_tabela_preco = ct.sequencial_tabela_preco
                                          AND v.sequencial_produto = cp.sequencial_produto;

-- PKG_PROMOCAO.PPL_PROMOCAO_REPRESENTANTE: promotional prices an agent may give on
-- a day: active promotions whose period holds the day, linked to the agent (a
-- promotion linked to no agent is for every agent). One row per table and product,
-- the lowest price (and, among equal prices, the latest end) winning.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_promocao__ppl_promocao_representante(
    p_codigo_representante numeric, p_data timestamp)
RETURNS TABLE (sequencial_tabela_preco numeric, sequencial_produto numeric,
               preco_promocional numeric, data_final timestamp(0), id_promocao numeric)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT ON (i.sequencial_tabela_preco, i.sequencial_produto)
         i.sequencial_tabela_preco, i.sequencial_produto, i.preco_promocional, p.data_final, p.id_promocao
    FROM vorix_ven.promocao p
    JOIN vorix_ven.item_promocao i ON i.id_promocao = p.id_promocao
   WHERE p.ativa = 1
     AND p_data::date BETWEEN p.data_inicial::date AND p.data_final::date
     AND (EXISTS (SELECT 1 FROM vorix_ven.promocao_representante r
                   WHERE r.id_promocao = p.id_promocao AND r.codigo_representante = p_codigo_representante)
          OR NOT EXISTS (SELECT 1 FROM vorix_ven.promocao_representante r WHERE r.id_promocao = p.id_promocao))
   ORDER BY i.sequencial_tabela_preco, i.sequencial_produto, i.preco_promocional, p.data_final DESC
$$;

-- PKG_ITEM_PRECO.CALCULA_FATOR: the quantity of an item in counting units. The
-- caller passes units (a weight item's weight already divided by the average
-- weight). A product shipped by weight ('P') counts whole pieces: the fraction is
-- rounded to the nearest whole number, and a positive quantity counts at least 1.
-- A product shipped by units counts its units times its packaging
-- (quantidade_embalagem, 1 when null or 0), to 3 decimals. Null or negative
-- quantities count 0; an unknown product counts the quantity as given.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_item_preco__calcula_fator(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_quantidade numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN coalesce(p_quantidade, 0) <= 0 THEN 0
           WHEN pr.sequencial_produto IS NULL THEN p_quantidade
           WHEN pr.forma_expedicao_padrao = 'P' THEN greatest(round(p_quantidade), 1)
           ELSE round(p_quantidade * coalesce(nullif(pr.quantidade_embalagem, 0), 1), 3)
         END
    FROM (SELECT 1) um
    LEFT JOIN vorix_ven.produto pr ON pr.sequencial_produto = p_sequencial_produto
$$;

-- PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL: stock available per product of a company
-- (warehouse 0 or null: every warehouse; material 0 or null: every material): the
-- balance less what is reserved, never below 0. Balances are current; the date
-- only says for when the caller asks. A product without a balance row gives no row.
-- One material and every material are two branches, so that a call per item
-- (a lateral join over an order's items) reads the material's rows by its
-- index instead of every balance of the company.
CREATE OR REPLACE FUNCTION vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(
    p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
RETURNS TABLE (sequencial_produto numeric, codigo_material numeric,
               qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.sequencial_produto, max(s.codigo_material),
         greatest(sum(s.quantidade - s.quantidade_reservada), 0),
         greatest(sum(s.peso - s.peso_reservado), 0)
    FROM vorix_mat.saldo_estoque s
   WHERE coalesce(p_codigo_material, 0) <> 0
     AND s.codigo_material = p_codigo_material
     AND s.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_codigo_almoxarifado)
   GROUP BY s.sequencial_produto
  UNION ALL
  SELECT s.sequencial_produto, max(s.codigo_material),
         greatest(sum(s.quantidade - s.quantidade_reservada), 0),
         greatest(sum(s.peso - s.peso_reservado), 0)
    FROM vorix_mat.saldo_estoque s
   WHERE coalesce(p_codigo_material, 0) = 0
     AND s.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_codigo_almoxarifado)
   GROUP BY s.sequencial_produto
$$;

-- PKG_ESTOQUE_INTEGRADO.PPL_ESTOQUE_INTEGRADO: stock of a company per product up to
-- a date. p_tipo 1: physical balance; 2 (and any other): available (balance less
-- reserved). p_produto 0 or null: every product; p_almoxarifado 0 or null: every
-- warehouse. With a FIFO campaign (> 0) of the company: the stock set aside for the
-- campaign's products instead.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_estoque_integrado__ppl_estoque_integrado(
    p_codigo_empresa numeric, p_data timestamp, p_tipo numeric, p_produto numeric,
    p_almoxarifado numeric, p_id_campanha_fifo numeric)
RETURNS TABLE (sequencial_produto numeric, quantidade numeric, peso numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.sequencial_produto,
         greatest(sum(s.quantidade - CASE WHEN p_tipo = 1 THEN 0 ELSE s.quantidade_reservada END), 0),
         greatest(sum(s.peso - CASE WHEN p_tipo = 1 THEN 0 ELSE s.peso_reservado END), 0)
    FROM vorix_mat.saldo_estoque s
   WHERE coalesce(p_id_campanha_fifo, 0) = 0
     AND s.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_produto, 0) = 0 OR s.sequencial_produto = p_produto)
     AND (coalesce(p_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_almoxarifado)
   GROUP BY s.sequencial_produto
  UNION ALL
  SELECT cp.sequencial_produto, coalesce(cp.quantidade, 0), coalesce(cp.peso, 0)
    FROM vorix_ven.campanha_fifo c
    JOIN vorix_ven.campanha_fifo_produto cp ON cp.id_campanha_fifo = c.id_campanha_fifo
   WHERE coalesce(p_id_campanha_fifo, 0) > 0
     AND c.id_campanha_fifo = p_id_campanha_fifo
     AND c.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_produto, 0) = 0 OR cp.sequencial_produto = p_produto)
$$;

-- PKG_ITEM_PEDIDO.PESO_MEDIO: average weight of a piece of a product in stock
-- (company; warehouse 0 or null: every warehouse): stock weight ÷ stock quantity to
-- 3 decimals; without stock, the product's net weight; 0 when neither is known.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_item_pedido__peso_medio(
    p_sequencial_produto numeric, p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(
           (SELECT round(sum(s.peso) / nullif(sum(s.quantidade), 0), 3)
              FROM vorix_mat.saldo_estoque s
             WHERE s.sequencial_produto = p_sequencial_produto
               AND s.codigo_empresa = p_codigo_empresa
               AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_codigo_almoxarifado)
             HAVING sum(s.quantidade) > 0 AND sum(s.peso) > 0),
           (SELECT pr.peso_liquido FROM vorix_ven.produto pr WHERE pr.sequencial_produto = p_sequencial_produto),
           0)
$$;

-- A price table may follow a base table (SEQUENCIAL_TABELA_PRECO_BASE): its
-- prices are set from the base table's, and the sales rules compare a price
-- sold below the base table's price with the derived table's minimum. Null: the
-- table stands on its own. A table is never its own base, and a table that
-- others follow cannot be deleted.
ALTER TABLE vorix_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco_base numeric(10) REFERENCES vorix_ven.tabela_preco;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'tabela_preco_base_outra_ck') THEN
    ALTER TABLE vorix_ven.tabela_preco ADD CONSTRAINT tabela_preco_base_outra_ck
      CHECK (sequencial_tabela_preco_base <> sequencial_tabela_preco);
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS tabela_preco_base ON vorix_ven.tabela_preco (sequencial_tabela_preco_base);

-- The table price of a product in a price table for one sale (PPL_TABELA_PRECO's
-- PRECO_TABELA, rules below) with the item price it starts from. No row when the
-- table (or its price of the product) does not exist.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_tabela_preco__preco_tabela_item(
    p_seq_tabela_preco        numeric,
    p_seq_produto             numeric,
    p_seq_condicao_pagamento  numeric,
    p_sequencial_linha        numeric,
    p_peso                    numeric,
    p_quantidade_prevista     numeric,
    p_id_campanha_fifo        numeric)
RETURNS TABLE (sequencial_item_preco numeric, preco_item numeric, preco_tabela numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_tab      vorix_ven.tabela_preco%ROWTYPE;
  v_ip       vorix_ven.item_preco%ROWTYPE;
  v_linha    numeric;
  v_medida   numeric;
  v_faixas   numeric[];
  v_valores  numeric[];
  v_bruto    numeric;
  v_regra    vorix_ven.tabela_preco_condicao%ROWTYPE;
  v_n        integer;
BEGIN
  SELECT * INTO v_tab FROM vorix_ven.tabela_preco t WHERE t.sequencial_tabela_preco = p_seq_tabela_preco;
  IF v_tab.sequencial_tabela_preco IS NULL THEN
    RETURN;
  END IF;
  SELECT * INTO v_ip FROM vorix_ven.item_preco i
   WHERE i.sequencial_tabela_preco = p_seq_tabela_preco AND i.sequencial_produto = p_seq_produto
     AND (i.sequencial_condicao_pagamento IS NULL
          OR (v_tab.tipo_preco = 'CO' AND i.sequencial_condicao_pagamento = p_seq_condicao_pagamento))
   ORDER BY i.sequencial_condicao_pagamento NULLS LAST
   LIMIT 1;
  IF v_ip.sequencial_item_preco IS NULL THEN
    RETURN;
  END IF;
  SELECT coalesce(p_sequencial_linha, pr.sequencial_linha) INTO v_linha
    FROM vorix_ven.produto pr WHERE pr.sequencial_produto = p_seq_produto;

  v_bruto := v_ip.preco;
  IF v_tab.variacao_unidade_vendida = 1 THEN
    v_medida := CASE WHEN v_tab.tipo_qtde_negociada = 'P' THEN p_quantidade_prevista ELSE p_peso END;
    v_faixas := ARRAY[v_tab.faixa1, v_tab.faixa2, v_tab.faixa3, v_tab.faixa4, v_tab.faixa5, v_tab.faixa6];
    v_valores := ARRAY[v_ip.vlr_desconto_faixa, v_ip.vlr_desconto_faixa2, v_ip.vlr_desconto_faixa3,
                       v_ip.vlr_desconto_faixa4, v_ip.vlr_desconto_faixa5, v_ip.vlr_desconto_faixa6];
    IF coalesce(v_medida, 0) > 0 AND v_faixas[1] IS NOT NULL THEN
      v_n := 1;
      -- the band whose limit the measure does not exceed; past the last limit, the last band
      WHILE v_n < 6 AND v_faixas[v_n + 1] IS NOT NULL AND v_medida > v_faixas[v_n] LOOP
        v_n := v_n + 1;
      END LOOP;
      v_bruto := v_bruto + coalesce(v_valores[v_n], 0);
    END IF;
  END IF;
  IF v_tab.tipo_preco = 'CA' AND coalesce(p_id_campanha_fifo, 0) = 0 THEN
    SELECT * INTO v_regra FROM vorix_ven.tabela_preco_condicao r
     WHERE r.sequencial_tabela_preco = p_seq_tabela_preco
       AND r.sequencial_condicao_pagamento = p_seq_condicao_pagamento
       AND (r.sequencial_linha = v_linha OR r.sequencial_linha IS NULL)
     ORDER BY r.sequencial_linha NULLS LAST
     LIMIT 1;
    IF v_regra.acrescimo IS NOT NULL THEN
      v_bruto := CASE WHEN coalesce(v_regra.tipo_regra, 'P') = 'P'
                      THEN round(v_bruto + v_bruto * v_regra.acrescimo / 100, coalesce(v_regra.precisao, 2)::integer)
                      ELSE round(v_bruto + v_regra.acrescimo, 4) END;
    END IF;
  END IF;
  sequencial_item_preco := v_ip.sequencial_item_preco;
  preco_item := v_ip.preco;
  preco_tabela := round(v_bruto * (100 - coalesce(v_ip.desconto_concedido, 0)) / 100, 4);
  RETURN NEXT;
END $$;

-- PKG_TABELA_PRECO.PPL_TABELA_PRECO: the prices of a product in a price table for
-- one sale. Always one row. Rules:
-- * Table price (PRECO_TABELA): the item price of the table (on 'CO' tables the
--   row of the payment condition, else the row without condition); with quantity
--   bands (variacao_unidade_vendida 1) the band of the negotiated measure (on mix
--   tables, tipo_qtde_negociada 'P', the order's planned quantity
--   QUANTIDADE_PREVISTA; per item, 'I', the item's weight PESO; no band when it
--   is null or 0) adds its vlr_desconto_faixaN; on 'CA' tables the payment
--   condition's surcharge (rule of the product's line, else the rule without line;
--   'P' percentage rounded to the rule's precision, 'V' amount; ignored under a
--   FIFO campaign) applies; then desconto_concedido; 4 decimals.
-- * Base table (the table's SEQUENCIAL_TABELA_PRECO_BASE): TABELA_PRECO_BASE its
--   key and NUMERO_TABELA_BASE its number, both 0 when the table follows none;
--   PRECO_BASE the base table's table price of the product for the same sale (as
--   PRECO_TABELA, by the base table's own rows and rules) and
--   SEQUENCIAL_PRODUTO_BASE the product found there. Without a base table, or
--   without the product in it: PRECO_BASE 0 and SEQUENCIAL_PRODUTO_BASE null
--   (the sales rules refuse a product that its table's base does not price).
-- * PRECO_PROMOCAO: the agent's promotional price of the product in the table on
--   the date (null without promotion).
-- * PRECO_ACORDO: the customer's agreement price in force on the date (a rule for
--   this table wins over one for every table, then the latest start); null if none.
-- * PRECO_FIFO: with a campaign (> 0) of the company, valid on the date and linked
--   to the table, the campaign price of the product; null otherwise.
-- * PRECO_MINIMO_TABELA / PRECO_MAXIMO: the table price × the limit percentages
--   (limite_preco: the table's rule, else the rule of the category of the order of
--   SEQUENCIAL_ITEM_PEDIDO; a rule of the product's line wins over one without
--   line). Without a rule the minimum is the table price and there is no maximum.
-- * PRECO_MINIMO: the lowest of PRECO_MINIMO_TABELA, PRECO_PROMOCAO, PRECO_ACORDO
--   and PRECO_FIFO: below it the sale needs a release.
-- * PRECO_LIBERADO: the price proposed for the sale: the campaign price, else the
--   agreement price, else the lower of promotion and table price.
-- * PESO_MINIMO_NEGOCIADO: the limit rule's least negotiated weight; on mix tables
--   (tipo_qtde_negociada 'P') without it, the table's first band.
-- * VENDA_LIBERADA 1, or 0 when the table is cancelled, its latest occurrence
--   blocks it, the product has no price in it, a campaign was asked for that does
--   not price the product, or the region's sales availability of the product on
--   the date is used up.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_tabela_preco__ppl_tabela_preco(
    p_seq_tabela_preco        numeric,
    p_seq_produto             numeric,
    p_codigo_empresa          numeric,
    p_codigo_cliente          numeric,
    p_seq_condicao_pagamento  numeric,
    p_data                    timestamp,
    p_sequencial_linha        numeric DEFAULT NULL,
    p_sequencial_regiao_venda numeric DEFAULT NULL,
    p_codigo_representante    numeric DEFAULT NULL,
    p_seq_especie_cobranca    numeric DEFAULT NULL,
    p_id_secao_comercial      numeric DEFAULT NULL,
    p_peso                    numeric DEFAULT NULL,
    p_quantidade_prevista     numeric DEFAULT NULL,
    p_sequencial_item_pedido  numeric DEFAULT NULL,
    p_id_campanha_fifo        numeric DEFAULT NULL)
RETURNS TABLE (preco_tabela numeric, preco_liberado numeric, preco_promocao numeric, preco_acordo numeric,
               preco_minimo numeric, preco_minimo_tabela numeric, preco_maximo numeric, preco_base numeric,
               preco_fifo numeric, tabela_preco_base numeric, numero_tabela_base numeric,
               sequencial_produto_base numeric, peso_minimo_negociado numeric, venda_liberada numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_data      date := coalesce(p_data, vorix.sysdate())::date;
  v_tab       vorix_ven.tabela_preco%ROWTYPE;
  v_linha     numeric;
  v_preco     numeric;
  v_categoria numeric;
  v_limite    vorix_ven.limite_preco%ROWTYPE;
  v_situacao  varchar;
  v_saldo     numeric;
BEGIN
  preco_tabela := 0; preco_liberado := 0; preco_minimo := 0; preco_minimo_tabela := 0;
  preco_base := 0; tabela_preco_base := 0; numero_tabela_base := 0; venda_liberada := 1;

  SELECT * INTO v_tab FROM vorix_ven.tabela_preco t WHERE t.sequencial_tabela_preco = p_seq_tabela_preco;
  SELECT coalesce(p_sequencial_linha, pr.sequencial_linha) INTO v_linha
    FROM vorix_ven.produto pr WHERE pr.sequencial_produto = p_seq_produto;

  -- base table
  IF v_tab.sequencial_tabela_preco_base IS NOT NULL THEN
    SELECT b.sequencial_tabela_preco, b.numero_tabela INTO tabela_preco_base, numero_tabela_base
      FROM vorix_ven.tabela_preco b
     WHERE b.sequencial_tabela_preco = v_tab.sequencial_tabela_preco_base;
    SELECT x.preco_tabela INTO v_preco
      FROM vorix_ven.pkg_tabela_preco__preco_tabela_item(v_tab.sequencial_tabela_preco_base, p_seq_produto,
             p_seq_condicao_pagamento, v_linha, p_peso, p_quantidade_prevista, p_id_campanha_fifo) x;
    IF FOUND THEN
      preco_base := v_preco;
      sequencial_produto_base := p_seq_produto;
    END IF;
  END IF;

  -- table price
  SELECT x.preco_tabela INTO v_preco
    FROM vorix_ven.pkg_tabela_preco__preco_tabela_item(p_seq_tabela_preco, p_seq_produto,
           p_seq_condicao_pagamento, v_linha, p_peso, p_quantidade_prevista, p_id_campanha_fifo) x;
  IF NOT FOUND THEN
    venda_liberada := 0;
    RETURN NEXT;
    RETURN;
  END IF;
  preco_tabela := v_preco;

  -- promotion, agreement, campaign
  SELECT pp.preco_promocional INTO preco_promocao
    FROM vorix_ven.pkg_promocao__ppl_promocao_representante(p_codigo_representante, v_data) pp
   WHERE pp.sequencial_tabela_preco = p_seq_tabela_preco AND pp.sequencial_produto = p_seq_produto;

  SELECT a.preco INTO preco_acordo
    FROM vorix_ven.acordo_preco_cliente a
   WHERE a.codigo_cliente = p_codigo_cliente AND a.sequencial_produto = p_seq_produto
     AND (a.sequencial_tabela_preco = p_seq_tabela_preco OR a.sequencial_tabela_preco IS NULL)
     AND v_data >= a.data_inicial::date AND (a.data_final IS NULL OR v_data <= a.data_final::date)
   ORDER BY a.sequencial_tabela_preco NULLS LAST, a.data_inicial DESC
   LIMIT 1;

  IF coalesce(p_id_campanha_fifo, 0) > 0 THEN
    SELECT cp.preco_promocao INTO preco_fifo
      FROM vorix_ven.campanha_fifo c
      JOIN vorix_ven.campanha_fifo_tabela_preco ct ON ct.id_campanha_fifo = c.id_campanha_fifo
      JOIN vorix_ven.campanha_fifo_produto cp ON cp.id_campanha_fifo = c.id_campanha_fifo
     WHERE c.id_campanha_fifo = p_id_campanha_fifo
       AND c.codigo_empresa = coalesce(p_codigo_empresa, v_tab.codigo_empresa)
       AND v_data BETWEEN c.data_vigencia_inicial::date AND c.data_vigencia_final::date
       AND ct.sequencial_tabela_preco = p_seq_tabela_preco
       AND cp.sequencial_produto = p_seq_produto;
    IF preco_fifo IS NULL THEN
      venda_liberada := 0;
    END IF;
  END IF;

  -- limits
  IF coalesce(p_sequencial_item_pedido, 0) > 0 THEN
    SELECT pe.sequencial_categoria_pedido INTO v_categoria
      FROM vorix_ven.item_pedido it
      JOIN vorix_ven.pedido pe ON pe.sequencial_pedido = it.sequencial_pedido
     WHERE it.sequencial_item_pedido = p_sequencial_item_pedido;
  END IF;
  SELECT * INTO v_limite FROM vorix_ven.limite_preco l
   WHERE (l.sequencial_tabela_preco = p_seq_tabela_preco OR l.sequencial_categoria_pedido = v_categoria)
     AND (l.sequencial_linha = v_linha OR l.sequencial_linha IS NULL)
   ORDER BY l.sequencial_tabela_preco NULLS LAST, l.sequencial_linha NULLS LAST, l.id_limite_preco
   LIMIT 1;
  preco_minimo_tabela := round(preco_tabela * coalesce(v_limite.percentual_minimo, 100) / 100, 4);
  preco_maximo := round(preco_tabela * v_limite.percentual_maximo / 100, 4);
  peso_minimo_negociado := coalesce(v_limite.peso_minimo_negociado,
                                    CASE WHEN v_tab.tipo_qtde_negociada = 'P' THEN v_tab.faixa1 END);
  preco_minimo := least(preco_minimo_tabela, preco_promocao, preco_acordo, preco_fifo);
  preco_liberado := coalesce(preco_fifo, preco_acordo, least(preco_promocao, preco_tabela));

  -- may it be sold?
  SELECT o.situacao INTO v_situacao FROM vorix_ven.ocorrencia_tabela_preco o
   WHERE o.sequencial_tabela_preco = p_seq_tabela_preco
   ORDER BY o.data_ocorrencia DESC, o.id_ocorrencia_tabela_preco DESC LIMIT 1;
  IF coalesce(v_tab.cancelada, 0) = 1 OR v_situacao = 'B' THEN
    venda_liberada := 0;
  END IF;
  IF p_sequencial_regiao_venda IS NOT NULL THEN
    SELECT coalesce(r.quantidade_inicial, 0) + coalesce(r.quantidade_realocada, 0)
           - coalesce((SELECT sum(CASE WHEN it.tipo_unidade_medida = 'P'
                                       THEN CASE WHEN coalesce(pr.peso_liquido, 0) = 0 THEN 0
                                                 ELSE round(it.quantidade_faturar / pr.peso_liquido) END
                                       ELSE it.quantidade_faturar END)
                         FROM vorix_ven.item_pedido it
                         JOIN vorix_ven.pedido pe ON pe.sequencial_pedido = it.sequencial_pedido
                         JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto
                        WHERE it.sequencial_produto = p_seq_produto
                          AND pe.codigo_empresa = v.codigo_empresa
                          AND pe.sequencial_regiao_venda = p_sequencial_regiao_venda
                          AND pe.data_chegada::date = v_data
                          AND it.modo_embarque = 'L'
                          AND it.sequencial_item_pedido IS DISTINCT FROM p_sequencial_item_pedido), 0)
      INTO v_saldo
      FROM vorix_ven.disponibilidade_venda v
      JOIN vorix_ven.disponibilidade_produto dp ON dp.id_disponibilidade_venda = v.id_disponibilidade_venda
      JOIN vorix_ven.disponibilidade_regiao r ON r.id_disponibilidade_produto = dp.id_disponibilidade_produto
     WHERE v.codigo_empresa = coalesce(p_codigo_empresa, v_tab.codigo_empresa)
       AND v.data_venda::date = v_data
       AND dp.sequencial_produto = p_seq_produto
       AND r.sequencial_regiao_venda = p_sequencial_regiao_venda;
    IF v_saldo IS NOT NULL AND v_saldo <= 0 THEN
      venda_liberada := 0;
    END IF;
  END IF;
  RETURN NEXT;
END $$;

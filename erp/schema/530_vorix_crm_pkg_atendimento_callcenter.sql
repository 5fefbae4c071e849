-- Package VORIX_CRM.PKG_ATENDIMENTO_CALLCENTER: the items an attendance writes
-- into its order, and the products' sale quantities they must respect.
--
-- Refusals: ORA-20001 (an unknown or closed order, an unknown or blocked
-- product, a quantity, price or type the item may not have), ORA-20002 (an
-- order of a company the user may not work with).

-- Sale quantities of a product (VORIX_VEN.PRODUTO), in the product's selling
-- unit CODIGO_UNIDADE_MEDIDA (boxes, pieces, units; kilos for a product sold by
-- the kilo). Null or 0: no rule.
--   QUANTIDADE_MINIMA_VENDA  the least quantity one item may take;
--   MULTIPLO_VENDA           an item takes whole multiples of it (a box of 12
--                            sold by the unit in dozens: 12).
-- How an item's quantity is measured against them (INCLUIR_ITEM_PEDIDO):
--   * sold in the selling unit (TIPO_UNIDADE_MEDIDA 'U' for a product whose unit
--     is not KG, 'P' for a product sold by the kilo): its QUANTIDADE; both rules
--     apply;
--   * sold the other way (a product sold by the kilo taken by pieces, 'U'; any
--     other product taken by weight, 'P'): its QUANTIDADE turned into the selling
--     unit through the product's net weight PESO_LIQUIDO (pieces × weight, or
--     kilos ÷ weight). Only the minimum applies: such a quantity is an estimate
--     and never an exact multiple. Without a net weight neither applies.
ALTER TABLE vorix_ven.produto ADD COLUMN IF NOT EXISTS quantidade_minima_venda numeric(15,3);
ALTER TABLE vorix_ven.produto ADD COLUMN IF NOT EXISTS multiplo_venda numeric(15,3);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'produto_quantidades_venda_ck') THEN
    ALTER TABLE vorix_ven.produto ADD CONSTRAINT produto_quantidades_venda_ck
      CHECK (coalesce(quantidade_minima_venda, 0) >= 0 AND coalesce(multiplo_venda, 0) >= 0);
  END IF;
END $$;

-- QUANTIDADE_VENDA: the quantity of an item of the product sold by units ('U')
-- or by weight ('P') when the product's sale quantities allow it; refuses it
-- otherwise with the quantity refusals of INCLUIR_ITEM_PEDIDO (below). The call
-- centre changes an item already in an order in place through it, so that the
-- same rules hold for a changed quantity as for a new item.
CREATE OR REPLACE FUNCTION vorix_crm.pkg_atendimento_callcenter__quantidade_venda(
  p_sequencial_produto   numeric,
  p_tipo_unidade_medida  varchar,
  p_quantidade           numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_produto      vorix_ven.produto;
  v_tipo         varchar := upper(nullif(trim(p_tipo_unidade_medida), ''));
  v_unidade      varchar;
  v_quilo        boolean;
  v_na_unidade   numeric;        -- the quantity in the selling unit
  v_exata        boolean;        -- ... counted in it, not estimated through the weight
  v_atencao      text;
BEGIN
  SELECT * INTO v_produto FROM vorix_ven.produto pr WHERE pr.sequencial_produto = p_sequencial_produto;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Produto % não encontrado.', coalesce(trim_scale(p_sequencial_produto)::text, '(não informado)');
  END IF;
  IF v_tipo IS NULL OR v_tipo NOT IN ('U', 'P') THEN
    RAISE EXCEPTION 'ORA-20001: Tipo de unidade de medida inválido para o produto %: %.',
      v_produto.codigo_produto, coalesce(p_tipo_unidade_medida, '(não informado)');
  END IF;
  v_atencao := 'ATENÇÃO: A quantidade informada do produto ' || v_produto.codigo_produto || ' ';
  IF coalesce(p_quantidade, 0) <= 0 THEN
    RAISE EXCEPTION 'ORA-20001: %deve ser maior que zero.', v_atencao;
  END IF;
  v_unidade := upper(v_produto.codigo_unidade_medida);
  v_quilo := v_unidade = 'KG';
  v_exata := v_quilo = (v_tipo = 'P');
  v_na_unidade := CASE WHEN v_exata THEN p_quantidade
                       WHEN v_quilo THEN p_quantidade * nullif(v_produto.peso_liquido, 0)
                       ELSE p_quantidade / nullif(v_produto.peso_liquido, 0) END;
  IF coalesce(v_produto.quantidade_minima_venda, 0) > 0 AND v_na_unidade < v_produto.quantidade_minima_venda THEN
    RAISE EXCEPTION 'ORA-20001: %é menor que a quantidade mínima de venda do produto: % %.', v_atencao,
      replace(trim_scale(v_produto.quantidade_minima_venda)::text, '.', ','), v_unidade;
  END IF;
  IF v_exata AND coalesce(v_produto.multiplo_venda, 0) > 0 AND mod(v_na_unidade, v_produto.multiplo_venda) <> 0 THEN
    RAISE EXCEPTION 'ORA-20001: %não é múltipla de % %, o múltiplo de venda do produto.', v_atencao,
      replace(trim_scale(v_produto.multiplo_venda)::text, '.', ','), v_unidade;
  END IF;

  RETURN p_quantidade;
END $$;

-- INCLUIR_ITEM_PEDIDO: writes one item of an attendance's order
-- (VORIX_VEN.ITEM_PEDIDO) and answers its key (SEQUENCIAL_ITEM_PEDIDO, from
-- VORIX_VEN.SQ_ITEM_PEDIDO).
--
-- Arguments, in the caller's order: the price table, the product, the company,
-- the customer, the payment condition, the date (the order's emission), the
-- product's line, the sales region, the agent, the order, the invoicing product,
-- how it is sold (TIPO_UNIDADE_MEDIDA 'U' units, 'P' weight), how it ships
-- (MODO_EMBARQUE; null: the product's FORMA_EXPEDICAO_PADRAO), the unit price,
-- the quantity, the surcharge or discount and its type ('AP' +%, 'AV' +$,
-- 'DP' -%, 'DV' -$), the least negotiated weight, the least unit price, the
-- observation and the FIFO campaign. Empty texts count as null; an invoicing
-- product or campaign of 0 as none; a company of 0 or null, and a table,
-- customer, condition, date, region or agent left null, is the order's.
--
-- An order holds a product once: the item is refused when the order already has
-- one of the product that is not cancelled (the call centre removes it, or
-- changes it in place, before it writes the product again). The order's live
-- item of the product is therefore the one this routine answered.
--
-- The item gets, besides the arguments: the table price VALOR_UNITARIO_TABELA
-- (PRECO_TABELA of PPL_TABELA_PRECO for the sale as the call centre's item rules
-- price it: the cash condition of the configuration on 'CA' and 'CO' tables,
-- else the item's condition; on mix tables (VARIACAO_UNIDADE_VENDIDA 1,
-- TIPO_QTDE_NEGOCIADA 'P') the order's planned quantity and no weight,
-- otherwise the item's weight, its kilos or units × the product's net weight,
-- and no planned quantity);
-- the least unit price and negotiated weight of that pricing where the caller
-- gave none; QUANTIDADE_ORIGINAL and QUANTIDADE_FATURAR = QUANTIDADE; nothing
-- shipped (EXPEDIDO 0, QUANTIDADE_EXPEDIDO 0); the average weight in stock of
-- the company's default warehouse (PESO_MEDIO_ESTOQUE; the sales parameters'
-- ALMOXARIFADO_PADRAO when VORIX_MAT.V_ALMOXARIFADO lists it under the company,
-- else every warehouse of the company); DATA_INCLUSAO SYSDATE and
-- USUARIO_INCLUSAO the login. The order's QUANTIDADE_ITENS is counted again
-- (its items but the cancelled ones).
--
-- It runs with the caller's rights: the application role writes orders and
-- their items itself (900_permissoes.sql), so the routine needs no more.
--
-- Refuses, in this order:
--   ORA-20001 'Pedido N não encontrado.'
--   ORA-20002 'O usuário U não tem permissão para a empresa E.'
--   ORA-20001 'O pedido N é da empresa E, não da empresa X.'           (company argument)
--   ORA-20001 'O pedido N está cancelado e não aceita itens.'           (situation 'C')
--   ORA-20001 'O pedido N já foi faturado e não aceita itens.'          (situation 'F')
--   ORA-20001 'Produto N não encontrado.'                               (product key)
--   ORA-20001 'O produto C está bloqueado para venda.'                  (its material's latest block entry)
--   ORA-20001 'Produto de faturamento N não encontrado.'
--   ORA-20001 'Tipo de unidade de medida inválido para o produto C: T.'
--   ORA-20001 'ATENÇÃO: A quantidade informada do produto C ...'       (below)
--   ORA-20001 'Valor unitário inválido para o produto C: V.'            (null or negative)
--   ORA-20001 'Tipo de acréscimo/desconto inválido para o produto C: T.'
--   ORA-20001 'O produto C não tem preço na tabela de preço T.'
--   ORA-20001 'O produto C já consta no pedido N.'
-- where C is the product's CODIGO_PRODUTO. The quantity refusals, which the call
-- centre recognises by their fixed start and reads the product code after it,
-- are 'ATENÇÃO: A quantidade informada do produto ' + C + ' ' + the reason,
-- whose first words hold no digit:
--   'deve ser maior que zero.'
--   'é menor que a quantidade mínima de venda do produto: M U.'
--   'não é múltipla de X U, o múltiplo de venda do produto.'
-- (M, X in the selling unit U, decimals with a comma).
CREATE OR REPLACE FUNCTION vorix_crm.pkg_atendimento_callcenter__incluir_item_pedido(
  p_sequencial_tabela_preco         numeric,
  p_sequencial_produto              numeric,
  p_codigo_empresa                  numeric,
  p_codigo_cliente                  numeric,
  p_sequencial_condicao_pag         numeric,
  p_data                            timestamp,
  p_sequencial_linha                numeric,
  p_sequencial_regiao_venda         numeric,
  p_codigo_representante            numeric,
  p_sequencial_pedido               numeric,
  p_sequencial_produto_faturamento  numeric,
  p_tipo_unidade_medida             varchar,
  p_modo_embarque                   varchar,
  p_valor_unitario                  numeric,
  p_quantidade                      numeric,
  p_acrescimo_desconto              numeric,
  p_tipo_acrescimo_desconto         varchar,
  p_peso_minimo_negociado           numeric,
  p_valor_unitario_minimo           numeric,
  p_observacao                      varchar,
  p_id_campanha_fifo                numeric)
RETURNS numeric
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido       vorix_ven.pedido;
  v_produto      vorix_ven.produto;
  v_tabela       vorix_ven.tabela_preco;
  v_tipo         varchar := upper(nullif(trim(p_tipo_unidade_medida), ''));
  v_tipo_acr     varchar := upper(nullif(trim(p_tipo_acrescimo_desconto), ''));
  v_faturamento  numeric := nullif(p_sequencial_produto_faturamento, 0);
  v_campanha     numeric := nullif(p_id_campanha_fifo, 0);
  v_empresa      numeric := nullif(p_codigo_empresa, 0);
  v_condicao     numeric;
  v_mix          boolean;
  v_preco        record;
  v_almoxarifado numeric;
  v_item         numeric;
BEGIN
  v_pedido := vorix_ven.pkg_pedido__pedido_para_alterar(p_sequencial_pedido);
  IF v_empresa IS NOT NULL AND v_empresa <> v_pedido.codigo_empresa THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % é da empresa %, não da empresa %.',
      v_pedido.sequencial_pedido, v_pedido.codigo_empresa, trim_scale(v_empresa);
  ELSIF v_pedido.situacao = 'C' THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % está cancelado e não aceita itens.', v_pedido.sequencial_pedido;
  ELSIF v_pedido.situacao = 'F' THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % já foi faturado e não aceita itens.', v_pedido.sequencial_pedido;
  END IF;

  SELECT * INTO v_produto FROM vorix_ven.produto pr WHERE pr.sequencial_produto = p_sequencial_produto;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Produto % não encontrado.', coalesce(trim_scale(p_sequencial_produto)::text, '(não informado)');
  END IF;
  IF (SELECT h.tipo FROM vorix_mat.historico_bloqueio_material h
       WHERE h.codigo_material = v_produto.codigo_material
       ORDER BY h.id_historico_bloqueio_material DESC LIMIT 1) = 'B' THEN
    RAISE EXCEPTION 'ORA-20001: O produto % está bloqueado para venda.', v_produto.codigo_produto;
  END IF;
  IF v_faturamento IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM vorix_ven.produto pr WHERE pr.sequencial_produto = v_faturamento) THEN
    RAISE EXCEPTION 'ORA-20001: Produto de faturamento % não encontrado.', trim_scale(v_faturamento);
  END IF;
  IF v_tipo IS NULL OR v_tipo NOT IN ('U', 'P') THEN
    RAISE EXCEPTION 'ORA-20001: Tipo de unidade de medida inválido para o produto %: %.',
      v_produto.codigo_produto, coalesce(p_tipo_unidade_medida, '(não informado)');
  END IF;

  -- Sale quantities.
  PERFORM vorix_crm.pkg_atendimento_callcenter__quantidade_venda(v_produto.sequencial_produto, v_tipo, p_quantidade);

  IF p_valor_unitario IS NULL OR p_valor_unitario < 0 THEN
    RAISE EXCEPTION 'ORA-20001: Valor unitário inválido para o produto %: %.',
      v_produto.codigo_produto, coalesce(p_valor_unitario::text, '(não informado)');
  END IF;
  IF v_tipo_acr IS NOT NULL AND v_tipo_acr NOT IN ('AP', 'AV', 'DP', 'DV') THEN
    RAISE EXCEPTION 'ORA-20001: Tipo de acréscimo/desconto inválido para o produto %: %.',
      v_produto.codigo_produto, p_tipo_acrescimo_desconto;
  END IF;

  -- The table price, priced as the call centre's item rules price the sale.
  SELECT * INTO v_tabela FROM vorix_ven.tabela_preco t
   WHERE t.sequencial_tabela_preco = coalesce(p_sequencial_tabela_preco, v_pedido.sequencial_tabela_preco);
  v_condicao := coalesce(p_sequencial_condicao_pag, v_pedido.sequencial_condicao_pagamento);
  IF v_tabela.tipo_preco IN ('CA', 'CO') THEN
    v_condicao := coalesce((SELECT c.condicao_pagamento_vista FROM vorix.config_vorix c
                             ORDER BY c.id_config LIMIT 1), v_condicao);
  END IF;
  IF v_tabela.sequencial_tabela_preco IS NULL
     OR NOT EXISTS (SELECT 1 FROM vorix_ven.pkg_tabela_preco__preco_tabela_item(v_tabela.sequencial_tabela_preco,
                      v_produto.sequencial_produto, v_condicao, NULL, 0, 0, v_campanha)) THEN
    RAISE EXCEPTION 'ORA-20001: O produto % não tem preço na tabela de preço %.', v_produto.codigo_produto,
      coalesce(v_tabela.numero_tabela::text, '(não informada)');
  END IF;
  v_mix := coalesce(v_tabela.variacao_unidade_vendida, 0) = 1 AND v_tabela.tipo_qtde_negociada = 'P';
  SELECT * INTO v_preco
    FROM vorix_ven.pkg_tabela_preco__ppl_tabela_preco(
           v_tabela.sequencial_tabela_preco, v_produto.sequencial_produto, v_pedido.codigo_empresa,
           coalesce(p_codigo_cliente, v_pedido.codigo_cliente), v_condicao,
           coalesce(p_data, v_pedido.data_emissao),
           coalesce(p_sequencial_linha, v_produto.sequencial_linha),
           coalesce(p_sequencial_regiao_venda, v_pedido.sequencial_regiao_venda),
           coalesce(p_codigo_representante, v_pedido.codigo_representante),
           v_pedido.id_especie_cobranca, v_pedido.id_secao_comercial,
           CASE WHEN v_mix THEN 0
                WHEN v_tipo = 'P' THEN p_quantidade
                ELSE p_quantidade * coalesce(v_produto.peso_liquido, 0) END,
           CASE WHEN v_mix THEN coalesce(v_pedido.quantidade_prevista, 0) ELSE 0 END,
           0, v_campanha);

  IF EXISTS (SELECT 1 FROM vorix_ven.item_pedido i
              WHERE i.sequencial_pedido = v_pedido.sequencial_pedido
                AND i.sequencial_produto = v_produto.sequencial_produto
                AND coalesce(i.rotulo, '-') <> 'CANCELADO') THEN
    RAISE EXCEPTION 'ORA-20001: O produto % já consta no pedido %.', v_produto.codigo_produto, v_pedido.sequencial_pedido;
  END IF;

  SELECT a.codigo_almoxarifado INTO v_almoxarifado
    FROM vorix_ven.parametros pa
    JOIN vorix_mat.v_almoxarifado a ON a.codigo_almoxarifado = pa.almoxarifado_padrao
                                   AND a.codigo_empresa = pa.codigo_empresa
   WHERE pa.codigo_empresa = v_pedido.codigo_empresa;
  v_item := nextval('vorix_ven.sq_item_pedido');
  INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
      sequencial_produto_faturamento, sequencial_tabela_preco, id_campanha_fifo, tipo_unidade_medida,
      modo_embarque, valor_unitario, valor_unitario_tabela, valor_unitario_minimo, acrescimo_desconto,
      tipo_acrescimo_desconto, peso_minimo_negociado, quantidade, quantidade_original, quantidade_faturar,
      quantidade_expedido, peso_medio_estoque, expedido, observacao, data_inclusao, usuario_inclusao)
  VALUES (v_item, v_pedido.sequencial_pedido, v_produto.sequencial_produto, v_faturamento,
          v_tabela.sequencial_tabela_preco, v_campanha, v_tipo,
          coalesce(nullif(trim(p_modo_embarque), ''), v_produto.forma_expedicao_padrao),
          p_valor_unitario, v_preco.preco_tabela, coalesce(p_valor_unitario_minimo, v_preco.preco_minimo),
          coalesce(p_acrescimo_desconto, 0), v_tipo_acr,
          coalesce(p_peso_minimo_negociado, v_preco.peso_minimo_negociado),
          p_quantidade, p_quantidade, p_quantidade, 0,
          vorix_ven.pkg_item_pedido__peso_medio(v_produto.sequencial_produto, v_pedido.codigo_empresa,
                                                coalesce(v_almoxarifado, 0), vorix.sysdate()),
          0, nullif(p_observacao, ''), vorix.sysdate(), vorix.usuario());

  UPDATE vorix_ven.pedido p
     SET quantidade_itens = (SELECT count(*) FROM vorix_ven.item_pedido i
                              WHERE i.sequencial_pedido = p.sequencial_pedido
                                AND coalesce(i.rotulo, '-') <> 'CANCELADO')
   WHERE p.sequencial_pedido = v_pedido.sequencial_pedido;
  RETURN v_item;
END $$;

-- Package VORIX_VEN.PKG_PEDIDO: the ERP's rules on a sales order as a whole —
-- its value, validation before closing, cancellation, and the split of a retail
-- chain's order into the orders of its stores.
--
-- Refusals: ORA-20001 (an unknown order or reason, an order in a situation that
-- does not allow the operation), ORA-20002 (an order of a company the user may
-- not work with). The routines that write run with the owner's rights and
-- change only the order named and the orders generated from it.

-- The store orders generated from a distributed order point at it.
CREATE INDEX IF NOT EXISTS pedido_origem ON vorix_ven.pedido (sequencial_pedido_origem);

-- VALOR_TOTAL_PEDIDO(order): the order's value, the sum over its items (cancelled
-- items, ROTULO 'CANCELADO', left out; empty terms count 0) of the unit price
-- (VALOR_UNITARIO) times a quantity chosen as follows. A kilogram product is one
-- whose weight unit, or else its unit, is KG.
--   dispatched item (EXPEDIDO = 1):
--     sold by unit, kilogram product: the weighed quantity (QUANTIDADE_PESO), or
--       QUANTIDADE × the product's PESO_LIQUIDO when nothing was weighed;
--     sold by unit, other product: the dispatched quantity, or QUANTIDADE when
--       nothing was dispatched;
--     sold by weight: the weighed quantity, or QUANTIDADE when nothing was weighed;
--   item not dispatched: QUANTIDADE × PESO_LIQUIDO for a kilogram product sold by
--     unit, else QUANTIDADE.
-- In reais, rounded to cents; 0 for an order without items (or unknown).
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__valor_total_pedido(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(coalesce(sum(coalesce(i.valor_unitario, 0) * coalesce(q.quantidade, 0)), 0), 2)
    FROM vorix_ven.item_pedido i
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   CROSS JOIN LATERAL (
     SELECT CASE
              WHEN i.expedido = 1 AND i.tipo_unidade_medida = 'U' AND k.quilo
                THEN coalesce(nullif(i.quantidade_peso, 0), i.quantidade * pr.peso_liquido)
              WHEN i.expedido = 1 AND i.tipo_unidade_medida = 'U'
                THEN coalesce(nullif(i.quantidade_expedido, 0), i.quantidade)
              WHEN i.expedido = 1
                THEN coalesce(nullif(i.quantidade_peso, 0), i.quantidade)
              WHEN i.tipo_unidade_medida = 'U' AND k.quilo
                THEN i.quantidade * pr.peso_liquido
              ELSE i.quantidade
            END AS quantidade
       FROM (SELECT upper(coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida)) = 'KG' AS quilo) k) q
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND coalesce(i.rotulo, '-') <> 'CANCELADO'
$$;

-- VALIDAR_PEDIDO(order, accept below the minimum): whether the order may be
-- closed. Null when it may; otherwise the reason, a text for the agent:
--   'Pedido N não encontrado.'                                an unknown order
--   'O cliente C do pedido N está bloqueado.'                 the customer is blocked
--   'O pedido N não possui itens.'                            no item (cancelled ones left out)
--   'O item do produto P do pedido N não possui quantidade.'  an item without quantity
--   'O item do produto P do pedido N não possui preço.'       an item without price
--   'O pedido N não possui espécie de cobrança.'              no charge species
--   'O pedido N não possui condição de pagamento.'            no payment condition
-- checked in that order. An order key of 0 (or null) is no order: a call that
-- ended without one has nothing to validate, so the answer is null.
--
-- Blocked customer: the TIPO of the customer's latest block-history entry
-- (VORIX_FIN.HISTORICO_BLOQUEIO_CLIENTE: the latest DATA, and among the entries
-- of that instant the greatest ID_HISTORICO_BLOQUEIO) is 'B'. A card sale (the
-- order's charge species of TIPO 'CT') is paid to the card operator and carries
-- no credit: a blocked customer may buy that way, as the item entry lets him.
--
-- Items (cancelled ones, ROTULO 'CANCELADO', left out), in the order of their
-- keys; P is the product's code. Without quantity: QUANTIDADE null or not
-- above 0, but for an item the ERP cut entirely (QUANTIDADE_CORTE above 0),
-- which stays on the order with its cut. Without price: VALOR_UNITARIO null or
-- not above 0.
--
-- Minimum order: the agent's PEDIDO_MINIMO for the order's charge species
-- (VORIX_FIN.ESPECIE_COBRANCA_REPRES; none: 0) against VALOR_TOTAL_PEDIDO. An
-- order below it may still be closed: it then counts as incomplete until it
-- reaches the minimum. Companies that cut orders automatically
-- (VORIX_VEN.PARAMETROS.CORTE_AUTOMATICO_PEDIDO = 1) apply no minimum. With the
-- second argument 0 the caller asks to leave such an order open instead, and the
-- answer for it is 'SETAR_INCOMPLETO'; with 1 (the default, the finalisation's
-- one-argument call) it is valid, so that call never answers 'SETAR_INCOMPLETO'.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__validar_pedido(
  p_sequencial_pedido      numeric,
  p_aceitar_abaixo_minimo  numeric DEFAULT 1)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
  v_minimo  numeric;
  v_item    record;
BEGIN
  IF coalesce(p_sequencial_pedido, 0) = 0 THEN
    RETURN NULL;
  END IF;
  SELECT * INTO v_pedido FROM vorix_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RETURN format('Pedido %s não encontrado.', trim_scale(p_sequencial_pedido));
  END IF;
  IF (SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h
       WHERE h.codigo_cliente = v_pedido.codigo_cliente
       ORDER BY h.data DESC, h.id_historico_bloqueio DESC LIMIT 1) = 'B'
     AND NOT EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca e
                      WHERE e.id_especie_cobranca = v_pedido.id_especie_cobranca AND e.tipo = 'CT') THEN
    RETURN format('O cliente %s do pedido %s está bloqueado.', v_pedido.codigo_cliente, v_pedido.sequencial_pedido);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorix_ven.item_pedido i
                  WHERE i.sequencial_pedido = v_pedido.sequencial_pedido
                    AND coalesce(i.rotulo, '-') <> 'CANCELADO') THEN
    RETURN format('O pedido %s não possui itens.', v_pedido.sequencial_pedido);
  END IF;
  SELECT pr.codigo_produto,
         coalesce(i.quantidade, 0) <= 0 AND coalesce(i.quantidade_corte, 0) <= 0 AS sem_quantidade
    INTO v_item
    FROM vorix_ven.item_pedido i
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = v_pedido.sequencial_pedido
     AND coalesce(i.rotulo, '-') <> 'CANCELADO'
     AND ((coalesce(i.quantidade, 0) <= 0 AND coalesce(i.quantidade_corte, 0) <= 0)
          OR coalesce(i.valor_unitario, 0) <= 0)
   ORDER BY i.sequencial_item_pedido
   LIMIT 1;
  IF FOUND THEN
    RETURN format(CASE WHEN v_item.sem_quantidade THEN 'O item do produto %s do pedido %s não possui quantidade.'
                       ELSE 'O item do produto %s do pedido %s não possui preço.' END,
                  v_item.codigo_produto, v_pedido.sequencial_pedido);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca e
                  WHERE e.id_especie_cobranca = v_pedido.id_especie_cobranca) THEN
    RETURN format('O pedido %s não possui espécie de cobrança.', v_pedido.sequencial_pedido);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorix_ven.condicao_pagamento c
                  WHERE c.sequencial_condicao_pagamento = v_pedido.sequencial_condicao_pagamento) THEN
    RETURN format('O pedido %s não possui condição de pagamento.', v_pedido.sequencial_pedido);
  END IF;
  IF coalesce(p_aceitar_abaixo_minimo, 1) = 0
     AND coalesce((SELECT pa.corte_automatico_pedido FROM vorix_ven.parametros pa
                    WHERE pa.codigo_empresa = v_pedido.codigo_empresa), 0) <> 1 THEN
    v_minimo := coalesce((SELECT r.pedido_minimo FROM vorix_fin.especie_cobranca_repres r
                           WHERE r.codigo_representante = v_pedido.codigo_representante
                             AND r.id_especie_cobranca = v_pedido.id_especie_cobranca), 0);
    IF vorix_ven.pkg_pedido__valor_total_pedido(v_pedido.sequencial_pedido) < v_minimo THEN
      RETURN 'SETAR_INCOMPLETO';
    END IF;
  END IF;
  RETURN NULL;
END $$;

-- Refuses an order of a company the user may not work with.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__exigir_empresa_usuario(p_pedido vorix_ven.pedido)
RETURNS void LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM vorix.empresas_permitidas() e WHERE e = p_pedido.codigo_empresa) THEN
    RAISE EXCEPTION 'ORA-20002: O usuário % não tem permissão para a empresa %.',
      vorix.usuario(), p_pedido.codigo_empresa;
  END IF;
END $$;

-- The order an operation is about to change, locked; refuses (ORA-20001) an
-- unknown order and (ORA-20002) one of a company the user may not work with.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__pedido_para_alterar(p_sequencial_pedido numeric)
RETURNS vorix_ven.pedido LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
BEGIN
  SELECT * INTO v_pedido FROM vorix_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Pedido % não encontrado.', coalesce(trim_scale(p_sequencial_pedido)::text, '(não informado)');
  END IF;
  PERFORM vorix_ven.pkg_pedido__exigir_empresa_usuario(v_pedido);
  RETURN v_pedido;
END $$;

-- CANCELAR(order, date, reason): cancels the order: SITUACAO 'C', with
-- DATA_CANCELAMENTO = the date (null: SYSDATE), SEQUENCIAL_MOTIVO_CANCELAMENTO =
-- the reason and USUARIO_CANCELAMENTO = the login. The orders of the stores
-- generated from it (GERA_PEDIDO_DISTRIBUICAO_REDE) are cancelled with it.
-- The caller checks whether the user may cancel orders; the call centre cancels
-- the order of a call ended without a sale whoever the agent is.
-- Refuses (ORA-20001): an unknown order; an invoiced order ('F'), or one whose
-- store orders were invoiced; an order already cancelled (the original of a
-- distributed order, cancelled by the split with reason 1, may be cancelled for
-- good); a missing or unknown reason, and reason 1, which only the split uses.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__cancelar(
  p_sequencial_pedido  numeric,
  p_data               timestamp,
  p_motivo             numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
BEGIN
  v_pedido := vorix_ven.pkg_pedido__pedido_para_alterar(p_sequencial_pedido);
  IF v_pedido.situacao = 'F' THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % já foi faturado e não pode ser cancelado.', v_pedido.sequencial_pedido;
  END IF;
  IF EXISTS (SELECT 1 FROM vorix_ven.pedido o
              WHERE o.sequencial_pedido_origem = v_pedido.sequencial_pedido AND o.situacao = 'F') THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % tem pedidos de lojas já faturados e não pode ser cancelado.',
      v_pedido.sequencial_pedido;
  END IF;
  IF v_pedido.situacao = 'C' AND v_pedido.sequencial_motivo_cancelamento IS DISTINCT FROM 1 THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % já está cancelado.', v_pedido.sequencial_pedido;
  END IF;
  IF p_motivo IS NULL THEN
    RAISE EXCEPTION 'ORA-20001: Motivo de cancelamento não informado.';
  ELSIF p_motivo = 1 THEN
    RAISE EXCEPTION 'ORA-20001: O motivo de cancelamento 1 é reservado à distribuição do pedido entre as lojas da rede.';
  ELSIF NOT EXISTS (SELECT 1 FROM vorix_ven.motivo_cancelamento m
                     WHERE m.sequencial_motivo_cancelamento = p_motivo) THEN
    RAISE EXCEPTION 'ORA-20001: Motivo de cancelamento % não cadastrado.', trim_scale(p_motivo);
  END IF;

  UPDATE vorix_ven.pedido p
     SET situacao = 'C',
         data_cancelamento = coalesce(p_data, vorix.sysdate())::timestamp(0),
         sequencial_motivo_cancelamento = p_motivo,
         usuario_cancelamento = vorix.usuario()
   WHERE p.sequencial_pedido = v_pedido.sequencial_pedido
      OR (p.sequencial_pedido_origem = v_pedido.sequencial_pedido AND p.situacao <> 'C');
END $$;

-- DESFAZ_PEDIDO_DISTRIB_REDE(order): removes the store orders generated from the
-- order (those whose SEQUENCIAL_PEDIDO_ORIGEM it is), with their items. The
-- order itself is left as it is: whoever reopens it restores its situation.
-- Refuses (ORA-20001) when a store order was already approved, invoiced or
-- refused: it is in the ERP's hands by then.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
BEGIN
  v_pedido := vorix_ven.pkg_pedido__pedido_para_alterar(p_sequencial_pedido);
  IF EXISTS (SELECT 1 FROM vorix_ven.pedido o
              WHERE o.sequencial_pedido_origem = v_pedido.sequencial_pedido AND o.situacao NOT IN ('E', 'C')) THEN
    RAISE EXCEPTION 'ORA-20001: Os pedidos das lojas do pedido % já foram aprovados, faturados ou reprovados e não podem ser desfeitos.',
      v_pedido.sequencial_pedido;
  END IF;
  DELETE FROM vorix_ven.pedido o WHERE o.sequencial_pedido_origem = v_pedido.sequencial_pedido;
END $$;

-- The split of a distributed order among the stores, as its distribution rows
-- stand: one row per item and store with the store's share of the item (the sum
-- of the item's quantities in the store's columns, in the item's own unit) and
-- the first column the store occupies; what the columns leave of an item's
-- QUANTIDADE is the ordering customer's share (column 0 when that customer
-- occupies no column). Cancelled items are left out, and so are empty shares.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__partes_distribuicao_rede(p_sequencial_pedido numeric)
RETURNS TABLE (sequencial_item_pedido numeric, codigo_cliente numeric, quantidade numeric, coluna integer)
LANGUAGE sql STABLE AS $$
  WITH item AS (
    SELECT i.sequencial_item_pedido, i.quantidade, p.codigo_cliente AS comprador
      FROM vorix_ven.item_pedido i
      JOIN vorix_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
     WHERE i.sequencial_pedido = p_sequencial_pedido
       AND coalesce(i.rotulo, '-') <> 'CANCELADO'
  ),
  coluna AS (
    SELECT it.sequencial_item_pedido, n.n,
           (j.linha ->> ('codigo_cliente_' || n.n))::numeric AS codigo_cliente,
           coalesce((j.linha ->> ('quantidade_' || n.n))::numeric, 0) AS quantidade
      FROM item it
      JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
     CROSS JOIN LATERAL (SELECT to_jsonb(d) AS linha) j
     CROSS JOIN generate_series(1, 50) n (n)
  ),
  parte AS (
    SELECT c.sequencial_item_pedido, c.codigo_cliente, sum(c.quantidade) AS quantidade, min(c.n) AS coluna
      FROM coluna c
     WHERE c.codigo_cliente IS NOT NULL AND c.quantidade > 0
     GROUP BY c.sequencial_item_pedido, c.codigo_cliente
  ),
  resto AS (
    SELECT it.sequencial_item_pedido, it.comprador AS codigo_cliente,
           coalesce(it.quantidade, 0) - coalesce((SELECT sum(pa.quantidade) FROM parte pa
                                                   WHERE pa.sequencial_item_pedido = it.sequencial_item_pedido), 0)
             AS quantidade,
           0 AS coluna
      FROM item it
  )
  SELECT x.sequencial_item_pedido, x.codigo_cliente, sum(x.quantidade), min(x.coluna)::integer
    FROM (SELECT * FROM parte UNION ALL SELECT * FROM resto WHERE resto.quantidade > 0) x
   GROUP BY x.sequencial_item_pedido, x.codigo_cliente
$$;

-- GERA_PEDIDO_DISTRIBUICAO_REDE(order): splits a retail chain's order among its
-- stores, as VORIX_VEN.PEDIDO_DISTRIBUICAO_REDE shares its items out.
--
-- An order key of 0 (or null) and an order not distributed (DISTRIBUICAO_REDE
-- other than 1) are left alone. For a distributed order:
--   * each store's share of an item is the sum of the item's quantities in the
--     store's columns (the item's own unit); what the columns do not take of an
--     item's QUANTIDADE stays with the ordering customer (the order's
--     CODIGO_CLIENTE, itself one of the stores or not);
--   * when no store but the ordering customer has a share of any item, the
--     order is delivered as it is and nothing is generated (an order split by
--     an earlier call comes back as a typed order, 'E', not cancelled);
--   * otherwise every store (the ordering customer included) with a share gets
--     an order of its own: the order's header (company, agent, category, table,
--     condition, charge species, dates, terms, observations, the agent who typed
--     it), the store as customer with its own sales region and main address,
--     SEQUENCIAL_PEDIDO_ORIGEM = the order, situation 'E', closed as the order,
--     number "<order number>-<n>"; its items are the order's items with the
--     store's share as quantity and the same prices. The order itself is then
--     cancelled with reason 1 (it lives on in its store orders).
-- A second call replaces the store orders of the first (DESFAZ_PEDIDO_DISTRIB_REDE),
-- so the split follows the distribution as it is now.
-- Refuses (ORA-20001): an unknown order; an order invoiced, refused or cancelled
-- for another reason than the split; store orders already in the ERP's hands.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido   vorix_ven.pedido;
  v_agora    timestamp(0) := vorix.sysdate();
  v_usuario  varchar(30) := vorix.usuario();
  v_loja     record;
  v_novo     numeric;
  v_ordem    integer := 0;
BEGIN
  IF coalesce(p_sequencial_pedido, 0) = 0 THEN
    RETURN;
  END IF;
  SELECT * INTO v_pedido FROM vorix_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Pedido % não encontrado.', trim_scale(p_sequencial_pedido);
  END IF;
  IF coalesce(v_pedido.distribuicao_rede, 0) <> 1 THEN
    RETURN;
  END IF;
  PERFORM vorix_ven.pkg_pedido__exigir_empresa_usuario(v_pedido);
  IF v_pedido.situacao = 'F' THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % já foi faturado e não pode ser distribuído entre as lojas.',
      v_pedido.sequencial_pedido;
  ELSIF v_pedido.situacao = 'R' THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % foi reprovado e não pode ser distribuído entre as lojas.',
      v_pedido.sequencial_pedido;
  ELSIF v_pedido.situacao = 'C' AND v_pedido.sequencial_motivo_cancelamento IS DISTINCT FROM 1 THEN
    RAISE EXCEPTION 'ORA-20001: O pedido % está cancelado e não pode ser distribuído entre as lojas.',
      v_pedido.sequencial_pedido;
  END IF;

  PERFORM vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(v_pedido.sequencial_pedido);

  IF NOT EXISTS (SELECT 1 FROM vorix_ven.pkg_pedido__partes_distribuicao_rede(v_pedido.sequencial_pedido) l
                  WHERE l.codigo_cliente <> v_pedido.codigo_cliente) THEN
    -- An earlier split that no longer stands gives the order back.
    IF v_pedido.situacao = 'C' THEN
      UPDATE vorix_ven.pedido p
         SET situacao = 'E', data_cancelamento = NULL, sequencial_motivo_cancelamento = NULL,
             usuario_cancelamento = NULL
       WHERE p.sequencial_pedido = v_pedido.sequencial_pedido;
    END IF;
    RETURN;
  END IF;

  -- One order per store, in the order of the store columns (the ordering
  -- customer first when it keeps a share of its own).
  FOR v_loja IN
    SELECT l.codigo_cliente, min(l.coluna) AS coluna
      FROM vorix_ven.pkg_pedido__partes_distribuicao_rede(v_pedido.sequencial_pedido) l
     GROUP BY l.codigo_cliente
     ORDER BY min(l.coluna), l.codigo_cliente
  LOOP
    v_ordem := v_ordem + 1;
    v_novo := nextval('vorix_ven.sq_pedido');
    INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente,
        codigo_representante, sequencial_regiao_venda, sequencial_categoria_pedido, sequencial_tabela_preco,
        sequencial_condicao_pagamento, id_especie_cobranca, id_secao_comercial, situacao, fechado, origem,
        mercado, distribuicao_rede, pedido_mix, variacao_unidade_vendida, tipo_qtde_negociada,
        data_emissao, data_chegada, data_entrega, data_embarque, data_criacao, usuario_digitacao,
        usuario_criacao, percentual_faturamento, percentual_recebimento, desconto_promocional,
        desconto_especial, desconto_duplicata, comissao, pedido_cliente, tipo_frete, codigo_modalidade_frete,
        cobrar_frete_venda, sequencial_transportadora, sequencial_redespacho, entrega_imediata, observacao,
        observacao_pedido, observacao_nota, observacao_corpo_nota, sequencial_pedido_origem, quantidade_itens)
    SELECT v_novo, p.codigo_empresa,
           left(coalesce(p.numero_pedido, p.sequencial_pedido::text), 16) || '-' || v_ordem,
           c.codigo_cliente, p.codigo_representante, coalesce(c.sequencial_regiao_venda, p.sequencial_regiao_venda),
           p.sequencial_categoria_pedido, p.sequencial_tabela_preco, p.sequencial_condicao_pagamento,
           p.id_especie_cobranca, p.id_secao_comercial, 'E', p.fechado, p.origem, p.mercado, 0, p.pedido_mix,
           p.variacao_unidade_vendida, p.tipo_qtde_negociada, p.data_emissao, p.data_chegada, p.data_entrega,
           p.data_embarque, v_agora, p.usuario_digitacao, v_usuario, p.percentual_faturamento,
           p.percentual_recebimento, p.desconto_promocional, p.desconto_especial, p.desconto_duplicata, p.comissao,
           p.pedido_cliente, p.tipo_frete, p.codigo_modalidade_frete, p.cobrar_frete_venda,
           p.sequencial_transportadora, p.sequencial_redespacho, p.entrega_imediata, p.observacao,
           p.observacao_pedido, p.observacao_nota, p.observacao_corpo_nota, p.sequencial_pedido,
           (SELECT count(*) FROM vorix_ven.pkg_pedido__partes_distribuicao_rede(v_pedido.sequencial_pedido) l
             WHERE l.codigo_cliente = v_loja.codigo_cliente)
      FROM vorix_ven.pedido p
      JOIN vorix_fin.cliente c ON c.codigo_cliente = v_loja.codigo_cliente
     WHERE p.sequencial_pedido = v_pedido.sequencial_pedido;

    INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
        sequencial_produto_faturamento, sequencial_tabela_preco, id_campanha_fifo, tipo_unidade_medida,
        modo_embarque, valor_unitario, valor_unitario_tabela, valor_unitario_minimo, preco_custo,
        acrescimo_desconto, tipo_acrescimo_desconto, desconto, acrescimo_financeiro, peso_minimo_negociado,
        quantidade, quantidade_original, peso_medio_estoque, codigo_item_cliente, descricao_item_cliente,
        observacao, data_inclusao, usuario_inclusao)
    SELECT nextval('vorix_ven.sq_item_pedido'), v_novo, i.sequencial_produto, i.sequencial_produto_faturamento,
           i.sequencial_tabela_preco, i.id_campanha_fifo, i.tipo_unidade_medida, i.modo_embarque,
           i.valor_unitario, i.valor_unitario_tabela, i.valor_unitario_minimo, i.preco_custo,
           i.acrescimo_desconto, i.tipo_acrescimo_desconto, i.desconto, i.acrescimo_financeiro,
           i.peso_minimo_negociado, l.quantidade, l.quantidade, i.peso_medio_estoque, i.codigo_item_cliente,
           i.descricao_item_cliente, i.observacao, v_agora, v_usuario
      FROM vorix_ven.pkg_pedido__partes_distribuicao_rede(v_pedido.sequencial_pedido) l
      JOIN vorix_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
     WHERE l.codigo_cliente = v_loja.codigo_cliente
     ORDER BY i.sequencial_item_pedido;
  END LOOP;

  UPDATE vorix_ven.pedido p
     SET situacao = 'C', data_cancelamento = v_agora, sequencial_motivo_cancelamento = 1,
         usuario_cancelamento = v_usuario
   WHERE p.sequencial_pedido = v_pedido.sequencial_pedido;
END $$;

-- The routines that run with the owner's rights: only the application role may
-- call them (900_permissoes.sql).
REVOKE ALL ON FUNCTION vorix_ven.pkg_pedido__cancelar(numeric, timestamp, numeric),
                       vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(numeric),
                       vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(numeric)
  FROM PUBLIC;

-- Card payment links (505_vorix_ven_pagamento_cartao.sql).
--
-- Goods still to be weighed: items whose value depends on a weight not yet
-- known — items sold by weight (TIPO_UNIDADE_MEDIDA 'P') and kilogram products
-- sold by unit (valued at their net weight) — unless dispatched with their
-- weighed quantity (EXPEDIDO = 1, QUANTIDADE_PESO above 0). Cancelled items are
-- left out. The card is pre-authorised for a margin over their value, so that
-- the weights found at dispatch are still covered.

-- BUSCA_VALOR_PRE_AUTORIZACAO(order): the amount the card is pre-authorised for:
-- the order's value (VALOR_TOTAL_PEDIDO) plus the order's
-- PERCENTUAL_PRE_AUTORIZACAO of the value of its goods still to be weighed,
-- rounded to cents. Null for an unknown order.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT vorix_ven.pkg_pedido__valor_total_pedido(p.sequencial_pedido)
         + round(coalesce(p.percentual_pre_autorizacao, 0) / 100 * coalesce((
             SELECT sum(coalesce(i.valor_unitario, 0) * coalesce(
                      CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * pr.peso_liquido
                           ELSE i.quantidade END, 0))
               FROM vorix_ven.item_pedido i
               JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
              WHERE i.sequencial_pedido = p.sequencial_pedido
                AND coalesce(i.rotulo, '-') <> 'CANCELADO'
                AND (i.tipo_unidade_medida = 'P'
                     OR upper(coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida)) = 'KG')
                AND NOT (coalesce(i.expedido, 0) = 1 AND coalesce(i.quantidade_peso, 0) > 0)), 0), 2)
    FROM vorix_ven.pedido p
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- ATUALIZA_PERC_PRE_AUTORIZACAO(order): sets the order's
-- PERCENTUAL_PRE_AUTORIZACAO to its category's (0 for an order without category
-- or a category without one), before a payment link is asked for its amount.
-- An unknown order is left to the caller's own check; an invoiced or cancelled
-- order keeps the percentage it was charged with. Refuses (ORA-20002) an order
-- of a company the user may not work with.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
BEGIN
  SELECT * INTO v_pedido FROM vorix_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  PERFORM vorix_ven.pkg_pedido__exigir_empresa_usuario(v_pedido);
  IF v_pedido.situacao IN ('F', 'C') THEN
    RETURN;
  END IF;
  UPDATE vorix_ven.pedido p
     SET percentual_pre_autorizacao = coalesce((SELECT c.percentual_pre_autorizacao
                                                  FROM vorix_ven.categoria_pedido c
                                                 WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido), 0)
   WHERE p.sequencial_pedido = v_pedido.sequencial_pedido
     AND p.percentual_pre_autorizacao IS DISTINCT FROM
         coalesce((SELECT c.percentual_pre_autorizacao FROM vorix_ven.categoria_pedido c
                    WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido), 0);
END $$;

-- INSERIR_NOTIFICACAO_LINK_PGTO(order): queues the order's payment link
-- (URL_LINK) to be sent to its customer (VORIX_VEN.NOTIFICACAO_LINK_PAGAMENTO),
-- with the customer's e-mail and mobile phone and the charge species' message
-- template. A link is queued once: a link already waiting or sent for the order
-- is not queued again (reading or updating a link gives the same URL back); a
-- new link supersedes the one still waiting. An order without link queues
-- nothing. Refuses (ORA-20001) an unknown order and (ORA-20002) one of a company
-- the user may not work with.
CREATE OR REPLACE FUNCTION vorix_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido  vorix_ven.pedido;
  v_url     varchar(500);
BEGIN
  v_pedido := vorix_ven.pkg_pedido__pedido_para_alterar(p_sequencial_pedido);
  v_url := nullif(btrim(v_pedido.url_link), '');
  IF v_url IS NULL THEN
    RETURN;
  END IF;
  IF EXISTS (SELECT 1 FROM vorix_ven.notificacao_link_pagamento n
              WHERE n.sequencial_pedido = v_pedido.sequencial_pedido
                AND n.url_link = v_url AND n.situacao IN ('P', 'E')) THEN
    RETURN;
  END IF;
  UPDATE vorix_ven.notificacao_link_pagamento n
     SET situacao = 'C'
   WHERE n.sequencial_pedido = v_pedido.sequencial_pedido AND n.situacao = 'P';
  INSERT INTO vorix_ven.notificacao_link_pagamento (id_notificacao_link_pagamento, sequencial_pedido,
      codigo_cliente, url_link, e_mail, celular, id_auto_texto, mensagem, situacao, data_inclusao,
      usuario_inclusao)
  SELECT nextval('vorix_ven.sq_notificacao_link_pagamento'), v_pedido.sequencial_pedido, v_pedido.codigo_cliente,
         v_url, coalesce(nullif(btrim(c.e_mail), ''), nullif(btrim(en.e_mail), '')), nullif(btrim(en.celular), ''),
         e.id_auto_texto_integracao,
         format('Pedido %s: pague com cartão de crédito pelo link %s',
                coalesce(v_pedido.numero_pedido, v_pedido.sequencial_pedido::text), v_url),
         'P', vorix.sysdate(), vorix.usuario()
    FROM vorix_fin.cliente c
    JOIN vorix_ven.entidade en ON en.id_entidade = c.id_entidade
    LEFT JOIN vorix_fin.especie_cobranca e ON e.id_especie_cobranca = v_pedido.id_especie_cobranca
   WHERE c.codigo_cliente = v_pedido.codigo_cliente;
END $$;

REVOKE ALL ON FUNCTION vorix_ven.pkg_pedido__inserir_notificacao_link_pgto(numeric) FROM PUBLIC;

-- Sales order items (VORIX_VEN.ITEM_PEDIDO). Keys from VORIX_VEN.SQ_ITEM_PEDIDO.
--
-- TIPO_UNIDADE_MEDIDA: 'U' sold by units (QUANTIDADE in selling units), 'P' sold by
-- weight (QUANTIDADE in kilos). MODO_EMBARQUE is how the item ships (the product's
-- FORMA_EXPEDICAO_PADRAO when the item is taken).
-- Prices: VALOR_UNITARIO is the price sold (per selling unit, or per kilo for
-- products priced by weight), VALOR_UNITARIO_TABELA the table price it came from,
-- VALOR_UNITARIO_MINIMO the lowest price allowed.
-- Shipping: EXPEDIDO = 1 once the item was dispatched; QUANTIDADE_EXPEDIDO is the
-- dispatched quantity in units (0, never null, until the item is dispatched: the
-- order's value counts an item by its quantity while this is 0), QUANTIDADE_PESO
-- the weighed quantity in kilos;
-- QUANTIDADE_CORTE what was cut for lack of stock (in the item's unit), of which
-- QUANTIDADE_RESGATADA was taken again in a later order; a cut discarded by the
-- agent has DATA_DESCARTE and USUARIO_DESCARTE.
-- PESO_MEDIO_ESTOQUE is the average weight of a unit in stock when the item was
-- taken (null: the product's PESO_LIQUIDO).
-- ROTULO 'CANCELADO' marks a cancelled item (left out of the totals).

CREATE TABLE IF NOT EXISTS vorix_ven.item_pedido (
  sequencial_item_pedido          numeric(10)   PRIMARY KEY,
  sequencial_pedido               numeric(10)   NOT NULL REFERENCES vorix_ven.pedido ON DELETE CASCADE,
  sequencial_produto              numeric(10)   NOT NULL REFERENCES vorix_ven.produto,
  sequencial_produto_faturamento  numeric(10)   REFERENCES vorix_ven.produto,
  sequencial_tabela_preco         numeric(10),                -- the item's own table; null: the order's
  id_campanha_fifo                numeric(10),
  tipo_unidade_medida             varchar(1)    NOT NULL DEFAULT 'U' CHECK (tipo_unidade_medida IN ('U', 'P')),
  modo_embarque                   varchar(1),
  -- prices
  valor_unitario                  numeric(15,4),
  valor_unitario_tabela           numeric(15,4),
  valor_unitario_minimo           numeric(15,4),
  valor_unitario_faturamento      numeric(15,4),
  valor_total_faturamento         numeric(15,2),
  preco_custo                     numeric(15,4),
  acrescimo_desconto              numeric(15,4) DEFAULT 0,    -- over or under the table price
  tipo_acrescimo_desconto         varchar(2),                 -- 'AP' +%, 'AV' +$, 'DP' -%, 'DV' -$
  desconto                        numeric(15,4) DEFAULT 0,
  acrescimo_financeiro            numeric(15,4) DEFAULT 0,
  peso_minimo_negociado           numeric(15,3),
  peso_minimo_expedicao           numeric(15,3),
  -- quantities
  quantidade                      numeric(15,3),
  quantidade_original             numeric(15,3),
  quantidade_faturar              numeric(15,3),
  quantidade_faturamento          numeric(15,3),
  quantidade_auxiliar             numeric(15,3),
  quantidade_peso                 numeric(15,3),
  quantidade_expedido             numeric(15,3) NOT NULL DEFAULT 0,
  peso_medio_estoque              numeric(15,3),
  expedido                        numeric(1)    DEFAULT 0 CHECK (expedido IN (0, 1)),
  data_validade                   timestamp(0),
  -- cuts
  quantidade_corte                numeric(15,3),
  quantidade_resgatada            numeric(15,3),
  data_corte                      timestamp(0),
  usuario_corte                   varchar(30),
  justificativa_corte             varchar(200),
  data_descarte                   timestamp(0),
  usuario_descarte                varchar(30),
  -- other links
  id_contrato                     numeric(10),
  sequencial_ordem_venda          numeric(10),
  id_destino_abate                numeric(10),
  codigo_item_cliente             varchar(30),
  descricao_item_cliente          varchar(100),
  observacao                      varchar(800),
  rotulo                          varchar(30),
  data_inclusao                   timestamp(0),
  usuario_inclusao                varchar(30)
);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON vorix_ven.item_pedido (sequencial_pedido, sequencial_produto);
CREATE INDEX IF NOT EXISTS item_pedido_produto ON vorix_ven.item_pedido (sequencial_produto);

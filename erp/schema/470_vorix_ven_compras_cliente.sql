-- Customer purchases: what the latest-purchase panels and the charts read
-- beyond the order and invoice tables: the load lists that carry the orders out
-- and the production lots dispatched for each order item.

-- Load lists (VORIX_VEN.ROMANEIO): the orders loaded on one truck. Keys from
-- VORIX_VEN.SQ_ROMANEIO. NUMERO_LACRE is the seal put on the loaded truck:
-- a load is sealed once it is set. EXPEDIDO = 1 once the truck left.
CREATE SEQUENCE IF NOT EXISTS vorix_ven.sq_romaneio;
CREATE TABLE IF NOT EXISTS vorix_ven.romaneio (
  sequencial_romaneio  numeric(10)   PRIMARY KEY,
  codigo_empresa       numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  data_romaneio        timestamp(0)  NOT NULL,
  placa_veiculo        varchar(8),
  motorista            varchar(60),
  numero_lacre         varchar(30),
  expedido             numeric(1)    DEFAULT 0 CHECK (expedido IN (0, 1)),
  data_expedicao       timestamp(0),
  usuario              varchar(30)
);
CREATE INDEX IF NOT EXISTS romaneio_empresa_data ON vorix_ven.romaneio (codigo_empresa, data_romaneio);

-- The load list an order was put on (null until it is loaded).
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10) REFERENCES vorix_ven.romaneio;
CREATE INDEX IF NOT EXISTS pedido_romaneio ON vorix_ven.pedido (sequencial_romaneio);

-- Production lots dispatched for an order item (VORIX_VEN.ITEM_PEDIDO_LOTE): an
-- item has lots once the warehouse separated it, so an order with any lot is
-- being shipped. QUANTIDADE in units, PESO in kilos. Keys from
-- VORIX_VEN.SQ_ITEM_PEDIDO_LOTE.
CREATE SEQUENCE IF NOT EXISTS vorix_ven.sq_item_pedido_lote;
CREATE TABLE IF NOT EXISTS vorix_ven.item_pedido_lote (
  id_item_pedido_lote     numeric(10)   PRIMARY KEY,
  sequencial_item_pedido  numeric(10)   NOT NULL REFERENCES vorix_ven.item_pedido ON DELETE CASCADE,
  lote                    varchar(30)   NOT NULL,
  data_producao           timestamp(0),
  data_validade           timestamp(0),
  quantidade              numeric(15,3),
  peso                    numeric(15,3),
  data_inclusao           timestamp(0),
  usuario_inclusao        varchar(30)
);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON vorix_ven.item_pedido_lote (sequencial_item_pedido);

-- The latest-purchase lists tell which orders a call registered.
CREATE INDEX IF NOT EXISTS historico_ocorrencia_pedido ON vorix_crm.historico_ocorrencia (sequencial_pedido);

-- VORIX_CRM.TEMP_ITEM_PEDIDO: the items of the new order being taken, private to
-- the database session (one row per product). The module reads and deletes it
-- without filters; the view shows and touches only the session's own rows.

CREATE UNLOGGED TABLE IF NOT EXISTS vorix_crm.temp_item_pedido_dados (
  sessao                          integer       NOT NULL DEFAULT vorix.sessao(),
  inicio_sessao                   timestamptz   NOT NULL DEFAULT vorix.inicio_sessao(),
  sequencial_produto              numeric(10)   NOT NULL,
  sequencial_item_pedido          numeric(10),                 -- the order item it became
  tipo_unidade_medida             varchar(1)    DEFAULT 'U' CHECK (tipo_unidade_medida IN ('U', 'P')),
  modo_embarque                   varchar(1),
  quantidade                      numeric(15,3),
  valor_unitario                  numeric(15,4),
  valor_total                     numeric(15,2),
  data_ultima_compra              timestamp(0),
  valor_ultima_compra             numeric(15,4),
  quantidade_ultima_compra        numeric(15,3),
  sequencial_produto_faturamento  numeric(10),
  acrescimo_desconto              numeric(15,4) DEFAULT 0,
  tipo_acrescimo_desconto         varchar(2),
  peso_minimo_negociado           numeric(15,3),
  valor_unitario_minimo           numeric(15,4),
  observacao                      varchar(800),
  id_campanha_fifo                numeric(10),
  UNIQUE (sessao, inicio_sessao, sequencial_produto)
);
CREATE INDEX IF NOT EXISTS temp_item_pedido_dados_item ON vorix_crm.temp_item_pedido_dados (sessao, inicio_sessao, sequencial_item_pedido);
-- A staged row is written again on every post (an order's rows all at once
-- before they go into the order): room on each page keeps those updates off the
-- indexes, so that reading a session's rows does not walk its dead versions,
-- and the table is cleaned as soon as a few sessions' worth of rows died.
ALTER TABLE vorix_crm.temp_item_pedido_dados
  SET (fillfactor = 50, autovacuum_vacuum_scale_factor = 0, autovacuum_vacuum_threshold = 2000);

-- Even when reached directly, the base table shows each session only its rows
-- (the owner, and so the view and the clean-up, see every row).
ALTER TABLE vorix_crm.temp_item_pedido_dados ENABLE ROW LEVEL SECURITY;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = 'vorix_crm' AND tablename = 'temp_item_pedido_dados'
                    AND policyname = 'temp_item_pedido_sessao') THEN
    CREATE POLICY temp_item_pedido_sessao ON vorix_crm.temp_item_pedido_dados
      USING (sessao = vorix.sessao() AND inicio_sessao = vorix.inicio_sessao())
      WITH CHECK (sessao = vorix.sessao() AND inicio_sessao = vorix.inicio_sessao());
  END IF;
END $$;

CREATE OR REPLACE VIEW vorix_crm.temp_item_pedido AS
  SELECT sequencial_produto, sequencial_item_pedido, tipo_unidade_medida, modo_embarque, quantidade,
         valor_unitario, valor_total, data_ultima_compra, valor_ultima_compra, quantidade_ultima_compra,
         sequencial_produto_faturamento, acrescimo_desconto, tipo_acrescimo_desconto, peso_minimo_negociado,
         valor_unitario_minimo, observacao, id_campanha_fifo
    FROM vorix_crm.temp_item_pedido_dados
   WHERE sessao = vorix.sessao() AND inicio_sessao = vorix.inicio_sessao();


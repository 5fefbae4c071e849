-- How the items of an order placed for a retail chain are split over its
-- stores: one row per item, up to 50 stores, each in a numbered column pair.
DO $$
DECLARE
  v_colunas text := '';
BEGIN
  FOR n IN 1..50 LOOP
    v_colunas := v_colunas || format(', codigo_cliente_%s numeric(10) REFERENCES vorix_fin.cliente', n)
                           || format(', quantidade_%s numeric(15,3)', n);
  END LOOP;
  EXECUTE 'CREATE TABLE IF NOT EXISTS vorix_ven.pedido_distribuicao_rede ('
       || ' id_pedido_distribuicao_rede numeric(10) PRIMARY KEY,'
       || ' sequencial_item_pedido numeric(10) NOT NULL UNIQUE'
       || '   REFERENCES vorix_ven.item_pedido ON DELETE CASCADE'
       || v_colunas || ')';
END $$;

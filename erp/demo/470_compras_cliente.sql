-- Demo data of the customer purchase panels.
CREATE OR REPLACE FUNCTION vorix_demo.gerar_compras_cliente(escala integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

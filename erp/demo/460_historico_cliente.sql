-- Demo data of the customer history panels.
CREATE OR REPLACE FUNCTION vorix_demo.gerar_historico_cliente(escala integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

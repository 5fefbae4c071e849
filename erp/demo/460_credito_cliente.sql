-- Demo data of the customer credit panels.
CREATE OR REPLACE FUNCTION vorix_demo.gerar_credito_cliente(escala integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

-- Demo data of the commercial lookups.
CREATE OR REPLACE FUNCTION vorix_demo.gerar_lookups_comerciais(escala integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

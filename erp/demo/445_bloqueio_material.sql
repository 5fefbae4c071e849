-- Demo data of the price grid's material blocks.
CREATE OR REPLACE FUNCTION vorix_demo.gerar_bloqueio_material(escala integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

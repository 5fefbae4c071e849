-- Demo data of the price grid's material blocks: of the products in code order,
-- the material of every twentieth one (the 3rd, 23rd, 43rd...) is blocked since
-- a quality inspection, and that of the 7th, 27th, 47th... was blocked and released
-- again. Dates are relative to vorix.sysdate() at generation time.
--
--   SELECT vorix_demo.gerar_bloqueio_material(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_bloqueio_material(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje date := vorix.sysdate()::date;
BEGIN
  DELETE FROM vorix_mat.historico_bloqueio_material;

  INSERT INTO vorix_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data,
                                                     motivo, usuario)
  SELECT row_number() OVER (ORDER BY m.n, e.ordem), m.codigo_material, e.tipo,
         v_hoje - e.dias + time '09:00', e.motivo, 'QUALIDADE'
    FROM (SELECT p.codigo_material, row_number() OVER (ORDER BY p.sequencial_produto) AS n
            FROM vorix_ven.produto p
           WHERE p.codigo_material IS NOT NULL) m
    CROSS JOIN LATERAL (VALUES (1, 'B', 20, 'LOTE EM ANÁLISE PELA QUALIDADE'),
                               (2, 'D', 12, 'LOTE LIBERADO PELA QUALIDADE')) AS e (ordem, tipo, dias, motivo)
   WHERE m.n % 20 = 3 AND e.ordem = 1
      OR m.n % 20 = 7;
  PERFORM setval('vorix_mat.sq_historico_bloqueio_material',
                 (coalesce((SELECT max(id_historico_bloqueio_material) FROM vorix_mat.historico_bloqueio_material), 0) + 1)::bigint,
                 false);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_bloqueio_material(integer) IS
  'Bloqueios de materiais de demonstração: alguns bloqueados, outros bloqueados e liberados (chamada por vorix_demo.gerar)';

-- Demo data of the warehouses: each company's default warehouse of the sales
-- parameters (1 Campinas, 2 Belo Horizonte, 3 Goiânia), where the demo keeps its
-- stock, and a warehouse of company 1 no longer in use.
--
--   SELECT vorix_demo.gerar_almoxarifados(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_almoxarifados(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  DELETE FROM vorix_mat.almoxarifado;
  INSERT INTO vorix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)
  VALUES (1, 1, 'CENTRO DE DISTRIBUIÇÃO CAMPINAS', 1),
         (2, 2, 'CENTRO DE DISTRIBUIÇÃO BELO HORIZONTE', 1),
         (3, 3, 'CÂMARA FRIA GOIÂNIA', 1),
         (4, 1, 'DEPÓSITO SUMARÉ (DESATIVADO)', 0);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_almoxarifados(integer) IS
  'Almoxarifados de demonstração: o padrão de cada empresa e um desativado (chamada por vorix_demo.gerar)';

-- Warehouses: where each company keeps its stock.

-- Warehouses (VORIX_MAT.ALMOXARIFADO). A warehouse belongs to one company and its
-- code is unique across companies: the sales parameters' ALMOXARIFADO_PADRAO and
-- the stock balances name a warehouse by its code alone. ATIVO 0: no longer in
-- use (kept for the history of its stock).
CREATE TABLE IF NOT EXISTS vorix_mat.almoxarifado (
  codigo_almoxarifado  numeric(10)  PRIMARY KEY,
  codigo_empresa       numeric(3)   NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  descricao            varchar(60)  NOT NULL,
  ativo                numeric(1)   NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);
CREATE INDEX IF NOT EXISTS almoxarifado_empresa ON vorix_mat.almoxarifado (codigo_empresa);

-- VORIX_MAT.V_ALMOXARIFADO: the warehouses in use, with their company. An
-- order's items take a company's default warehouse from it (the sales
-- parameters' ALMOXARIFADO_PADRAO that it lists under the company, see
-- VORIX_CRM.PKG_ATENDIMENTO_CALLCENTER.INCLUIR_ITEM_PEDIDO); a default warehouse
-- out of use, or of another company, counts as none.
CREATE OR REPLACE VIEW vorix_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.codigo_empresa, a.descricao, e.nome_fantasia AS nome_empresa
  FROM vorix_mat.almoxarifado a
  JOIN vorix_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE a.ativo = 1;

-- Materials: the block history the price grid reads.

-- Block history of the materials (VORIX_MAT.HISTORICO_BLOQUEIO_MATERIAL).
--  TIPO 'B' blocked, 'D' unblocked. A material's current state is the TIPO of its
--  latest entry (the greatest ID_HISTORICO_BLOQUEIO_MATERIAL); a material without
--  entries is unblocked. While blocked, none of its products may be sold.
CREATE SEQUENCE IF NOT EXISTS vorix_mat.sq_historico_bloqueio_material;
CREATE TABLE IF NOT EXISTS vorix_mat.historico_bloqueio_material (
  id_historico_bloqueio_material  numeric(10)   PRIMARY KEY,
  codigo_material                 numeric(10)   NOT NULL,
  tipo                            varchar(1)    NOT NULL CHECK (tipo IN ('B', 'D')),
  data                            timestamp(0)  NOT NULL,
  motivo                          varchar(2000),
  usuario                         varchar(30)
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_material_ultimo
  ON vorix_mat.historico_bloqueio_material (codigo_material, id_historico_bloqueio_material);

-- Telephones of an entity (VORIX_VEN.TELEFONE_ENTIDADE): every number the ERP
-- knows for a customer, agent or supplier beyond the FONE, FAX and CELULAR of
-- its register. Keys from VORIX_VEN.SQ_TELEFONE_ENTIDADE.
--
-- TIPO_TELEFONE, shown to users by its label:
--   'PR' Principal, 'CO' Comercial, 'RS' Residencial, 'CE' Celular,
--   'OU' Outros, 'RC' Recado, 'FX' Fax.
-- DDI is the country code ('55'), DDD the area code ('19'), both digits only;
-- NUMERO_TELEFONE the number as dialled within the area ('3725-4000',
-- '98123-4567'). Screens write the number as "(" + DDD + ")" + NUMERO_TELEFONE,
-- or with the DDI in the brackets when the DDD is empty.
-- The telephones go with their entity (deleted with it).
CREATE TABLE IF NOT EXISTS vorix_ven.telefone_entidade (
  id_telefone_entidade  numeric(10)  PRIMARY KEY,
  id_entidade           numeric(10)  NOT NULL REFERENCES vorix_ven.entidade ON DELETE CASCADE,
  tipo_telefone         varchar(2)   NOT NULL CHECK (tipo_telefone IN ('PR', 'CO', 'RS', 'CE', 'OU', 'RC', 'FX')),
  ddi                   varchar(4),
  ddd                   varchar(4),
  numero_telefone       varchar(20)  NOT NULL
);
CREATE INDEX IF NOT EXISTS telefone_entidade_entidade ON vorix_ven.telefone_entidade (id_entidade);

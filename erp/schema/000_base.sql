-- Extensions, schemas and the application role.
CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA IF NOT EXISTS vorix;
CREATE SCHEMA IF NOT EXISTS vorix_crm;
CREATE SCHEMA IF NOT EXISTS vorix_ven;
CREATE SCHEMA IF NOT EXISTS vorix_fin;
CREATE SCHEMA IF NOT EXISTS vorix_mat;
CREATE SCHEMA IF NOT EXISTS vorix_fis;
CREATE SCHEMA IF NOT EXISTS vorix_rh;

-- The application role. Roles belong to the cluster, so a second database in the
-- same cluster finds it already there.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorix_user') THEN
    CREATE ROLE vorix_user NOLOGIN;
  END IF;
END $$;

-- The ERP's time zone (vorix.sysdate()): one row, written only by the owner
-- through vorix.configurar_banco. A table rather than a setting, so that no
-- session can move the clock of the ERP for itself.
CREATE TABLE IF NOT EXISTS vorix.fuso_horario_erp (
  fuso_horario  text     NOT NULL,
  unico         boolean  PRIMARY KEY DEFAULT true CHECK (unico)
);

-- Each database keeps orafce after the user's schemas (dual, nvl, decode,
-- add_months...) and records the ERP's time zone.
CREATE OR REPLACE FUNCTION vorix.configurar_banco(p_fuso_horario text DEFAULT 'America/Sao_Paulo')
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  -- An unknown zone fails here rather than at the first reading of the clock.
  PERFORM now() AT TIME ZONE p_fuso_horario;
  EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle', current_database());
  INSERT INTO vorix.fuso_horario_erp (fuso_horario) VALUES (p_fuso_horario)
  ON CONFLICT (unico) DO UPDATE SET fuso_horario = excluded.fuso_horario;
END $$;
REVOKE ALL ON FUNCTION vorix.configurar_banco(text) FROM PUBLIC;

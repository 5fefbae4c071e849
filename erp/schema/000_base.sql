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

-- Each database keeps orafce after the user's schemas (dual, nvl, decode,
-- add_months...) and the ERP's time zone.
CREATE OR REPLACE FUNCTION vorix.configurar_banco(p_fuso_horario text DEFAULT 'America/Sao_Paulo')
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle', current_database());
  EXECUTE format('ALTER DATABASE %I SET vorix.fuso_horario = %L', current_database(), p_fuso_horario);
END $$;
REVOKE ALL ON FUNCTION vorix.configurar_banco(text) FROM PUBLIC;

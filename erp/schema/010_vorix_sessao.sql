-- Session set-up: application role, language parameters, current company,
-- server clock, the user and the session's private work tables.

-- The login of the session, upper case as the ERP keeps user names. After
-- SET ROLE, current_user names the role; the agent is the session user.
CREATE OR REPLACE FUNCTION vorix.usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text)::varchar $$;

-- Clock --------------------------------------------------------------------

-- Pins the clock of the whole database (tests run date rules on a known day).
-- Only the owner writes it; no row means the real clock.
CREATE TABLE IF NOT EXISTS vorix.relogio_fixo (
  data_hora timestamp(0) NOT NULL,
  unico     boolean PRIMARY KEY DEFAULT true CHECK (unico)
);

CREATE OR REPLACE FUNCTION vorix.fuso_horario() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('vorix.fuso_horario', true), ''), 'America/Sao_Paulo')
$$;

-- SYSDATE: the server's wall-clock time in the ERP's time zone, read anew at each
-- call (not fixed for the transaction as now() is).
CREATE OR REPLACE FUNCTION vorix.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT data_hora FROM vorix.relogio_fixo),
                  (clock_timestamp() AT TIME ZONE vorix.fuso_horario())::timestamp(0))
$$;

-- Session identity ---------------------------------------------------------

-- The database session (backend pid). A reused pid starts clean because every
-- session clears its own rows when it is prepared (set_nls_parameters).
CREATE OR REPLACE FUNCTION vorix.sessao() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT pg_backend_pid() $$;

-- Key lists (VORIX.CLAUSULA_IN), private to each session.
CREATE UNLOGGED TABLE IF NOT EXISTS vorix.clausula_in_dados (
  sessao    integer NOT NULL DEFAULT vorix.sessao(),
  chave     numeric(4) NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX IF NOT EXISTS clausula_in_dados_sessao ON vorix.clausula_in_dados (sessao, chave);

CREATE OR REPLACE VIEW vorix.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM vorix.clausula_in_dados
   WHERE sessao = vorix.sessao();

-- Clears the session's own rows in every session-private table and those left
-- by sessions that no longer exist. Tables added later register here.
CREATE OR REPLACE FUNCTION vorix.limpar_dados_sessao() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_outras integer[];
  v_tabela text;
BEGIN
  SELECT array_agg(a.pid) INTO v_outras
    FROM pg_stat_get_activity(NULL) a
   WHERE a.pid <> pg_backend_pid();
  -- Every session-private table of the ERP (created by later files).
  FOREACH v_tabela IN ARRAY ARRAY['vorix.clausula_in_dados', 'vorix_crm.temp_item_pedido_dados'] LOOP
    EXECUTE format('DELETE FROM %s WHERE NOT (sessao = ANY ($1))', v_tabela)
      USING coalesce(v_outras, '{}'::integer[]);
  END LOOP;
END $$;

-- Application role -------------------------------------------------------

-- The password of each application role, as a salted SHA-256 hash.
CREATE TABLE IF NOT EXISTS vorix.senha_papel (
  papel  name PRIMARY KEY,
  sal    text NOT NULL,
  hash   text NOT NULL
);
REVOKE ALL ON vorix.senha_papel FROM PUBLIC;

CREATE OR REPLACE FUNCTION vorix.definir_senha_papel(p_papel name, p_senha text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_sal text := md5(random()::text || clock_timestamp()::text);
BEGIN
  INSERT INTO vorix.senha_papel (papel, sal, hash)
  VALUES (p_papel, v_sal, encode(sha256(convert_to(v_sal || p_senha, 'UTF8')), 'hex'))
  ON CONFLICT (papel) DO UPDATE SET sal = excluded.sal, hash = excluded.hash;
END $$;
REVOKE ALL ON FUNCTION vorix.definir_senha_papel(name, text) FROM PUBLIC;

CREATE OR REPLACE FUNCTION vorix.senha_papel_confere(p_papel name, p_senha text)
RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce((SELECT s.hash = encode(sha256(convert_to(s.sal || coalesce(p_senha, ''), 'UTF8')), 'hex')
                     FROM vorix.senha_papel s WHERE s.papel = p_papel), false)
$$;

-- SET ROLE ... IDENTIFIED BY: enables the role for the session when the password
-- matches. Runs as the caller, so the SET ROLE outlives the call.
CREATE OR REPLACE FUNCTION vorix.habilitar_papel(p_papel name, p_senha text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT vorix.senha_papel_confere(p_papel, p_senha) THEN
    RAISE EXCEPTION 'ORA-01979: senha ausente ou inválida para a role ''%''', upper(p_papel)
      USING ERRCODE = '28P01';
  END IF;
  EXECUTE format('SET ROLE %I', p_papel);
END $$;

-- Language parameters and session preparation ---------------------------

CREATE OR REPLACE FUNCTION vorix.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('IntervalStyle', 'postgres', false);
  PERFORM vorix.limpar_dados_sessao();
END $$;

-- Current company (PKG_VORIX) ---------------------------------------------

CREATE OR REPLACE FUNCTION vorix.pkg_vorix__set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('vorix.empresa', coalesce(p_empresa, 0)::text, false);
$$;

CREATE OR REPLACE FUNCTION vorix.pkg_vorix__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('vorix.empresa', true), '')::numeric, 0)
$$;

-- Companies each user may work with.
CREATE TABLE IF NOT EXISTS vorix.usuario_empresa (
  username        varchar(30) NOT NULL,
  codigo_empresa  numeric(3)  NOT NULL,
  PRIMARY KEY (username, codigo_empresa)
);

-- VORIX.EMPRESAS_PERMITIDAS: the session user's companies, for IN (SELECT ...).
CREATE OR REPLACE FUNCTION vorix.empresas_permitidas() RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  SELECT codigo_empresa FROM vorix.usuario_empresa WHERE username = vorix.usuario()
$$;

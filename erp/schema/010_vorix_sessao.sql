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

-- The ERP's time zone, as the owner recorded it (vorix.configurar_banco).
CREATE OR REPLACE FUNCTION vorix.fuso_horario() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT fuso_horario FROM vorix.fuso_horario_erp), 'America/Sao_Paulo')
$$;

-- SYSDATE: the moment the current statement started, in the ERP's time zone. As
-- Oracle's SYSDATE, one statement sees one value however many rows it reads or
-- however long it runs, and the next statement, in the same transaction or
-- not, sees the clock moved on (now() would stand still for the transaction).
CREATE OR REPLACE FUNCTION vorix.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT data_hora FROM vorix.relogio_fixo),
                  (statement_timestamp() AT TIME ZONE vorix.fuso_horario())::timestamp(0))
$$;

-- Session identity ---------------------------------------------------------

-- The database session is its backend process (pid) together with the moment
-- that process started: the system reuses a pid for later sessions, never the
-- pair. Session-private rows carry both.
CREATE OR REPLACE FUNCTION vorix.sessao() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT pg_backend_pid() $$;

-- Owner's rights: once the application role is enabled, the statistics views
-- no longer show the session its own start.
CREATE OR REPLACE FUNCTION vorix.inicio_sessao() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT backend_start FROM pg_stat_get_activity(pg_backend_pid())
$$;

-- Key lists (VORIX.CLAUSULA_IN), private to each session.
CREATE UNLOGGED TABLE IF NOT EXISTS vorix.clausula_in_dados (
  sessao         integer      NOT NULL DEFAULT vorix.sessao(),
  inicio_sessao  timestamptz  NOT NULL DEFAULT vorix.inicio_sessao(),
  chave          numeric(4)   NOT NULL,
  numero         numeric,
  data           timestamp(0),
  caracter       varchar(4000)
);
CREATE INDEX IF NOT EXISTS clausula_in_dados_sessao ON vorix.clausula_in_dados (sessao, inicio_sessao, chave);

CREATE OR REPLACE VIEW vorix.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM vorix.clausula_in_dados
   WHERE sessao = vorix.sessao() AND inicio_sessao = vorix.inicio_sessao();

-- Puts many numbers under one key of the session's key list at once (a price
-- list's thousands of products). An insert through the view works out the
-- session's identity for every row; this works it out once.
CREATE OR REPLACE FUNCTION vorix.insere_clausula_in(p_chave numeric, p_numeros numeric[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_sessao integer := vorix.sessao();
  v_inicio timestamptz := vorix.inicio_sessao();
BEGIN
  INSERT INTO vorix.clausula_in_dados (sessao, inicio_sessao, chave, numero)
  SELECT v_sessao, v_inicio, p_chave, n FROM unnest(p_numeros) AS n;
END $$;

-- Clears the session's own rows in every session-private table and those left
-- by sessions that no longer exist (a live pid with another start is one of
-- them). Tables added later register here.
CREATE OR REPLACE FUNCTION vorix.limpar_dados_sessao() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_tabela text;
BEGIN
  -- Every session-private table of the ERP (created by later files).
  FOREACH v_tabela IN ARRAY ARRAY['vorix.clausula_in_dados', 'vorix_crm.temp_item_pedido_dados'] LOOP
    EXECUTE format('DELETE FROM %s d WHERE NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) a'
                   '  WHERE a.pid = d.sessao AND a.backend_start = d.inicio_sessao AND a.pid <> pg_backend_pid())',
                   v_tabela);
  END LOOP;
END $$;

-- Application role -------------------------------------------------------
--
-- Oracle's SET ROLE ... IDENTIFIED BY becomes a challenge and an answer, so
-- that the password never travels: neither the server's log nor
-- pg_stat_activity ever holds it, nor anything that could be used again.
--   1. SELECT sal, desafio FROM vorix.desafio_papel(role): a fresh random
--      challenge, kept for this session for a minute, and the password's salt;
--   2. SELECT vorix.responder_desafio_papel(role, answer), where the answer is
--      hex(sha256(challenge || hex(sha256(salt || password)))): recorded and
--      used once; a wrong, late or repeated answer is recorded as a failure;
--   3. SELECT vorix.habilitar_papel(role): SET ROLE when the answer, given in
--      an earlier committed statement, was right.
-- The answer is recorded by a statement of its own so that a failure stays
-- recorded: a caller cannot learn the outcome inside a transaction and roll
-- the record back. After 5 failures of a login within 15 minutes, the login
-- gets no challenge until the oldest of them is 15 minutes old.
--
-- What this guards is limited: PostgreSQL lets any member of a role SET ROLE
-- to it without a password. The agent's own login and the rights granted to
-- the role (900_permissoes.sql) are the real gate.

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

-- The open challenge of each session and role.
CREATE TABLE IF NOT EXISTS vorix.desafio_papel_sessao (
  sessao         integer      NOT NULL,
  inicio_sessao  timestamptz  NOT NULL,
  papel          name         NOT NULL,
  usuario        varchar(30)  NOT NULL,
  desafio        text         NOT NULL,
  expira_em      timestamptz  NOT NULL,
  -- The transaction that answered it, and whether the answer was right.
  resposta_xid   xid8,
  aceita         boolean,
  PRIMARY KEY (sessao, inicio_sessao, papel)
);
REVOKE ALL ON vorix.desafio_papel_sessao FROM PUBLIC;

-- Failed role checks, by login.
CREATE TABLE IF NOT EXISTS vorix.falha_papel (
  momento  timestamptz  NOT NULL DEFAULT clock_timestamp(),
  usuario  varchar(30)  NOT NULL,
  papel    name         NOT NULL,
  motivo   text         NOT NULL
);
CREATE INDEX IF NOT EXISTS falha_papel_usuario ON vorix.falha_papel (usuario, momento);
REVOKE ALL ON vorix.falha_papel FROM PUBLIC;

-- Only members of the role may ask or answer. Agents log in NOINHERIT, so a
-- right granted to the role would reach them only after SET ROLE: the steps
-- stay executable by PUBLIC and check the membership themselves.
CREATE OR REPLACE FUNCTION vorix.exigir_membro_papel(p_papel name) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = p_papel)
     OR NOT pg_has_role(session_user, p_papel, 'MEMBER') THEN
    RAISE EXCEPTION 'ORA-01031: privilégios insuficientes' USING ERRCODE = '42501';
  END IF;
END $$;

-- Whether the login failed too many role checks lately (5 within 15 minutes).
CREATE OR REPLACE FUNCTION vorix.papel_bloqueado(p_usuario varchar) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT count(*) >= 5 FROM vorix.falha_papel f
   WHERE f.usuario = p_usuario AND f.momento > clock_timestamp() - interval '15 minutes'
$$;

CREATE OR REPLACE FUNCTION vorix.desafio_papel(p_papel name, OUT sal text, OUT desafio text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_usuario varchar(30) := upper(session_user::text);
BEGIN
  PERFORM vorix.exigir_membro_papel(p_papel);
  IF vorix.papel_bloqueado(v_usuario) THEN
    RAISE EXCEPTION 'ORA-28000: o usuário % errou a senha da role % 5 vezes em 15 minutos; tente mais tarde',
      v_usuario, upper(p_papel) USING ERRCODE = '28000';
  END IF;
  -- A new challenge replaces the session's previous one; expired ones go.
  DELETE FROM vorix.desafio_papel_sessao d
   WHERE d.expira_em < clock_timestamp()
      OR (d.sessao = pg_backend_pid() AND d.inicio_sessao = vorix.inicio_sessao() AND d.papel = p_papel);
  -- gen_random_uuid draws from the system's strong random source.
  desafio := replace(gen_random_uuid()::text, '-', '') || replace(gen_random_uuid()::text, '-', '');
  INSERT INTO vorix.desafio_papel_sessao (sessao, inicio_sessao, papel, usuario, desafio, expira_em)
  VALUES (pg_backend_pid(), vorix.inicio_sessao(), p_papel, v_usuario, desafio,
          clock_timestamp() + interval '1 minute');
  -- A role without a password gets a salt all the same; no answer matches.
  sal := coalesce((SELECT s.sal FROM vorix.senha_papel s WHERE s.papel = p_papel), md5(desafio));
END $$;

CREATE OR REPLACE FUNCTION vorix.responder_desafio_papel(p_papel name, p_resposta text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_usuario varchar(30) := upper(session_user::text);
  v_desafio vorix.desafio_papel_sessao;
  v_esperada text;
  v_motivo text;
BEGIN
  PERFORM vorix.exigir_membro_papel(p_papel);
  SELECT * INTO v_desafio FROM vorix.desafio_papel_sessao d
   WHERE d.sessao = pg_backend_pid() AND d.inicio_sessao = vorix.inicio_sessao() AND d.papel = p_papel
     FOR UPDATE;
  IF NOT FOUND THEN
    v_motivo := 'resposta sem desafio desta sessão';
  ELSIF v_desafio.resposta_xid IS NOT NULL THEN
    v_motivo := 'desafio já respondido';
  ELSIF v_desafio.expira_em < clock_timestamp() THEN
    v_motivo := 'desafio expirado';
  ELSIF vorix.papel_bloqueado(v_usuario) THEN
    v_motivo := 'usuário bloqueado por tentativas inválidas';
  ELSE
    SELECT encode(sha256(convert_to(v_desafio.desafio || s.hash, 'UTF8')), 'hex') INTO v_esperada
      FROM vorix.senha_papel s WHERE s.papel = p_papel;
    IF v_esperada IS NULL OR p_resposta IS DISTINCT FROM v_esperada THEN
      v_motivo := 'resposta inválida';
    END IF;
  END IF;
  IF v_desafio.sessao IS NOT NULL AND v_desafio.resposta_xid IS NULL THEN
    UPDATE vorix.desafio_papel_sessao d
       SET resposta_xid = pg_current_xact_id(), aceita = (v_motivo IS NULL)
     WHERE d.sessao = v_desafio.sessao AND d.inicio_sessao = v_desafio.inicio_sessao AND d.papel = p_papel;
  END IF;
  IF v_motivo IS NOT NULL THEN
    INSERT INTO vorix.falha_papel (usuario, papel, motivo) VALUES (v_usuario, p_papel, v_motivo);
  END IF;
END $$;

-- Whether the session's answer was right, using the answer up. Only an answer
-- recorded by an earlier, committed transaction counts.
CREATE OR REPLACE FUNCTION vorix.desafio_papel_aceito(p_papel name) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  WITH usado AS (
    DELETE FROM vorix.desafio_papel_sessao d
     WHERE d.sessao = pg_backend_pid() AND d.inicio_sessao = vorix.inicio_sessao() AND d.papel = p_papel
       AND d.resposta_xid IS NOT NULL
       AND d.resposta_xid IS DISTINCT FROM pg_current_xact_id_if_assigned()
    RETURNING d.aceita)
  SELECT coalesce((SELECT bool_and(aceita) FROM usado), false)
$$;

-- SET ROLE ... IDENTIFIED BY: enables the role for the session once its answer
-- was accepted. Runs as the caller, so the SET ROLE outlives the call.
CREATE OR REPLACE FUNCTION vorix.habilitar_papel(p_papel name)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT vorix.desafio_papel_aceito(p_papel) THEN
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
--
-- The session's company lives in the setting vorix.empresa. Company 0 means
-- none: a session starts there ("DEFAULT COMPANY" empty or not a number) and
-- sees no company's data. Any other company must be one of the user's
-- (vorix.empresas_permitidas()): setting another is refused, and so is reading
-- one that a session wrote into the setting by hand.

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

-- The company when the user may work with it (or 0); else ORA-20002.
CREATE OR REPLACE FUNCTION vorix.empresa_do_usuario(p_empresa numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF p_empresa <> 0 AND NOT EXISTS (SELECT 1 FROM vorix.empresas_permitidas() e WHERE e = p_empresa) THEN
    RAISE EXCEPTION 'ORA-20002: O usuário % não tem permissão para a empresa %.', vorix.usuario(), p_empresa;
  END IF;
  RETURN p_empresa;
END $$;

CREATE OR REPLACE FUNCTION vorix.pkg_vorix__set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('vorix.empresa', vorix.empresa_do_usuario(coalesce(p_empresa, 0))::text, false);
$$;

CREATE OR REPLACE FUNCTION vorix.pkg_vorix__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT vorix.empresa_do_usuario(coalesce(nullif(current_setting('vorix.empresa', true), '')::numeric, 0))
$$;

-- Integration with outside REST services (VORIX_MAT.INTEGRACAO_API,
-- INTEGRACAO_RECURSO, INTEGRACAO_LOG). The call centre's gateway reads where an
-- API lives and which of its resources may be called, and logs every call.
--
-- One API: URL is the base address of its services (a trailing "/" is ignored by
-- the gateway); USUARIO and SENHA are its basic-authentication credentials (the
-- client id and secret of an OAuth 2 client-credentials API); TOKEN is the
-- bearer token last obtained with them and VALIDADE_TOKEN the moment it stops
-- being valid (null: no token yet, renewed on first use). An API without URL is
-- switched off: none of its resources is enabled.
CREATE TABLE IF NOT EXISTS vorix_mat.integracao_api (
  id_integracao_api  numeric(10)    PRIMARY KEY,
  nome               varchar(100)   NOT NULL,
  url                varchar(500),
  usuario            varchar(200),
  senha              varchar(500),
  token              varchar(4000),
  validade_token     timestamp(0)
);

-- One named resource of an API. STORED_PROCEDURE holds the path of the service,
-- relative to the API's URL (the gateway appends "/" and the call's parameter).
-- NOME_RECURSO is matched regardless of letter case, so it is unique that way
-- within an API. PONTEIRO_INTEGRACAO and ULTIMA_MENSAGEM record when the last
-- call was made and how it ended ("Integração OK", "Integração com pendências",
-- "Não Houve Integração"). FREQUENCIA and ID_JOB schedule resources that the
-- ERP's jobs call on their own; RESOLVE_AUTOMATICO 1 lets a job retry the
-- pending log rows of the resource.
CREATE TABLE IF NOT EXISTS vorix_mat.integracao_recurso (
  id_integracao_recurso  numeric(10)    PRIMARY KEY,
  id_integracao_api      numeric(10)    NOT NULL REFERENCES vorix_mat.integracao_api ON DELETE CASCADE,
  nome_recurso           varchar(100)   NOT NULL,
  stored_procedure       varchar(500),
  frequencia             numeric(10),
  id_job                 numeric(10),
  ponteiro_integracao    timestamp(0),
  ultima_mensagem        varchar(4000),
  resolve_automatico     numeric(1)     DEFAULT 0 CHECK (resolve_automatico IN (0, 1))
);
CREATE UNIQUE INDEX IF NOT EXISTS integracao_recurso_nome
  ON vorix_mat.integracao_recurso (id_integracao_api, upper(nome_recurso));

-- One row per call of a resource: TIMESTAMP_LOG when it was made, IDENTIFICADOR
-- the kind of call ("INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"),
-- CHAVE the key of the business row it concerns (an order key for the card
-- links), SITUACAO how it ended ("Integração Concluida", "Integração Pendente
-- (Cliente)", "Integração Pendente (Servidor)", "Conexão Recusada (Servidor não
-- está online)", "ERRO DESCONHECIDO"), RESOLVE_INTEGRACAO 1 while it is pending
-- (ID_RESOLVE_INTEGRACAO: the later log row that settled it); the JSON sent, the
-- JSON answered and the answer's message (the gateway's error JSON when the
-- call failed). Keys from VORIX_MAT.SQ_INTEGRACAO_LOG.
CREATE TABLE IF NOT EXISTS vorix_mat.integracao_log (
  id_integracao_log      numeric(12)    PRIMARY KEY,
  id_integracao_recurso  numeric(10)    NOT NULL REFERENCES vorix_mat.integracao_recurso ON DELETE CASCADE,
  timestamp_log          timestamp(0)   NOT NULL,
  identificador          varchar(30),
  chave                  varchar(100),
  situacao               varchar(100),
  resolve_integracao     numeric(1)     DEFAULT 0 CHECK (resolve_integracao IN (0, 1)),
  id_resolve_integracao  numeric(12),
  json_envio             text,
  json_retorno           text,
  mensagem_retorno       text
);
CREATE INDEX IF NOT EXISTS integracao_log_recurso ON vorix_mat.integracao_log (id_integracao_recurso, timestamp_log);
CREATE INDEX IF NOT EXISTS integracao_log_chave ON vorix_mat.integracao_log (chave);

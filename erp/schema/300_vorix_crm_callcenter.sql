-- Call centre (CRM): occurrence types, call-centre parameters per company, contact
-- schedules, attendances and their occurrences, the customers' call-centre data
-- and the customers' block history.

-- Occurrence types (VORIX_CRM.TIPO_OCORRENCIA): the outcome an agent records for a call.
--  EXIGE_AGENDAMENTO 1: the occurrence requires the next contact to be scheduled.
--  OCORRENCIA_VENDA  1: the occurrence stands for a sale (the order goes with it).
--  DIAS_AGENDAMENTO / HORAS_AGENDAMENTO: distance of the proposed next contact.
CREATE TABLE IF NOT EXISTS vorix_crm.tipo_ocorrencia (
  id_tipo_ocorrencia  numeric(10)  PRIMARY KEY,
  descricao           varchar(60)  NOT NULL,
  exige_agendamento   numeric(1)   DEFAULT 0 CHECK (exige_agendamento IN (0, 1)),
  ocorrencia_venda    numeric(1)   DEFAULT 0 CHECK (ocorrencia_venda IN (0, 1)),
  acao                varchar(200),
  dias_agendamento    numeric(3)   DEFAULT 1,
  horas_agendamento   numeric(3)   DEFAULT 0,
  ativo               numeric(1)   DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- Call-centre parameters of a company (VORIX_CRM.PARAMETRO_CALLCENTER).
--  TIPO_VISUALIZACAO: what the agent's queue lists (see
--    vorix_crm.pkg_agenda_callcenter__ppl_clientes_telemarketing):
--    'T' everything (schedules, purchase days, today's attendances),
--    'A' only schedules and today's attendances.
--  VISUALIZAR_TODOS_CLIENTES 1: agents may list every agent's customers.
--  PERMITIR_SALVAR_PED_SEM_FECHAR 1: a sale may be finished without closing the order.
--  The defaults of a new order (price table, category, payment condition, charge
--  species) and whether the agent may change them.
CREATE TABLE IF NOT EXISTS vorix_crm.parametro_callcenter (
  codigo_empresa                  numeric(3)   PRIMARY KEY REFERENCES vorix_fis.empresa,
  tipo_visualizacao               varchar(1)   DEFAULT 'T' CHECK (tipo_visualizacao IN ('T', 'A')),
  visualizar_todos_clientes       numeric(1)   DEFAULT 1 CHECK (visualizar_todos_clientes IN (0, 1)),
  permitir_salvar_ped_sem_fechar  numeric(1)   DEFAULT 0 CHECK (permitir_salvar_ped_sem_fechar IN (0, 1)),
  id_tipo_ocorrencia_venda        numeric(10)  REFERENCES vorix_crm.tipo_ocorrencia,
  id_tipo_ocorrenciacancelamento  numeric(10)  REFERENCES vorix_crm.tipo_ocorrencia,
  sequencial_tabela_preco         numeric(10)  REFERENCES vorix_ven.tabela_preco,
  sequencial_categoria_pedido     numeric(10),
  sequencial_condicao_pagamento   numeric(10),
  id_especie_cobranca             numeric(10),
  altera_tabela_preco             numeric(1)   DEFAULT 1 CHECK (altera_tabela_preco IN (0, 1)),
  altera_condicao_pagamento       numeric(1)   DEFAULT 1 CHECK (altera_condicao_pagamento IN (0, 1)),
  altera_especie_cobranca         numeric(1)   DEFAULT 1 CHECK (altera_especie_cobranca IN (0, 1)),
  altera_categoria_pedido         numeric(1)   DEFAULT 1 CHECK (altera_categoria_pedido IN (0, 1)),
  -- 1: the customer's own charge species / payment condition come first
  especie_cobranca_cliente        numeric(1)   DEFAULT 0 CHECK (especie_cobranca_cliente IN (0, 1)),
  condicao_pagamento_cliente      numeric(1)   DEFAULT 0 CHECK (condicao_pagamento_cliente IN (0, 1)),
  -- 1: the price tables offered follow the customer's sales region
  tabela_preco_regiao_venda       numeric(1)   DEFAULT 0 CHECK (tabela_preco_regiao_venda IN (0, 1))
);

-- Call-centre data of a customer (VORIX_CRM.CLIENTE_CALLCENTER): the price table
-- the call centre offers first.
CREATE TABLE IF NOT EXISTS vorix_crm.cliente_callcenter (
  codigo_cliente           numeric(10)  PRIMARY KEY REFERENCES vorix_fin.cliente,
  sequencial_tabela_preco  numeric(10)  REFERENCES vorix_ven.tabela_preco,
  observacao               varchar(2000)
);

-- Contact schedules (VORIX_CRM.AGENDA_CALLCENTER): a call to make to a customer at
-- DATA_AGENDA. A schedule is done once an attendance points at it.
CREATE TABLE IF NOT EXISTS vorix_crm.agenda_callcenter (
  id_agenda_callcenter  numeric(10)   PRIMARY KEY,
  codigo_empresa        numeric(3)    REFERENCES vorix_fis.empresa,
  codigo_cliente        numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  id_agente_vendas      numeric(10)   REFERENCES vorix_fin.representante,
  id_tipo_ocorrencia    numeric(10)   REFERENCES vorix_crm.tipo_ocorrencia,
  data_agenda           timestamp(0)  NOT NULL,
  data_criacao          timestamp(0),
  nome_contato          varchar(60),
  telefone              varchar(30),
  observacao            varchar(2000),
  usuario               varchar(30)
);
CREATE INDEX IF NOT EXISTS agenda_callcenter_data ON vorix_crm.agenda_callcenter (data_agenda);
CREATE INDEX IF NOT EXISTS agenda_callcenter_cliente ON vorix_crm.agenda_callcenter (codigo_cliente, data_agenda);
CREATE INDEX IF NOT EXISTS agenda_callcenter_agente ON vorix_crm.agenda_callcenter (id_agente_vendas, data_agenda);

-- Attendances (VORIX_CRM.ATENDIMENTO_CALLCENTER): one call of an agent to a
-- customer, from INICIO_ATENDIMENTO to FINAL_ATENDIMENTO (null while the call is
-- open). TIPO_ATENDIMENTO 'A' active (the agent called), 'P' passive.
CREATE TABLE IF NOT EXISTS vorix_crm.atendimento_callcenter (
  id_atendimento_callcenter  numeric(10)   PRIMARY KEY,
  codigo_empresa             numeric(3)    REFERENCES vorix_fis.empresa,
  id_agenda_callcenter       numeric(10)   REFERENCES vorix_crm.agenda_callcenter ON DELETE SET NULL,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  id_agente_vendas           numeric(10)   REFERENCES vorix_fin.representante,
  inicio_atendimento         timestamp(0)  NOT NULL,
  final_atendimento          timestamp(0),
  nome_contato               varchar(60),
  telefone                   varchar(30),
  tipo_atendimento           varchar(1)    CHECK (tipo_atendimento IN ('A', 'P')),
  usuario                    varchar(30)   DEFAULT vorix.usuario()
);
CREATE INDEX IF NOT EXISTS atendimento_callcenter_cliente
  ON vorix_crm.atendimento_callcenter (codigo_cliente, inicio_atendimento);
CREATE INDEX IF NOT EXISTS atendimento_callcenter_inicio
  ON vorix_crm.atendimento_callcenter (inicio_atendimento);
CREATE INDEX IF NOT EXISTS atendimento_callcenter_agenda
  ON vorix_crm.atendimento_callcenter (id_agenda_callcenter);

-- Occurrences of the attendances (VORIX_CRM.HISTORICO_OCORRENCIA): the outcome of a
-- call, the order it produced (sales occurrences) and the next schedule it created.
CREATE TABLE IF NOT EXISTS vorix_crm.historico_ocorrencia (
  id_historico_ocorrencia    numeric(10)   PRIMARY KEY,
  id_atendimento_callcenter  numeric(10)   REFERENCES vorix_crm.atendimento_callcenter ON DELETE CASCADE,
  id_tipo_ocorrencia         numeric(10)   NOT NULL REFERENCES vorix_crm.tipo_ocorrencia,
  codigo_empresa             numeric(3)    REFERENCES vorix_fis.empresa,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  id_agente_vendas           numeric(10)   REFERENCES vorix_fin.representante,
  data                       timestamp(0)  NOT NULL,
  observacao                 varchar(2000),
  sequencial_pedido          numeric(10)   REFERENCES vorix_ven.pedido ON DELETE SET NULL,
  data_agenda                timestamp(0),
  id_agenda_callcenter       numeric(10)   REFERENCES vorix_crm.agenda_callcenter ON DELETE SET NULL,
  nome_contato               varchar(60),
  telefone                   varchar(30),
  usuario                    varchar(30)   DEFAULT vorix.usuario()
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_atendimento
  ON vorix_crm.historico_ocorrencia (id_atendimento_callcenter);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_cliente
  ON vorix_crm.historico_ocorrencia (codigo_cliente, data);

-- Block history of the customers (VORIX_FIN.HISTORICO_BLOQUEIO_CLIENTE).
--  TIPO 'B' blocked, 'D' unblocked. The customer's current state is the TIPO of
--  the latest entry: the greatest ID_HISTORICO_BLOQUEIO among the entries with the
--  latest DATA. SEQUENCIAL_SITUACAO_ANTERIOR is the situation before the change.
CREATE SEQUENCE IF NOT EXISTS vorix_fin.sq_historico_bloqueio_cliente;
CREATE TABLE IF NOT EXISTS vorix_fin.historico_bloqueio_cliente (
  id_historico_bloqueio         numeric(10)   PRIMARY KEY,
  codigo_cliente                numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  data                          timestamp(0)  NOT NULL,
  tipo                          varchar(1)    NOT NULL CHECK (tipo IN ('B', 'D')),
  motivo                        varchar(2000),
  usuario                       varchar(30),
  sequencial_situacao_anterior  numeric(10)   REFERENCES vorix_fin.situacao_cliente
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_cliente_data
  ON vorix_fin.historico_bloqueio_cliente (codigo_cliente, data, id_historico_bloqueio);

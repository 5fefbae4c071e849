-- Customers, their credit situations, sales agents (representatives) and the
-- links between customers and agents.

-- Credit situations of customers (VORIX_FIN.SITUACAO_CLIENTE).
CREATE TABLE IF NOT EXISTS vorix_fin.situacao_cliente (
  sequencial_situacao_cliente  numeric(10)  PRIMARY KEY,
  codigo_situacao              numeric(4)   NOT NULL UNIQUE,
  descricao                    varchar(40)  NOT NULL,
  -- 1: customers in this situation may not buy.
  bloqueia_venda               numeric(1)   DEFAULT 0 CHECK (bloqueia_venda IN (0, 1))
);

-- Customers (VORIX_FIN.CLIENTE). CODIGO_CLIENTE is the code of the customer's
-- entity. CGC holds the CNPJ (or the CPF of a person), digits only.
-- A network (chain of stores) is the set of customers sharing CGC_MATRIZ, the CNPJ
-- of the head office; the head office carries its own CNPJ there too. A customer
-- outside any network has CGC_MATRIZ null.
-- The main address and the billing address (_COBRANCA) are kept here as on the
-- invoices; NOME_FANTAZIA keeps its historical spelling.
CREATE TABLE IF NOT EXISTS vorix_fin.cliente (
  codigo_cliente                 numeric(10)   PRIMARY KEY,
  id_entidade                    numeric(10)   NOT NULL UNIQUE REFERENCES vorix_ven.entidade,
  razao_social                   varchar(100)  NOT NULL,
  nome_fantazia                  varchar(60),
  tipo_pessoa                    varchar(1)    NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
  cgc                            varchar(18),
  cgc_matriz                     varchar(18),
  inscricao_estadual             varchar(20),
  tipo_cliente                   varchar(40),   -- business segment (supermercado, padaria...)
  sequencial_situacao_cliente    numeric(10)   REFERENCES vorix_fin.situacao_cliente,
  sequencial_regiao_venda        numeric(10),
  -- main address
  cep                            varchar(9),
  endereco                       varchar(60),
  numero                         varchar(10),
  bairro                         varchar(40),
  cidade                         varchar(60),
  uf                             varchar(2),
  codigo_cidade                  numeric(10),
  ponto_referencia               varchar(60),
  fone                           varchar(20),
  fax                            varchar(20),
  e_mail                         varchar(100),
  caixa_postal                   varchar(10),
  -- billing address
  cep_cobranca                   varchar(9),
  endereco_cobranca              varchar(60),
  numero_cobranca                varchar(10),
  bairro_cobranca                varchar(40),
  cidade_cobranca                varchar(60),
  uf_cobranca                    varchar(2),
  ponto_referencia_cobranca      varchar(60),
  fone_cobranca                  varchar(20),
  fax_cobranca                   varchar(20),
  e_mail_cobranca                varchar(100),
  caixa_postal_cobranca          varchar(10),
  cnpj_cobranca                  varchar(18),
  -- credit
  limite_credito                 numeric(15,2),
  limite_pedido                  numeric(15,2),
  tipo_limite_pedido             varchar(1)    CHECK (tipo_limite_pedido IN ('D', 'P')),  -- 'D' daily, else per order
  bloqueio_limite                numeric(1)    DEFAULT 0 CHECK (bloqueio_limite IN (0, 1)),
  ignorar_limite_credito_matriz  numeric(1)    DEFAULT 0 CHECK (ignorar_limite_credito_matriz IN (0, 1)),
  forma_analise_credito          numeric(1)    DEFAULT 1,                        -- 2: external analysis
  -- freight and discounts
  codigo_modalidade_frete        numeric(1),
  cobrar_frete_venda             numeric(1)    DEFAULT 0 CHECK (cobrar_frete_venda IN (0, 1)),
  permitir_desconto_especial     numeric(1)    DEFAULT 0 CHECK (permitir_desconto_especial IN (0, 1)),
  suframa                        varchar(20),
  data_validade_suframa          timestamp(0),
  exige_inf_pedido_compra_xml    numeric(1)    DEFAULT 0 CHECK (exige_inf_pedido_compra_xml IN (0, 1)),
  -- purchase weekdays ('1' buys that day) and the usual time of the purchase
  compra_seg                     varchar(1)    DEFAULT '0' CHECK (compra_seg IN ('0', '1')),
  compra_ter                     varchar(1)    DEFAULT '0' CHECK (compra_ter IN ('0', '1')),
  compra_qua                     varchar(1)    DEFAULT '0' CHECK (compra_qua IN ('0', '1')),
  compra_qui                     varchar(1)    DEFAULT '0' CHECK (compra_qui IN ('0', '1')),
  compra_sex                     varchar(1)    DEFAULT '0' CHECK (compra_sex IN ('0', '1')),
  compra_sab                     varchar(1)    DEFAULT '0' CHECK (compra_sab IN ('0', '1')),
  compra_seg_horario             timestamp(0),
  compra_ter_horario             timestamp(0),
  compra_qua_horario             timestamp(0),
  compra_qui_horario             timestamp(0),
  compra_sex_horario             timestamp(0),
  compra_sab_horario             timestamp(0)
);
CREATE INDEX IF NOT EXISTS cliente_cgc ON vorix_fin.cliente (cgc);
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON vorix_fin.cliente (cgc_matriz);
CREATE INDEX IF NOT EXISTS cliente_situacao ON vorix_fin.cliente (sequencial_situacao_cliente);

-- Sales agents (VORIX_FIN.REPRESENTANTE). CODIGO_REPRESENTANTE is the code of the
-- agent's entity; an employee who sells shares the entity with his agent row
-- (VORIX_RH.FUNCIONARIO.ID_ENTIDADE). A dealer who is also a customer shares the
-- customer's entity.
CREATE TABLE IF NOT EXISTS vorix_fin.representante (
  codigo_representante      numeric(10)   PRIMARY KEY,
  id_entidade               numeric(10)   NOT NULL UNIQUE REFERENCES vorix_ven.entidade,
  razao_social              varchar(100)  NOT NULL,
  nome_fantasia             varchar(60),
  -- Share of the customer's credit limit one order of this agent may take.
  percentual_limite_pedido  numeric(7,4),
  id_tipo_comissao          numeric(10),
  -- Discounts the agent may grant (1 = may grant).
  desconto_promocional      numeric(1)    DEFAULT 0 CHECK (desconto_promocional IN (0, 1)),
  desconto_concedido        numeric(1)    DEFAULT 0 CHECK (desconto_concedido IN (0, 1)),
  desconto_especial         numeric(1)    DEFAULT 0 CHECK (desconto_especial IN (0, 1))
);

-- Agents serving each customer (VORIX_FIN.CLIENTE_REPRESENTANTE). A link ends
-- when DATA_EXCLUSAO is set; only links without it are in force.
CREATE TABLE IF NOT EXISTS vorix_fin.cliente_representante (
  codigo_cliente        numeric(10)  NOT NULL REFERENCES vorix_fin.cliente,
  codigo_representante  numeric(10)  NOT NULL REFERENCES vorix_fin.representante,
  data_inclusao         timestamp(0),
  data_exclusao         timestamp(0),
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
CREATE INDEX IF NOT EXISTS cliente_representante_repres
  ON vorix_fin.cliente_representante (codigo_representante, codigo_cliente);

-- Companies of the group (VORIX_FIS.EMPRESA).

CREATE TABLE IF NOT EXISTS vorix_fis.empresa (
  codigo_empresa              numeric(3)   PRIMARY KEY,
  razao_social                varchar(100) NOT NULL,
  nome_fantasia               varchar(60),
  cnpj                        varchar(18),          -- digits only
  inscricao_estadual          varchar(20),
  endereco                    varchar(60),
  numero                      varchar(10),
  bairro                      varchar(40),
  cidade                      varchar(60),
  uf                          varchar(2),
  cep                         varchar(9),
  fone                        varchar(20),
  e_mail                      varchar(100),
  -- 1: the company's receivables count in the customers' credit and collection
  -- figures (titles, cheques, largest purchase, delays).
  participa_credito_cobranca  numeric(1)   DEFAULT 1 CHECK (participa_credito_cobranca IN (0, 1)),
  ativa                       numeric(1)   DEFAULT 1 CHECK (ativa IN (0, 1))
);

COMMENT ON TABLE vorix_fis.empresa IS 'Empresas do grupo';
COMMENT ON COLUMN vorix_fis.empresa.participa_credito_cobranca IS '1 = títulos e cheques da empresa entram no crédito e cobrança dos clientes';

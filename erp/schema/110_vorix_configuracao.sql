-- The ERP's configuration (VORIX.CONFIG_VORIX): a single row read by column name.
-- An empty table means "not configured": every reader then gets null.

CREATE TABLE IF NOT EXISTS vorix.config_vorix (
  -- Only one row may exist.
  id_config                 numeric(1)  PRIMARY KEY DEFAULT 1 CHECK (id_config = 1),
  -- 1: the telemarketing function is in use (phones grid of the entity contacts).
  utiliza_telemarketing     numeric(1)  DEFAULT 1 CHECK (utiliza_telemarketing IN (0, 1)),
  -- 1: credit limits go through approval; a delivery place must then bill to a
  -- document other than the customer's own.
  aprovacao_limite_credito  numeric(1)  DEFAULT 0 CHECK (aprovacao_limite_credito IN (0, 1)),
  -- 1: orders are priced by price tables.
  utiliza_tabela_preco      numeric(1)  DEFAULT 1 CHECK (utiliza_tabela_preco IN (0, 1)),
  -- Country of the companies (1058 Brazil, 5860 Paraguay: dollar price tables).
  codigo_pais_empresa       numeric(5)  DEFAULT 1058,
  -- Currency index (VORIX_FIN.INDICE.CODIGO_INDICE) of the first foreign currency.
  moeda_estrangeira1        numeric(10),
  -- Cash payment condition (VORIX_VEN.CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO)
  -- used for the minimum price of condition-priced tables.
  condicao_pagamento_vista  numeric(10),
  -- Edit masks of the documents, in the desktop's mask syntax.
  mascara_cnpj              varchar(30) DEFAULT '99.999.999/9999-99;0;_',
  mascara_cpf               varchar(30) DEFAULT '999.999.999-99;0;_'
);

COMMENT ON TABLE vorix.config_vorix IS 'Configuração geral do ERP (uma linha)';

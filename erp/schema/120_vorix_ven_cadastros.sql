-- Sales registers: entities, product lines, products, the companies' sales
-- parameters, price tables and their product prices.

-- Entities (VORIX_VEN.ENTIDADE): every person or company the ERP deals with.
-- A customer, an agent and an employee point at their entity; the entity's code
-- is the code the user sees, and a customer's CODIGO_CLIENTE and an agent's
-- CODIGO_REPRESENTANTE are the code of their entity.
CREATE TABLE IF NOT EXISTS vorix_ven.entidade (
  id_entidade          numeric(10)  PRIMARY KEY,
  codigo_entidade      numeric(10)  NOT NULL UNIQUE,
  nome                 varchar(100) NOT NULL,      -- legal name (razão social) or person's name
  fantasia             varchar(60),                -- trade name
  tipo_entidade        varchar(1)   NOT NULL DEFAULT 'J' CHECK (tipo_entidade IN ('F', 'J')),
  cpf_cnpj             varchar(18),                -- digits only
  rg_inscricao         varchar(20),                -- RG or state registration
  inscricao_municipal  varchar(20),
  cep                  varchar(9),
  endereco             varchar(60),
  numero               varchar(10),
  bairro               varchar(40),
  cidade               varchar(60),
  uf                   varchar(2),
  caixa_postal         varchar(10),
  fone                 varchar(20),
  fax                  varchar(20),
  celular              varchar(20),
  e_mail               varchar(100),
  contato              varchar(150),
  data_cadastro        timestamp(0),
  ativa                numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

-- Product lines (VORIX_VEN.LINHA): the commercial grouping of products, used by
-- agents' lines and condition rules.
CREATE TABLE IF NOT EXISTS vorix_ven.linha (
  sequencial_linha  numeric(10)  PRIMARY KEY,
  codigo_linha      numeric(6)   NOT NULL UNIQUE,
  descricao         varchar(60)  NOT NULL
);

-- Products (VORIX_VEN.PRODUTO).
--  CODIGO_PRODUTO is the product code as typed, digits only, without leading zeros
--  (compared both as text and as a number).
--  CODIGO_UNIDADE_MEDIDA is the selling unit (UN, CX, FD, KG...). CODIGO_UNIDADE_PESO,
--  when set, is the unit the price refers to for weight: 'KG' means priced per kilo
--  (pieces, boxes of variable weight).
--  PESO_LIQUIDO is the net weight of one selling unit; for products priced per kilo
--  it is the average weight of a piece or box.
--  QUANTIDADE_EMBALAGEM is the number of pieces per package; it must be set for
--  products sold by the unit.
--  FORMA_EXPEDICAO_PADRAO is how the product ships by default: 'U' by units,
--  'P' by weight (kilos).
CREATE TABLE IF NOT EXISTS vorix_ven.produto (
  sequencial_produto      numeric(10)  PRIMARY KEY,
  codigo_produto          varchar(20)  NOT NULL UNIQUE,
  descricao               varchar(100) NOT NULL,
  sequencial_linha        numeric(10)  REFERENCES vorix_ven.linha,
  codigo_material         numeric(10),
  codigo_unidade_medida   varchar(3)   NOT NULL,
  codigo_unidade_peso     varchar(3),
  peso_liquido            numeric(15,3),
  quantidade_embalagem    numeric(6),
  forma_expedicao_padrao  varchar(1)   NOT NULL DEFAULT 'U' CHECK (forma_expedicao_padrao IN ('U', 'P')),
  producao_dia            numeric(1)   DEFAULT 0 CHECK (producao_dia IN (0, 1))
);
CREATE INDEX IF NOT EXISTS produto_linha ON vorix_ven.produto (sequencial_linha);
CREATE INDEX IF NOT EXISTS produto_material ON vorix_ven.produto (codigo_material);

-- Sales parameters of each company (VORIX_VEN.PARAMETROS).
CREATE TABLE IF NOT EXISTS vorix_ven.parametros (
  codigo_empresa                 numeric(3)  PRIMARY KEY REFERENCES vorix_fis.empresa,
  -- Where the order's categories come from: 0 agent's, 1 customer's,
  -- 2 both (agent's first), 3 both (customer's first).
  filtro_categoria_pedido        numeric(1)  DEFAULT 0 CHECK (filtro_categoria_pedido BETWEEN 0 AND 3),
  -- How orders are filtered for viewing; 'E' by sales team.
  filtro_digitacao_pedido        varchar(1),
  -- Customer name shown in lists: 'F' trade name, 'R' legal name.
  tipo_nome_cliente              varchar(1)  DEFAULT 'F' CHECK (tipo_nome_cliente IN ('F', 'R')),
  habilita_criterio_faturamento  numeric(1)  DEFAULT 0,
  consulta_sintegra              numeric(1)  DEFAULT 0,
  consulta_sintegra_vuvoruza     numeric(1)  DEFAULT 0,
  utiliza_frete_pedido           numeric(1)  DEFAULT 0,
  -- 1: items without stock are cut automatically when the order is approved.
  corte_automatico_pedido        numeric(1)  DEFAULT 0,
  almoxarifado_padrao            numeric(10),
  layout_exportacao_dados        numeric(2)  DEFAULT 0,
  busca_especie_cobranca_venda   numeric(1)  DEFAULT 0,
  id_especie_cobranca_padrao     numeric(10),
  -- 1: each company has its own price tables.
  tabela_preco_descentralizada   numeric(1)  DEFAULT 0,
  -- 1: items may be sold below the table price.
  item_pedido_abaixo_tabela      numeric(1)  DEFAULT 0,
  dias_maximo_entrega            numeric(4)  DEFAULT 30,
  utiliza_estoque_reservado      numeric(1)  DEFAULT 0,
  ativar_controle_anali_credito  numeric(1)  DEFAULT 0,
  ped_exibir_obs_corpo           numeric(1)  DEFAULT 0,
  ped_exibir_obs_faturamento     numeric(1)  DEFAULT 0,
  -- Layout version of the electronic invoice (NF-e), e.g. '4.00'.
  versao_xml_nfe                 varchar(10),
  -- Default freight modality of the company's invoices (VORIX_FIS.MODALIDADE_FRETE_NFE).
  frete_padrao                   numeric(1)
);

-- Price tables (VORIX_VEN.TABELA_PRECO).
--  NUMERO_TABELA is the table's number as agents know it; with decentralised tables
--  the same number may exist in several companies.
--  TIPO_PRECO: 'UN' one price per product, 'CA' price adjusted per payment condition,
--  'CO' a price per product and payment condition.
--  VARIACAO_UNIDADE_VENDIDA 1: the table negotiates quantities, per item
--  (TIPO_QTDE_NEGOCIADA 'I') or over the whole order (mix, 'P'), with the quantity
--  bands FAIXA1 to FAIXA6 (upper limits in units).
CREATE TABLE IF NOT EXISTS vorix_ven.tabela_preco (
  sequencial_tabela_preco   numeric(10)  PRIMARY KEY,
  codigo_empresa            numeric(3)   NOT NULL REFERENCES vorix_fis.empresa,
  numero_tabela             numeric(6)   NOT NULL,
  codigo_tabela_preco       varchar(10)  NOT NULL,
  descricao                 varchar(60)  NOT NULL,
  tipo_preco                varchar(2)   NOT NULL DEFAULT 'UN' CHECK (tipo_preco IN ('UN', 'CA', 'CO')),
  variacao_unidade_vendida  numeric(1)   DEFAULT 0 CHECK (variacao_unidade_vendida IN (0, 1)),
  tipo_qtde_negociada       varchar(1)   CHECK (tipo_qtde_negociada IN ('I', 'P')),
  faixa1                    numeric(9),
  faixa2                    numeric(9),
  faixa3                    numeric(9),
  faixa4                    numeric(9),
  faixa5                    numeric(9),
  faixa6                    numeric(9),
  -- Currency index (VORIX_FIN.INDICE) of dollar tables; null for tables in reais.
  codigo_indice             numeric(10),
  cancelada                 numeric(1)   DEFAULT 0 CHECK (cancelada IN (0, 1)),
  UNIQUE (codigo_empresa, numero_tabela)
);
CREATE INDEX IF NOT EXISTS tabela_preco_numero ON vorix_ven.tabela_preco (numero_tabela);

-- Product prices of the price tables (VORIX_VEN.ITEM_PRECO).
--  SEQUENCIAL_CONDICAO_PAGAMENTO is set only for 'CO' tables.
--  DESCONTO_CONCEDIDO is the percentage granted on the price.
--  VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2 .. 6 are the amounts added to the price
--  in each quantity band of the table (negative: cheaper by volume).
CREATE TABLE IF NOT EXISTS vorix_ven.item_preco (
  sequencial_item_preco          numeric(10)   PRIMARY KEY,
  sequencial_tabela_preco        numeric(10)   NOT NULL REFERENCES vorix_ven.tabela_preco,
  sequencial_produto             numeric(10)   NOT NULL REFERENCES vorix_ven.produto,
  sequencial_condicao_pagamento  numeric(10),
  preco                          numeric(15,4) NOT NULL,
  desconto_concedido             numeric(7,4)  DEFAULT 0,
  vlr_desconto_faixa             numeric(15,4),
  vlr_desconto_faixa2            numeric(15,4),
  vlr_desconto_faixa3            numeric(15,4),
  vlr_desconto_faixa4            numeric(15,4),
  vlr_desconto_faixa5            numeric(15,4),
  vlr_desconto_faixa6            numeric(15,4)
);
CREATE UNIQUE INDEX IF NOT EXISTS item_preco_tabela_produto
  ON vorix_ven.item_preco (sequencial_tabela_preco, sequencial_produto, coalesce(sequencial_condicao_pagamento, 0));
CREATE INDEX IF NOT EXISTS item_preco_produto ON vorix_ven.item_preco (sequencial_produto);

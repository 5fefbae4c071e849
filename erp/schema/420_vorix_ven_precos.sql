-- Registers the ERP's pricing reads: payment-condition rules of price tables, the
-- tables and product lines of each agent, the customers' own tables, discount
-- agreements, price-table occurrences (blocking), sales availability per region,
-- FIFO campaigns, order-category links, conditions per customer situation,
-- promotions of agents, agreement prices per customer and price limits.

-- Surcharge of a 'CA' table per payment condition, for one product line or (line
-- null) for every line without a rule of its own. tipo_regra 'P' (or null): the
-- surcharge is a percentage rounded to precisao decimals; 'V': an amount.
CREATE TABLE IF NOT EXISTS vorix_ven.tabela_preco_condicao (
  sequencial_tabela_preco_cond   numeric(10)   PRIMARY KEY,
  sequencial_tabela_preco        numeric(10)   NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  sequencial_condicao_pagamento  numeric(10)   NOT NULL REFERENCES vorix_ven.condicao_pagamento ON DELETE CASCADE,
  sequencial_linha               numeric(10)   REFERENCES vorix_ven.linha ON DELETE CASCADE,
  acrescimo                      numeric(15,4),
  tipo_regra                     varchar(1)    DEFAULT 'P' CHECK (tipo_regra IN ('P', 'V')),
  precisao                       numeric(1)    DEFAULT 2
);
CREATE UNIQUE INDEX IF NOT EXISTS tabela_preco_condicao_regra
  ON vorix_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento, coalesce(sequencial_linha, 0));

-- Price tables an agent may use.
CREATE TABLE IF NOT EXISTS vorix_ven.tabela_preco_representante (
  sequencial_tabela_preco  numeric(10)  NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  codigo_representante     numeric(10)  NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  PRIMARY KEY (codigo_representante, sequencial_tabela_preco)
);

-- Product lines an agent sells.
CREATE TABLE IF NOT EXISTS vorix_ven.linha_representante (
  codigo_representante  numeric(10)  NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  sequencial_linha      numeric(10)  NOT NULL REFERENCES vorix_ven.linha ON DELETE CASCADE,
  PRIMARY KEY (codigo_representante, sequencial_linha)
);

-- Price tables of a customer; padrao 1 marks the customer's default table.
CREATE TABLE IF NOT EXISTS vorix_fin.cliente_tabela_preco (
  codigo_cliente           numeric(10)  NOT NULL REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  sequencial_tabela_preco  numeric(10)  NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  padrao                   numeric(1)   DEFAULT 0 CHECK (padrao IN (0, 1)),
  PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);

-- Discount agreements. A null in company, customer, agent, charge species or
-- payment condition matches any value; incluir_rede 1 extends a matrix customer's
-- agreement to its network. The *_acrescido flags add the discount to the price
-- instead of granting it; the promotional and special discounts (with their
-- validity) are the agent's discount page values.
CREATE TABLE IF NOT EXISTS vorix_ven.condicao_desconto (
  id_condicao_desconto            numeric(10)   PRIMARY KEY,
  codigo_empresa                  numeric(3)    REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  codigo_cliente                  numeric(10)   REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  codigo_representante            numeric(10)   REFERENCES vorix_fin.representante ON DELETE CASCADE,
  id_especie_cobranca             numeric(10)   REFERENCES vorix_fin.especie_cobranca ON DELETE CASCADE,
  sequencial_condicao_pagamento   numeric(10)   REFERENCES vorix_ven.condicao_pagamento ON DELETE CASCADE,
  id_secao_comercial              numeric(10),
  incluir_rede                    numeric(1)    DEFAULT 0 CHECK (incluir_rede IN (0, 1)),
  desconto_financeiro             numeric(7,4)  DEFAULT 0,
  desconto_financeiro_acrescido   numeric(1)    DEFAULT 0 CHECK (desconto_financeiro_acrescido IN (0, 1)),
  desconto_financeiro_ate         timestamp(0),
  desconto_instrucao              numeric(7,4)  DEFAULT 0,
  desconto_instrucao_acrescido    numeric(1)    DEFAULT 0 CHECK (desconto_instrucao_acrescido IN (0, 1)),
  desconto_acrescido_fifo         numeric(1)    DEFAULT 0 CHECK (desconto_acrescido_fifo IN (0, 1)),
  desconto_promocional            numeric(7,4)  DEFAULT 0,
  desconto_promocional_ate        timestamp(0),
  desconto_especial               numeric(7,4)  DEFAULT 0,
  desconto_especial_ate           timestamp(0)
);
CREATE INDEX IF NOT EXISTS condicao_desconto_cliente ON vorix_ven.condicao_desconto (codigo_cliente);

-- Occurrences of a price table; the latest one (by date) gives its situation:
-- 'L' released, 'B' blocked. A table without occurrences is released.
CREATE TABLE IF NOT EXISTS vorix_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco  numeric(10)   PRIMARY KEY,
  sequencial_tabela_preco     numeric(10)   NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  data_ocorrencia             timestamp(0)  NOT NULL,
  situacao                    varchar(1)    NOT NULL CHECK (situacao IN ('L', 'B')),
  observacao                  varchar(200),
  usuario                     varchar(30)
);
CREATE INDEX IF NOT EXISTS ocorrencia_tabela_preco_tabela
  ON vorix_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data_ocorrencia);

-- Sales availability: units of a product a region may sell on a day
-- (initial quantity plus reallocations).
CREATE TABLE IF NOT EXISTS vorix_ven.disponibilidade_venda (
  id_disponibilidade_venda  numeric(10)   PRIMARY KEY,
  codigo_empresa            numeric(3)    NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  data_venda                timestamp(0)  NOT NULL,
  UNIQUE (codigo_empresa, data_venda)
);
CREATE TABLE IF NOT EXISTS vorix_ven.disponibilidade_produto (
  id_disponibilidade_produto  numeric(10)  PRIMARY KEY,
  id_disponibilidade_venda    numeric(10)  NOT NULL REFERENCES vorix_ven.disponibilidade_venda ON DELETE CASCADE,
  sequencial_produto          numeric(10)  NOT NULL REFERENCES vorix_ven.produto ON DELETE CASCADE,
  UNIQUE (id_disponibilidade_venda, sequencial_produto)
);
CREATE TABLE IF NOT EXISTS vorix_ven.disponibilidade_regiao (
  id_disponibilidade_regiao   numeric(10)    PRIMARY KEY,
  id_disponibilidade_produto  numeric(10)    NOT NULL REFERENCES vorix_ven.disponibilidade_produto ON DELETE CASCADE,
  sequencial_regiao_venda     numeric(10)    NOT NULL,
  quantidade_inicial          numeric(15,3),
  quantidade_realocada        numeric(15,3),
  UNIQUE (id_disponibilidade_produto, sequencial_regiao_venda)
);

-- FIFO campaigns: stock to be sold first, at campaign prices, by the linked
-- agents under the linked price tables, within the validity.
CREATE TABLE IF NOT EXISTS vorix_ven.campanha_fifo (
  id_campanha_fifo        numeric(10)   PRIMARY KEY,
  codigo_empresa          numeric(3)    NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  id_faixa_fifo           numeric(10)   NOT NULL DEFAULT 1,   -- band of shelf life the campaign clears
  descricao               varchar(60)   NOT NULL,
  data_vigencia_inicial   timestamp(0)  NOT NULL,
  data_vigencia_final     timestamp(0)  NOT NULL
);
CREATE TABLE IF NOT EXISTS vorix_ven.campanha_fifo_representante (
  id_campanha_fifo      numeric(10)  NOT NULL REFERENCES vorix_ven.campanha_fifo ON DELETE CASCADE,
  codigo_representante  numeric(10)  NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  PRIMARY KEY (id_campanha_fifo, codigo_representante)
);
CREATE TABLE IF NOT EXISTS vorix_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo         numeric(10)  NOT NULL REFERENCES vorix_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_tabela_preco  numeric(10)  NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);
-- Products of a campaign: campaign price and the stock set aside for it.
CREATE TABLE IF NOT EXISTS vorix_ven.campanha_fifo_produto (
  id_campanha_fifo    numeric(10)    NOT NULL REFERENCES vorix_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_produto  numeric(10)    NOT NULL REFERENCES vorix_ven.produto ON DELETE CASCADE,
  preco_promocao      numeric(15,4)  NOT NULL,
  quantidade          numeric(15,3)  DEFAULT 0,
  peso                numeric(15,3)  DEFAULT 0,
  PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);

-- Order categories per customer, company and agent ("default" marks the
-- preferred category of the link).
CREATE TABLE IF NOT EXISTS vorix_ven.categoria_pedido_cliente (
  codigo_cliente               numeric(10)  NOT NULL REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  sequencial_categoria_pedido  numeric(10)  NOT NULL REFERENCES vorix_ven.categoria_pedido ON DELETE CASCADE,
  "default"                    numeric(1)   DEFAULT 0 CHECK ("default" IN (0, 1)),
  PRIMARY KEY (codigo_cliente, sequencial_categoria_pedido)
);
CREATE TABLE IF NOT EXISTS vorix_ven.categoria_pedido_empresa (
  codigo_empresa               numeric(3)   NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  sequencial_categoria_pedido  numeric(10)  NOT NULL REFERENCES vorix_ven.categoria_pedido ON DELETE CASCADE,
  PRIMARY KEY (codigo_empresa, sequencial_categoria_pedido)
);
CREATE TABLE IF NOT EXISTS vorix_ven.categoria_pedido_representante (
  codigo_representante         numeric(10)  NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  sequencial_categoria_pedido  numeric(10)  NOT NULL REFERENCES vorix_ven.categoria_pedido ON DELETE CASCADE,
  "default"                    numeric(1)   DEFAULT 0 CHECK ("default" IN (0, 1)),
  PRIMARY KEY (codigo_representante, sequencial_categoria_pedido)
);

-- Payment conditions allowed for a customer situation, in one company (or in
-- every company when codigo_empresa is null); principal 1 is proposed first.
CREATE TABLE IF NOT EXISTS vorix_fin.condicao_situacao (
  sequencial_situacao_cliente    numeric(10)  NOT NULL REFERENCES vorix_fin.situacao_cliente ON DELETE CASCADE,
  sequencial_condicao_pagamento  numeric(10)  NOT NULL REFERENCES vorix_ven.condicao_pagamento ON DELETE CASCADE,
  codigo_empresa                 numeric(3)   REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  principal                      numeric(1)   DEFAULT 0 CHECK (principal IN (0, 1))
);
CREATE UNIQUE INDEX IF NOT EXISTS condicao_situacao_chave
  ON vorix_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, coalesce(codigo_empresa, 0));

-- Promotions: promotional prices of products in a price table, within a period,
-- for the agents linked to the promotion (no agent linked: every agent).
CREATE TABLE IF NOT EXISTS vorix_ven.promocao (
  id_promocao      numeric(10)   PRIMARY KEY,
  codigo_empresa   numeric(3)    NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  descricao        varchar(60)   NOT NULL,
  data_inicial     timestamp(0)  NOT NULL,
  data_final       timestamp(0)  NOT NULL,
  ativa            numeric(1)    NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);
CREATE TABLE IF NOT EXISTS vorix_ven.promocao_representante (
  id_promocao           numeric(10)  NOT NULL REFERENCES vorix_ven.promocao ON DELETE CASCADE,
  codigo_representante  numeric(10)  NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  PRIMARY KEY (id_promocao, codigo_representante)
);
CREATE TABLE IF NOT EXISTS vorix_ven.item_promocao (
  id_promocao              numeric(10)    NOT NULL REFERENCES vorix_ven.promocao ON DELETE CASCADE,
  sequencial_tabela_preco  numeric(10)    NOT NULL REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  sequencial_produto       numeric(10)    NOT NULL REFERENCES vorix_ven.produto ON DELETE CASCADE,
  preco_promocional        numeric(15,4)  NOT NULL,
  PRIMARY KEY (id_promocao, sequencial_tabela_preco, sequencial_produto)
);

-- Agreement prices: a customer's negotiated price of a product (in one table, or
-- in every table when sequencial_tabela_preco is null) within a period.
CREATE TABLE IF NOT EXISTS vorix_ven.acordo_preco_cliente (
  id_acordo_preco          numeric(10)    PRIMARY KEY,
  codigo_cliente           numeric(10)    NOT NULL REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  sequencial_tabela_preco  numeric(10)    REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  sequencial_produto       numeric(10)    NOT NULL REFERENCES vorix_ven.produto ON DELETE CASCADE,
  preco                    numeric(15,4)  NOT NULL,
  data_inicial             timestamp(0)   NOT NULL,
  data_final               timestamp(0)
);
CREATE INDEX IF NOT EXISTS acordo_preco_cliente_chave
  ON vorix_ven.acordo_preco_cliente (codigo_cliente, sequencial_produto);

-- Price limits: minimum and maximum selling price as percentages of the table
-- price, set per price table or per order category, optionally for one product
-- line (a line rule wins over a rule without line; a table rule wins over a
-- category rule). peso_minimo_negociado: the least weight negotiable per item.
CREATE TABLE IF NOT EXISTS vorix_ven.limite_preco (
  id_limite_preco              numeric(10)    PRIMARY KEY,
  sequencial_tabela_preco      numeric(10)    REFERENCES vorix_ven.tabela_preco ON DELETE CASCADE,
  sequencial_categoria_pedido  numeric(10)    REFERENCES vorix_ven.categoria_pedido ON DELETE CASCADE,
  sequencial_linha             numeric(10)    REFERENCES vorix_ven.linha ON DELETE CASCADE,
  percentual_minimo            numeric(7,4)   NOT NULL DEFAULT 100,
  percentual_maximo            numeric(7,4),
  peso_minimo_negociado        numeric(15,3),
  CHECK ((sequencial_tabela_preco IS NULL) <> (sequencial_categoria_pedido IS NULL))
);

-- Stock balances per company, warehouse and product: quantity (counting units),
-- weight, and what is reserved for orders.
CREATE TABLE IF NOT EXISTS vorix_mat.saldo_estoque (
  codigo_empresa         numeric(3)     NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  codigo_almoxarifado    numeric(10)    NOT NULL,
  sequencial_produto     numeric(10)    NOT NULL REFERENCES vorix_ven.produto ON DELETE CASCADE,
  codigo_material        numeric(10),
  quantidade             numeric(15,3)  NOT NULL DEFAULT 0,
  peso                   numeric(15,3)  NOT NULL DEFAULT 0,
  quantidade_reservada   numeric(15,3)  NOT NULL DEFAULT 0,
  peso_reservado         numeric(15,3)  NOT NULL DEFAULT 0,
  data_atualizacao       timestamp(0),
  PRIMARY KEY (codigo_empresa, codigo_almoxarifado, sequencial_produto)
);
CREATE INDEX IF NOT EXISTS saldo_estoque_material ON vorix_mat.saldo_estoque (codigo_material);

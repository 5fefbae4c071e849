-- Commercial registers the orders point at: payment conditions and their
-- installments, order categories, charge species and the species allowed to each
-- agent and each customer.

-- Payment conditions (VORIX_VEN.CONDICAO_PAGAMENTO).
--  CODIGO_CONDICAO_PAGAMENTO is the code the user sees ("028", "30/60/90"...); the
--  lists show code + ' - ' + DESCRICAO. The cash condition of the configuration
--  (VORIX.CONFIG_VORIX.CONDICAO_PAGAMENTO_VISTA) is one of them.
CREATE TABLE IF NOT EXISTS vorix_ven.condicao_pagamento (
  sequencial_condicao_pagamento  numeric(10)  PRIMARY KEY,
  codigo_condicao_pagamento      varchar(10)  NOT NULL UNIQUE,
  descricao                      varchar(60)  NOT NULL,
  quantidade_parcelas            numeric(3)   NOT NULL DEFAULT 1,
  prazo_medio                    numeric(5)   DEFAULT 0,        -- average term in days
  a_vista                        numeric(1)   DEFAULT 0 CHECK (a_vista IN (0, 1)),
  ativa                          numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

-- Installments of a payment condition (VORIX_VEN.PARCELA_CONDICAO): a condition
-- without installments may not be used in an order.
CREATE TABLE IF NOT EXISTS vorix_ven.parcela_condicao (
  sequencial_parcela_condicao    numeric(10)  PRIMARY KEY,
  sequencial_condicao_pagamento  numeric(10)  NOT NULL REFERENCES vorix_ven.condicao_pagamento ON DELETE CASCADE,
  numero_parcela                 numeric(3)   NOT NULL,
  dias                           numeric(4)   NOT NULL DEFAULT 0,   -- days after the invoice
  percentual                     numeric(7,4) NOT NULL DEFAULT 100, -- share of the order value
  UNIQUE (sequencial_condicao_pagamento, numero_parcela)
);

-- Order categories (VORIX_VEN.CATEGORIA_PEDIDO). The lists show
-- NUMERO_CATEGORIA + ' - ' + DESCRICAO.
--  CATEGORIA_DEFAULT 1: the category comes first among equal links.
--  PERMISSAO_EMPRESA 1: allowed only in the companies of VORIX_VEN.CATEGORIA_PEDIDO_EMPRESA.
--  BLOQUEIO_POR_LIMITE 1: an order over the customer's available credit is refused.
--  TOLERANCIA: percentage over the credit limit still accepted.
--  SUB_OPERACAO: 'EXP' export.
--  GERAR_NOTA_REMESSA 1: a remittance invoice is issued on behalf of a third party.
CREATE TABLE IF NOT EXISTS vorix_ven.categoria_pedido (
  sequencial_categoria_pedido    numeric(10)  PRIMARY KEY,
  numero_categoria               numeric(6)   NOT NULL UNIQUE,
  descricao                      varchar(60)  NOT NULL,
  ativa                          numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  categoria_default              numeric(1)   DEFAULT 0 CHECK (categoria_default IN (0, 1)),
  permissao_empresa              numeric(1)   DEFAULT 0 CHECK (permissao_empresa IN (0, 1)),
  bloqueio_por_limite            numeric(1)   DEFAULT 0 CHECK (bloqueio_por_limite IN (0, 1)),
  necessita_aprovacao            numeric(1)   DEFAULT 0 CHECK (necessita_aprovacao IN (0, 1)),
  tolerancia                     numeric(7,4) DEFAULT 0,
  sub_operacao                   varchar(3),
  gerar_nota_remessa             numeric(1)   DEFAULT 0 CHECK (gerar_nota_remessa IN (0, 1)),
  informar_qtde_aux_mov_estoque  numeric(1)   DEFAULT 0 CHECK (informar_qtde_aux_mov_estoque IN (0, 1)),
  utiliza_cota_estoque           numeric(1)   DEFAULT 0 CHECK (utiliza_cota_estoque IN (0, 1))
);

-- Charge species (VORIX_FIN.ESPECIE_COBRANCA): how the customer pays.
--  TIPO: 'BO' bank slip, 'CT' credit card, 'DI' cash, 'CH' cheque, 'DP' bank
--  deposit, 'PX' Pix, 'CA' in-house account.
--  Card payment links: TIPO_INTEGRACAO_API (1 = Cielo Checkout), ID_INTEGRACAO_API
--  (the API of VORIX_MAT.INTEGRACAO_API), ID_AUTO_TEXTO_INTEGRACAO (message text).
CREATE TABLE IF NOT EXISTS vorix_fin.especie_cobranca (
  id_especie_cobranca       numeric(10)  PRIMARY KEY,
  descricao                 varchar(40)  NOT NULL,
  tipo                      varchar(2)   NOT NULL,
  id_integracao_api         numeric(10),
  tipo_integracao_api       numeric(2),
  id_auto_texto_integracao  numeric(10),
  ativa                     numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

-- Charge species an agent may sell with (VORIX_FIN.ESPECIE_COBRANCA_REPRES), with
-- the agent's minimum order value for that species (an order below it stays
-- incomplete).
CREATE TABLE IF NOT EXISTS vorix_fin.especie_cobranca_repres (
  codigo_representante  numeric(10)   NOT NULL REFERENCES vorix_fin.representante ON DELETE CASCADE,
  id_especie_cobranca   numeric(10)   NOT NULL REFERENCES vorix_fin.especie_cobranca,
  pedido_minimo         numeric(15,2) DEFAULT 0,
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);

-- Charge species assigned to a customer (VORIX_FIN.ESPECIE_COBRANCA_CLIENTE);
-- PADRAO 1 marks the customer's default species.
CREATE TABLE IF NOT EXISTS vorix_fin.especie_cobranca_cliente (
  codigo_cliente       numeric(10)  NOT NULL REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  id_especie_cobranca  numeric(10)  NOT NULL REFERENCES vorix_fin.especie_cobranca,
  padrao               numeric(1)   DEFAULT 0 CHECK (padrao IN (0, 1)),
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
CREATE INDEX IF NOT EXISTS especie_cobranca_cliente_especie ON vorix_fin.especie_cobranca_cliente (id_especie_cobranca);

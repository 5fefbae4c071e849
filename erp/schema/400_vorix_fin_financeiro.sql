-- Customer finance: output invoices of the orders, receivable titles and their
-- links to the invoicing, post-dated cheques and their movements, return reasons,
-- delivery places, sales return reports and the external credit-analysis types.
--
-- Settled means DATA_BAIXA is set (a title or cheque paid in part keeps DATA_BAIXA
-- null and carries the part received). Only companies whose
-- VORIX_FIS.EMPRESA.PARTICIPA_CREDITO_COBRANCA is 1 count in the customers' credit
-- figures (see 410_vorix_fin_pkg_cliente.sql).

-- Output invoices (VORIX_MAT.NOTA_SAIDA). NOTA_SAIDA is the invoice number the
-- user sees; an order may have several invoices. SITUACAO: 'G' generated,
-- 'I' authorised, 'C' cancelled, 'R' denied. DATA_SAIDA is when the goods left.
CREATE TABLE IF NOT EXISTS vorix_mat.nota_saida (
  sequencial_nota_saida      numeric(10)   PRIMARY KEY,
  codigo_empresa             numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  nota_saida                 numeric(10)   NOT NULL,          -- invoice number
  serie                      varchar(3),
  especie                    varchar(5),                      -- 'NF-e'
  codigo_modelo_nf           varchar(2),                      -- '55' electronic invoice
  sequencial_pedido          numeric(10)   REFERENCES vorix_ven.pedido,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  codigo_representante       numeric(10),
  data_emissao               timestamp(0)  NOT NULL,
  data_saida                 timestamp(0),
  valor_produtos             numeric(15,2),
  valor_frete                numeric(15,2),
  valor_total                numeric(15,2),
  peso_liquido               numeric(15,3),
  peso_bruto                 numeric(15,3),
  chave_acesso               varchar(44),
  situacao                   varchar(1)    NOT NULL DEFAULT 'I' CHECK (situacao IN ('G', 'I', 'C', 'R')),
  data_cancelamento          timestamp(0),
  UNIQUE (codigo_empresa, serie, nota_saida)
);
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON vorix_mat.nota_saida (sequencial_pedido);
CREATE INDEX IF NOT EXISTS nota_saida_cliente ON vorix_mat.nota_saida (codigo_cliente, data_emissao);
CREATE INDEX IF NOT EXISTS nota_saida_emissao ON vorix_mat.nota_saida (codigo_empresa, data_emissao);

-- Settlement types of titles (the receivables grid's "Tipo Baixa").
CREATE TABLE IF NOT EXISTS vorix_fin.tipo_baixa (
  codigo_tipo_baixa  numeric(3)   PRIMARY KEY,
  descricao_baixa    varchar(40)  NOT NULL
);

-- Receivable titles (VORIX_FIN.TITULO_RECEBER): one per installment of an
-- invoice. CODIGO_ESPECIE is the title species ('DM' trade bill, 'BOL' slip...).
-- VALOR is the face value; VALOR_RECEBIDO what was received so far and
-- VALOR_ABATIMENTO what was written off; the open value is the rest while
-- DATA_BAIXA is null (PKG_TITULO_RECEBER.VALOR_ABERTO). A cancelled title
-- (SITUACAO 'C') is never open. Overdue titles are charged PERCENTUAL_MULTA once
-- and PERCENTUAL_JUROS_MES per month of delay, pro rata by day
-- (PKG_TITULO_RECEBER.VALOR_ATUALIZADO).
CREATE TABLE IF NOT EXISTS vorix_fin.titulo_receber (
  sequencial_titulo_receber  numeric(10)   PRIMARY KEY,
  codigo_empresa             numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  codigo_representante       numeric(10)   REFERENCES vorix_fin.representante,
  numero_titulo              varchar(20)   NOT NULL,        -- invoice number / installment
  parcela                    numeric(3)    DEFAULT 1,
  codigo_especie             varchar(5)    NOT NULL DEFAULT 'DM',
  id_especie_cobranca        numeric(10),
  sequencial_pedido          numeric(10),                   -- the order billed
  sequencial_nota_saida      numeric(10),                   -- the invoice billed
  data_emissao               timestamp(0)  NOT NULL,
  data_vencimento            timestamp(0)  NOT NULL,
  valor                      numeric(15,2) NOT NULL,
  valor_recebido             numeric(15,2) DEFAULT 0,
  valor_abatimento           numeric(15,2) DEFAULT 0,
  valor_juros_recebido       numeric(15,2) DEFAULT 0,
  data_baixa                 timestamp(0),
  codigo_tipo_baixa          numeric(3)    REFERENCES vorix_fin.tipo_baixa,
  percentual_multa           numeric(7,4)  DEFAULT 2,
  percentual_juros_mes       numeric(7,4)  DEFAULT 1,
  situacao                   varchar(1)    NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'C')),
  observacao                 varchar(400)
);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente ON vorix_fin.titulo_receber (codigo_cliente, codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_receber_pedido ON vorix_fin.titulo_receber (sequencial_pedido);

-- Links between titles and the invoicing that raised them
-- (VORIX_FIN.RELACIONAMENTO_TITULO_RECEBER): the order and/or the invoice.
CREATE TABLE IF NOT EXISTS vorix_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo   numeric(10)   PRIMARY KEY,
  sequencial_titulo_receber  numeric(10)   NOT NULL REFERENCES vorix_fin.titulo_receber ON DELETE CASCADE,
  codigo_empresa             numeric(3),
  sequencial_pedido          numeric(10),
  sequencial_nota_saida      numeric(10)
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo
  ON vorix_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_pedido
  ON vorix_fin.relacionamento_titulo_receber (sequencial_pedido);

-- Bank reasons for returning a cheque (VORIX_FIN.MOTIVO_DEVOLUCAO), by the
-- clearing code (11 insufficient funds, 21 stopped...).
CREATE TABLE IF NOT EXISTS vorix_fin.motivo_devolucao (
  codigo_motivo_devolucao  numeric(3)   PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);

-- Post-dated cheques received from customers (VORIX_FIN.CHEQUE_PRE). DATA is the
-- day it was received (the grid's emission), DATA_VENCIMENTO the day it may be
-- deposited. VALOR_BAIXADO is what was cleared; DATA_BAIXA is set once it was
-- cleared in full (or paid in cash after a return).
CREATE TABLE IF NOT EXISTS vorix_fin.cheque_pre (
  id_cheque_pre              numeric(10)   PRIMARY KEY,
  codigo_empresa             numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  codigo_representante       numeric(10)   REFERENCES vorix_fin.representante,
  numero_cheque              numeric(10)   NOT NULL,
  banco                      varchar(3),
  agencia                    varchar(6),
  conta                      varchar(15),
  emitente                   varchar(100),
  cpf_cnpj_emitente          varchar(18),
  sequencial_pedido          numeric(10),
  sequencial_nota_saida      numeric(10),
  data                       timestamp(0)  NOT NULL,
  data_vencimento            timestamp(0)  NOT NULL,
  valor                      numeric(15,2) NOT NULL,
  valor_baixado              numeric(15,2) DEFAULT 0,
  data_baixa                 timestamp(0),
  percentual_multa           numeric(7,4)  DEFAULT 2,
  percentual_juros_mes       numeric(7,4)  DEFAULT 1,
  observacao                 varchar(400)
);
CREATE INDEX IF NOT EXISTS cheque_pre_cliente ON vorix_fin.cheque_pre (codigo_cliente, codigo_empresa, data_vencimento);

-- Movements of a post-dated cheque (VORIX_FIN.MOVIMENTO_CHEQUE_PRE). TIPO:
-- 1 deposited, 2 returned (with CODIGO_MOTIVO_DEVOLUCAO), 3 presented again,
-- 4 cleared, 5 returned to the customer.
CREATE TABLE IF NOT EXISTS vorix_fin.movimento_cheque_pre (
  id_movimento_cheque_pre    numeric(10)   PRIMARY KEY,
  id_cheque_pre              numeric(10)   NOT NULL REFERENCES vorix_fin.cheque_pre ON DELETE CASCADE,
  tipo                       numeric(1)    NOT NULL CHECK (tipo BETWEEN 1 AND 5),
  data                       timestamp(0)  NOT NULL,
  codigo_motivo_devolucao    numeric(3)    REFERENCES vorix_fin.motivo_devolucao,
  valor                      numeric(15,2),
  usuario                    varchar(30),
  observacao                 varchar(400)
);
CREATE INDEX IF NOT EXISTS movimento_cheque_pre_cheque ON vorix_fin.movimento_cheque_pre (id_cheque_pre, tipo, data);

-- Credit-analysis forms (VORIX_FIN.TIPO_ANALISE_CREDITO), keyed by the value of
-- the customers' FORMA_ANALISE_CREDITO: 1 the credit department's own analysis,
-- 2 an external service, whose logo (SUPPLIER_LOGOTIPO, an image file's bytes) the
-- attendance shows for customers analysed by it.
CREATE TABLE IF NOT EXISTS vorix_fin.tipo_analise_credito (
  id_tipo_analise_credito    numeric(10)   PRIMARY KEY,
  descricao                  varchar(60)   NOT NULL,
  supplier_logotipo          bytea
);

-- Delivery places of a customer (VORIX_FIN.LOCAL_ENTREGA); keys from
-- VORIX_FIN.SQ_LOCAL_ENTREGA, CODIGO_LOCAL is the key as text. CNPJ_COBRANCA is
-- the place's billing document.
CREATE TABLE IF NOT EXISTS vorix_fin.local_entrega (
  sequencial_local_entrega   numeric(10)   PRIMARY KEY,
  codigo_cliente             numeric(10)   NOT NULL REFERENCES vorix_fin.cliente ON DELETE CASCADE,
  codigo_local               varchar(5),
  cep                        varchar(9),
  endereco                   varchar(40),
  bairro                     varchar(30),
  cidade                     varchar(30),
  uf                         varchar(2),
  telefone                   varchar(15),
  codigo_cidade              numeric(10),
  cnpj_cobranca              varchar(18),
  inscricao_estadual         varchar(20),
  numero_matricula           varchar(20),
  itinerario                 varchar(40)
);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON vorix_fin.local_entrega (codigo_cliente);

-- Reasons of sales returns and re-deliveries (VORIX_VEN.MOTIVO_DEVOLUCAO_VENDA).
CREATE TABLE IF NOT EXISTS vorix_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda  numeric(5)    PRIMARY KEY,
  descricao                      varchar(100)  NOT NULL,
  ativo                          numeric(1)    DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- Return (occurrence) reports of deliveries (VORIX_VEN.BOLETIM_OCORRENCIA_DEV).
-- OPERACAO: 'D' goods returned, 'R' re-delivery. A report of an order refers to
-- the order's invoices; a report without order names its invoice
-- (SEQUENCIAL_NOTA_SAIDA).
CREATE SEQUENCE IF NOT EXISTS vorix_ven.sq_boletim_ocorrencia_dev;
CREATE TABLE IF NOT EXISTS vorix_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev      numeric(10)   PRIMARY KEY,
  codigo_empresa                 numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  codigo_cliente                 numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  sequencial_pedido              numeric(10),
  sequencial_nota_saida          numeric(10),
  codigo_motivo_devolucao_venda  numeric(5)    NOT NULL REFERENCES vorix_ven.motivo_devolucao_venda,
  operacao                       varchar(1)    NOT NULL DEFAULT 'D' CHECK (operacao IN ('D', 'R')),
  data                           timestamp(0)  NOT NULL,
  observacao                     varchar(400),
  usuario                        varchar(30)
);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_cliente ON vorix_ven.boletim_ocorrencia_dev (codigo_cliente, data);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_pedido ON vorix_ven.boletim_ocorrencia_dev (sequencial_pedido);

-- Products returned in a report; PESO in kilos.
CREATE TABLE IF NOT EXISTS vorix_ven.item_boletim_ocorrencia_dev (
  id_item_boletim_ocorrencia_dev  numeric(10)   PRIMARY KEY,
  id_boletim_ocorrencia_dev       numeric(10)   NOT NULL REFERENCES vorix_ven.boletim_ocorrencia_dev ON DELETE CASCADE,
  sequencial_produto              numeric(10)   NOT NULL REFERENCES vorix_ven.produto,
  quantidade                      numeric(15,3),
  peso                            numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_boletim_ocorrencia_dev_boletim
  ON vorix_ven.item_boletim_ocorrencia_dev (id_boletim_ocorrencia_dev);

-- Keys of the demo and of the ERP's own finance routines.
CREATE SEQUENCE IF NOT EXISTS vorix_mat.sq_nota_saida;
CREATE SEQUENCE IF NOT EXISTS vorix_fin.sq_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS vorix_fin.sq_relacionamento_titulo;
CREATE SEQUENCE IF NOT EXISTS vorix_fin.sq_cheque_pre;
CREATE SEQUENCE IF NOT EXISTS vorix_fin.sq_movimento_cheque_pre;

-- Card sales paid through a payment link of the card operator: what the order
-- keeps of its link, the history of the operator's answers, the reasons the
-- operator gives, and the queue of links to be sent to the customers.

-- The order's link (ID_LINK, ORDER_NUMBER_LINK and CARTAO_SITUACAO are in
-- 200_vorix_ven_pedido.sql): URL_LINK the short URL sent to the customer;
-- DATA_ALTERACAO the last change of the order; PERCENTUAL_PRE_AUTORIZACAO what
-- the card is pre-authorised for above the value of the goods still to be
-- weighed (copied from the order's category, see
-- VORIX_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO).
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS url_link varchar(500);
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0);
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS percentual_pre_autorizacao numeric(7,4) DEFAULT 0;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'pedido_cartao_situacao_ck') THEN
    ALTER TABLE vorix_ven.pedido ADD CONSTRAINT pedido_cartao_situacao_ck
      CHECK (cartao_situacao IN ('P', 'A', 'R', 'C'));
    ALTER TABLE vorix_ven.pedido ADD CONSTRAINT pedido_percentual_pre_autorizacao_ck
      CHECK (percentual_pre_autorizacao >= 0);
  END IF;
END $$;

-- The category's margin of pre-authorisation over goods sold by weight (in %).
ALTER TABLE vorix_ven.categoria_pedido ADD COLUMN IF NOT EXISTS percentual_pre_autorizacao numeric(7,4) DEFAULT 0;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'categoria_pedido_percentual_pre_autorizacao_ck') THEN
    ALTER TABLE vorix_ven.categoria_pedido ADD CONSTRAINT categoria_pedido_percentual_pre_autorizacao_ck
      CHECK (percentual_pre_autorizacao >= 0);
  END IF;
END $$;

-- The operator's answer codes (VORIX_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO): what a
-- CODIGO_RESPOSTA means, for the history of an order's card transactions.
CREATE TABLE IF NOT EXISTS vorix_ven.motivo_autorizacao_pagamento (
  codigo_resposta  varchar(10)   PRIMARY KEY,
  significado      varchar(500)  NOT NULL
);

-- The history of an order's card transactions
-- (VORIX_VEN.HISTORICO_TRANSACAO_CARTAO), one row per answer recorded; keys from
-- VORIX_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.
--  OPERACAO: 'A' link created, updated or read (pre-authorisation), 'C'
--   cancellation (link deleted, transaction voided, payment refused, expired,
--   cancelled or charged back), 'P' payment read by link paid or authorised,
--   'F' payment read by order number paid or authorised, 'V' capture.
--  DATA when it was recorded, DATA_EVENTO when it happened at the operator,
--  VIGENCIA_AUTORIZACAO until when the pre-authorisation or link holds, VALOR in
--  reais, STATUS the operator's payment status (1 pending, 2 paid, 3 denied,
--  4 expired, 5 cancelled, 6 not finished, 7 authorised, 8 chargeback),
--  LINK_PREAUTORIZACAO the link's URL, BANDEIRA and CODIGO_AUTORIZACAO of a
--  payment, MOTIVO the operator's answer code (MOTIVO_AUTORIZACAO_PAGAMENTO).
CREATE TABLE IF NOT EXISTS vorix_ven.historico_transacao_cartao (
  id_historico_transacao_cartao  numeric(12)    PRIMARY KEY,
  sequencial_pedido              numeric(10)    NOT NULL REFERENCES vorix_ven.pedido ON DELETE CASCADE,
  operacao                       varchar(1)     NOT NULL CHECK (operacao IN ('A', 'C', 'P', 'F', 'V')),
  data                           timestamp(0)   NOT NULL,
  data_evento                    timestamp(0),
  vigencia_autorizacao           timestamp(0),
  valor                          numeric(15,2),
  status                         numeric(2),
  link_preautorizacao            varchar(500),
  bandeira                       varchar(30),
  codigo_autorizacao             varchar(30),
  motivo                         varchar(10)
);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido
  ON vorix_ven.historico_transacao_cartao (sequencial_pedido, id_historico_transacao_cartao);

-- Payment links waiting to be sent to the customer
-- (VORIX_VEN.NOTIFICACAO_LINK_PAGAMENTO), written by
-- VORIX_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO and sent by the ERP's
-- messaging job. SITUACAO: 'P' waiting, 'E' sent, 'C' superseded by a newer link
-- of the order before it was sent. E_MAIL and CELULAR are the customer's when the
-- link was queued; ID_AUTO_TEXTO the message template of the order's charge
-- species (VORIX_FIN.ESPECIE_COBRANCA.ID_AUTO_TEXTO_INTEGRACAO), MENSAGEM the
-- text used when the species names none. Keys from
-- VORIX_VEN.SQ_NOTIFICACAO_LINK_PAGAMENTO.
CREATE TABLE IF NOT EXISTS vorix_ven.notificacao_link_pagamento (
  id_notificacao_link_pagamento  numeric(12)    PRIMARY KEY,
  sequencial_pedido              numeric(10)    NOT NULL REFERENCES vorix_ven.pedido ON DELETE CASCADE,
  codigo_cliente                 numeric(10)    NOT NULL,
  url_link                       varchar(500)   NOT NULL,
  e_mail                         varchar(100),
  celular                        varchar(20),
  id_auto_texto                  numeric(10),
  mensagem                       varchar(1000)  NOT NULL,
  situacao                       varchar(1)     NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'E', 'C')),
  data_inclusao                  timestamp(0)   NOT NULL,
  usuario_inclusao               varchar(30),
  data_envio                     timestamp(0)
);
CREATE INDEX IF NOT EXISTS notificacao_link_pagamento_pedido
  ON vorix_ven.notificacao_link_pagamento (sequencial_pedido, situacao);

-- Sales orders: the order header (VORIX_VEN.PEDIDO).
--
-- SITUACAO: 'E' typed (waiting for closing/approval), 'A' approved, 'F' invoiced,
-- 'C' cancelled, 'R' refused. FECHADO = 1 once the agent closed the order.
-- DATA_EMISSAO and DATA_CHEGADA hold the day only (midnight).
-- The category, price table, payment condition and charge species are codes of
-- their registers (VORIX_VEN.CATEGORIA_PEDIDO, VORIX_VEN.TABELA_PRECO,
-- VORIX_VEN.CONDICAO_PAGAMENTO, VORIX_FIN.ESPECIE_COBRANCA).

CREATE TABLE IF NOT EXISTS vorix_ven.pedido (
  sequencial_pedido               numeric(10)   PRIMARY KEY,
  codigo_empresa                  numeric(3)    NOT NULL REFERENCES vorix_fis.empresa,
  numero_pedido                   varchar(20),
  codigo_cliente                  numeric(10)   NOT NULL REFERENCES vorix_fin.cliente,
  codigo_representante            numeric(10)   REFERENCES vorix_fin.representante,
  codigo_cliente_remessa          numeric(10),
  sequencial_regiao_venda         numeric(10),
  sequencial_categoria_pedido     numeric(10),
  sequencial_tabela_preco         numeric(10),
  sequencial_condicao_pagamento   numeric(10),
  id_especie_cobranca             numeric(10),
  id_secao_comercial              numeric(10),
  sequencial_local_entrega        numeric(10),
  sequencial_porto                numeric(10),
  -- situation and flow
  situacao                        varchar(1)    NOT NULL DEFAULT 'E' CHECK (situacao IN ('E', 'A', 'F', 'C', 'R')),
  fechado                         numeric(1)    DEFAULT 0 CHECK (fechado IN (0, 1)),
  origem                          varchar(1),                 -- 'T' telemarketing
  mercado                         varchar(1)    DEFAULT 'I',  -- 'I' internal, 'E' export
  expedido                        numeric(1)    DEFAULT 0,
  distribuicao_rede               numeric(1)    DEFAULT 0,
  pedido_mix                      numeric(1),
  variacao_unidade_vendida        numeric(1),
  tipo_qtde_negociada             varchar(1),
  reentrega                       numeric(1)    DEFAULT 0,
  pedido_refaturado               numeric(1)    DEFAULT 0,
  nota_devolucao                  numeric(10),
  quantidade_prevista             numeric(15,3),
  -- dates
  data_emissao                    timestamp(0)  NOT NULL,
  data_chegada                    timestamp(0),
  data_entrega                    timestamp(0),
  data_embarque                   timestamp(0),
  data_criacao                    timestamp(0),
  data_aprovacao                  timestamp(0),
  data_cancelamento               timestamp(0),
  data_faturamento                timestamp(0),
  data_vencimento                 timestamp(0),
  data_agendamento                timestamp(0),
  data_impressao_nota             timestamp(0),
  hora_chegada                    timestamp(0),
  hora_inicial                    timestamp(0),
  hora_final                      timestamp(0),
  -- users
  usuario_digitacao               varchar(30),
  usuario_criacao                 varchar(30),
  usuario_alteracao               varchar(30),
  usuario_agendamento             varchar(30),
  motivo_agendamento              varchar(200),
  -- commercial terms
  percentual_faturamento          numeric(7,4)  DEFAULT 0,
  percentual_recebimento          numeric(7,4)  DEFAULT 0,
  desconto_promocional            numeric(7,4)  DEFAULT 0,
  desconto_especial               numeric(7,4)  DEFAULT 0,
  desconto_duplicata              numeric(7,4)  DEFAULT 0,
  comissao                        numeric(7,4),
  margem_pedido                   numeric(9,4),
  valor_negociado                 numeric(15,2),
  quantidade_itens                numeric(6),
  pedido_cliente                  varchar(30),
  -- freight
  tipo_frete                      varchar(1)    DEFAULT 'C',
  codigo_modalidade_frete         numeric(1),
  cobrar_frete_venda              numeric(1)    DEFAULT 0 CHECK (cobrar_frete_venda IN (0, 1)),
  valor_frete                     numeric(15,2),
  percentual_frete                numeric(7,4),
  sequencial_transportadora       numeric(10),
  sequencial_redespacho           numeric(10),
  ordem_carregamento              numeric(6)    DEFAULT 0,
  entrega_imediata                numeric(1)    DEFAULT 0,
  -- observations
  observacao                      varchar(2000),
  observacao_pedido               varchar(2000),
  observacao_nota                 varchar(2000),
  observacao_corpo_nota           varchar(2000),
  observacao_frete                varchar(2000),
  observacao_certificado          varchar(2000),
  observacao_nota_remessa         varchar(2000),
  obs_cont                        varchar(2000),
  -- invoicing
  preferencia_faturamento         numeric(1),
  codigo_natureza_operacao        varchar(10),
  codigo_natureza_remessa         varchar(10),
  sequencial_fatura               numeric(10),
  numero_reservado_nota           numeric(10),
  serie_reservado_nota            varchar(3),
  impresso                        numeric(1)    DEFAULT 0,
  reimprimir_nota                 numeric(1)    DEFAULT 0,
  id_tipo_faturamento             numeric(10),
  numero_lacre                    varchar(30),
  -- cancellation, pendencies and links to other orders
  sequencial_motivo_cancelamento  numeric(10),
  motivo_pendencia                varchar(200),
  codigo_erro                     numeric(10),
  sequencial_cota                 numeric(10),
  sequencial_pedido_origem        numeric(10),
  sequencial_pedido_principal     numeric(10),
  codigo_empresa_transferencia    numeric(3),
  forma_pedido                    varchar(1),
  id_contrato                     numeric(10),
  -- exchange of cheques, rural sales
  id_movimento_cheque             numeric(10),
  formato_troca                   varchar(1),
  id_cheque_troca                 numeric(10),
  id_safra_cultura                numeric(10),
  id_propriedade_rural            numeric(10),
  -- Result of the customer's state registration check when the order was taken
  -- ('N' could not check, 'H' enabled, 'B' not enabled, 'F' enabled by the user).
  situacao_sintegra               varchar(1),
  -- payment link of card sales
  cartao_situacao                 varchar(2),
  id_link                         varchar(100),
  order_number_link               varchar(100)
);
CREATE INDEX IF NOT EXISTS pedido_cliente_emissao ON vorix_ven.pedido (codigo_cliente, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_representante ON vorix_ven.pedido (codigo_representante);
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON vorix_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_usuario_digitacao ON vorix_ven.pedido (usuario_digitacao, data_emissao);

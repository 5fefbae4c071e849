-- Cancellation of sales orders: the reasons (VORIX_VEN.MOTIVO_CANCELAMENTO) and
-- what an order keeps of its cancellation.

-- Reasons for cancelling an order. Two of them are the ERP's own and are not
-- offered to users for a cancellation of their choosing:
--   1  the order of a retail chain was split into the orders of its stores
--      (VORIX_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE cancels the original);
--   3  the call-centre attendance ended without the sale (the occurrence dialog
--      cancels the order of a call whose outcome is not a sale).
-- The others are the usual reasons a customer or the company gives.
CREATE TABLE IF NOT EXISTS vorix_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento  numeric(10)  PRIMARY KEY,
  descricao                       varchar(60)  NOT NULL
);

INSERT INTO vorix_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao)
VALUES (1, 'PEDIDO DISTRIBUÍDO ENTRE AS LOJAS DA REDE'),
       (2, 'CLIENTE DESISTIU DA COMPRA'),
       (3, 'ATENDIMENTO ENCERRADO SEM VENDA'),
       (4, 'PREÇO NÃO APROVADO PELO CLIENTE'),
       (5, 'FALTA DE PRODUTO EM ESTOQUE'),
       (6, 'PEDIDO DIGITADO EM DUPLICIDADE'),
       (7, 'CRÉDITO NÃO APROVADO'),
       (8, 'PRAZO DE ENTREGA NÃO ATENDE O CLIENTE')
ON CONFLICT (sequencial_motivo_cancelamento) DO NOTHING;

-- The order keeps when (DATA_CANCELAMENTO), why (SEQUENCIAL_MOTIVO_CANCELAMENTO)
-- and by whom (USUARIO_CANCELAMENTO, the login as vorix.usuario() gives it) it was
-- cancelled. REVALIDAR_PEDIDO = 1 marks an order reopened for changes: it must go
-- through VORIX_VEN.PKG_PEDIDO.VALIDAR_PEDIDO again before it is closed.
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30);
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS revalidar_pedido numeric(1) DEFAULT 0
  CHECK (revalidar_pedido IN (0, 1));
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'pedido_motivo_cancelamento_fk') THEN
    ALTER TABLE vorix_ven.pedido ADD CONSTRAINT pedido_motivo_cancelamento_fk
      FOREIGN KEY (sequencial_motivo_cancelamento) REFERENCES vorix_ven.motivo_cancelamento;
  END IF;
END $$;

-- The commercial agreement an order was taken under (VORIX_VEN.CONDICAO_DESCONTO,
-- the first row that applies to the order's company, customer, agent, charge
-- species and payment condition). The order header keeps the agreement's
-- discount and whether it was added to the prices, so that invoicing and the
-- price checks of later changes see the prices the agent quoted:
--   CONDICAO_DESCONTO_VALOR     the agreement's percentage (DESCONTO_FINANCEIRO
--                               when above 0, else DESCONTO_INSTRUCAO);
--   CONDICAO_DESCONTO_ACRESCER  1 when that percentage was added to the prices
--                               (the agreement's *_ACRESCIDO flag).
-- Both are null when the prices carry no agreement.
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS condicao_desconto_valor numeric(7,4);
ALTER TABLE vorix_ven.pedido ADD COLUMN IF NOT EXISTS condicao_desconto_acrescer numeric(1);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'pedido_condicao_desconto_acrescer_ck') THEN
    ALTER TABLE vorix_ven.pedido ADD CONSTRAINT pedido_condicao_desconto_acrescer_ck
      CHECK (condicao_desconto_acrescer IN (0, 1));
  END IF;
END $$;

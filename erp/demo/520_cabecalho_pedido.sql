-- Demo data of the order header's refusals, so that each can be met in the demo:
-- a price table blocked now (105, the table of the coming price list, still
-- being adjusted), a condition-priced table whose payment conditions were never
-- set up (106), a payment condition without installments (11) and a customer of
-- MCOSTA who pays cash only, so that an order on a term condition finds no
-- charge species. Runs last: the tables join the telemarketing agents' tables
-- made by the pricing demo. Derived from the codes, never random().
--
--   SELECT vorix_demo.gerar_cabecalho_pedido(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_cabecalho_pedido(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje date := vorix.sysdate()::date;
BEGIN
  DELETE FROM vorix_ven.ocorrencia_tabela_preco WHERE sequencial_tabela_preco IN (105, 106);
  DELETE FROM vorix_ven.tabela_preco_representante WHERE sequencial_tabela_preco IN (105, 106);
  DELETE FROM vorix_ven.item_preco WHERE sequencial_tabela_preco IN (105, 106);
  DELETE FROM vorix_ven.tabela_preco WHERE sequencial_tabela_preco IN (105, 106);
  DELETE FROM vorix_ven.condicao_pagamento WHERE sequencial_condicao_pagamento = 11;

  -- Two more tables of company 1 with the prices of the plain table: the next
  -- price list, blocked since yesterday while its prices are adjusted, and a
  -- condition-priced table without any condition rule yet.
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, cancelada)
  VALUES (105, 1, 5, '005', 'TELEVENDAS - NOVA LISTA', 'UN', 0, 0),
         (106, 1, 6, '006', 'TELEVENDAS ESPECIAL A PRAZO', 'CA', 0, 0);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto,
                                    preco, desconto_concedido)
  SELECT (SELECT max(sequencial_item_preco) FROM vorix_ven.item_preco)
           + row_number() OVER (ORDER BY t.seq, i.sequencial_produto),
         t.seq, i.sequencial_produto, i.preco, 0
    FROM vorix_ven.item_preco i
    CROSS JOIN (VALUES (105), (106)) AS t (seq)
   WHERE i.sequencial_tabela_preco = 101;
  INSERT INTO vorix_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
  SELECT t.seq, r.codigo_representante
    FROM vorix_fin.representante r
    CROSS JOIN (VALUES (105), (106)) AS t (seq)
   WHERE r.codigo_representante IN (101, 102);
  INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,
                                                 data_ocorrencia, situacao, observacao, usuario)
  VALUES (1101, 105, timestamp '2025-01-02 08:00:00', 'L', 'LIBERAÇÃO DA TABELA', 'ADMIN'),
         (1102, 105, (v_hoje - 1) + time '17:30:00', 'B', 'REAJUSTE EM ANDAMENTO', 'ADMIN'),
         (1103, 106, timestamp '2025-01-02 08:00:00', 'L', 'LIBERAÇÃO DA TABELA', 'ADMIN');

  -- A term still being negotiated with the bank: registered, without installments.
  INSERT INTO vorix_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao,
                                            quantidade_parcelas, prazo_medio, a_vista, ativa)
  VALUES (11, '090', '90 DIAS - EM NEGOCIAÇÃO', 0, 90, 0, 1);

  -- MCOSTA's first customer outside a network without charge species of its own
  -- pays cash only: on a term condition no species is allowed.
  INSERT INTO vorix_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao)
  SELECT min(c.codigo_cliente), 2, 1
    FROM vorix_fin.cliente c
    JOIN vorix_fin.cliente_representante cr
      ON cr.codigo_cliente = c.codigo_cliente AND cr.codigo_representante = 101 AND cr.data_exclusao IS NULL
   WHERE c.cgc_matriz IS NULL
     AND NOT EXISTS (SELECT 1 FROM vorix_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = c.codigo_cliente)
  HAVING min(c.codigo_cliente) IS NOT NULL;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_cabecalho_pedido(integer) IS
  'Dados de demonstração das recusas do cabeçalho do pedido: tabela bloqueada, tabela sem condições, condição sem parcelas e cliente só à vista';

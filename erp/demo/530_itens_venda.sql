-- Demo data of what an attendance meets when it adds items to an order:
--   * sale quantities (VORIX_VEN.PRODUTO.QUANTIDADE_MINIMA_VENDA, MULTIPLO_VENDA):
--     about one product in six of each kind has a rule: products sold by the
--     kilo a minimum of 2 to 4 kg; single units (UN) sold by the half dozen or
--     the dozen (minimum and multiple 6 or 12); boxes and bales a minimum of 3
--     or 5, and in every other of them also pairs (multiple 2 and minimum 4);
--   * one single unit without its number of pieces per package
--     (QUANTIDADE_EMBALAGEM null), which the attendance refuses to take;
--   * a price table on a base table: 107 (company 1, number 7) follows the
--     plain table 101 at 4% above its prices, sold by the telemarketing agents
--     with limits of 96% to 125%: a price below 101's needs 107's minimum.
-- The products are chosen in a fixed shuffled order within each kind (at least
-- one of each kind at scale 1). Derived from the codes, never random().
--
--   SELECT vorix_demo.gerar_itens_venda(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_itens_venda(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  DELETE FROM vorix_ven.limite_preco WHERE sequencial_tabela_preco = 107;
  DELETE FROM vorix_ven.ocorrencia_tabela_preco WHERE sequencial_tabela_preco = 107;
  DELETE FROM vorix_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 107;
  DELETE FROM vorix_ven.item_preco WHERE sequencial_tabela_preco = 107;
  DELETE FROM vorix_ven.tabela_preco WHERE sequencial_tabela_preco = 107;
  UPDATE vorix_ven.produto SET quantidade_minima_venda = NULL, multiplo_venda = NULL, quantidade_embalagem = 1
   WHERE quantidade_minima_venda IS NOT NULL OR multiplo_venda IS NOT NULL OR quantidade_embalagem IS NULL;

  -- Sale quantities: k-th of its kind in the shuffled order, n of that kind.
  UPDATE vorix_ven.produto p
     SET quantidade_minima_venda = CASE r.tipo
                                     WHEN 'KG' THEN 2 + r.h % 3
                                     WHEN 'UN' THEN CASE WHEN r.h % 2 = 0 THEN 6 ELSE 12 END
                                     ELSE CASE WHEN r.k % 2 = 0 THEN 4 WHEN r.h % 2 = 0 THEN 3 ELSE 5 END
                                   END,
         multiplo_venda = CASE r.tipo
                            WHEN 'KG' THEN NULL
                            WHEN 'UN' THEN CASE WHEN r.h % 2 = 0 THEN 6 ELSE 12 END
                            ELSE CASE WHEN r.k % 2 = 0 THEN 2 END
                          END
    FROM (SELECT x.*, row_number() OVER (PARTITION BY x.tipo ORDER BY x.h, x.sequencial_produto) AS k,
                 count(*) OVER (PARTITION BY x.tipo) AS n
            FROM (SELECT pr.sequencial_produto, vorix_demo.h('qtde_venda', pr.sequencial_produto) AS h,
                         CASE WHEN pr.codigo_unidade_medida = 'KG' THEN 'KG'
                              WHEN pr.codigo_unidade_medida = 'UN' AND pr.codigo_unidade_peso IS NULL THEN 'UN'
                              ELSE 'CX' END AS tipo
                    FROM vorix_ven.produto pr) x) r
   WHERE p.sequencial_produto = r.sequencial_produto
     AND r.k <= greatest(1, r.n / 6);

  -- A single unit whose packing was never registered (not one with a rule).
  UPDATE vorix_ven.produto p
     SET quantidade_embalagem = NULL
   WHERE p.sequencial_produto = (SELECT pr.sequencial_produto FROM vorix_ven.produto pr
                                  WHERE pr.codigo_unidade_medida = 'UN' AND pr.codigo_unidade_peso IS NULL
                                    AND pr.quantidade_minima_venda IS NULL AND pr.multiplo_venda IS NULL
                                  ORDER BY vorix_demo.h('sem_embalagem', pr.sequencial_produto), pr.sequencial_produto
                                  LIMIT 1);

  -- Table 107 on the base table 101.
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, cancelada,
                                      sequencial_tabela_preco_base)
  VALUES (107, 1, 7, '007', 'TELEVENDAS - BASE VAREJO + 4%', 'UN', 0, 0, 101);
  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto,
                                    preco, desconto_concedido)
  SELECT (SELECT max(sequencial_item_preco) FROM vorix_ven.item_preco)
           + row_number() OVER (ORDER BY i.sequencial_produto),
         107, i.sequencial_produto, round(i.preco * 1.04, 2), 0
    FROM vorix_ven.item_preco i
   WHERE i.sequencial_tabela_preco = 101 AND i.sequencial_condicao_pagamento IS NULL;
  INSERT INTO vorix_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
  SELECT 107, r.codigo_representante FROM vorix_fin.representante r WHERE r.codigo_representante IN (101, 102);
  INSERT INTO vorix_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco,
                                                 data_ocorrencia, situacao, observacao, usuario)
  VALUES (1107, 107, timestamp '2025-01-02 08:00:00', 'L', 'LIBERAÇÃO DA TABELA', 'ADMIN');
  INSERT INTO vorix_ven.limite_preco (id_limite_preco, sequencial_tabela_preco, sequencial_categoria_pedido,
                                      sequencial_linha, percentual_minimo, percentual_maximo, peso_minimo_negociado)
  VALUES (1107, 107, NULL, NULL, 96, 125, NULL);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_itens_venda(integer) IS
  'Dados de demonstração da inclusão de itens: quantidades mínimas e múltiplos de venda, produto sem quantidade por embalagem e tabela sobre tabela base (chamada por vorix_demo.gerar)';

-- Demo data of the customers' finance: for every invoiced order ('F') an output
-- invoice (one in 25 was cancelled and issued again) and its receivables, one per
-- installment of the order's payment condition; one invoiced order in 12 was paid
-- with post-dated cheques instead. Relative to vorix.sysdate() at generation time
-- most past-due titles were paid (on time or some days late), some are still open
-- and overdue, some paid in part; titles not yet due are open, a few paid early.
-- Cheques past their date were deposited and cleared, one in five returned by the
-- bank with a reason (half of those paid later). One customer in four has one or
-- two delivery places; one invoiced order in 15 has a return report with the
-- products returned, and a few invoices have a report of their own. Registers:
-- cheque return reasons, settlement types, sales return reasons, credit-analysis
-- forms.
-- Everything is derived from the keys through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_financeiro(1);   -- called by vorix_demo.gerar, after the items

CREATE OR REPLACE FUNCTION vorix_demo.gerar_financeiro(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje date := vorix.sysdate()::date;
BEGIN
  DELETE FROM vorix_ven.item_boletim_ocorrencia_dev;
  DELETE FROM vorix_ven.boletim_ocorrencia_dev;
  DELETE FROM vorix_ven.motivo_devolucao_venda;
  DELETE FROM vorix_fin.movimento_cheque_pre;
  DELETE FROM vorix_fin.cheque_pre;
  DELETE FROM vorix_fin.relacionamento_titulo_receber;
  DELETE FROM vorix_fin.titulo_receber;
  DELETE FROM vorix_fin.tipo_baixa;
  DELETE FROM vorix_fin.motivo_devolucao;
  DELETE FROM vorix_fin.tipo_analise_credito;
  DELETE FROM vorix_fin.local_entrega;
  DELETE FROM vorix_mat.nota_saida;

  ---------------------------------------------------------------------------
  -- Registers
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.motivo_devolucao (codigo_motivo_devolucao, descricao)
  VALUES (11, 'CHEQUE SEM FUNDOS - 1ª APRESENTAÇÃO'),
         (12, 'CHEQUE SEM FUNDOS - 2ª APRESENTAÇÃO'),
         (21, 'CHEQUE SUSTADO OU REVOGADO'),
         (22, 'DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA'),
         (31, 'ERRO FORMAL DE PREENCHIMENTO');

  INSERT INTO vorix_fin.tipo_baixa (codigo_tipo_baixa, descricao_baixa)
  VALUES (1, 'PAGAMENTO BANCÁRIO'), (2, 'PAGAMENTO EM CARTEIRA'), (3, 'DEVOLUÇÃO DE MERCADORIA'),
         (4, 'ACORDO / RENEGOCIAÇÃO');

  -- Credit-analysis forms (the customers' FORMA_ANALISE_CREDITO): 1 the credit
  -- department's own, 2 the external service, with its logo (a 1×1 PNG).
  INSERT INTO vorix_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_logotipo)
  VALUES (1, 'ANÁLISE INTERNA', NULL),
         (2, 'SERASA EXPERIAN',
          decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==', 'base64'));

  INSERT INTO vorix_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, ativo)
  VALUES (1, 'AVARIA NO TRANSPORTE', 1),
         (2, 'PRODUTO FORA DA TEMPERATURA', 1),
         (3, 'CLIENTE AUSENTE / ESTABELECIMENTO FECHADO', 1),
         (4, 'PEDIDO EM DUPLICIDADE', 1),
         (5, 'PRODUTO VENCIDO OU PRÓXIMO DO VENCIMENTO', 1),
         (6, 'RECUSA DO CLIENTE', 1);

  ---------------------------------------------------------------------------
  -- Output invoices: numbered per company in invoicing order. One order in 25 has
  -- a cancelled invoice and the one issued again the next day.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_nf;
  CREATE TEMP TABLE _demo_nf ON COMMIT DROP AS
  SELECT p.sequencial_pedido, p.codigo_empresa, p.codigo_cliente, p.codigo_representante,
         p.sequencial_condicao_pagamento, p.id_especie_cobranca,
         coalesce(p.data_faturamento, p.data_emissao) AS data_faturamento,
         coalesce(v.valor, 0) AS valor, coalesce(v.peso, 0) AS peso,
         vorix_demo.h('nf_cancela', p.sequencial_pedido) % 25 = 0 AS reemitida
    FROM vorix_ven.pedido p
    LEFT JOIN (SELECT i.sequencial_pedido, sum(i.valor_total_faturamento) AS valor,
                      sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade_faturamento
                               ELSE i.quantidade_faturamento * coalesce(pr.peso_liquido, 0) END) AS peso
                 FROM vorix_ven.item_pedido i
                 JOIN vorix_ven.pedido pi ON pi.sequencial_pedido = i.sequencial_pedido AND pi.situacao = 'F'
                 JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                WHERE coalesce(i.rotulo, '-') <> 'CANCELADO'
                GROUP BY i.sequencial_pedido) v ON v.sequencial_pedido = p.sequencial_pedido
   WHERE p.situacao = 'F';

  -- Access key: UF code 35, year and month, issuer CNPJ, model, series, number,
  -- emission type and a code.
  INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,
      codigo_modelo_nf, sequencial_pedido, codigo_cliente, codigo_representante, data_emissao, data_saida,
      valor_produtos, valor_frete, valor_total, peso_liquido, peso_bruto, chave_acesso, situacao,
      data_cancelamento)
  SELECT z.seq, z.codigo_empresa, z.numero, '1', 'NF-e', '55', z.sequencial_pedido, z.codigo_cliente,
         z.codigo_representante, z.data_emissao, z.data_emissao + interval '2 hours', z.valor, 0, z.valor,
         round(z.peso, 3), round(z.peso * 1.05, 3),
         '35' || to_char(z.data_emissao, 'YYMM') || lpad(coalesce(e.cnpj, '0'), 14, '0') || '55' || '001'
           || lpad(z.numero::text, 9, '0') || '1' || lpad((z.seq % 100000000)::text, 8, '0') || '0',
         CASE WHEN z.cancelada THEN 'C' ELSE 'I' END,
         CASE WHEN z.cancelada THEN z.data_emissao + interval '3 hours' END
    FROM (SELECT nextval('vorix_mat.sq_nota_saida') AS seq, y.*
            FROM (SELECT x.*,
                         100000 * x.codigo_empresa
                           + row_number() OVER (PARTITION BY x.codigo_empresa
                                                ORDER BY x.data_emissao, x.sequencial_pedido, x.cancelada DESC) AS numero
                    FROM (SELECT n.*, n.data_faturamento AS data_emissao, false AS cancelada
                            FROM _demo_nf n WHERE NOT n.reemitida
                          UNION ALL
                          SELECT n.*, n.data_faturamento, true FROM _demo_nf n WHERE n.reemitida
                          UNION ALL
                          SELECT n.*, n.data_faturamento + interval '1 day', false
                            FROM _demo_nf n WHERE n.reemitida) x
                   ORDER BY x.codigo_empresa, x.data_emissao, x.sequencial_pedido, x.cancelada DESC) y) z
    JOIN vorix_fis.empresa e ON e.codigo_empresa = z.codigo_empresa;

  ---------------------------------------------------------------------------
  -- Installments of the valid invoices: receivable titles, or post-dated cheques
  -- for one order in 12 paid by cheque.
  ---------------------------------------------------------------------------
  DROP TABLE IF EXISTS _demo_parcela;
  CREATE TEMP TABLE _demo_parcela ON COMMIT DROP AS
  SELECT n.sequencial_nota_saida, n.nota_saida, n.codigo_empresa, n.sequencial_pedido, n.codigo_cliente,
         n.codigo_representante, n.data_emissao, o.id_especie_cobranca,
         coalesce(pc.numero_parcela, 1) AS parcela,
         n.data_emissao::date + coalesce(pc.dias, 0)::integer AS vencimento,
         round(n.valor_total * coalesce(pc.percentual, 100) / 100, 2) AS valor,
         vorix_demo.h('cheque', n.sequencial_pedido) % 12 = 0 AND coalesce(pc.dias, 0) > 0 AS cheque,
         vorix_demo.h('baixa', n.sequencial_nota_saida * 100 + coalesce(pc.numero_parcela, 1)) AS hb
    FROM vorix_mat.nota_saida n
    JOIN vorix_ven.pedido o ON o.sequencial_pedido = n.sequencial_pedido
    LEFT JOIN vorix_ven.parcela_condicao pc ON pc.sequencial_condicao_pagamento = o.sequencial_condicao_pagamento
   WHERE n.situacao <> 'C' AND n.valor_total > 0;

  -- Settlement of each installment: cash ones on the day; past-due ones: 85 in 100
  -- paid (on time, or 1 to 45 days late when that day has come), 5 in 100 paid in
  -- part, the rest open; not yet due: 1 in 10 paid early.
  INSERT INTO vorix_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
      codigo_representante, numero_titulo, parcela, codigo_especie, id_especie_cobranca, sequencial_pedido,
      sequencial_nota_saida, data_emissao, data_vencimento, valor, valor_recebido, valor_abatimento,
      valor_juros_recebido, data_baixa, codigo_tipo_baixa, percentual_multa, percentual_juros_mes, situacao)
  SELECT nextval('vorix_fin.sq_titulo_receber'), y.codigo_empresa, y.codigo_cliente, y.codigo_representante,
         y.nota_saida || '/' || y.parcela, y.parcela,
         CASE y.id_especie_cobranca WHEN 1 THEN 'BOL' WHEN 2 THEN 'DIN' ELSE 'DM' END,
         y.id_especie_cobranca, y.sequencial_pedido, y.sequencial_nota_saida,
         y.data_emissao, y.vencimento, y.valor,
         CASE WHEN y.baixa IS NOT NULL THEN y.valor WHEN y.parcial THEN round(y.valor / 2, 2) ELSE 0 END,
         0,
         CASE WHEN y.baixa IS NOT NULL AND y.baixa::date > y.vencimento
              THEN round(y.valor * (0.02 + 0.01 / 30 * (y.baixa::date - y.vencimento)), 2) ELSE 0 END,
         y.baixa, CASE WHEN y.baixa IS NULL THEN NULL WHEN y.id_especie_cobranca = 2 THEN 2 ELSE 1 END,
         2, 1, 'A'
    FROM (SELECT p.*,
                 CASE WHEN p.vencimento <= p.data_emissao::date THEN p.data_emissao::date
                      WHEN p.vencimento < v_hoje AND p.hb % 100 < 85
                           AND p.vencimento + (CASE WHEN p.hb % 10 < 6 THEN 0 ELSE 1 + (p.hb / 10) % 45 END)::integer <= v_hoje
                        THEN p.vencimento + (CASE WHEN p.hb % 10 < 6 THEN 0 ELSE 1 + (p.hb / 10) % 45 END)::integer
                      WHEN p.vencimento >= v_hoje AND p.hb % 10 = 0 AND p.data_emissao::date < v_hoje
                        THEN v_hoje - 1
                 END::timestamp(0) + time '10:00' AS baixa,
                 p.vencimento < v_hoje AND p.hb % 100 BETWEEN 85 AND 89 AS parcial
            FROM _demo_parcela p
           WHERE NOT p.cheque) y;

  -- Links to the invoicing; one title in ten was entered by hand and has none.
  INSERT INTO vorix_fin.relacionamento_titulo_receber (id_relacionamento_titulo, sequencial_titulo_receber,
      codigo_empresa, sequencial_pedido, sequencial_nota_saida)
  SELECT nextval('vorix_fin.sq_relacionamento_titulo'), t.sequencial_titulo_receber, t.codigo_empresa,
         t.sequencial_pedido, t.sequencial_nota_saida
    FROM vorix_fin.titulo_receber t
   WHERE vorix_demo.h('relac', t.sequencial_titulo_receber) % 10 <> 0
   ORDER BY t.sequencial_titulo_receber;

  -- Post-dated cheques: cleared the day after their date when it has come; one in
  -- five past their date returned two days after it, half of those paid ten days
  -- after the return.
  INSERT INTO vorix_fin.cheque_pre (id_cheque_pre, codigo_empresa, codigo_cliente, codigo_representante,
      numero_cheque, banco, agencia, conta, emitente, cpf_cnpj_emitente, sequencial_pedido, sequencial_nota_saida,
      data, data_vencimento, valor, valor_baixado, data_baixa, percentual_multa, percentual_juros_mes)
  SELECT nextval('vorix_fin.sq_cheque_pre'), y.codigo_empresa, y.codigo_cliente, y.codigo_representante,
         100000 + vorix_demo.h('num_cheque', y.codigo_cliente) % 800000 + y.parcela,
         vorix_demo.escolhe(ARRAY['001', '033', '104', '237', '341', '756'], vorix_demo.h('banco', y.codigo_cliente)),
         lpad((vorix_demo.h('agencia', y.codigo_cliente) % 9000 + 1000)::text, 4, '0'),
         lpad((vorix_demo.h('conta', y.codigo_cliente) % 900000 + 100000)::text, 6, '0') || '-'
           || (vorix_demo.h('conta', y.codigo_cliente) % 10)::text,
         c.razao_social, c.cgc, y.sequencial_pedido,
         CASE WHEN y.parcela = 1 THEN y.sequencial_nota_saida END,
         y.data_emissao, y.vencimento, y.valor,
         CASE WHEN y.baixa IS NOT NULL THEN y.valor ELSE 0 END, y.baixa, 2, 1
    FROM (SELECT p.*,
                 CASE WHEN p.vencimento >= v_hoje THEN NULL
                      WHEN p.hb % 5 = 0 THEN CASE WHEN p.hb % 2 = 0 AND p.vencimento + 12 <= v_hoje
                                                  THEN p.vencimento + 12 END
                      WHEN p.vencimento + 1 <= v_hoje THEN p.vencimento + 1
                 END::timestamp(0) + time '11:00' AS baixa
            FROM _demo_parcela p
           WHERE p.cheque) y
    JOIN vorix_fin.cliente c ON c.codigo_cliente = y.codigo_cliente
   ORDER BY y.vencimento, y.codigo_cliente, y.parcela;

  INSERT INTO vorix_fin.movimento_cheque_pre (id_movimento_cheque_pre, id_cheque_pre, tipo, data,
      codigo_motivo_devolucao, valor, usuario, observacao)
  SELECT nextval('vorix_fin.sq_movimento_cheque_pre'), m.id_cheque_pre, m.tipo, m.data, m.motivo, m.valor,
         'FINANCEIRO', NULL
    FROM (SELECT ch.id_cheque_pre, 1 AS tipo, ch.data_vencimento + time '09:00' AS data, NULL::numeric AS motivo,
                 ch.valor
            FROM vorix_fin.cheque_pre ch WHERE ch.data_vencimento::date < v_hoje
          UNION ALL
          SELECT ch.id_cheque_pre, 2, ch.data_vencimento::date + 2 + time '08:00',
                 (ARRAY[11, 12, 21, 22, 31])[1 + vorix_demo.h('motivo_dev', ch.id_cheque_pre) % 5], ch.valor
            FROM vorix_fin.cheque_pre ch
           WHERE ch.data_vencimento::date < v_hoje AND ch.data_baixa IS DISTINCT FROM ch.data_vencimento::date + 1 + time '11:00'
             AND ch.data_vencimento::date + 2 <= v_hoje
          UNION ALL
          SELECT ch.id_cheque_pre, 4, ch.data_baixa, NULL, ch.valor
            FROM vorix_fin.cheque_pre ch WHERE ch.data_baixa IS NOT NULL) m
   ORDER BY m.id_cheque_pre, m.data;

  ---------------------------------------------------------------------------
  -- Delivery places: one customer in four has one or two, in its own city.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, cep, endereco,
      bairro, cidade, uf, telefone, codigo_cidade, cnpj_cobranca, inscricao_estadual, numero_matricula, itinerario)
  SELECT x.seq, x.codigo_cliente, x.seq::text, x.cep,
         left(vorix_demo.escolhe(ARRAY['RUA DAS ACÁCIAS', 'AVENIDA BRASIL', 'RUA SETE DE SETEMBRO',
                                       'RUA DO COMÉRCIO', 'AVENIDA DAS INDÚSTRIAS', 'RUA XV DE NOVEMBRO',
                                       'ESTRADA MUNICIPAL', 'RUA SÃO JOSÉ'], vorix_demo.h('le_rua', x.k))
              || ', ' || (10 + vorix_demo.h('le_num', x.k) % 1990)::text, 40),
         left(vorix_demo.escolhe(ARRAY['CENTRO', 'DISTRITO INDUSTRIAL', 'JARDIM AMÉRICA', 'VILA NOVA',
                                       'SÃO BENEDITO', 'PARQUE INDUSTRIAL'], vorix_demo.h('le_bairro', x.k)), 30),
         left(x.cidade, 30), x.uf, left(x.fone, 15), x.codigo_cidade,
         CASE WHEN x.j = 1 THEN x.cgc END, CASE WHEN x.j = 1 THEN x.inscricao_estadual END,
         CASE WHEN vorix_demo.h('le_matr', x.k) % 3 = 0 THEN (1000 + vorix_demo.h('le_matr', x.k) % 9000)::text END,
         'ROTA ' || (1 + vorix_demo.h('le_rota', x.k) % 20)::text
    FROM (SELECT nextval('vorix_fin.sq_local_entrega') AS seq, z.*
            FROM (SELECT c.codigo_cliente, c.cep, c.cidade, c.uf, c.fone, c.codigo_cidade, c.cgc,
                         c.inscricao_estadual, g.j, c.codigo_cliente * 10 + g.j AS k
                    FROM vorix_fin.cliente c
                    CROSS JOIN LATERAL generate_series(1, 1 + (vorix_demo.h('le_qtd', c.codigo_cliente) % 2)::integer) g(j)
                   WHERE vorix_demo.h('le', c.codigo_cliente) % 4 = 0
                   ORDER BY c.codigo_cliente, g.j) z) x;

  ---------------------------------------------------------------------------
  -- Return reports: one invoiced order in 15 (a re-delivery one time in four),
  -- dated the day after the goods left; one invoice in 60 of the other orders has
  -- a report of its own (no order). Each returns one or two of the order's
  -- products: part of a weighed item, or one unit.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente,
      sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao_venda, operacao, data, observacao, usuario)
  SELECT nextval('vorix_ven.sq_boletim_ocorrencia_dev'), b.codigo_empresa, b.codigo_cliente,
         b.sequencial_pedido, b.sequencial_nota_saida,
         1 + vorix_demo.h('bo_motivo', b.k) % 6,
         CASE WHEN vorix_demo.h('bo_oper', b.k) % 4 = 0 THEN 'R' ELSE 'D' END,
         b.data_saida + interval '1 day',
         vorix_demo.escolhe(ARRAY['MOTORISTA TROUXE A MERCADORIA DE VOLTA', 'CLIENTE RECUSOU NO RECEBIMENTO',
                                  NULL, 'CONFERIDO NO RETORNO'], vorix_demo.h('bo_obs', b.k)),
         'EXPEDICAO'
    FROM (SELECT * FROM (SELECT DISTINCT ON (n.sequencial_pedido) n.codigo_empresa, n.codigo_cliente, n.sequencial_pedido,
                 NULL::numeric AS sequencial_nota_saida, n.data_saida, n.sequencial_pedido AS k
            FROM vorix_mat.nota_saida n
           WHERE n.situacao <> 'C' AND vorix_demo.h('bo', n.sequencial_pedido) % 15 = 0
             AND n.data_saida::date < v_hoje
           ORDER BY n.sequencial_pedido, n.data_emissao) pb
          UNION ALL
          SELECT n.codigo_empresa, n.codigo_cliente, NULL, n.sequencial_nota_saida, n.data_saida,
                 -n.sequencial_nota_saida
            FROM vorix_mat.nota_saida n
           WHERE n.situacao <> 'C' AND vorix_demo.h('bo', n.sequencial_pedido) % 15 <> 0
             AND vorix_demo.h('bo_nf', n.sequencial_nota_saida) % 60 = 0
             AND n.data_saida::date < v_hoje
          ORDER BY 6) b;

  INSERT INTO vorix_ven.item_boletim_ocorrencia_dev (id_item_boletim_ocorrencia_dev, id_boletim_ocorrencia_dev,
      sequencial_produto, quantidade, peso)
  SELECT b.id_boletim_ocorrencia_dev * 10 + i.r, b.id_boletim_ocorrencia_dev, i.sequencial_produto,
         CASE WHEN i.tipo_unidade_medida = 'P' THEN NULL ELSE 1 END,
         round(CASE WHEN i.tipo_unidade_medida = 'P'
                    THEN least(coalesce(nullif(i.quantidade_peso, 0), i.quantidade),
                               1 + vorix_demo.h('bo_peso', b.id_boletim_ocorrencia_dev * 10 + i.r) % 15)
                    ELSE coalesce(nullif(pr.peso_liquido, 0), 1) END, 3)
    FROM vorix_ven.boletim_ocorrencia_dev b
    JOIN LATERAL (SELECT n1.sequencial_pedido FROM vorix_mat.nota_saida n1
                   WHERE n1.sequencial_nota_saida = b.sequencial_nota_saida
                  UNION ALL
                  SELECT b.sequencial_pedido WHERE b.sequencial_nota_saida IS NULL) n ON true
    JOIN LATERAL (SELECT ip.*, row_number() OVER (ORDER BY ip.sequencial_item_pedido) AS r
                    FROM vorix_ven.item_pedido ip
                   WHERE ip.sequencial_pedido = n.sequencial_pedido
                     AND coalesce(ip.rotulo, '-') <> 'CANCELADO') i
      ON i.r <= 1 + vorix_demo.h('bo_itens', b.id_boletim_ocorrencia_dev) % 2
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto;

END $$;

COMMENT ON FUNCTION vorix_demo.gerar_financeiro(integer) IS
  'Notas de saída, títulos a receber, cheques pré-datados, locais de entrega e boletins de devolução de demonstração';

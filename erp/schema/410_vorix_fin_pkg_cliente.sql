-- Customer credit and finance routines: VORIX_FIN.PKG_FINANCEIRO,
-- PKG_TITULO_RECEBER, PKG_CHEQUE_PRE, PKG_CLIENTE, PKG_CLIENTE_ACUMULO_DEBITO and
-- the invoice texts VORIX_VEN.NOTAS_PEDIDO and NOTA_SAIDA_CHEQUE.
--
-- Common rules:
--  * Only titles and cheques of companies with PARTICIPA_CREDITO_COBRANCA = 1 count
--    in a customer's debit, delays and debt figures.
--  * A due date falling on a Saturday or Sunday is paid on the next Monday without
--    charge (PKG_FINANCEIRO.VENCIMENTO_PRORROGADO); an entry is overdue when that
--    extended date is before today (vorix.sysdate()).
--  * Credit network: a store (CGC_MATRIZ set, not its own CGC) whose head office
--    (the customer whose CGC is that CGC_MATRIZ) exists, and which does not have
--    IGNORAR_LIMITE_CREDITO_MATRIZ = 1, shares the head office's credit limit; its
--    debit and pending orders are those of the whole group sharing that limit
--    (the head office and every such store).

-- VORIX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO: the due date moved to the next
-- Monday when it falls on a weekend (the company's calendar has no holidays in
-- this stand-in). Null in, null out. The time of day is dropped.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric,
                                                                         p_data_vencimento timestamp)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT (p_data_vencimento::date
          + CASE extract(isodow FROM p_data_vencimento) WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END)::timestamp(0)
$$;

-- Updated value of an open amount: fine PERCENTUAL_MULTA once plus interest
-- PERCENTUAL_JUROS_MES per 30 days of delay, counted from the extended due date to
-- p_hoje; no charge when not overdue. Rounded to cents.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_financeiro__valor_corrigido(p_valor_aberto numeric, p_codigo_empresa numeric,
    p_data_vencimento timestamp, p_hoje date, p_multa numeric, p_juros_mes numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN coalesce(p_valor_aberto, 0) <= 0 THEN 0
           WHEN p_hoje <= vorix_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa, p_data_vencimento)::date
             THEN round(p_valor_aberto, 2)
           ELSE round(p_valor_aberto
                      * (1 + coalesce(p_multa, 0) / 100
                           + coalesce(p_juros_mes, 0) / 100 / 30
                             * (p_hoje - vorix_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa, p_data_vencimento)::date)),
                      2)
         END
$$;

-- VORIX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: what is still owed on a title:
-- VALOR − VALOR_RECEBIDO − VALOR_ABATIMENTO (never below 0); 0 once settled
-- (DATA_BAIXA set) or cancelled; null for an unknown title.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL OR t.situacao = 'C' THEN 0
              ELSE greatest(t.valor - coalesce(t.valor_recebido, 0) - coalesce(t.valor_abatimento, 0), 0) END
    FROM vorix_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- VORIX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: the open value as of today with
-- the title's fine and interest when overdue (see pkg_financeiro__valor_corrigido).
CREATE OR REPLACE FUNCTION vorix_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT vorix_fin.pkg_financeiro__valor_corrigido(
           vorix_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber), t.codigo_empresa,
           t.data_vencimento, vorix.sysdate()::date, t.percentual_multa, t.percentual_juros_mes)
    FROM vorix_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- VORIX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO: what is still owed on a post-dated cheque
-- as of p_data (null: today): 0 once settled on or before that day; the whole
-- VALOR when settled only later; otherwise VALOR − VALOR_BAIXADO (never below 0),
-- so a cheque held or deposited but not yet cleared is still open. Null for an
-- unknown cheque.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cheque_pre__valor_aberto(p_id_cheque_pre numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.data_baixa IS NOT NULL AND c.data_baixa::date <= coalesce(p_data, vorix.sysdate())::date THEN 0
              WHEN c.data_baixa IS NOT NULL THEN c.valor
              ELSE greatest(c.valor - coalesce(c.valor_baixado, 0), 0) END
    FROM vorix_fin.cheque_pre c
   WHERE c.id_cheque_pre = p_id_cheque_pre
$$;

-- VORIX_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO: the open value as of p_data; a
-- returned cheque (a movement of TIPO 2) is charged fine and interest from its
-- extended due date as a title is; a cheque never returned has no charge.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cheque_pre__valor_atualizado(p_id_cheque_pre numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM vorix_fin.movimento_cheque_pre m
                            WHERE m.id_cheque_pre = c.id_cheque_pre AND m.tipo = 2)
              THEN vorix_fin.pkg_financeiro__valor_corrigido(
                     vorix_fin.pkg_cheque_pre__valor_aberto(c.id_cheque_pre, p_data), c.codigo_empresa,
                     c.data_vencimento, coalesce(p_data, vorix.sysdate())::date, c.percentual_multa,
                     c.percentual_juros_mes)
              ELSE vorix_fin.pkg_cheque_pre__valor_aberto(c.id_cheque_pre, p_data) END
    FROM vorix_fin.cheque_pre c
   WHERE c.id_cheque_pre = p_id_cheque_pre
$$;

-- The customers whose debit counts against the credit limit of p_codigo_cliente
-- (the network rule above): the group sharing the head office's limit, or the
-- customer alone.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__clientes_credito(p_codigo_cliente numeric)
RETURNS SETOF numeric LANGUAGE sql STABLE AS $$
  WITH c AS (
    SELECT c.codigo_cliente, c.cgc, c.cgc_matriz,
           (c.cgc_matriz IS NOT NULL AND coalesce(c.ignorar_limite_credito_matriz, 0) = 0
            AND EXISTS (SELECT 1 FROM vorix_fin.cliente m WHERE m.cgc = c.cgc_matriz)) AS em_rede
      FROM vorix_fin.cliente c
     WHERE c.codigo_cliente = p_codigo_cliente)
  SELECT c.codigo_cliente FROM c WHERE NOT c.em_rede
  UNION
  SELECT o.codigo_cliente
    FROM c JOIN vorix_fin.cliente o ON o.cgc = c.cgc_matriz OR o.cgc_matriz = c.cgc_matriz
   WHERE c.em_rede
     AND (o.cgc = c.cgc_matriz OR coalesce(o.ignorar_limite_credito_matriz, 0) = 0)
$$;

-- VORIX_FIN.PKG_CLIENTE.LIMITE_CREDITO: the customer's credit limit; a network
-- store sharing its head office's limit (rule above) gets the head office's
-- LIMITE_CREDITO. Null when the column holding it is null or the customer is
-- unknown.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.cgc_matriz IS NOT NULL AND coalesce(c.ignorar_limite_credito_matriz, 0) = 0 AND m.limite IS NOT NULL
              THEN m.limite_credito ELSE c.limite_credito END
    FROM vorix_fin.cliente c
    LEFT JOIN LATERAL (SELECT 1 AS limite, mm.limite_credito FROM vorix_fin.cliente mm
                        WHERE mm.cgc = c.cgc_matriz ORDER BY mm.codigo_cliente LIMIT 1) m ON true
   WHERE c.codigo_cliente = p_codigo_cliente
$$;

-- Open debit of a set of customers: open titles (PKG_TITULO_RECEBER.VALOR_ABERTO)
-- plus open post-dated cheques as of today (PKG_CHEQUE_PRE.VALOR_ABERTO), of
-- participating companies.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__debito_clientes(p_clientes numeric[])
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(CASE WHEN t.data_baixa IS NOT NULL OR t.situacao = 'C' THEN 0
                                   ELSE greatest(t.valor - coalesce(t.valor_recebido, 0) - coalesce(t.valor_abatimento, 0), 0) END)
                     FROM vorix_fin.titulo_receber t
                     JOIN vorix_fis.empresa e ON e.codigo_empresa = t.codigo_empresa AND e.participa_credito_cobranca = 1
                    WHERE t.codigo_cliente = ANY (p_clientes) AND t.data_baixa IS NULL), 0)
       + coalesce((SELECT sum(vorix_fin.pkg_cheque_pre__valor_aberto(c.id_cheque_pre, vorix.sysdate()))
                     FROM vorix_fin.cheque_pre c
                     JOIN vorix_fis.empresa e ON e.codigo_empresa = c.codigo_empresa AND e.participa_credito_cobranca = 1
                    WHERE c.codigo_cliente = ANY (p_clientes)
                      AND (c.data_baixa IS NULL OR c.data_baixa::date > vorix.sysdate()::date)), 0)
$$;

-- VORIX_FIN.PKG_CLIENTE.VALOR_DEBITO: the open debit (titles and cheques of
-- participating companies) counting against the customer's credit limit: of the
-- whole group sharing the head office's limit for a network store or head office,
-- of the customer alone otherwise. 0 when nothing is open.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__valor_debito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT vorix_fin.pkg_cliente__debito_clientes(
           ARRAY(SELECT vorix_fin.pkg_cliente__clientes_credito(p_codigo_cliente)))
$$;

-- Value of one order's items, not counting cancelled items (ROTULO 'CANCELADO'):
-- weight items QUANTIDADE × VALOR_UNITARIO; unit items of a product whose weight
-- unit is 'KG' (priced per kilo) QUANTIDADE × PESO_LIQUIDO × VALOR_UNITARIO;
-- other unit items QUANTIDADE × VALOR_UNITARIO. Nulls count 0.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__valor_pedido(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(i.quantidade, 0) * coalesce(i.valor_unitario, 0)
                      * CASE WHEN i.tipo_unidade_medida = 'U'
                                  AND upper(coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida)) = 'KG'
                             THEN coalesce(pr.peso_liquido, 0) ELSE 1 END), 0)
    FROM vorix_ven.item_pedido i
    JOIN vorix_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND coalesce(i.rotulo, '-') <> 'CANCELADO'
$$;

-- VORIX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES: value of the orders that hold credit
-- but are not invoiced yet: approved orders ('A') and closed typed orders ('E' with
-- FECHADO 1), of the customers counting against the customer's limit (network rule
-- above), of company p_codigo_empresa (0 or null: every company), leaving out
-- order p_sequencial_pedido (the one being edited; 0: none). Order values by
-- vorix_fin.pkg_cliente__valor_pedido. 0 when there are none.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente numeric, p_codigo_empresa numeric,
                                                                   p_sequencial_pedido numeric DEFAULT 0)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(coalesce(sum(vorix_fin.pkg_cliente__valor_pedido(p.sequencial_pedido)), 0), 2)
    FROM vorix_ven.pedido p
   WHERE p.codigo_cliente IN (SELECT vorix_fin.pkg_cliente__clientes_credito(p_codigo_cliente))
     AND (coalesce(p_codigo_empresa, 0) = 0 OR p.codigo_empresa = p_codigo_empresa)
     AND p.sequencial_pedido <> coalesce(p_sequencial_pedido, 0)
     AND (p.situacao = 'A' OR (p.situacao = 'E' AND p.fechado = 1))
$$;

-- VORIX_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA: the delivery address as one text:
-- "Endereço: " street [" " number] " Bairro: " district " Cidade: " city " UF: "
-- state [" CEP: " postal code], each label left out when its part is null. With a
-- null place (or a place of another customer) the customer's main address; with a
-- place, the place's address. Null when nothing is known.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__retorna_local_entrega(p_codigo_cliente numeric,
                                                                       p_sequencial_local_entrega numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT nullif(trim(concat(
           CASE WHEN a.endereco IS NOT NULL THEN 'Endereço: ' || a.endereco || coalesce(' ' || a.numero, '') END,
           CASE WHEN a.bairro IS NOT NULL THEN ' Bairro: ' || a.bairro END,
           CASE WHEN a.cidade IS NOT NULL THEN ' Cidade: ' || a.cidade END,
           CASE WHEN a.uf IS NOT NULL THEN ' UF: ' || a.uf END,
           CASE WHEN a.cep IS NOT NULL THEN ' CEP: ' || a.cep END)), '')
    FROM (SELECT l.endereco, NULL::varchar AS numero, l.bairro, l.cidade, l.uf, l.cep, 0 AS o
            FROM vorix_fin.local_entrega l
           WHERE l.sequencial_local_entrega = p_sequencial_local_entrega AND l.codigo_cliente = p_codigo_cliente
          UNION ALL
          SELECT c.endereco, c.numero, c.bairro, c.cidade, c.uf, c.cep, 1
            FROM vorix_fin.cliente c
           WHERE c.codigo_cliente = p_codigo_cliente
           ORDER BY o
           LIMIT 1) a
$$;

-- VORIX_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE: the customer's name as the company
-- shows it: the trade name (NOME_FANTAZIA, else RAZAO_SOCIAL) when the company's
-- VORIX_VEN.PARAMETROS.TIPO_NOME_CLIENTE is 'F' or unset, the legal name
-- (RAZAO_SOCIAL) when it is 'R'. Null for an unknown customer.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric, p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce((SELECT pa.tipo_nome_cliente FROM vorix_ven.parametros pa
                              WHERE pa.codigo_empresa = p_codigo_empresa), 'F') = 'R'
              THEN c.razao_social
              ELSE coalesce(c.nome_fantazia, c.razao_social) END
    FROM vorix_fin.cliente c
   WHERE c.codigo_cliente = p_codigo_cliente
$$;

-- The customer's titles and cheques of participating companies, one row each:
-- kind ('T'/'C'), company, emission, due date, extended due date, value,
-- settlement date and open value today. Used by the delay and debt figures.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente numeric)
RETURNS TABLE (tipo varchar, codigo_empresa numeric, data_emissao timestamp, data_vencimento timestamp,
               vencimento_prorrogado timestamp, valor numeric, data_baixa timestamp, valor_aberto numeric)
LANGUAGE sql STABLE AS $$
  SELECT 'T'::varchar, t.codigo_empresa, t.data_emissao, t.data_vencimento,
         vorix_fin.pkg_financeiro__vencimento_prorrogado(t.codigo_empresa, t.data_vencimento),
         t.valor, t.data_baixa,
         CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE greatest(t.valor - coalesce(t.valor_recebido, 0) - coalesce(t.valor_abatimento, 0), 0) END
    FROM vorix_fin.titulo_receber t
    JOIN vorix_fis.empresa e ON e.codigo_empresa = t.codigo_empresa AND e.participa_credito_cobranca = 1
   WHERE t.codigo_cliente = p_codigo_cliente AND t.situacao <> 'C'
  UNION ALL
  SELECT 'C', c.codigo_empresa, c.data, c.data_vencimento,
         vorix_fin.pkg_financeiro__vencimento_prorrogado(c.codigo_empresa, c.data_vencimento),
         c.valor, c.data_baixa, vorix_fin.pkg_cheque_pre__valor_aberto(c.id_cheque_pre, vorix.sysdate())
    FROM vorix_fin.cheque_pre c
    JOIN vorix_fis.empresa e ON e.codigo_empresa = c.codigo_empresa AND e.participa_credito_cobranca = 1
   WHERE c.codigo_cliente = p_codigo_cliente
$$;

-- VORIX_FIN.PKG_CLIENTE.MEDIA_DIAS_ATRASO: average delay in days of the customer's
-- settled titles and cheques of participating companies, the delay of each being
-- settlement day − extended due day, an early payment counting 0. p_tipo 'A'
-- (arithmetic): plain mean; 'P' (weighted): mean weighted by VALOR. Rounded to 2
-- decimals; 0 when nothing was settled.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente__media_dias_atraso(p_codigo_cliente numeric, p_tipo varchar DEFAULT 'A')
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(CASE WHEN upper(p_tipo) = 'P'
                             THEN sum(greatest(l.data_baixa::date - l.vencimento_prorrogado::date, 0) * l.valor)
                                  / nullif(sum(l.valor), 0)
                             ELSE avg(greatest(l.data_baixa::date - l.vencimento_prorrogado::date, 0)) END, 2), 0)
    FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
   WHERE l.data_baixa IS NOT NULL
$$;

-- VORIX_FIN.PKG_CLIENTE_ACUMULO_DEBITO.VALOR_DEBITO_VENCIDO: open value (today) of
-- the customer's own titles and cheques of participating companies whose extended
-- due date is before today. 0 when none.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vencido(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(l.valor_aberto), 0)
    FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
   WHERE l.vencimento_prorrogado::date < vorix.sysdate()::date
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.VALOR_DEBITO_VINCENDO: open value of the entries
-- falling due now: extended due date from today to today + 7 days.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__valor_debito_vincendo(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(l.valor_aberto), 0)
    FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
   WHERE l.vencimento_prorrogado::date BETWEEN vorix.sysdate()::date AND vorix.sysdate()::date + 7
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.VALOR_DEBITO_A_VENCER: open value of the entries due
-- later: extended due date after today + 7 days. Vencido + vincendo + a vencer is
-- the customer's own open debit.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__valor_debito_a_vencer(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(l.valor_aberto), 0)
    FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
   WHERE l.vencimento_prorrogado::date > vorix.sysdate()::date + 7
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.DATA_ULTIMA_COMPRA: day of the customer's latest
-- purchase: the latest emission day of its non-cancelled output invoices of
-- participating companies. Null when it never bought.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__data_ultima_compra(p_codigo_cliente numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT max(n.data_emissao)::date::timestamp(0)
    FROM vorix_mat.nota_saida n
    JOIN vorix_fis.empresa e ON e.codigo_empresa = n.codigo_empresa AND e.participa_credito_cobranca = 1
   WHERE n.codigo_cliente = p_codigo_cliente AND n.situacao <> 'C'
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.VALOR_ULTIMA_COMPRA: total VALOR_TOTAL of those
-- invoices issued on the latest purchase day. 0 when it never bought.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__valor_ultima_compra(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(n.valor_total), 0)
    FROM vorix_mat.nota_saida n
    JOIN vorix_fis.empresa e ON e.codigo_empresa = n.codigo_empresa AND e.participa_credito_cobranca = 1
   WHERE n.codigo_cliente = p_codigo_cliente AND n.situacao <> 'C'
     AND n.data_emissao::date = vorix_fin.pkg_cliente_acumulo_debito__data_ultima_compra(p_codigo_cliente)::date
$$;

-- The customer's debt day by day: each title or cheque adds its VALOR on its
-- emission day and takes it off on its settlement day; the running balance after
-- each day with a change. Used by the largest-accumulation figures.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__saldos(p_codigo_cliente numeric)
RETURNS TABLE (dia date, saldo numeric) LANGUAGE sql STABLE AS $$
  SELECT m.dia, sum(sum(m.valor)) OVER (ORDER BY m.dia)
    FROM (SELECT l.data_emissao::date AS dia, l.valor FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
          UNION ALL
          SELECT l.data_baixa::date, -l.valor FROM vorix_fin.pkg_cliente__lancamentos(p_codigo_cliente) l
           WHERE l.data_baixa IS NOT NULL) m
   GROUP BY m.dia
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.VALOR_MAIOR_ACUMULO: the greatest debt the customer
-- ever carried at the end of a day (titles and cheques of participating companies,
-- from emission to settlement). 0 when it never owed anything.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__valor_maior_acumulo(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(greatest(max(s.saldo), 0), 0) FROM vorix_fin.pkg_cliente_acumulo_debito__saldos(p_codigo_cliente) s
$$;

-- PKG_CLIENTE_ACUMULO_DEBITO.DATA_MAIOR_ACUMULO: the first day the greatest debt
-- was reached. Null when it never owed anything.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_cliente_acumulo_debito__data_maior_acumulo(p_codigo_cliente numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT s.dia::timestamp(0)
    FROM vorix_fin.pkg_cliente_acumulo_debito__saldos(p_codigo_cliente) s
   WHERE s.saldo > 0
   ORDER BY s.saldo DESC, s.dia
   LIMIT 1
$$;

-- VORIX_VEN.NOTAS_PEDIDO: the numbers of the order's non-cancelled output invoices,
-- ascending, separated by ", " ("1203, 1207"). Null when the order has none.
CREATE OR REPLACE FUNCTION vorix_ven.notas_pedido(p_sequencial_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(n.nota_saida::text, ', ' ORDER BY n.nota_saida)
    FROM vorix_mat.nota_saida n
   WHERE n.sequencial_pedido = p_sequencial_pedido AND n.situacao <> 'C'
$$;

-- VORIX_VEN.NOTA_SAIDA_CHEQUE: the invoice number a post-dated cheque paid: the
-- cheque's own invoice when it names one, else the greatest non-cancelled invoice
-- of the cheque's order. Null when neither is known.
CREATE OR REPLACE FUNCTION vorix_ven.nota_saida_cheque(p_id_cheque_pre numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT n.nota_saida FROM vorix_mat.nota_saida n
                    WHERE n.sequencial_nota_saida = c.sequencial_nota_saida),
                  (SELECT max(n.nota_saida) FROM vorix_mat.nota_saida n
                    WHERE n.sequencial_pedido = c.sequencial_pedido AND n.situacao <> 'C'))
    FROM vorix_fin.cheque_pre c
   WHERE c.id_cheque_pre = p_id_cheque_pre
$$;

-- Demo data of the customers' telephones and of the cancelled orders' reasons.
--
-- Telephones (VORIX_VEN.TELEFONE_ENTIDADE) of the customers' entities: one
-- customer in ten has none, half have one (the main number of the register,
-- 'PR'), the others a second one (mobile, commercial line, fax or a number for
-- messages) and one in ten a third (home or other). All carry the country code
-- 55; one number in thirty, typed long ago, has no area code.
-- Cancelled orders get a reason and the user who cancelled them: the orders of
-- calls that ended with the cancellation occurrence got reason 3 (attendance
-- ended without a sale), the others one of the usual reasons.
-- Derived from the codes through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_telefones_cancelamentos(1);   -- called by vorix_demo.gerar, last

CREATE OR REPLACE FUNCTION vorix_demo.gerar_telefones_cancelamentos(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  DELETE FROM vorix_ven.telefone_entidade;

  INSERT INTO vorix_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd,
                                           numero_telefone)
  SELECT nextval('vorix_ven.sq_telefone_entidade'), t.id_entidade, t.tipo, '55',
         CASE WHEN vorix_demo.h('tel_sem_ddd', t.codigo_cliente * 10 + t.ordem) % 30 <> 0 THEN t.ddd END,
         t.numero
    FROM (SELECT c.codigo_cliente, c.id_entidade, f.ordem, f.tipo,
                 (regexp_match(coalesce(f.fone, vorix_demo.telefone(a.ddd, vorix_demo.h('tel_n', c.codigo_cliente * 10 + f.ordem),
                                                                    f.tipo = 'CE')),
                               '^\((\d+)\) (.+)$'))[1] AS ddd,
                 (regexp_match(coalesce(f.fone, vorix_demo.telefone(a.ddd, vorix_demo.h('tel_n', c.codigo_cliente * 10 + f.ordem),
                                                                    f.tipo = 'CE')),
                               '^\((\d+)\) (.+)$'))[2] AS numero
            FROM vorix_fin.cliente c
            JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
           -- the area code of the customer's city, as its main number shows it
           CROSS JOIN LATERAL (SELECT coalesce((regexp_match(e.fone, '^\((\d+)\)'))[1]::integer, 11) AS ddd) a
           CROSS JOIN LATERAL (SELECT vorix_demo.h('tel_qtde', c.codigo_cliente) % 10 AS qtde,
                                      vorix_demo.h('tel_tipo2', c.codigo_cliente) % 5 AS tipo2,
                                      vorix_demo.h('tel_tipo3', c.codigo_cliente) % 2 AS tipo3) k
           CROSS JOIN LATERAL (
             SELECT 1 AS ordem, 'PR' AS tipo, e.fone
              WHERE k.qtde >= 1
             UNION ALL
             SELECT 2, (ARRAY['CE', 'CE', 'CO', 'FX', 'RC'])[1 + k.tipo2],
                    CASE k.tipo2 WHEN 0 THEN e.celular WHEN 1 THEN e.celular WHEN 3 THEN e.fax END
              WHERE k.qtde >= 6
             UNION ALL
             SELECT 3, (ARRAY['RS', 'OU'])[1 + k.tipo3], NULL
              WHERE k.qtde = 9) f) t
   ORDER BY t.codigo_cliente, t.ordem;

  -- Reasons of the cancelled orders.
  UPDATE vorix_ven.pedido p
     SET sequencial_motivo_cancelamento =
           CASE WHEN EXISTS (SELECT 1 FROM vorix_crm.historico_ocorrencia h
                              JOIN vorix_crm.parametro_callcenter pc ON pc.codigo_empresa = h.codigo_empresa
                             WHERE h.codigo_cliente = p.codigo_cliente
                               AND h.id_tipo_ocorrencia = pc.id_tipo_ocorrenciacancelamento
                               AND h.data::date = p.data_emissao::date)
                THEN 3
                ELSE (ARRAY[2, 4, 5, 6, 7, 8])[1 + vorix_demo.h('motivo_cancel', p.sequencial_pedido) % 6] END,
         usuario_cancelamento = coalesce(p.usuario_digitacao, 'VENDAS')
   WHERE p.situacao = 'C' AND p.sequencial_motivo_cancelamento IS NULL;
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_telefones_cancelamentos(integer) IS
  'Dados de demonstração dos telefones das entidades dos clientes e dos motivos dos pedidos cancelados';

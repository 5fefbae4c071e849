-- Demo data of a retail chain whose orders are split among its stores, and of
-- products short of stock for such an order.
--
-- SUPERMERCADOS BOA FAMÍLIA: a head office in Campinas and eleven stores in
-- Campinas, Jundiaí and Piracicaba, all under the head office's CNPJ root
-- (CGC_MATRIZ = the head office's CGC) and all customers of MCOSTA. The chain
-- continues the customers' numbering (customer i has code 1000 + i): the head
-- office is 1000 + 100·scale + 1 and its stores the eleven codes after it; at
-- scale 1 the head office is 1101 and the stores 1102 to 1112. The head office
-- buys for the chain: it has purchase days, a schedule of MCOSTA today, the
-- chain customers' charge species (bank slip) and order category (sale to
-- networks), and the network's credit limit; the stores buy nothing by
-- themselves. The 5th and the 9th store after the head office (1106 and 1110 at
-- scale 1) are blocked by the credit department; the 7th (1108) was blocked and
-- released again.
--
-- Short stock: 4 products per scale of company 1's telemarketing table, sold
-- by the unit or the pack without sale minimums, are down to 3 to 8 units in
-- each company's default warehouse, nothing reserved: company 1 cuts orders
-- automatically, so an order for the chain's stores meets its stock check.
--
-- Runs last (the customers, agents, tables and stock exist). Dates are
-- relative to vorix.sysdate() at generation time; everything else is derived
-- from the codes through vorix_demo.h, never random().
--
--   SELECT vorix_demo.gerar_rede_lojas(1);   -- called by vorix_demo.gerar

CREATE OR REPLACE FUNCTION vorix_demo.gerar_rede_lojas(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  v_hoje     date := vorix.sysdate()::date;
  v_agora    timestamp(0) := vorix.sysdate();
  -- as vorix_demo.gerar numbers customers and their entities
  v_i0       integer := 100 * escala;
  v_agentes  integer := least(greatest(10 * escala, 10), 150);
  v_matriz   numeric := 1000 + 100 * escala + 1;
  v_raiz     bigint;
BEGIN
  v_raiz := vorix_demo.raiz_documento(v_matriz);

  DROP TABLE IF EXISTS _demo_rede;
  -- Store k = 1 .. 12 (1 the head office): code, entity, city, area code,
  -- postal code and district.
  CREATE TEMP TABLE _demo_rede ON COMMIT DROP AS
  SELECT k, 1000 + v_i0 + k AS codigo, v_agentes + v_i0 + k AS id_entidade,
         vorix_demo.cnpj(v_raiz, k) AS cgc,
         vorix_demo.cnpj(v_raiz, 1) AS cgc_matriz,
         l.ibge, l.cidade, l.ddd,
         vorix_demo.cep(l.prefixo, (vorix_demo.h('rede_cep', k) % 2000) * 40 + 39) AS cep,
         (ARRAY['AVENIDA JOHN BOYD DUNLOP', 'AVENIDA DAS AMOREIRAS', 'RUA BARÃO DE JAGUARA',
                'AVENIDA OROSIMBO MAIA', 'AVENIDA PRESTES MAIA', 'RUA ABOLIÇÃO',
                'AVENIDA JUNDIAÍ', 'AVENIDA NOVE DE JULHO', 'RUA DO ROSÁRIO',
                'AVENIDA INDEPENDÊNCIA', 'RUA GOVERNADOR PEDRO DE TOLEDO', 'AVENIDA CARLOS BOTELHO'])[k] AS rua,
         (ARRAY['JARDIM IPAUSSURAMA', 'VILA MIMOSA', 'CENTRO', 'CAMBUÍ', 'PONTE PRETA', 'SWIFT',
                'ANHANGABAÚ', 'VILA ARENS', 'CENTRO', 'ALEMÃES', 'CENTRO', 'SÃO DIMAS'])[k] AS bairro
    FROM generate_series(1, 12) k
    CROSS JOIN LATERAL (
      SELECT CASE WHEN k <= 6 THEN 3509502 WHEN k <= 9 THEN 3525904 ELSE 3538709 END AS ibge,
             CASE WHEN k <= 6 THEN 'CAMPINAS' WHEN k <= 9 THEN 'JUNDIAÍ' ELSE 'PIRACICABA' END AS cidade,
             CASE WHEN k BETWEEN 7 AND 9 THEN 11 ELSE 19 END AS ddd,
             CASE WHEN k <= 6 THEN '130' WHEN k <= 9 THEN '132' ELSE '134' END AS prefixo) l;

  -- Postal codes of the addresses (one already known keeps its street).
  INSERT INTO vorix_fin.cep (cep, logradouro, bairro, codigo_cidade)
  SELECT r.cep, r.rua, r.bairro, r.ibge FROM _demo_rede r
  ON CONFLICT (cep) DO NOTHING;
  UPDATE _demo_rede r SET rua = c.logradouro, bairro = c.bairro
    FROM vorix_fin.cep c WHERE c.cep = r.cep;

  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj,
                                  rg_inscricao, inscricao_municipal, cep, endereco, numero, bairro, cidade, uf,
                                  fone, celular, e_mail, contato, data_cadastro, ativa)
  SELECT r.id_entidade, r.codigo, 'SUPERMERCADOS BOA FAMÍLIA LTDA',
         -- the store's number first: the distribution grid shows 11 characters
         'BOA FAM ' || lpad(r.k::text, 2, '0') || ' ' || CASE WHEN r.k = 1 THEN 'MATRIZ' ELSE r.bairro END,
         'J', r.cgc,
         regexp_replace(lpad((vorix_demo.h('ie', r.codigo) % 1000000000000)::text, 12, '0'),
                        '(\d{3})(\d{3})(\d{3})(\d{3})', '\1.\2.\3.\4'),
         lpad((vorix_demo.h('im', r.codigo) % 10000000)::text, 7, '0'),
         r.cep, r.rua, (100 + vorix_demo.h('numero', r.codigo) % 2900)::text, r.bairro, r.cidade, 'SP',
         vorix_demo.telefone(r.ddd, vorix_demo.h('fone', r.codigo)),
         vorix_demo.telefone(r.ddd, vorix_demo.h('cel', r.codigo), true),
         CASE WHEN r.k = 1 THEN 'compras@boafamilia.com.br'
              ELSE 'loja' || lpad(r.k::text, 2, '0') || '@boafamilia.com.br' END,
         CASE WHEN r.k = 1 THEN 'HELENA PRADO' ELSE 'GERENTE DA LOJA ' || lpad(r.k::text, 2, '0') END,
         timestamp '2016-02-01 09:00:00' + (r.k * 97) * interval '1 day', 1
    FROM _demo_rede r;

  -- The head office holds the network's credit (its stores follow it) and is
  -- billed for every store.
  INSERT INTO vorix_fin.cliente (
      codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz, inscricao_estadual,
      tipo_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
      cep, endereco, numero, bairro, cidade, uf, codigo_cidade, fone, e_mail,
      cep_cobranca, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca,
      fone_cobranca, e_mail_cobranca, cnpj_cobranca,
      limite_credito, limite_pedido, tipo_limite_pedido, bloqueio_limite, ignorar_limite_credito_matriz,
      forma_analise_credito, codigo_modalidade_frete, cobrar_frete_venda, permitir_desconto_especial,
      exige_inf_pedido_compra_xml,
      compra_seg, compra_qua, compra_sex, compra_seg_horario, compra_qua_horario, compra_sex_horario)
  SELECT r.codigo, r.id_entidade, e.nome, e.fantasia, 'J', r.cgc, r.cgc_matriz, e.rg_inscricao,
         'SUPERMERCADO', 1, 1,
         e.cep, e.endereco, e.numero, e.bairro, e.cidade, e.uf, r.ibge, e.fone, e.e_mail,
         m.cep, m.endereco, m.numero, m.bairro, m.cidade, m.uf, m.fone, 'financeiro@boafamilia.com.br', r.cgc_matriz,
         CASE WHEN r.k = 1 THEN 400000 ELSE 40000 + 5000 * (vorix_demo.h('lim', r.codigo) % 6) END,
         NULL, 'P', 0, 0, 1, 0, 0, 1, 1,
         c.dia, c.dia, c.dia, c.hora, c.hora, c.hora
    FROM _demo_rede r
    JOIN vorix_ven.entidade e ON e.id_entidade = r.id_entidade
    JOIN vorix_ven.entidade m ON m.id_entidade = v_agentes + v_i0 + 1
    CROSS JOIN LATERAL (SELECT CASE WHEN r.k = 1 THEN '1' ELSE '0' END AS dia,
                               CASE WHEN r.k = 1 THEN timestamp '1899-12-30 09:00:00' END AS hora) c
   ORDER BY r.k;

  INSERT INTO vorix_fin.cliente_representante (codigo_cliente, codigo_representante, data_inclusao)
  SELECT r.codigo, 101, timestamp '2021-03-01 08:00:00' FROM _demo_rede r;

  -- The terms of the chains of the demo: bank slip, or cash on the head
  -- office's request; sale to networks as the default category.
  INSERT INTO vorix_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao)
  SELECT r.codigo, e.especie, e.padrao
    FROM _demo_rede r
    CROSS JOIN (VALUES (1, 1), (2, 0)) AS e (especie, padrao);
  INSERT INTO vorix_ven.categoria_pedido_cliente (codigo_cliente, sequencial_categoria_pedido, "default")
  SELECT r.codigo, c.categoria, c.padrao
    FROM _demo_rede r
    CROSS JOIN (VALUES (1, 0), (3, 1)) AS c (categoria, padrao);

  -- Blocks of the credit department: two stores blocked, one released again.
  INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,
                                                    usuario, sequencial_situacao_anterior)
  SELECT nextval('vorix_fin.sq_historico_bloqueio_cliente'), b.codigo, b.data, b.tipo, b.motivo, 'CREDITO', 1
    FROM (SELECT r.codigo, (v_hoje - (12 + r.k)) + time '10:00' AS data, 'B' AS tipo,
                 CASE r.k WHEN 6 THEN 'TÍTULOS VENCIDOS HÁ MAIS DE 30 DIAS'
                          WHEN 10 THEN 'CNPJ DA LOJA EM SITUAÇÃO IRREGULAR'
                          ELSE 'CHEQUE DEVOLVIDO' END AS motivo
            FROM _demo_rede r WHERE r.k IN (6, 8, 10)
          UNION ALL
          SELECT r.codigo, (v_hoje - 4) + time '15:30', 'D', 'PENDÊNCIA REGULARIZADA'
            FROM _demo_rede r WHERE r.k = 8) b
   ORDER BY b.data, b.codigo;

  -- MCOSTA calls the head office today.
  INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
                                           id_tipo_ocorrencia, data_agenda, data_criacao, nome_contato, telefone,
                                           observacao, usuario)
  SELECT nextval('vorix_crm.sq_agenda_callcenter'), 1, c.codigo_cliente, 101, 2,
         (v_hoje + time '16:00')::timestamp(0), least(v_hoje + time '16:00', v_agora) - interval '7 days',
         e.contato, c.fone, 'PEDIDO DA SEMANA PARA AS LOJAS DA REDE', 'MCOSTA'
    FROM vorix_fin.cliente c
    JOIN vorix_ven.entidade e ON e.id_entidade = c.id_entidade
   WHERE c.codigo_cliente = v_matriz;

  -- Products short of stock.
  UPDATE vorix_mat.saldo_estoque s
     SET quantidade = q.qtde, peso = round(q.qtde * coalesce(p.peso_liquido, 0), 3),
         quantidade_reservada = 0, peso_reservado = 0
    FROM (SELECT p.sequencial_produto
            FROM vorix_ven.produto p
            JOIN vorix_ven.item_preco i ON i.sequencial_produto = p.sequencial_produto
            JOIN vorix_crm.parametro_callcenter pc
              ON pc.codigo_empresa = 1 AND pc.sequencial_tabela_preco = i.sequencial_tabela_preco
           WHERE p.codigo_unidade_medida IN ('UN', 'FD', 'CX') AND p.codigo_unidade_peso IS NULL
             AND p.quantidade_minima_venda IS NULL AND p.multiplo_venda IS NULL
             AND coalesce((SELECT h.tipo FROM vorix_mat.historico_bloqueio_material h
                            WHERE h.codigo_material = p.codigo_material
                            ORDER BY h.id_historico_bloqueio_material DESC LIMIT 1), 'D') <> 'B'
             AND EXISTS (SELECT 1 FROM vorix_mat.saldo_estoque s1
                          WHERE s1.codigo_empresa = 1 AND s1.sequencial_produto = p.sequencial_produto
                            AND s1.quantidade - s1.quantidade_reservada > 20)
           ORDER BY vorix_demo.h('estoque_curto', p.sequencial_produto), p.sequencial_produto
           LIMIT 4 * escala) c
    JOIN vorix_ven.produto p ON p.sequencial_produto = c.sequencial_produto
    CROSS JOIN LATERAL (SELECT 3 + vorix_demo.h('qtde_curta', p.sequencial_produto) % 6 AS qtde) q
   WHERE s.sequencial_produto = c.sequencial_produto
     AND (s.codigo_empresa, s.codigo_almoxarifado) IN
         (SELECT pa.codigo_empresa, coalesce(pa.almoxarifado_padrao, 1) FROM vorix_ven.parametros pa);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_rede_lojas(integer) IS
  'Rede de lojas de demonstração (matriz e onze lojas, duas bloqueadas) e produtos com pouco estoque (chamada por vorix_demo.gerar)';

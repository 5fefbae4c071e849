-- Demo data of the ERP: companies, configuration, sales parameters, localities in
-- use, product lines and products, price tables, agents, customers and their
-- networks, the two demo telemarketing agents (MCOSTA, RLIMA) and their companies.
--
--   SELECT vorix_demo.gerar(1);     -- small demo: 100 customers, 50 products
--   SELECT vorix_demo.gerar(200);   -- 20,000 customers, 10,000 products
--
-- Everything is derived from the row numbers through md5, never from random() or
-- the clock: two runs at the same scale give the same rows.

CREATE SCHEMA IF NOT EXISTS vorix_demo;

-- Deterministic pseudo-random number (0 .. 2^60-1) of a salt and a number.
CREATE OR REPLACE FUNCTION vorix_demo.h(p_sal text, p_n numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT ('x' || substr(md5(p_sal || ':' || p_n::text), 1, 15))::bit(60)::bigint
$$;

-- Picks an element of a text array by a deterministic number.
CREATE OR REPLACE FUNCTION vorix_demo.escolhe(p_lista text[], p_n numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT p_lista[1 + (p_n % cardinality(p_lista))::integer]
$$;

-- CNPJ (14 digits) of an 8-digit root and a 4-digit establishment number.
CREATE OR REPLACE FUNCTION vorix_demo.cnpj(p_raiz bigint, p_filial integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_doc  text := lpad((p_raiz % 100000000)::text, 8, '0') || lpad((p_filial % 10000)::text, 4, '0');
  v_pesos integer[] := '{6,5,4,3,2,9,8,7,6,5,4,3,2}';
  v_soma integer;
  v_dv   integer;
BEGIN
  FOR v_etapa IN 1 .. 2 LOOP
    v_soma := 0;
    FOR i IN 1 .. length(v_doc) LOOP
      v_soma := v_soma + substr(v_doc, i, 1)::integer * v_pesos[i + (2 - v_etapa)];
    END LOOP;
    v_dv := v_soma % 11;
    v_doc := v_doc || CASE WHEN v_dv < 2 THEN 0 ELSE 11 - v_dv END;
  END LOOP;
  RETURN v_doc;
END $$;

-- CPF (11 digits) of a 9-digit base.
CREATE OR REPLACE FUNCTION vorix_demo.cpf(p_base bigint) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_doc  text := lpad((p_base % 1000000000)::text, 9, '0');
  v_soma integer;
  v_dv   integer;
BEGIN
  FOR v_etapa IN 1 .. 2 LOOP
    v_soma := 0;
    FOR i IN 1 .. length(v_doc) LOOP
      v_soma := v_soma + substr(v_doc, i, 1)::integer * (length(v_doc) + 2 - i);
    END LOOP;
    v_dv := v_soma % 11;
    v_doc := v_doc || CASE WHEN v_dv < 2 THEN 0 ELSE 11 - v_dv END;
  END LOOP;
  RETURN v_doc;
END $$;

-- True when a CPF (11 digits) or CNPJ (14 digits) has valid check digits.
CREATE OR REPLACE FUNCTION vorix_demo.documento_valido(p_doc text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(p_doc)
           WHEN 14 THEN p_doc = vorix_demo.cnpj(substr(p_doc, 1, 8)::bigint, substr(p_doc, 9, 4)::integer)
           WHEN 11 THEN p_doc = vorix_demo.cpf(substr(p_doc, 1, 9)::bigint)
           ELSE false
         END
$$;

-- Root of the CNPJ (or base of the CPF) of an entity code: a bijection of the code,
-- so two entities never share a document.
CREATE OR REPLACE FUNCTION vorix_demo.raiz_documento(p_codigo numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT ((p_codigo * 73939133 + 31234567) % 100000000)::bigint $$;

-- Phone number "(DD) NNNN-NNNN" (mobile "(DD) 9NNNN-NNNN").
CREATE OR REPLACE FUNCTION vorix_demo.telefone(p_ddd integer, p_n numeric, p_celular boolean DEFAULT false)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT '(' || p_ddd || ') '
         || CASE WHEN p_celular THEN '9' || (8000 + p_n % 2000)::text
                 ELSE (3000 + p_n % 700)::text END
         || '-' || lpad((trunc(p_n / 7000) % 10000)::text, 4, '0')
$$;

-- Postal code 'NNNNN-NNN' starting with a city's prefix.
CREATE OR REPLACE FUNCTION vorix_demo.cep(p_prefixo text, p_n numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT left(d, 5) || '-' || substr(d, 6, 3)
    FROM (SELECT p_prefixo || lpad((p_n % (10 ^ (8 - length(p_prefixo)))::bigint)::bigint::text,
                                   8 - length(p_prefixo), '0') AS d) x
$$;

CREATE OR REPLACE FUNCTION vorix_demo.gerar(escala integer) RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  n_clientes  integer;
  n_produtos  integer;
  n_agentes   integer;          -- agents with their own entity (the two demo agents included)
  n_vagas     integer;          -- customers that may belong to a network
  n_combos    integer;
  v_peso_total integer;

  v_nomes      text[] := ARRAY['JOSÉ','JOÃO','ANTÔNIO','FRANCISCO','CARLOS','PAULO','PEDRO','LUCAS','LUIZ',
    'MARCOS','GABRIEL','RAFAEL','DANIEL','MARCELO','BRUNO','EDUARDO','FELIPE','RAIMUNDO','RODRIGO','SEBASTIÃO',
    'MARIA','ANA','FRANCISCA','ANTÔNIA','ADRIANA','JULIANA','MÁRCIA','FERNANDA','PATRÍCIA','ALINE','SANDRA',
    'CAMILA','AMANDA','BRUNA','JÉSSICA','LETÍCIA','JÚLIA','LUCIANA','VANESSA','TERESA','RITA','CLÁUDIA'];
  v_sobrenomes text[] := ARRAY['SILVA','SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES','PEREIRA',
    'LIMA','GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES','SOARES','FERNANDES','VIEIRA',
    'BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE','MOREIRA','NUNES','MARQUES','MACHADO','MENDES','FREITAS',
    'CARDOSO','RAMOS','GONÇALVES','SANTANA','TEIXEIRA','ARAÚJO','PINTO','CAVALCANTI','MONTEIRO','MOURA',
    'BEZERRA','CAMPOS','BATISTA','XAVIER','MEDEIROS','BRAGA','QUEIROZ','TAVARES'];
  v_fantasias  text[] := ARRAY['BOM PREÇO','SÃO JOSÉ','SANTA LUZIA','NOSSA SENHORA DE FÁTIMA','DO POVO',
    'ECONÔMICO','FAMÍLIA','UNIÃO','PRIMAVERA','ESTRELA','BOA ESPERANÇA','SÃO FRANCISCO','IDEAL','REAL',
    'CENTRAL','MODELO','PARAÍSO','SOL NASCENTE','DOIS IRMÃOS','TRÊS IRMÃOS','DO ZÉ','DA DONA MARIA',
    'BOM JESUS','SANTO ANTÔNIO','SÃO JORGE','VITÓRIA','PROGRESSO','DA AVENIDA','DA PRAÇA','NOVA ERA',
    'PANORAMA','BELA VISTA','PONTO CERTO','CANTINHO','BOA VIAGEM','SÃO PEDRO','SANTA RITA','AURORA',
    'GRAÇAS A DEUS','NOVO HORIZONTE','DO BAIRRO','FLOR DE LIS','SERTANEJO','BOM GOSTO','ALIANÇA',
    'SANTA MÔNICA','PARATODOS','LEÃO','GIRASSOL','CRUZEIRO'];
  v_redes      text[] := ARRAY['COMPRE BEM','SUPER NOSSO','PREÇO CERTO','BOA COMPRA','SEMPRE VALE',
    'MAIS ECONOMIA','NOSSO LAR','SUPER FAMÍLIA','PAGUE MENOS ALIMENTOS','REDE ECONOMIZE','BOM DIA',
    'CASA FORTE','SUPER VIDA','MERCADÃO DO POVO','ATACADÃO DO NORDESTE','DA TERRA','PÃO E CIA',
    'SANTA CLARA','REDE UNIÃO','CESTA CHEIA'];
  v_ruas       text[] := ARRAY['RUA SETE DE SETEMBRO','AVENIDA BRASIL','RUA QUINZE DE NOVEMBRO',
    'RUA DO COMÉRCIO','AVENIDA GETÚLIO VARGAS','RUA BARÃO DO RIO BRANCO','RUA SÃO JOSÉ',
    'AVENIDA JUSCELINO KUBITSCHEK','RUA TIRADENTES','RUA DOM PEDRO II','AVENIDA SANTOS DUMONT',
    'RUA MARECHAL DEODORO','RUA DUQUE DE CAXIAS','AVENIDA PRESIDENTE VARGAS','RUA RUI BARBOSA',
    'RUA JOSÉ BONIFÁCIO','AVENIDA DAS NAÇÕES','RUA SANTA CATARINA','RUA BAHIA','RUA PERNAMBUCO',
    'AVENIDA INDEPENDÊNCIA','RUA FLORIANO PEIXOTO','RUA CASTRO ALVES','RUA MONTEIRO LOBATO',
    'AVENIDA CASTELO BRANCO','RUA DA CONCEIÇÃO','RUA DAS FLORES','AVENIDA BEIRA RIO','RUA JOAQUIM NABUCO',
    'AVENIDA TANCREDO NEVES','RUA GENERAL OSÓRIO','RUA CARLOS GOMES','RUA PADRE ANCHIETA',
    'AVENIDA SÃO PAULO','RUA MINAS GERAIS','RUA DAS PALMEIRAS','TRAVESSA SÃO BENEDITO','RUA DO ROSÁRIO',
    'AVENIDA DOS BANDEIRANTES','RUA AMAZONAS'];
  v_bairros    text[] := ARRAY['CENTRO','JARDIM AMÉRICA','VILA NOVA','SÃO JOSÉ','BOA VISTA','SANTA CRUZ',
    'JARDIM EUROPA','VILA SÃO JORGE','PARQUE INDUSTRIAL','CIDADE NOVA','SANTO ANTÔNIO',
    'NOSSA SENHORA APARECIDA','JARDIM PRIMAVERA','VILA MARIA','BELA VISTA','PLANALTO','LIBERDADE',
    'DISTRITO INDUSTRIAL','JARDIM PAULISTA','CONJUNTO HABITACIONAL'];
BEGIN
  IF escala IS NULL OR escala < 1 THEN
    RAISE EXCEPTION 'ORA-20000: Escala inválida para a geração dos dados de demonstração: %', escala;
  END IF;
  n_clientes := 100 * escala;
  n_produtos := 50 * escala;
  n_agentes  := least(greatest(10 * escala, 10), 150);
  n_vagas    := (n_clientes - 3) / 10 + 1;

  -- A second run on the same database starts over (only these registers; rows of
  -- other registers that point at them make the run fail instead).
  DELETE FROM vorix.usuario_empresa WHERE username IN ('MCOSTA', 'RLIMA');
  DELETE FROM vorix_rh.funcionario;
  DELETE FROM vorix_fin.cliente_representante;
  DELETE FROM vorix_fin.representante;
  DELETE FROM vorix_fin.cliente;
  DELETE FROM vorix_fin.cep;
  DELETE FROM vorix_fin.situacao_cliente;
  DELETE FROM vorix_ven.item_preco;
  DELETE FROM vorix_ven.tabela_preco;
  DELETE FROM vorix_ven.produto;
  DELETE FROM vorix_ven.linha;
  DELETE FROM vorix_ven.entidade;
  DELETE FROM vorix_ven.parametros;
  DELETE FROM vorix.config_vorix;
  DELETE FROM vorix_fis.empresa;

  DROP TABLE IF EXISTS _demo_cidade, _demo_base, _demo_produto, _demo_cliente, _demo_agente;

  ---------------------------------------------------------------------------
  -- Companies, configuration, sales parameters
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual,
                                 endereco, numero, bairro, cidade, uf, cep, fone, e_mail,
                                 participa_credito_cobranca, ativa)
  VALUES
    (1, 'BOA MESA DISTRIBUIDORA DE ALIMENTOS LTDA', 'BOA MESA CAMPINAS', vorix_demo.cnpj(45281993, 1),
     '244.187.356.110', 'RODOVIA ANHANGUERA, KM 98', 'S/N', 'DISTRITO INDUSTRIAL', 'CAMPINAS', 'SP',
     '13065-900', '(19) 3725-4000', 'televendas@boamesa.com.br', 1, 1),
    (2, 'BOA MESA DISTRIBUIDORA DE ALIMENTOS LTDA', 'BOA MESA BELO HORIZONTE', vorix_demo.cnpj(45281993, 2),
     '062.745.118.0042', 'AVENIDA DO CONTORNO', '9850', 'PRADO', 'BELO HORIZONTE', 'MG',
     '30110-069', '(31) 3298-7700', 'televendas.bh@boamesa.com.br', 1, 1),
    (3, 'FRIGORÍFICO SERRA VERDE LTDA', 'SERRA VERDE', vorix_demo.cnpj(7418225, 1),
     '10.384.562-7', 'AVENIDA ANHANGUERA', '12500', 'SETOR CAMPINAS', 'GOIÂNIA', 'GO',
     '74535-010', '(62) 3212-9900', 'comercial@serraverde.com.br', 0, 1);

  INSERT INTO vorix.config_vorix (id_config, utiliza_telemarketing, aprovacao_limite_credito,
                                  utiliza_tabela_preco, codigo_pais_empresa, moeda_estrangeira1,
                                  condicao_pagamento_vista, mascara_cnpj, mascara_cpf)
  VALUES (1, 1, 1, 1, 1058, 2, 1, '99.999.999/9999-99;0;_', '999.999.999-99;0;_');

  INSERT INTO vorix_ven.parametros (codigo_empresa, filtro_categoria_pedido, filtro_digitacao_pedido,
      tipo_nome_cliente, habilita_criterio_faturamento, consulta_sintegra, consulta_sintegra_vuvoruza,
      utiliza_frete_pedido, corte_automatico_pedido, almoxarifado_padrao, layout_exportacao_dados,
      busca_especie_cobranca_venda, id_especie_cobranca_padrao, tabela_preco_descentralizada,
      item_pedido_abaixo_tabela, dias_maximo_entrega, utiliza_estoque_reservado,
      ativar_controle_anali_credito, ped_exibir_obs_corpo, ped_exibir_obs_faturamento,
      versao_xml_nfe, frete_padrao)
  VALUES
    (1, 0, 'N', 'F', 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 30, 0, 1, 1, 1, '4.00', 0),
    (2, 2, 'N', 'R', 0, 0, 0, 1, 0, 2, 0, 0, 1, 1, 0, 15, 0, 0, 1, 0, '4.00', 0),
    (3, 1, 'E', 'F', 0, 0, 0, 0, 0, 3, 3, 1, 1, 1, 0, 10, 1, 0, 0, 0, '4.00', 1);

  INSERT INTO vorix_fin.situacao_cliente (sequencial_situacao_cliente, codigo_situacao, descricao, bloqueia_venda)
  VALUES (1, 10, 'NORMAL', 0),
         (2, 20, 'BLOQUEADO POR CRÉDITO', 1),
         (3, 30, 'INADIMPLENTE', 1),
         (4, 40, 'EM ANÁLISE DE CRÉDITO', 0),
         (5, 50, 'SOMENTE À VISTA', 0),
         (6, 60, 'BLOQUEADO - CADASTRO INCOMPLETO', 1),
         (7, 90, 'INATIVO', 1);

  ---------------------------------------------------------------------------
  -- Cities where the demo customers are: weight, area code and the start of
  -- their postal codes (distinct, none the start of another).
  ---------------------------------------------------------------------------
  CREATE TEMP TABLE _demo_cidade ON COMMIT DROP AS
  SELECT c.ibge, c.peso, c.ddd, c.cep, ci.descricao AS nome, ci.uf,
         sum(c.peso) OVER (ORDER BY c.ibge) - c.peso AS faixa_ini,
         sum(c.peso) OVER (ORDER BY c.ibge) AS faixa_fim,
         row_number() OVER (PARTITION BY ci.uf ORDER BY c.ibge) AS ordem_uf,
         count(*) OVER (PARTITION BY ci.uf) AS qtde_uf
    FROM (VALUES
      (1100205,2,69,'7680'), (1200401,1,68,'6990'), (1302603,4,92,'6900'), (1400100,1,95,'6930'),
      (1501402,4,91,'6600'), (1500800,1,91,'6703'), (1506807,1,93,'6804'), (1600303,1,96,'6890'),
      (1721000,1,63,'7700'), (1702109,1,63,'7780'),
      (2111300,3,98,'6500'), (2105302,1,99,'6590'), (2211001,3,86,'6400'), (2207702,1,86,'6420'),
      (2304400,8,85,'6000'), (2303709,2,85,'6160'), (2307304,2,88,'6303'), (2307650,2,85,'6190'),
      (2312908,1,88,'6204'), (2408102,3,84,'5900'), (2408003,1,84,'5960'), (2507507,3,83,'5800'),
      (2504009,2,83,'5840'), (2611606,7,81,'5000'), (2607901,2,81,'5400'), (2609600,2,81,'5300'),
      (2604106,2,81,'5500'), (2611101,1,87,'5630'), (2704302,3,82,'5700'), (2700300,1,82,'5730'),
      (2800308,3,79,'4900'), (2804805,1,79,'4916'), (2927408,8,71,'4000'), (2910800,3,75,'4400'),
      (2933307,2,77,'4502'), (2905701,1,71,'4280'), (2914802,1,73,'4560'), (2913606,1,73,'4565'),
      (2918407,1,74,'4890'),
      (3106200,9,31,'3000'), (3118601,3,31,'3200'), (3106705,2,31,'3260'), (3170206,3,34,'3840'),
      (3170107,2,34,'3800'), (3136702,3,32,'3600'), (3143302,2,38,'3940'), (3127701,1,33,'3500'),
      (3122306,1,37,'3550'), (3205309,3,27,'2900'), (3205200,3,27,'2910'), (3205002,2,27,'2916'),
      (3201308,2,27,'2914'), (3304557,12,21,'2000'), (3303302,3,21,'2400'), (3301702,3,21,'2500'),
      (3303500,3,21,'2600'), (3304904,3,21,'2440'), (3301009,2,22,'2800'), (3303906,2,24,'2560'),
      (3306305,2,24,'2720'), (3302403,1,22,'2790'), (3550308,20,11,'04'), (3509502,5,19,'130'),
      (3518800,4,11,'070'), (3548500,3,13,'110'), (3543402,3,16,'140'), (3552205,3,15,'180'),
      (3549904,3,12,'122'), (3534401,3,11,'060'), (3547809,3,11,'090'), (3548708,3,11,'097'),
      (3506003,2,14,'170'), (3538709,2,19,'134'), (3525904,2,11,'132'), (3549805,2,17,'150'),
      (3530607,2,11,'087'), (3516200,1,16,'144'), (3541406,1,18,'190'), (3529005,1,14,'175'),
      (3503208,1,16,'148'), (3513801,2,11,'099'),
      (4106902,8,41,'80'), (4113700,3,43,'860'), (4115200,3,44,'870'), (4119905,2,42,'840'),
      (4104808,2,45,'8580'), (4108304,1,45,'8585'), (4205407,3,48,'880'), (4209102,3,47,'892'),
      (4202404,2,47,'890'), (4204202,2,49,'898'), (4208203,1,47,'883'), (4204608,1,48,'888'),
      (4314902,8,51,'90'), (4305108,3,54,'950'), (4314407,2,53,'960'), (4304606,2,51,'924'),
      (4316907,2,55,'971'), (4313409,2,51,'933'), (4314100,1,54,'990'),
      (5002704,3,67,'790'), (5003702,1,67,'798'), (5103403,3,65,'780'), (5108402,1,65,'781'),
      (5107602,1,66,'787'), (5208707,6,62,'740'), (5201405,2,62,'749'), (5201108,2,62,'750'),
      (5218805,1,64,'759'), (5300108,6,61,'70')
    ) AS c (ibge, peso, ddd, cep)
    JOIN vorix_fin.cidade ci ON ci.id_cidade = c.ibge;
  SELECT max(faixa_fim) INTO v_peso_total FROM _demo_cidade;

  ---------------------------------------------------------------------------
  -- Product lines and the catalogue the products are drawn from.
  -- Kinds: 'N' sold by the unit or in packs (FD/CX) of the size; 'K' sold per kilo
  -- (pieces or loose weight, unit KG); 'C' boxes of variable weight priced per kilo.
  -- Sizes are 'label|kilos|price' (price of one unit of the size, or per kilo).
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES
    (1, 1, 'MERCEARIA SECA'), (2, 2, 'ÓLEOS E GORDURAS'), (3, 3, 'CAFÉS E ACHOCOLATADOS'),
    (4, 4, 'BISCOITOS E MATINAIS'), (5, 5, 'ENLATADOS E CONSERVAS'), (6, 6, 'MOLHOS E TEMPEROS'),
    (7, 7, 'LATICÍNIOS'), (8, 8, 'QUEIJOS'), (9, 9, 'FRIOS E EMBUTIDOS'), (10, 10, 'CARNES SALGADAS'),
    (11, 11, 'CONGELADOS'), (12, 12, 'BEBIDAS'), (13, 13, 'LIMPEZA'), (14, 14, 'HIGIENE E PERFUMARIA'),
    (15, 15, 'DESCARTÁVEIS E EMBALAGENS'), (16, 16, 'DOCES E CONFEITARIA');

  CREATE TEMP TABLE _demo_base (
    ordem      serial,
    linha      integer,
    nome       text,
    variantes  text[],
    marcas     text[],
    tamanhos   text[],
    packs      integer[],
    unid_pack  text,
    tipo       text,
    forma      text
  ) ON COMMIT DROP;

  INSERT INTO _demo_base (linha, nome, variantes, marcas, tamanhos, packs, unid_pack, tipo, forma) VALUES
  -- mercearia seca
  (1, 'ARROZ BRANCO TIPO 1', '{}', '{CAMIL,"TIO JOÃO","PRATO FINO",URBANO,"BLUE VILLE",NAMORADO,FANTÁSTICO,KIARROZ,"PILECCO NOBRE","SÃO JOÃO"}',
      '{"PCT 1KG|1|6.29","PCT 2KG|2|11.90","PCT 5KG|5|28.90"}', '{1,10,6}', 'FD', 'N', 'U'),
  (1, 'ARROZ PARBOILIZADO TIPO 1', '{}', '{CAMIL,"TIO JOÃO","PRATO FINO",URBANO,NAMORADO,KIARROZ}',
      '{"PCT 1KG|1|6.49","PCT 5KG|5|29.90"}', '{1,10,6}', 'FD', 'N', 'U'),
  (1, 'FEIJÃO', '{"CARIOCA TIPO 1","PRETO TIPO 1","FRADINHO","RAJADO"}', '{CAMIL,KICALDO,"TIO JOÃO","BROTO LEGAL",TURQUESA,"PRATO FINO",SINHÁ,RAIOLA,PINK,"BOM SABOR"}',
      '{"PCT 1KG|1|8.49","PCT 2KG|2|16.40"}', '{1,10,6}', 'FD', 'N', 'U'),
  (1, 'AÇÚCAR', '{CRISTAL,REFINADO,DEMERARA}', '{UNIÃO,"DA BARRA",CARAVELAS,GUARANI,"ALTO ALEGRE",ESTRELA,DELTA,NATIVO,COLOMBO}',
      '{"PCT 1KG|1|4.79","PCT 2KG|2|9.29","PCT 5KG|5|22.90"}', '{1,10,6}', 'FD', 'N', 'U'),
  (1, 'FARINHA DE TRIGO', '{TRADICIONAL,"COM FERMENTO","PARA PÃO"}', '{"DONA BENTA",RENATA,SOL,VENTURELLI,BUQUÊ,ANACONDA,FLEISCHMANN}',
      '{"PCT 1KG|1|5.49","PCT 5KG|5|24.90","SC 25KG|25|109.90"}', '{1,10}', 'FD', 'N', 'U'),
  (1, 'FARINHA DE MANDIOCA', '{CRUA,TORRADA,"D''ÁGUA",BIJU}', '{YOKI,"DA TERRINHA",CAMIL,KICALDO,"SÃO BRAZ"}',
      '{"PCT 500G|0.5|4.59","PCT 1KG|1|7.99"}', '{1,20,10}', 'FD', 'N', 'U'),
  (1, 'MACARRÃO', '{ESPAGUETE,PARAFUSO,PENNE,"AVE MARIA","CABELO DE ANJO",LASANHA,TALHARIM,CONCHINHA}',
      '{RENATA,ADRIA,FORTALEZA,"DONA BENTA","SANTA AMÁLIA",FAMOSA,VITARELLA,BARILLA,GALO,PETYBON,ORQUÍDEA,DALLAS}',
      '{"PCT 500G|0.5|4.29","PCT 1KG|1|7.89"}', '{1,20,10}', 'FD', 'N', 'U'),
  (1, '', '{"FUBÁ MIMOSO","FLOCÃO DE MILHO","CANJICA BRANCA","CANJIQUINHA","AMIDO DE MILHO","TAPIOCA GRANULADA"}',
      '{YOKI,SINHÁ,CORINGA,VITAMILHO,"SÃO BRAZ",KIMILHO,MAIZENA}',
      '{"PCT 500G|0.5|3.49","PCT 1KG|1|5.99"}', '{1,20,10}', 'FD', 'N', 'U'),
  (1, 'SAL', '{"REFINADO IODADO",GROSSO,"MARINHO"}', '{CISNE,LEBRE,NORSAL,MASTER,UNIÃO}',
      '{"PCT 1KG|1|2.49","SC 25KG|25|42.90"}', '{1,10}', 'FD', 'N', 'U'),
  (1, 'ERVILHA PARTIDA', '{VERDE,AMARELA}', '{CAMIL,KICALDO,YOKI,"PRATO FINO"}',
      '{"PCT 500G|0.5|5.49"}', '{1,20}', 'FD', 'N', 'U'),
  (1, 'LENTILHA', '{}', '{CAMIL,YOKI,"PRATO FINO",KICALDO}', '{"PCT 500G|0.5|8.90"}', '{1,20}', 'FD', 'N', 'U'),
  -- óleos e gorduras
  (2, 'ÓLEO DE SOJA', '{}', '{SOYA,LIZA,COCAMAR,CONCÓRDIA,"VILA VELHA",PRIMOR,COAMO,SINHÁ}',
      '{"PET 900ML|0.9|7.99","LATA 18L|16.6|149.90"}', '{1,20}', 'CX', 'N', 'U'),
  (2, 'ÓLEO', '{"DE MILHO","DE GIRASSOL","DE CANOLA"}', '{LIZA,SOYA,SALADA,MAZOLA,COCAMAR}',
      '{"PET 900ML|0.9|12.90"}', '{1,20}', 'CX', 'N', 'U'),
  (2, 'AZEITE DE OLIVA EXTRA VIRGEM', '{}', '{GALLO,ANDORINHA,BORGES,CARBONELL,"LA ESPAÑOLA","OLIVEIRA DA SERRA",COCINERO}',
      '{"VD 250ML|0.45|21.90","VD 500ML|0.9|38.90","LATA 5L|4.6|249.90"}', '{1,12}', 'CX', 'N', 'U'),
  (2, 'MARGARINA', '{"COM SAL","SEM SAL","CREMOSA LIGHT"}', '{QUALY,DORIANA,DELÍCIA,PRIMOR,CLAYBOM,BECEL}',
      '{"POTE 250G|0.25|5.49","POTE 500G|0.5|9.49","POTE 1KG|1|17.90","BALDE 15KG|15|189.90"}', '{1,12}', 'CX', 'N', 'U'),
  (2, 'GORDURA VEGETAL HIDROGENADA', '{}', '{PRIMOR,COAMO,"DE LEVE"}', '{"BALDE 3KG|3|39.90","CX 20KG|20|219.90"}', '{1}', 'CX', 'N', 'U'),
  -- cafés e achocolatados
  (3, 'CAFÉ TORRADO E MOÍDO', '{TRADICIONAL,EXTRAFORTE,GOURMET,"DESCAFEINADO"}',
      '{PILÃO,MELITTA,"3 CORAÇÕES","CAFÉ DO PONTO","SANTA CLARA",PELÉ,CABOCLO,"MARATÁ","SÃO BRAZ",BRASILEIRO,MOKA,"DO SÍTIO"}',
      '{"PCT 250G|0.25|12.90","PCT 500G|0.5|24.90","PCT 1KG|1|47.90"}', '{1,20,10}', 'FD', 'N', 'U'),
  (3, 'CAFÉ SOLÚVEL', '{TRADICIONAL,"EXTRA FORTE"}', '{NESCAFÉ,"3 CORAÇÕES",PILÃO,MELITTA}',
      '{"VD 100G|0.1|17.90","SACHÊ 40G|0.04|7.49"}', '{1,12}', 'CX', 'N', 'U'),
  (3, 'ACHOCOLATADO EM PÓ', '{}', '{NESCAU,TODDY,ITALAC,APTI,"3 CORAÇÕES",CHOCOLATTO}',
      '{"PCT 400G|0.4|8.49","LATA 400G|0.4|10.90","PCT 2KG|2|36.90"}', '{1,24}', 'CX', 'N', 'U'),
  (3, 'CHÁ', '{"CAMOMILA","ERVA-DOCE","HORTELÃ","CIDREIRA","MATE TOSTADO","FRUTAS VERMELHAS",HIBISCO,BOLDO,"CAPIM-LIMÃO","MAÇÃ E CANELA"}', '{LEÃO,"DR. OETKER",TWININGS,MATE}',
      '{"CX 10 SACHÊS|0.015|4.99"}', '{1,10}', 'CX', 'N', 'U'),
  -- biscoitos e matinais
  (4, 'BISCOITO', '{"CREAM CRACKER","ÁGUA E SAL",MARIA,MAISENA,"ROSCA DE COCO","RECHEADO CHOCOLATE","RECHEADO MORANGO","WAFER CHOCOLATE","AMANTEIGADO","INTEGRAL","RECHEADO BAUNILHA","RECHEADO LIMÃO","WAFER MORANGO","ROSQUINHA DE LEITE","COOKIES CHOCOLATE","CRACKER INTEGRAL"}',
      '{VITARELLA,FORTALEZA,MARILAN,PIRAQUÊ,RICHESTER,ADRIA,NESTLÉ,BAUDUCCO,TRIUNFO,"DA VINCI",MABEL,PANCO}',
      '{"PCT 200G|0.2|3.29","PCT 400G|0.4|5.99"}', '{1,40,20}', 'CX', 'N', 'U'),
  (4, 'AVEIA EM FLOCOS', '{FINOS,GROSSOS}', '{QUAKER,YOKI,NESTLÉ,"JASMINE"}', '{"LATA 450G|0.45|10.90","CX 200G|0.2|5.49"}', '{1,12}', 'CX', 'N', 'U'),
  (4, 'CEREAL MATINAL', '{"FLOCOS DE MILHO","SUCRILHOS","BOLINHAS DE CHOCOLATE"}', '{KELLOGG''S,NESTLÉ,"JASMINE",TIA SÔNIA}',
      '{"CX 300G|0.3|14.90","CX 500G|0.5|22.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- enlatados e conservas
  (5, 'SARDINHA', '{"EM ÓLEO","AO MOLHO DE TOMATE","COM LIMÃO"}', '{"GOMES DA COSTA",COQUEIRO,88,PESCADOR,"ROBINSON CRUSOE"}',
      '{"LATA 125G|0.125|5.29"}', '{1,50}', 'CX', 'N', 'U'),
  (5, 'ATUM', '{"SÓLIDO EM ÓLEO","RALADO EM ÓLEO","PEDAÇOS AO NATURAL"}', '{"GOMES DA COSTA",COQUEIRO,88,"ROBINSON CRUSOE"}',
      '{"LATA 170G|0.17|9.90"}', '{1,24}', 'CX', 'N', 'U'),
  (5, '', '{"MILHO VERDE","ERVILHA","SELETA DE LEGUMES","MILHO E ERVILHA","GRÃO DE BICO"}', '{QUERO,BONARE,PREDILECTA,FUGINI,OLÉ,CRISTAL,ODERICH}',
      '{"LATA 170G|0.17|3.49","SACHÊ 170G|0.17|2.99","LATA 2KG|2|29.90"}', '{1,24}', 'CX', 'N', 'U'),
  (5, 'EXTRATO DE TOMATE', '{}', '{ELEFANTE,QUERO,FUGINI,CICA,PREDILECTA,BONARE,ODERICH}',
      '{"LATA 340G|0.34|6.49","SACHÊ 300G|0.3|3.99","LATA 4,1KG|4.1|59.90"}', '{1,24}', 'CX', 'N', 'U'),
  (5, 'MOLHO DE TOMATE', '{TRADICIONAL,"COM MANJERICÃO",PIZZA,BOLONHESA}', '{QUERO,POMAROLA,FUGINI,HEINZ,BONARE,PREDILECTA,TARANTELLA}',
      '{"SACHÊ 340G|0.34|2.89","BAG 2KG|2|14.90"}', '{1,24}', 'CX', 'N', 'U'),
  (5, 'AZEITONA VERDE', '{"COM CAROÇO","SEM CAROÇO",FATIADA}', '{LA VIOLETERA,VALE FÉRTIL,GALLO,ODERICH}',
      '{"VD 200G|0.2|8.90","BALDE 2KG|2|49.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- molhos e temperos
  (6, 'MAIONESE', '{TRADICIONAL,LIGHT}', '{HELLMANN''S,HEINZ,QUERO,ARISCO,LIZA,MARIANA}',
      '{"POTE 500G|0.5|11.90","BALDE 3KG|3|42.90","SACHÊ 7G C/168|1.18|34.90"}', '{1,12}', 'CX', 'N', 'U'),
  (6, 'KETCHUP', '{TRADICIONAL,PICANTE}', '{HEINZ,HELLMANN''S,QUERO,PREDILECTA,CEPÊRA}',
      '{"FR 397G|0.4|9.90","GALÃO 3,5KG|3.5|39.90"}', '{1,12}', 'CX', 'N', 'U'),
  (6, 'MOSTARDA', '{AMARELA,"DIJON"}', '{HEINZ,HELLMANN''S,QUERO,CEPÊRA}', '{"FR 200G|0.2|5.49"}', '{1,12}', 'CX', 'N', 'U'),
  (6, 'CALDO', '{GALINHA,CARNE,LEGUMES,COSTELA,BACON}', '{KNORR,MAGGI,ARISCO,SAZÓN}',
      '{"CX 57G|0.057|2.79","POTE 1,01KG|1.01|29.90"}', '{1,10}', 'CX', 'N', 'U'),
  (6, 'TEMPERO', '{"ALHO E SAL","COMPLETO SEM PIMENTA","COMPLETO COM PIMENTA","PARA CARNES","PARA FRANGO"}', '{SAZÓN,ARISCO,KITANO,KNORR,TEMPERMAIS}',
      '{"POTE 300G|0.3|6.99","POTE 1KG|1|14.90"}', '{1,12}', 'CX', 'N', 'U'),
  (6, 'VINAGRE', '{"DE ÁLCOOL","DE MAÇÃ","DE VINHO TINTO","DE ARROZ"}', '{CASTELO,MINHOTO,TOSCANO,PRINCESA,NEVAL}',
      '{"PET 750ML|0.75|3.49","GALÃO 5L|5|14.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- laticínios
  (7, 'LEITE UHT', '{INTEGRAL,DESNATADO,SEMIDESNATADO,"ZERO LACTOSE"}', '{ITALAC,PIRACANJUBA,PARMALAT,ELEGÊ,BETÂNIA,TIROL,ITAMBÉ,JUSSARA,"LÍDER",CAMPONESA,LEITÍSSIMO,"VALE DOURADO"}',
      '{"CX 1L|1.03|4.99"}', '{1,12}', 'FD', 'N', 'U'),
  (7, 'LEITE EM PÓ', '{INTEGRAL,DESNATADO,INSTANTÂNEO}', '{NINHO,ITAMBÉ,PIRACANJUBA,ELEGÊ,ITALAC,CCGL}',
      '{"PCT 200G|0.2|9.90","PCT 400G|0.4|18.90","LATA 400G|0.4|22.90"}', '{1,25}', 'FD', 'N', 'U'),
  (7, 'LEITE CONDENSADO', '{INTEGRAL,SEMIDESNATADO}', '{MOÇA,ITALAC,PIRACANJUBA,ITAMBÉ,TIROL,BETÂNIA}',
      '{"CX 395G|0.395|5.79","LATA 395G|0.395|7.49"}', '{1,27}', 'CX', 'N', 'U'),
  (7, 'CREME DE LEITE', '{TRADICIONAL,"LIGHT"}', '{NESTLÉ,ITALAC,PIRACANJUBA,ITAMBÉ,TIROL,BETÂNIA}',
      '{"CX 200G|0.2|3.49","LATA 300G|0.3|6.49"}', '{1,27}', 'CX', 'N', 'U'),
  (7, 'REQUEIJÃO CREMOSO', '{TRADICIONAL,LIGHT}', '{CATUPIRY,POLENGHI,ITAMBÉ,VIGOR,TIROLEZ,DANÚBIO,"SÃO VICENTE"}',
      '{"COPO 200G|0.2|7.99","BISNAGA 1,5KG|1.5|39.90"}', '{1,24}', 'CX', 'N', 'U'),
  (7, 'MANTEIGA', '{"COM SAL","SEM SAL"}', '{AVIAÇÃO,ITAMBÉ,PRESIDENT,VIGOR,TIROLEZ,BETÂNIA,"SÃO VICENTE"}',
      '{"POTE 200G|0.2|12.90","TABLETE 200G|0.2|11.90","BALDE 5KG|5|239.90"}', '{1,12}', 'CX', 'N', 'U'),
  (7, 'IOGURTE', '{MORANGO,"NATURAL INTEGRAL",COCO,"SALADA DE FRUTAS"}', '{NESTLÉ,DANONE,ITAMBÉ,BATAVO,VIGOR,ITALAC}',
      '{"BANDEJA 6X90G|0.54|5.99","GARRAFA 1KG|1|8.99"}', '{1,12}', 'CX', 'N', 'U'),
  -- queijos (por quilo)
  (8, 'QUEIJO MUÇARELA', '{PEÇA,FATIADA}', '{TIROLEZ,SCALA,QUATÁ,ITAMBÉ,"BOM DESTINO",POLENGHI,"SÃO VICENTE",PIRACANJUBA}',
      '{"KG|3.6|32.90"}', '{1}', 'KG', 'K', 'U'),
  (8, 'QUEIJO PRATO', '{PEÇA,FATIADO}', '{TIROLEZ,SCALA,QUATÁ,ITAMBÉ,POLENGHI,"SÃO VICENTE"}',
      '{"KG|2.8|36.90"}', '{1}', 'KG', 'K', 'U'),
  (8, 'QUEIJO', '{COALHO,"MINAS FRESCAL","MINAS PADRÃO",PROVOLONE,PARMESÃO,GORGONZOLA}', '{QUATÁ,SCALA,TIROLEZ,"FAIXA AZUL",SERTANEJO,"CAMPO VERDE"}',
      '{"KG|1.2|42.90"}', '{1}', 'KG', 'K', 'P'),
  -- frios e embutidos (por quilo)
  (9, 'PRESUNTO COZIDO', '{TRADICIONAL,"SEM CAPA DE GORDURA",DEFUMADO}', '{SADIA,PERDIGÃO,SEARA,AURORA,"PIF PAF",FRIMESA,ALIBEM}',
      '{"PEÇA KG|3.4|24.90"}', '{1}', 'KG', 'K', 'U'),
  (9, 'APRESUNTADO', '{}', '{SADIA,PERDIGÃO,SEARA,AURORA,FRIMESA,"PIF PAF"}', '{"PEÇA KG|3.5|16.90"}', '{1}', 'KG', 'K', 'U'),
  (9, 'MORTADELA', '{TRADICIONAL,DEFUMADA,"COM AZEITONA","DE FRANGO",BOLOGNA}', '{SADIA,PERDIGÃO,SEARA,AURORA,CERATTI,MARBA,FRIMESA}',
      '{"PEÇA KG|5|12.90"}', '{1}', 'KG', 'K', 'U'),
  (9, 'SALAME', '{ITALIANO,"TIPO MILANO",HAMBURGUÊS,COPA}', '{SADIA,AURORA,SEARA,CERATTI,FRIMESA}',
      '{"PEÇA KG|0.9|54.90"}', '{1}', 'KG', 'K', 'P'),
  (9, 'SALSICHA', '{"HOT DOG","DE FRANGO",VIENA}', '{SADIA,PERDIGÃO,SEARA,AURORA,"PIF PAF",FRIMESA}',
      '{"GRANEL KG|5|11.90"}', '{1}', 'KG', 'K', 'P'),
  (9, 'PEITO DE PERU DEFUMADO', '{}', '{SADIA,PERDIGÃO,SEARA,AURORA}', '{"PEÇA KG|2.5|59.90"}', '{1}', 'KG', 'K', 'U'),
  -- carnes salgadas (por quilo)
  (10, 'CHARQUE BOVINO', '{DIANTEIRO,TRASEIRO,"PONTA DE AGULHA"}', '{"SERRA VERDE","BOI BOM","SABOR DO SERTÃO","TRADIÇÃO NORDESTINA",PAULISTINHA}',
      '{"PCT 1KG|1|39.90","CX 5KG|5|36.90"}', '{1}', 'KG', 'K', 'P'),
  (10, 'CARNE SECA', '{DIANTEIRO,TRASEIRO,PATINHO}', '{"SERRA VERDE","BOI BOM","TRADIÇÃO NORDESTINA"}',
      '{"PCT 1KG|1|49.90"}', '{1}', 'KG', 'K', 'P'),
  (10, 'BACON', '{MANTA,"EM CUBOS",PALETA}', '{SADIA,SEARA,AURORA,FRIMESA,PERDIGÃO,ALIBEM}',
      '{"KG|2.5|27.90"}', '{1}', 'KG', 'K', 'P'),
  (10, 'LINGUIÇA CALABRESA', '{TRADICIONAL,DEFUMADA,RETA,APIMENTADA}', '{SADIA,PERDIGÃO,SEARA,AURORA,"PIF PAF",FRIMESA,"SERRA VERDE"}',
      '{"GRANEL KG|2.5|21.90","PCT 2,5KG|2.5|20.90"}', '{1}', 'KG', 'K', 'P'),
  (10, 'LINGUIÇA TOSCANA', '{TRADICIONAL,APIMENTADA,"COM QUEIJO"}', '{SADIA,PERDIGÃO,SEARA,AURORA,FRIMESA,"SERRA VERDE"}',
      '{"GRANEL KG|5|16.90"}', '{1}', 'KG', 'K', 'P'),
  (10, '', '{"PAIO","COSTELINHA SUÍNA SALGADA","PÉ SUÍNO SALGADO","ORELHA SUÍNA SALGADA","RABO SUÍNO SALGADO"}', '{SADIA,SEARA,AURORA,FRIMESA}',
      '{"KG|1|18.90"}', '{1}', 'KG', 'K', 'P'),
  -- congelados (caixas de peso variável, por quilo)
  (11, '', '{"PEITO DE FRANGO COM OSSO","FILÉ DE PEITO DE FRANGO","COXA E SOBRECOXA DE FRANGO","FRANGO INTEIRO","ASA DE FRANGO","COXINHA DA ASA","CORAÇÃO DE FRANGO","MOELA DE FRANGO"}',
      '{SADIA,PERDIGÃO,SEARA,AURORA,COPACOL,"C.VALE",JUSSARA,LAR}',
      '{"CONGELADO CX|18|13.90"}', '{1}', 'CX', 'C', 'U'),
  (11, 'CARNE BOVINA CONGELADA', '{ACÉM,MÚSCULO,PATINHO,"COXÃO MOLE","COXÃO DURO",PALETA,"CARNE MOÍDA","FÍGADO"}', '{"SERRA VERDE",FRIBOI,MINERVA,MARFRIG,MASTERBOI}',
      '{"CX|20|29.90"}', '{1}', 'CX', 'C', 'U'),
  (11, 'HAMBÚRGUER', '{BOVINO,"DE FRANGO",CALABRESA}', '{SADIA,PERDIGÃO,SEARA,AURORA}',
      '{"CX 56X56G|3.14|89.90"}', '{1}', 'CX', 'N', 'U'),
  (11, 'LASANHA CONGELADA', '{BOLONHESA,"QUATRO QUEIJOS","PRESUNTO E QUEIJO",FRANGO}', '{SADIA,PERDIGÃO,SEARA}',
      '{"CX 600G|0.6|17.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- bebidas
  (12, 'REFRIGERANTE', '{"",ZERO}', '{COCA-COLA,PEPSI,"GUARANÁ ANTARCTICA","FANTA LARANJA","FANTA UVA",SPRITE,KUAT,"SCHWEPPES CITRUS","DOLLY GUARANÁ",ITUBAÍNA,"SUKITA LARANJA","GUARANÁ JESUS","SODA ANTARCTICA"}',
      '{"LATA 350ML|0.37|3.79","PET 600ML|0.63|5.29","PET 1L|1.05|6.49","PET 2L|2.1|9.99","PET 3L|3.1|12.90"}', '{1,12,6}', 'FD', 'N', 'U'),
  (12, 'NÉCTAR', '{UVA,LARANJA,PÊSSEGO,MARACUJÁ,CAJU,GOIABA,MANGA}', '{"DEL VALLE",MAGUARY,SUFRESH,"DA FRUTA",NATURAL ONE,TIAL,"DAFRUTA"}',
      '{"CX 1L|1.05|7.49","CX 200ML|0.21|2.19"}', '{1,12,27}', 'CX', 'N', 'U'),
  (12, 'ÁGUA MINERAL', '{"SEM GÁS","COM GÁS"}', '{CRYSTAL,BONAFONT,INDAIÁ,MINALBA,"SÃO LOURENÇO",LINDOYA}',
      '{"PET 500ML|0.52|1.69","PET 1,5L|1.55|2.89"}', '{1,12,6}', 'FD', 'N', 'U'),
  (12, 'CERVEJA PILSEN', '{}', '{SKOL,BRAHMA,ANTARCTICA,ITAIPAVA,HEINEKEN,AMSTEL,BUDWEISER,"BOHEMIA",PETRA,ORIGINAL,DEVASSA,SPATEN}',
      '{"LATA 350ML|0.37|3.49","LATA 473ML|0.49|4.59","GARRAFA 600ML|1.0|8.99"}', '{1,12,24}', 'CX', 'N', 'U'),
  -- limpeza
  (13, 'SABÃO EM PÓ', '{MULTIAÇÃO,"PERFUME FLORAL"}', '{OMO,BRILHANTE,"TIXAN YPÊ",ACE,SURF,ALA}',
      '{"CX 800G|0.8|12.90","PCT 1,6KG|1.6|22.90"}', '{1,20,10}', 'FD', 'N', 'U'),
  (13, 'DETERGENTE LÍQUIDO', '{NEUTRO,LIMÃO,COCO,MAÇÃ,"CLEAR"}', '{YPÊ,LIMPOL,MINUANO,ODD,BRILHANTE,ECOVIDA,UAU}',
      '{"FR 500ML|0.52|2.49"}', '{1,24}', 'CX', 'N', 'U'),
  (13, 'ÁGUA SANITÁRIA', '{}', '{QBOA,YPÊ,CANDURA,SUPER CANDIDA,"DRAGÃO"}', '{"FR 1L|1.05|3.99","GALÃO 5L|5.2|14.90"}', '{1,12,4}', 'CX', 'N', 'U'),
  (13, 'DESINFETANTE', '{LAVANDA,EUCALIPTO,FLORAL,PINHO,"CAMPESTRE"}', '{"PINHO SOL",VEJA,YPÊ,"CASA & PERFUME",KALIPTO,"PATO"}',
      '{"FR 500ML|0.52|4.99","GALÃO 2L|2.05|12.90"}', '{1,12,6}', 'CX', 'N', 'U'),
  (13, 'ESPONJA DUPLA FACE', '{}', '{SCOTCH-BRITE,ASSOLAN,"BRILHUS",ESFREBOM}', '{"PCT 3 UN|0.03|4.49"}', '{1,20}', 'CX', 'N', 'U'),
  -- mercearia: mais itens
  (1, 'MILHO DE PIPOCA', '{}', '{YOKI,SINHÁ,KICALDO,CAMIL,"PRATO FINO",PINK}', '{"PCT 500G|0.5|4.99"}', '{1,20}', 'FD', 'N', 'U'),
  (1, 'AMENDOIM', '{CRU,"TORRADO SALGADO",JAPONÊS,CARAMELIZADO}', '{YOKI,DORI,"SANTA HELENA",KICALDO}',
      '{"PCT 500G|0.5|9.90","PCT 1KG|1|18.90"}', '{1,20}', 'FD', 'N', 'U'),
  (1, 'FARINHA DE ROSCA', '{}', '{YOKI,SINHÁ,"DONA BENTA",RENATA}', '{"PCT 500G|0.5|5.49"}', '{1,20}', 'FD', 'N', 'U'),
  (1, 'MACARRÃO INSTANTÂNEO', '{GALINHA,CARNE,"GALINHA CAIPIRA",LEGUMES,CALABRESA,TOMATE,BACON,"FRANGO ASSADO"}',
      '{"NISSIN MIOJO",MAGGI,RENATA,"NISSIN LÁMEN",VITARELLA,PANCO}', '{"PCT 80G|0.08|1.89"}', '{1,50}', 'CX', 'N', 'U'),
  (1, 'LEITE DE COCO', '{TRADICIONAL,LIGHT}', '{SOCOCO,MENINA,DUCOCO,"PURO COCO",MAIS COCO}',
      '{"VD 200ML|0.3|4.99","VD 500ML|0.7|9.90"}', '{1,24}', 'CX', 'N', 'U'),
  (1, 'COCO RALADO', '{"ÚMIDO ADOÇADO","DESIDRATADO"}', '{SOCOCO,MENINA,DUCOCO,MAIS COCO}',
      '{"PCT 100G|0.1|4.49","PCT 1KG|1|36.90"}', '{1,24}', 'CX', 'N', 'U'),
  -- temperos secos
  (6, '', '{"PIMENTA DO REINO EM PÓ",ORÉGANO,"COMINHO EM PÓ",COLORAU,"LOURO EM FOLHAS","CANELA EM PÓ","CRAVO DA ÍNDIA","PÁPRICA DOCE",CHIMICHURRI,"AÇAFRÃO DA TERRA","ERVAS FINAS","ALHO DESIDRATADO"}',
      '{KITANO,SINHÁ,TEMPERMAIS,"DONA JURA",BRASILSECO,"SANTA MARIA","BOM SABOR"}', '{"PCT 40G|0.04|3.49","PCT 500G|0.5|24.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- cafés
  (3, 'CAPPUCCINO', '{TRADICIONAL,CHOCOLATE,CANELA,"DIET"}', '{"3 CORAÇÕES",NESCAFÉ,PILÃO,MELITTA}',
      '{"LATA 200G|0.2|14.90"}', '{1,12}', 'CX', 'N', 'U'),
  (3, 'FILTRO DE PAPEL', '{"Nº 102","Nº 103"}', '{MELITTA,"3 CORAÇÕES",BRIGITTA,"SÃO BRAZ"}',
      '{"CX 30 UN|0.1|4.49"}', '{1,24}', 'CX', 'N', 'U'),
  -- doces e confeitaria
  (16, 'MISTURA PARA BOLO', '{CHOCOLATE,LARANJA,CENOURA,MILHO,FUBÁ,COCO,BAUNILHA,LIMÃO,FORMIGUEIRO,"LEITE CONDENSADO"}',
      '{"DONA BENTA",FLEISCHMANN,SOL,RENATA,APTI,"DR. OETKER",QUALIMAX,VITAMILHO}', '{"PCT 400G|0.4|5.49","PCT 4KG|4|39.90"}', '{1,12}', 'CX', 'N', 'U'),
  (16, 'GELATINA EM PÓ', '{MORANGO,FRAMBOESA,UVA,LIMÃO,ABACAXI,CEREJA,"TUTTI FRUTTI","SEM SABOR"}',
      '{ROYAL,"DR. OETKER",APTI,SOL,QUALIMAX}', '{"CX 20G|0.02|1.69","PCT 1KG|1|29.90"}', '{1,12}', 'CX', 'N', 'U'),
  (16, 'PÓ PARA PUDIM', '{BAUNILHA,CHOCOLATE,COCO,CARAMELO,MORANGO}', '{ROYAL,"DR. OETKER",APTI,SOL}',
      '{"CX 50G|0.05|2.49"}', '{1,12}', 'CX', 'N', 'U'),
  (16, 'DOCE', '{"GOIABADA CASCÃO","DOCE DE LEITE CREMOSO",BANANADA,MARMELADA,PESSEGADA,"DOCE DE ABÓBORA"}',
      '{PREDILECTA,QUERO,CICA,XAVANTE,ODERICH,"SÃO LOURENÇO"}', '{"POTE 400G|0.4|7.49","BALDE 4,8KG|4.8|59.90"}', '{1,24}', 'CX', 'N', 'U'),
  (16, 'CHOCOLATE EM BARRA', '{"AO LEITE","MEIO AMARGO",BRANCO,"COM AMENDOIM",CROCANTE}', '{NESTLÉ,LACTA,GAROTO,"HERSHEY''S",ARCOR}',
      '{"BARRA 90G|0.09|5.99","BARRA 1KG|1|49.90"}', '{1,14}', 'CX', 'N', 'U'),
  (16, 'BALA', '{"MASTIGÁVEL MORANGO","DE GOMA",MENTA,CARAMELO,COCO,"SORTIDA"}', '{FINI,DORI,ARCOR,"7 BELO",FREEGELLS}',
      '{"PCT 600G|0.6|9.90"}', '{1,12}', 'CX', 'N', 'U'),
  (16, 'FERMENTO', '{"QUÍMICO EM PÓ","BIOLÓGICO SECO"}', '{ROYAL,"DR. OETKER",FLEISCHMANN,APTI}',
      '{"LATA 100G|0.1|4.49","PCT 500G|0.5|19.90"}', '{1,12}', 'CX', 'N', 'U'),
  (16, 'GRANULADO', '{"CHOCOLATE","COLORIDO"}', '{MAVALÉRIO,"DORI",APTI}', '{"PCT 500G|0.5|12.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- conservas
  (5, '', '{"PALMITO PUPUNHA","PEPINO EM CONSERVA","CHAMPIGNON FATIADO","CEBOLINHA EM CONSERVA","PIMENTA BIQUINHO"}',
      '{ODERICH,HEMMER,CICA,PREDILECTA,TOZZI}', '{"VD 300G|0.45|12.90","BALDE 2KG|2|54.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- laticínios
  (7, 'BEBIDA LÁCTEA', '{MORANGO,"SALADA DE FRUTAS",COCO,CHOCOLATE}', '{BATAVO,DANONE,PIRACANJUBA,ITAMBÉ,ITALAC}',
      '{"GARRAFA 900G|0.9|6.49","BANDEJA 6X170G|1.02|7.99"}', '{1,12}', 'CX', 'N', 'U'),
  (7, 'QUEIJO RALADO PARMESÃO', '{}', '{"FAIXA AZUL",VIGOR,TIROLEZ,QUATÁ,SCALA}', '{"PCT 50G|0.05|5.99","PCT 1KG|1|79.90"}', '{1,20}', 'CX', 'N', 'U'),
  -- congelados
  (11, 'POLPA DE FRUTA', '{ACEROLA,CAJU,GOIABA,MARACUJÁ,MANGA,CAJÁ,GRAVIOLA,CUPUAÇU,MORANGO,ABACAXI,UVA,TAMARINDO}',
      '{"DE MARCHI","MAIS FRUTA",BRASFRUT,IDEAL,"POLPA NORTE","SABOR NATURAL","FRUTAS DO NORDESTE"}', '{"PCT 100G|0.1|2.29","PCT 1KG|1|17.90"}', '{1,10}', 'CX', 'N', 'U'),
  (11, 'BATATA PRÉ-FRITA CONGELADA', '{"PALITO TRADICIONAL","PALITO FINO",RÚSTICA,NOISETTE,"CORTE ONDULADO"}', '{MCCAIN,SIMPLOT,"BEM BRASIL","LAMB WESTON"}',
      '{"PCT 2KG|2|29.90","PCT 2,5KG|2.5|35.90"}', '{1,6}', 'CX', 'N', 'U'),
  (11, 'PÃO DE QUEIJO CONGELADO', '{TRADICIONAL,COQUETEL,"RECHEADO REQUEIJÃO"}', '{"FORNO DE MINAS","PIF PAF",SADIA,"MAMINHA"}',
      '{"PCT 400G|0.4|12.90","PCT 1KG|1|26.90"}', '{1,10}', 'CX', 'N', 'U'),
  (11, 'EMPANADO DE FRANGO', '{"NUGGETS TRADICIONAL","NUGGETS QUEIJO","STEAK DE FRANGO","FILÉ CROCANTE"}', '{SADIA,PERDIGÃO,SEARA,AURORA}',
      '{"CX 300G|0.3|11.90","PCT 1KG|1|29.90"}', '{1,12}', 'CX', 'N', 'U'),
  (11, 'PIZZA CONGELADA', '{MUÇARELA,CALABRESA,PORTUGUESA,FRANGO,"QUATRO QUEIJOS"}', '{SADIA,PERDIGÃO,SEARA}',
      '{"CX 460G|0.46|16.90"}', '{1,10}', 'CX', 'N', 'U'),
  (11, '', '{"FILÉ DE TILÁPIA","FILÉ DE MERLUZA","POSTA DE CAÇÃO","SARDINHA INTEIRA"}', '{COPACOL,FRESCATTO,PESCADOR,"C.VALE"}',
      '{"CONGELADO CX|10|32.90"}', '{1}', 'CX', 'C', 'U'),
  -- bebidas
  (12, 'ENERGÉTICO', '{TRADICIONAL,"SEM AÇÚCAR",TROPICAL}', '{"RED BULL",MONSTER,TNT,FUSION,BALY}',
      '{"LATA 250ML|0.27|7.99","LATA 473ML|0.5|9.99"}', '{1,6}', 'FD', 'N', 'U'),
  (12, 'ISOTÔNICO', '{LIMÃO,LARANJA,UVA,"MORANGO E MARACUJÁ",TANGERINA}', '{GATORADE,POWERADE,"SPORT DRINK"}',
      '{"PET 500ML|0.53|4.99"}', '{1,6}', 'FD', 'N', 'U'),
  (12, 'REFRESCO EM PÓ', '{LARANJA,UVA,LIMÃO,MARACUJÁ,MORANGO,ABACAXI,MANGA,GOIABA,PÊSSEGO,TANGERINA}', '{TANG,FRESH,MID,CLIGHT,QUALIMAX,SUFRESH}',
      '{"PCT 25G|0.025|1.19"}', '{1,15}', 'CX', 'N', 'U'),
  (12, 'VINHO', '{"TINTO SECO","TINTO SUAVE","BRANCO SECO","ROSÉ SUAVE"}', '{PÉRGOLA,"CANTINA DA SERRA",SALTON,AURORA,"SANTA FELICIDADE"}',
      '{"GARRAFA 750ML|1.2|24.90","GARRAFÃO 4L|5|69.90"}', '{1,6}', 'CX', 'N', 'U'),
  -- limpeza
  (13, 'AMACIANTE', '{AZUL,LAVANDA,PRIMAVERA,CONCENTRADO}', '{COMFORT,DOWNY,YPÊ,"MON BIJOU",FOFO,"BABY SOFT"}',
      '{"FR 2L|2.05|12.90","FR 500ML|0.52|9.90"}', '{1,6}', 'CX', 'N', 'U'),
  (13, 'SABÃO EM BARRA', '{NEUTRO,COCO,GLICERINADO}', '{YPÊ,RAZZO,MINUANO,TIXAN,FLOR DE YPÊ}', '{"PCT 5X200G|1|11.90"}', '{1,10}', 'FD', 'N', 'U'),
  (13, 'LIMPADOR MULTIUSO', '{TRADICIONAL,LIMÃO,LAVANDA,COZINHA}', '{VEJA,YPÊ,AJAX,"MR MÚSCULO",SANOL}', '{"FR 500ML|0.52|5.49"}', '{1,12}', 'CX', 'N', 'U'),
  (13, 'SACO PARA LIXO', '{"15 LITROS","30 LITROS","50 LITROS","100 LITROS"}', '{DAGAMA,EMBALIXO,ECOMAX,"DOVER-ROLL"}',
      '{"ROLO 50 UN|0.5|9.90","PCT 10 UN|0.2|4.49"}', '{1,20}', 'FD', 'N', 'U'),
  (13, 'INSETICIDA AEROSSOL', '{"MULTI-INSETOS","MOSCAS E MOSQUITOS","BARATAS E FORMIGAS"}', '{SBP,RAID,BAYGON,MORTEIN}',
      '{"FR 300ML|0.3|14.90"}', '{1,12}', 'CX', 'N', 'U'),
  -- higiene
  (14, 'FRALDA DESCARTÁVEL', '{P,M,G,XG,XXG}', '{PAMPERS,HUGGIES,MAMYPOKO,PERSONAL,BABYSEC,"TURMA DA MÔNICA"}',
      '{"PCT ECONÔMICO|0.8|29.90","PCT MEGA|1.6|54.90"}', '{1,4}', 'FD', 'N', 'U'),
  (14, 'DESODORANTE', '{"AEROSSOL MASCULINO","AEROSSOL FEMININO","ROLL-ON"}', '{REXONA,NIVEA,DOVE,AXE,MONANGE}',
      '{"150ML|0.15|13.90"}', '{1,12}', 'CX', 'N', 'U'),
  (14, 'ABSORVENTE', '{"COM ABAS","SEM ABAS",NOTURNO,"PROTETOR DIÁRIO"}', '{ALWAYS,INTIMUS,"SEMPRE LIVRE",CAREFREE}',
      '{"PCT 8 UN|0.05|5.49"}', '{1,24}', 'CX', 'N', 'U'),
  (14, 'CONDICIONADOR', '{"LISO PERFEITO","CACHOS","RESTAURAÇÃO","HIDRATAÇÃO"}', '{SEDA,ELSEVE,PANTENE,TRESEMMÉ,"SKALA"}',
      '{"FR 325ML|0.34|15.90"}', '{1,12}', 'CX', 'N', 'U'),
  (14, 'PAPEL TOALHA', '{}', '{SNOB,KITCHEN,SCOTT,NEVE}', '{"PCT 2 ROLOS|0.3|6.99"}', '{1,12}', 'FD', 'N', 'U'),
  -- descartáveis e embalagens (food service)
  (15, 'COPO DESCARTÁVEL', '{"50ML","150ML","180ML","200ML","300ML"}', '{COPOBRAS,COPOZAN,TOTALPLAST,STRAWPLAST}',
      '{"PCT 100 UN|0.2|4.99"}', '{1,25}', 'CX', 'N', 'U'),
  (15, 'PRATO DESCARTÁVEL', '{"15CM","18CM","21CM"}', '{COPOBRAS,COPOZAN,TOTALPLAST,PRAFESTA}', '{"PCT 10 UN|0.1|3.49"}', '{1,20}', 'CX', 'N', 'U'),
  (15, 'MARMITEX DE ALUMÍNIO', '{"Nº 7","Nº 8","Nº 9"}', '{WYDA,ALUMIBRAS,"REAL ALUMÍNIO"}', '{"CX 100 UN|1.8|54.90"}', '{1}', 'CX', 'N', 'U'),
  (15, '', '{"FILME PVC 28CMX30M","PAPEL ALUMÍNIO 30CMX7,5M","PAPEL MANTEIGA 30CMX7,5M"}', '{WYDA,ALUMIBRAS,"ROLOPAC"}',
      '{"ROLO|0.3|6.99"}', '{1,12}', 'CX', 'N', 'U'),
  (15, 'GUARDANAPO DE PAPEL', '{"22X23CM","33X33CM"}', '{SNOB,SANTEPEL,"TOALHITA"}', '{"PCT 50 UN|0.1|2.99"}', '{1,24}', 'FD', 'N', 'U'),
  (15, 'SACOLA PLÁSTICA', '{"30X40CM","40X50CM","50X60CM"}', '{EMBALIXO,DAGAMA,"PLASTIBEL"}', '{"PCT 1KG|1|14.90"}', '{1,10}', 'FD', 'N', 'U'),
  (1, 'ARROZ INTEGRAL', '{}', '{CAMIL,"TIO JOÃO","PRATO FINO",URBANO,"BLUE VILLE"}', '{"PCT 1KG|1|8.49","PCT 5KG|5|39.90"}', '{1,10,6}', 'FD', 'N', 'U'),
  (4, 'TORRADA', '{TRADICIONAL,INTEGRAL,"MULTIGRÃOS"}', '{BAUDUCCO,MARILAN,VISCONTI,"DA VINCI"}', '{"PCT 160G|0.16|5.49"}', '{1,20}', 'CX', 'N', 'U'),
  (12, 'SUCO CONCENTRADO', '{CAJU,MARACUJÁ,UVA,GOIABA,ABACAXI,MANGA}', '{MAGUARY,DAFRUTA,"BOM TEMPO",TIAL}',
      '{"GARRAFA 500ML|0.6|7.99","GARRAFA 1L|1.2|13.90"}', '{1,12}', 'CX', 'N', 'U'),
  (12, 'CACHAÇA', '{}', '{51,YPIÓCA,"VELHO BARREIRO",PITÚ,SAGATIBA}', '{"GARRAFA 965ML|1.4|14.90","PET 1L|1.05|11.90"}', '{1,12}', 'CX', 'N', 'U'),
  (12, 'VODKA', '{}', '{SMIRNOFF,ORLOFF,ASKOV,BALALAIKA}', '{"GARRAFA 998ML|1.5|34.90","GARRAFA 600ML|0.9|22.90"}', '{1,12}', 'CX', 'N', 'U'),
  (7, 'ACHOCOLATADO LÍQUIDO', '{}', '{TODDYNHO,NESCAU,ITALAC,PIRACANJUBA}', '{"CX 200ML|0.21|2.49"}', '{1,27}', 'CX', 'N', 'U'),
  -- higiene e perfumaria
  (14, 'PAPEL HIGIÊNICO', '{"FOLHA SIMPLES","FOLHA DUPLA"}', '{NEVE,PERSONAL,MILI,SCOTT,DAMA,FLORAL,SUBLIME}',
      '{"PCT 4 ROLOS 30M|0.4|5.99","PCT 12 ROLOS 30M|1.2|16.90"}', '{1,16,4}', 'FD', 'N', 'U'),
  (14, 'SABONETE', '{SUAVE,"ERVA DOCE",ANTIBACTERIANO,HIDRATANTE,"ALOE VERA",AVEIA,ESFOLIANTE}', '{LUX,DOVE,PROTEX,NIVEA,PALMOLIVE,FRANCIS,"PHEBO",ALBANY,"GRANADO"}',
      '{"BARRA 85G|0.09|2.49"}', '{1,12}', 'CX', 'N', 'U'),
  (14, 'CREME DENTAL', '{"TRIPLA AÇÃO",MENTA,HERBAL,CLAREADOR}', '{COLGATE,SORRISO,"CLOSE UP",ORAL-B}',
      '{"TUBO 90G|0.1|4.99"}', '{1,12}', 'CX', 'N', 'U'),
  (14, 'SHAMPOO', '{"LISO PERFEITO","CACHOS","ANTICASPA","HIDRATAÇÃO","RECONSTRUÇÃO","NUTRIÇÃO"}', '{SEDA,ELSEVE,PANTENE,TRESEMMÉ,"CLEAR","HEAD & SHOULDERS"}',
      '{"FR 325ML|0.34|14.90"}', '{1,12}', 'CX', 'N', 'U');

  -- Every product the catalogue can make, in an order that varies brand, flavour,
  -- size and pack early within each base and interleaves the bases of all lines,
  -- so that a small demo already has a bit of everything.
  CREATE TEMP TABLE _demo_produto ON COMMIT DROP AS
  WITH combo AS (
    SELECT b.ordem, b.linha, b.nome, b.unid_pack, b.tipo, b.forma,
           m.marca, m.ord AS ord_marca, v.variante, v.ord AS ord_var,
           split_part(t.tam, '|', 1) AS rotulo,
           split_part(t.tam, '|', 2)::numeric AS kg,
           split_part(t.tam, '|', 3)::numeric AS preco,
           p.pack,
           row_number() OVER (PARTITION BY b.ordem
                              ORDER BY m.ord + v.ord + (t.ord - 1 + b.ordem) % cardinality(b.tamanhos)
                                       + (p.ord - 1 + b.ordem) % cardinality(b.packs), m.ord, v.ord, t.ord, p.ord) AS k,
           dense_rank() OVER (PARTITION BY b.linha ORDER BY b.ordem) AS ordem_linha
      FROM _demo_base b
      CROSS JOIN LATERAL unnest(b.marcas) WITH ORDINALITY m (marca, ord)
      CROSS JOIN LATERAL unnest(CASE WHEN cardinality(b.variantes) = 0 THEN ARRAY[''] ELSE b.variantes END)
                 WITH ORDINALITY v (variante, ord)
      CROSS JOIN LATERAL unnest(b.tamanhos) WITH ORDINALITY t (tam, ord)
      CROSS JOIN LATERAL unnest(b.packs) WITH ORDINALITY p (pack, ord)
     -- no pack heavier than a man carries
     WHERE p.pack = 1 OR split_part(t.tam, '|', 2)::numeric * p.pack <= 30
  )
  SELECT row_number() OVER (ORDER BY k, ordem_linha, linha) AS n, c.*,
         -- brand and flavour move the price a little around the size's price
         (0.90 + (vorix_demo.h('marca', ordem * 100 + ord_marca) % 21) / 100.0)
         * (1 + ((vorix_demo.h('variante', ordem * 100 + ord_var) % 9) - 4) / 100.0) AS fator
    FROM combo c;
  SELECT count(*) INTO n_combos FROM _demo_produto;

  ---------------------------------------------------------------------------
  -- Products: the first n_produtos of the catalogue (past its end the catalogue
  -- repeats with a batch number in the description).
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material,
                                 codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_embalagem,
                                 forma_expedicao_padrao, producao_dia)
  SELECT s.i,
         (p.linha * 100000 + row_number() OVER (PARTITION BY p.linha ORDER BY s.i))::text,
         left(regexp_replace(trim(
             p.nome || ' ' || p.variante || ' ' || p.marca || ' ' || p.rotulo
             || CASE WHEN p.tipo = 'N' AND p.pack > 1
                     THEN ' ' || p.unid_pack || ' ' || p.pack || 'X' || regexp_replace(p.rotulo, '^\S+\s+', '')
                     ELSE '' END
             || CASE WHEN s.volta > 0 THEN ' LOTE ' || (s.volta + 1) ELSE '' END), '\s+', ' ', 'g'), 100),
         p.linha,
         500000 + s.i,
         CASE WHEN p.tipo = 'K' THEN 'KG'
              WHEN p.tipo = 'C' OR p.pack > 1 THEN coalesce(nullif(p.unid_pack, 'KG'), 'CX')
              -- a single box of many pieces or of bulk weight is sold by the box
              WHEN p.rotulo LIKE 'CX %X%' OR p.rotulo LIKE 'CX % UN' OR (p.rotulo LIKE 'CX %' AND p.kg >= 10) THEN 'CX'
              ELSE 'UN' END,
         CASE WHEN p.tipo IN ('K', 'C') THEN 'KG' END,
         CASE WHEN p.tipo = 'N' THEN round(p.kg * p.pack, 3)
              -- average weight of pieces and boxes: within 8% of the nominal weight
              ELSE round(p.kg * (0.92 + (vorix_demo.h('peso', s.i) % 17) / 100.0), 3) END,
         1,
         CASE WHEN p.tipo = 'K' THEN p.forma ELSE 'U' END,
         CASE WHEN p.linha IN (9, 10, 11) AND vorix_demo.h('producao', s.i) % 4 = 0 THEN 1 ELSE 0 END
    FROM (SELECT g AS i, (g - 1) % n_combos + 1 AS n, (g - 1) / n_combos AS volta
            FROM generate_series(1, n_produtos) g) s
    JOIN _demo_produto p ON p.n = s.n;

  ---------------------------------------------------------------------------
  -- Price tables: per company a plain table (1), a table with volume bands per
  -- item (2) and, in the distribution companies, a mix table for networks (3).
  -- The meat company sells only cheeses, cold cuts, salted meats and frozen.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_ven.tabela_preco (sequencial_tabela_preco, codigo_empresa, numero_tabela, codigo_tabela_preco,
                                      descricao, tipo_preco, variacao_unidade_vendida, tipo_qtde_negociada,
                                      faixa1, faixa2, faixa3, faixa4, faixa5, faixa6, codigo_indice, cancelada)
  VALUES
    (101, 1, 1, '001', 'TELEVENDAS VAREJO',          'UN', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
    (102, 1, 2, '002', 'TELEVENDAS VOLUME',          'UN', 1, 'I',  5,    20,   50,   NULL, NULL, NULL, NULL, 0),
    (103, 1, 3, '003', 'REDES - MIX DE PRODUTOS',    'UN', 1, 'P',  50,   100,  200,  NULL, NULL, NULL, NULL, 0),
    (201, 2, 1, '001', 'TELEVENDAS VAREJO MG',       'UN', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
    (202, 2, 2, '002', 'TELEVENDAS VOLUME MG',       'UN', 1, 'I',  5,    20,   50,   NULL, NULL, NULL, NULL, 0),
    (203, 2, 3, '003', 'REDES - MIX DE PRODUTOS MG', 'UN', 1, 'P',  50,   100,  200,  NULL, NULL, NULL, NULL, 0),
    (301, 3, 1, '001', 'FRIGORÍFICO - VAREJO',       'UN', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
    (302, 3, 2, '002', 'FRIGORÍFICO - VOLUME',       'UN', 1, 'I',  10,   30,   60,   NULL, NULL, NULL, NULL, 0);

  INSERT INTO vorix_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto,
                                    sequencial_condicao_pagamento, preco, desconto_concedido,
                                    vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3)
  SELECT row_number() OVER (ORDER BY t.sequencial_tabela_preco, x.sequencial_produto),
         t.sequencial_tabela_preco, x.sequencial_produto, NULL,
         x.preco_tabela,
         0,
         CASE WHEN t.variacao_unidade_vendida = 1 THEN 0 END,
         CASE WHEN t.variacao_unidade_vendida = 1 THEN -round(x.preco_tabela * 0.02, 2) END,
         CASE WHEN t.variacao_unidade_vendida = 1 THEN -round(x.preco_tabela * 0.04, 2) END
    FROM vorix_ven.tabela_preco t
    CROSS JOIN LATERAL (
      SELECT pr.sequencial_produto,
             round(CASE WHEN p.tipo = 'N' AND p.pack > 1 THEN p.preco * p.pack * 0.97 ELSE p.preco END
                   * p.fator
                   * CASE t.codigo_empresa WHEN 2 THEN 1.03 WHEN 3 THEN 0.98 ELSE 1 END
                   * CASE t.numero_tabela WHEN 3 THEN 0.985 ELSE 1 END, 2) AS preco_tabela
        FROM vorix_ven.produto pr
        JOIN _demo_produto p ON p.n = (pr.sequencial_produto - 1) % n_combos + 1
       WHERE t.codigo_empresa <> 3 OR pr.sequencial_linha IN (8, 9, 10, 11)
    ) x;

  ---------------------------------------------------------------------------
  -- Agents: 101 MARIANA COSTA (MCOSTA) and 102 RAFAEL LIMA (RLIMA), employees of the
  -- telemarketing; from 103 on, external agents (self-employed or agencies).
  -- Entity ids: the agents first, then the customers.
  ---------------------------------------------------------------------------
  CREATE TEMP TABLE _demo_agente ON COMMIT DROP AS
  SELECT a AS id_entidade, 100 + a AS codigo,
         CASE a WHEN 1 THEN 'MARIANA' WHEN 2 THEN 'RAFAEL'
                ELSE vorix_demo.escolhe(v_nomes, vorix_demo.h('ag_nome', a)) END AS nome,
         CASE a WHEN 1 THEN 'COSTA' WHEN 2 THEN 'LIMA'
                ELSE vorix_demo.escolhe(v_sobrenomes, vorix_demo.h('ag_sobrenome', a)) END AS sobrenome,
         -- external agents: odd ones are agencies (CNPJ), even ones self-employed (CPF)
         (a > 2 AND a % 2 = 1) AS empresa,
         c.nome AS cidade, c.uf, c.ddd, c.cep
    FROM generate_series(1, n_agentes) a
    JOIN _demo_cidade c ON c.ibge = CASE WHEN a <= 2 THEN 3509502
                                         ELSE (SELECT d.ibge FROM _demo_cidade d
                                                ORDER BY vorix_demo.h('ag_cidade', a * 1000 + d.ibge) LIMIT 1) END;

  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj,
                                  rg_inscricao, cep, endereco, numero, bairro, cidade, uf, fone, celular,
                                  e_mail, contato, data_cadastro, ativa)
  SELECT a.id_entidade, a.codigo,
         CASE WHEN a.empresa THEN left(a.nome, 1) || '. ' || a.sobrenome || ' REPRESENTAÇÕES COMERCIAIS LTDA'
              ELSE a.nome || ' ' || a.sobrenome END,
         a.nome || ' ' || a.sobrenome,
         CASE WHEN a.empresa THEN 'J' ELSE 'F' END,
         CASE WHEN a.empresa THEN vorix_demo.cnpj(vorix_demo.raiz_documento(a.codigo), 1)
              ELSE vorix_demo.cpf(vorix_demo.raiz_documento(a.codigo) * 10 + 3) END,
         CASE WHEN a.empresa THEN 'ISENTO' ELSE lpad((vorix_demo.h('rg', a.codigo) % 100000000)::text, 8, '0') END,
         vorix_demo.cep(a.cep, vorix_demo.h('ag_cep', a.codigo)),
         vorix_demo.escolhe(v_ruas, vorix_demo.h('ag_rua', a.codigo)),
         (10 + vorix_demo.h('ag_num', a.codigo) % 2990)::text,
         vorix_demo.escolhe(v_bairros, vorix_demo.h('ag_bairro', a.codigo)),
         a.cidade, a.uf,
         vorix_demo.telefone(a.ddd, vorix_demo.h('ag_fone', a.codigo)),
         vorix_demo.telefone(a.ddd, vorix_demo.h('ag_cel', a.codigo), true),
         CASE WHEN a.id_entidade <= 2 THEN lower(translate(a.nome || '.' || a.sobrenome, 'ÁÂÃÉÊÍÓÔÕÚÇ', 'AAAEEIOOOUC')) || '@boamesa.com.br'
              ELSE 'representante' || a.codigo || '@email.com.br' END,
         a.nome || ' ' || a.sobrenome,
         timestamp '2014-03-03 08:00:00' + (vorix_demo.h('ag_data', a.codigo) % 2500) * interval '1 day',
         CASE WHEN a.id_entidade > 2 AND vorix_demo.h('ag_ativo', a.codigo) % 25 = 0 THEN 0 ELSE 1 END
    FROM _demo_agente a;

  INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia,
                                       percentual_limite_pedido, id_tipo_comissao,
                                       desconto_promocional, desconto_concedido, desconto_especial)
  SELECT e.codigo_entidade, e.id_entidade, e.nome, e.fantasia,
         CASE WHEN e.id_entidade <= 2 THEN 100 ELSE (50 + 10 * (vorix_demo.h('ag_perc', e.codigo_entidade) % 6)) END,
         CASE WHEN e.id_entidade <= 2 THEN 1 ELSE 2 END,
         CASE e.id_entidade WHEN 1 THEN 1 WHEN 2 THEN 0 ELSE (vorix_demo.h('ag_dp', e.codigo_entidade) % 2)::integer END,
         CASE e.id_entidade WHEN 1 THEN 1 WHEN 2 THEN 1 ELSE (vorix_demo.h('ag_dc', e.codigo_entidade) % 2)::integer END,
         CASE e.id_entidade WHEN 1 THEN 0 WHEN 2 THEN 1 ELSE (vorix_demo.h('ag_de', e.codigo_entidade) % 3 = 0)::integer END
    FROM vorix_ven.entidade e
   WHERE e.id_entidade <= n_agentes;

  ---------------------------------------------------------------------------
  -- Customers. Customer i has code 1000 + i. The customers i = 3, 13, 23... are
  -- the stores of networks, in runs of 2 to 16 consecutive ones (fewer in a small
  -- demo), the first store of a run being its head office; what is left after the
  -- last whole network stands alone. Customers 7 and 57 are dealers who also sell
  -- as agents.
  ---------------------------------------------------------------------------
  CREATE TEMP TABLE _demo_cliente ON COMMIT DROP AS
  WITH rede AS (
    SELECT r, tamanho, sum(tamanho) OVER (ORDER BY r) - tamanho AS inicio
      FROM (SELECT r, 2 + vorix_demo.h('rede', r) % least(15, greatest(1, n_vagas / 2 - 1)) AS tamanho
              FROM generate_series(1, n_vagas) r) x
  ), loja AS (
    SELECT r.r AS rede, k, k - r.inicio + 1 AS loja, 10 * r.inicio + 3 AS i_matriz
      FROM rede r
      CROSS JOIN LATERAL generate_series(r.inicio, r.inicio + r.tamanho - 1) k
     WHERE r.inicio + r.tamanho <= n_vagas
  ), base AS (
    SELECT i, 1000 + i AS codigo, n_agentes + i AS id_entidade,
           (l.rede IS NOT NULL) AS em_rede, l.rede, l.loja, l.i_matriz,
           vorix_demo.h('seg', i) % 100 AS seg,
           vorix_demo.h('sit', i) % 100 AS sit
      FROM generate_series(1, n_clientes) i
      LEFT JOIN loja l ON i % 10 = 3 AND l.k = i / 10
  ), com_tipo AS MATERIALIZED (
    SELECT b.*,
           CASE WHEN b.i IN (7, 57) THEN 'DISTRIBUIDOR'
                WHEN b.em_rede THEN 'SUPERMERCADO'
                WHEN b.seg < 22 THEN 'SUPERMERCADO'
                WHEN b.seg < 44 THEN 'MERCADINHO'
                WHEN b.seg < 56 THEN 'PADARIA'
                WHEN b.seg < 64 THEN 'AÇOUGUE'
                WHEN b.seg < 76 THEN 'RESTAURANTE'
                WHEN b.seg < 82 THEN 'LANCHONETE'
                WHEN b.seg < 84 THEN 'HOTEL'
                WHEN b.seg < 88 THEN 'ATACAREJO'
                WHEN b.seg < 92 THEN 'CONVENIÊNCIA'
                WHEN b.seg < 96 THEN 'CANTINA ESCOLAR'
                ELSE 'PESSOA FÍSICA' END AS tipo_cliente,
           vorix_demo.h('cidade', coalesce(b.i_matriz, b.i)) % v_peso_total AS r_cidade,
           vorix_demo.h('loja_cidade', b.i) % 2 AS loja_outra_cidade,
           vorix_demo.h('loja_cidade2', b.i) AS loja_cidade
      FROM base b
  ), com_cidade AS (
    SELECT t.*,
           -- a network's stores are in the head office's state, half of them in its city
           coalesce(cr.ibge, c0.ibge) AS ibge
      FROM com_tipo t
      -- own city (the head office's for a network), by the weights of the cities
      JOIN _demo_cidade c0 ON t.r_cidade >= c0.faixa_ini AND t.r_cidade < c0.faixa_fim
      LEFT JOIN _demo_cidade cr ON t.em_rede AND t.loja > 1 AND t.loja_outra_cidade = 0
                               AND cr.uf = c0.uf
                               AND cr.ordem_uf = 1 + t.loja_cidade % c0.qtde_uf
  )
  SELECT x.*, c.nome AS cidade, c.uf, c.ddd, c.cep AS cep_prefixo,
         CASE WHEN x.tipo_cliente = 'PESSOA FÍSICA' THEN 'F' ELSE 'J' END AS tipo_pessoa,
         -- street: customers in the same street share the postal code and the district
         vorix_demo.h('rua', x.i) % 40 AS rua_idx,
         CASE WHEN c.uf IN ('SP', 'SC', 'PR', 'RS') THEN 1 WHEN c.uf IN ('RJ', 'ES') THEN 2 WHEN c.uf = 'MG' THEN 3
              WHEN c.uf IN ('AM', 'PA', 'RR', 'AP', 'AC', 'RO', 'TO') THEN 6
              WHEN c.uf IN ('GO', 'DF', 'MT', 'MS') THEN 7 ELSE 5 END AS regiao,
         CASE WHEN x.i = x.i_matriz THEN true ELSE false END AS matriz,
         vorix_demo.escolhe(v_nomes, vorix_demo.h('nome1', x.i)) AS pessoa_nome,
         vorix_demo.escolhe(v_sobrenomes, vorix_demo.h('sobre1', x.i)) AS sobrenome1,
         vorix_demo.escolhe(v_sobrenomes, vorix_demo.h('sobre2', x.i)) AS sobrenome2,
         vorix_demo.escolhe(v_fantasias, vorix_demo.h('fantasia', x.i)) AS nome_fantasia_base,
         v_redes[1 + (x.rede - 1) % cardinality(v_redes)]
           || CASE WHEN x.rede > cardinality(v_redes) THEN ' ' || ((x.rede - 1) / cardinality(v_redes) + 1) ELSE '' END
           AS nome_rede
    FROM com_cidade x
    JOIN _demo_cidade c ON c.ibge = x.ibge;

  ALTER TABLE _demo_cliente ADD COLUMN fantasia text, ADD COLUMN razao text, ADD COLUMN cgc text,
                            ADD COLUMN cgc_matriz text, ADD COLUMN cep text, ADD COLUMN rua text,
                            ADD COLUMN bairro text, ADD COLUMN ie text, ADD COLUMN situacao integer,
                            ADD COLUMN fone text, ADD COLUMN limite numeric;

  UPDATE _demo_cliente d SET
    fantasia = CASE
      WHEN d.em_rede THEN d.nome_rede || ' - LOJA ' || lpad(d.loja::text, 2, '0')
      WHEN d.tipo_cliente = 'DISTRIBUIDOR' THEN 'DISTRIBUIDORA ' || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'SUPERMERCADO' THEN 'SUPERMERCADO ' || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'MERCADINHO' THEN
           CASE vorix_demo.h('merc', d.i) % 3 WHEN 0 THEN 'MERCADINHO ' WHEN 1 THEN 'MERCEARIA ' ELSE 'MINIMERCADO ' END
           || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'PADARIA' THEN
           CASE vorix_demo.h('pad', d.i) % 2 WHEN 0 THEN 'PADARIA ' ELSE 'PANIFICADORA ' END || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'AÇOUGUE' THEN
           CASE vorix_demo.h('acou', d.i) % 2 WHEN 0 THEN 'AÇOUGUE ' ELSE 'CASA DE CARNES ' END || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'RESTAURANTE' THEN
           CASE vorix_demo.h('rest', d.i) % 4 WHEN 0 THEN 'RESTAURANTE ' WHEN 1 THEN 'CHURRASCARIA '
                                               WHEN 2 THEN 'PIZZARIA ' ELSE 'RESTAURANTE E MARMITARIA ' END
           || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'LANCHONETE' THEN
           CASE vorix_demo.h('lanc', d.i) % 2 WHEN 0 THEN 'LANCHONETE ' ELSE 'BAR E LANCHONETE ' END || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'HOTEL' THEN 'HOTEL ' || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'ATACAREJO' THEN 'ATACAREJO ' || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'CONVENIÊNCIA' THEN
           CASE vorix_demo.h('conv', d.i) % 2 WHEN 0 THEN 'CONVENIÊNCIA ' ELSE 'EMPÓRIO ' END || d.nome_fantasia_base
      WHEN d.tipo_cliente = 'CANTINA ESCOLAR' THEN 'CANTINA ' || d.nome_fantasia_base
      ELSE d.pessoa_nome || ' ' || d.sobrenome1
    END,
    razao = CASE
      WHEN d.em_rede THEN 'SUPERMERCADOS ' || d.nome_rede || ' LTDA'
      WHEN d.tipo_cliente = 'PESSOA FÍSICA' THEN d.pessoa_nome || ' ' || d.sobrenome1 || ' ' || d.sobrenome2
      ELSE CASE vorix_demo.h('razao', d.i) % 5
             WHEN 0 THEN d.sobrenome1 || ' & ' || d.sobrenome2 || ' COMÉRCIO DE ALIMENTOS LTDA'
             WHEN 1 THEN 'COMERCIAL ' || d.sobrenome1 || ' DE ALIMENTOS EIRELI'
             WHEN 2 THEN d.pessoa_nome || ' ' || d.sobrenome1 || ' ' || d.sobrenome2 || ' ME'
             WHEN 3 THEN 'COMÉRCIO DE ALIMENTOS ' || d.nome_fantasia_base || ' LTDA'
             ELSE left(d.pessoa_nome, 1) || '. ' || d.sobrenome2 || ' & CIA LTDA'
           END
    END,
    cgc = CASE WHEN d.tipo_cliente = 'PESSOA FÍSICA'
               THEN vorix_demo.cpf(vorix_demo.raiz_documento(d.codigo) * 10 + 3)
               WHEN d.em_rede
               THEN vorix_demo.cnpj(vorix_demo.raiz_documento(1000 + d.i_matriz), d.loja::integer)
               ELSE vorix_demo.cnpj(vorix_demo.raiz_documento(d.codigo), 1) END,
    cgc_matriz = CASE WHEN d.em_rede THEN vorix_demo.cnpj(vorix_demo.raiz_documento(1000 + d.i_matriz), 1) END,
    rua = v_ruas[1 + d.rua_idx],
    bairro = vorix_demo.escolhe(v_bairros, vorix_demo.h('bairro', d.ibge * 100 + d.rua_idx)),
    -- distinct streets of a city never share a postal code
    cep = vorix_demo.cep(d.cep_prefixo, (vorix_demo.h('cep', d.ibge * 100 + d.rua_idx)
                                         % ((10 ^ (8 - length(d.cep_prefixo)))::bigint / 40)) * 40 + d.rua_idx),
    ie = CASE WHEN d.tipo_cliente = 'PESSOA FÍSICA' OR vorix_demo.h('isento', d.i) % 20 = 0 THEN 'ISENTO'
              WHEN d.uf = 'SP' THEN regexp_replace(lpad((vorix_demo.h('ie', d.i) % 1000000000000)::text, 12, '0'),
                                                   '(\d{3})(\d{3})(\d{3})(\d{3})', '\1.\2.\3.\4')
              WHEN d.uf = 'MG' THEN lpad((vorix_demo.h('ie', d.i) % 10000000000000)::text, 13, '0')
              WHEN d.uf = 'RJ' THEN regexp_replace(lpad((vorix_demo.h('ie', d.i) % 100000000)::text, 8, '0'),
                                                   '(\d{2})(\d{3})(\d{2})(\d)', '\1.\2.\3-\4')
              ELSE lpad((vorix_demo.h('ie', d.i) % 1000000000)::text, 9, '0') END,
    situacao = CASE WHEN d.em_rede OR d.tipo_cliente = 'DISTRIBUIDOR' THEN 1
                    WHEN d.sit < 80 THEN 1 WHEN d.sit < 85 THEN 5 WHEN d.sit < 89 THEN 4
                    WHEN d.sit < 94 THEN 2 WHEN d.sit < 97 THEN 3 WHEN d.sit < 99 THEN 6 ELSE 7 END,
    fone = vorix_demo.telefone(d.ddd, vorix_demo.h('fone', d.i)),
    limite = CASE
      WHEN d.em_rede AND d.matriz THEN 250000
      WHEN d.em_rede THEN 30000 + 5000 * (vorix_demo.h('lim', d.i) % 10)
      WHEN d.tipo_cliente IN ('SUPERMERCADO', 'DISTRIBUIDOR') THEN 20000 + 5000 * (vorix_demo.h('lim', d.i) % 27)
      WHEN d.tipo_cliente = 'ATACAREJO' THEN 50000 + 10000 * (vorix_demo.h('lim', d.i) % 20)
      WHEN d.tipo_cliente = 'PESSOA FÍSICA' THEN 500 + 500 * (vorix_demo.h('lim', d.i) % 5)
      WHEN d.tipo_cliente IN ('MERCADINHO', 'HOTEL', 'RESTAURANTE') THEN 3000 + 1000 * (vorix_demo.h('lim', d.i) % 23)
      ELSE 2000 + 500 * (vorix_demo.h('lim', d.i) % 27) END;

  -- Entities of the customers
  INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj,
                                  rg_inscricao, inscricao_municipal, cep, endereco, numero, bairro, cidade, uf,
                                  fone, fax, celular, e_mail, contato, data_cadastro, ativa)
  SELECT d.id_entidade, d.codigo, d.razao, d.fantasia, d.tipo_pessoa, d.cgc,
         CASE WHEN d.tipo_pessoa = 'F' THEN lpad((vorix_demo.h('rg', d.codigo) % 100000000)::text, 8, '0') ELSE d.ie END,
         CASE WHEN d.tipo_pessoa = 'J' THEN lpad((vorix_demo.h('im', d.i) % 10000000)::text, 7, '0') END,
         d.cep, d.rua, (1 + vorix_demo.h('numero', d.i) % 3200)::text, d.bairro, d.cidade, d.uf,
         d.fone,
         CASE WHEN vorix_demo.h('fax', d.i) % 5 = 0 THEN vorix_demo.telefone(d.ddd, vorix_demo.h('faxn', d.i)) END,
         vorix_demo.telefone(d.ddd, vorix_demo.h('cel', d.i), true),
         'compras' || d.codigo || '@email.com.br',
         vorix_demo.escolhe(v_nomes, vorix_demo.h('contato', d.i)) || ' ' || vorix_demo.escolhe(v_sobrenomes, vorix_demo.h('contato2', d.i)),
         timestamp '2010-01-04 09:00:00' + (vorix_demo.h('cadastro', d.i) % 5000) * interval '1 day',
         CASE WHEN d.situacao = 7 THEN 0 ELSE 1 END
    FROM _demo_cliente d;

  INSERT INTO vorix_fin.cliente (
      codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz, inscricao_estadual,
      tipo_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
      cep, endereco, numero, bairro, cidade, uf, codigo_cidade, ponto_referencia, fone, fax, e_mail, caixa_postal,
      cep_cobranca, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca,
      ponto_referencia_cobranca, fone_cobranca, fax_cobranca, e_mail_cobranca, caixa_postal_cobranca, cnpj_cobranca,
      limite_credito, limite_pedido, tipo_limite_pedido, bloqueio_limite, ignorar_limite_credito_matriz,
      forma_analise_credito, codigo_modalidade_frete, cobrar_frete_venda, permitir_desconto_especial,
      suframa, data_validade_suframa, exige_inf_pedido_compra_xml,
      compra_seg, compra_ter, compra_qua, compra_qui, compra_sex, compra_sab,
      compra_seg_horario, compra_ter_horario, compra_qua_horario, compra_qui_horario, compra_sex_horario,
      compra_sab_horario)
  SELECT d.codigo, d.id_entidade, d.razao, d.fantasia, d.tipo_pessoa, d.cgc, d.cgc_matriz, d.ie,
         d.tipo_cliente, d.situacao, d.regiao,
         e.cep, e.endereco, e.numero, e.bairro, e.cidade, e.uf, d.ibge,
         CASE WHEN vorix_demo.h('ref', d.i) % 4 = 0
              THEN vorix_demo.escolhe(ARRAY['PRÓXIMO À IGREJA MATRIZ','EM FRENTE À PRAÇA','AO LADO DO POSTO DE SAÚDE',
                   'PRÓXIMO AO TERMINAL DE ÔNIBUS','ESQUINA COM A AVENIDA PRINCIPAL','EM FRENTE À ESCOLA ESTADUAL'],
                   vorix_demo.h('refn', d.i)) END,
         e.fone, e.fax, e.e_mail, NULL,
         -- billing: the head office of a network is billed for its stores; a fifth of
         -- the others keep a separate billing address in the same city
         coalesce(b.cep, e.cep), coalesce(b.endereco, e.endereco), coalesce(b.numero, e.numero),
         coalesce(b.bairro, e.bairro), coalesce(b.cidade, e.cidade), coalesce(b.uf, e.uf),
         NULL, coalesce(b.fone, e.fone), NULL,
         CASE WHEN d.em_rede THEN 'financeiro' || (1000 + d.i_matriz) || '@email.com.br' ELSE e.e_mail END,
         NULL,
         coalesce(d.cgc_matriz, d.cgc),
         d.limite,
         CASE WHEN vorix_demo.h('limped', d.i) % 2 = 0 THEN round(d.limite * 0.4 / 100) * 100 END,
         CASE WHEN vorix_demo.h('tipolim', d.i) % 5 = 0 THEN 'D' ELSE 'P' END,
         CASE WHEN vorix_demo.h('bloqlim', d.i) % 10 < 7 THEN 1 ELSE 0 END,
         CASE WHEN d.em_rede AND NOT d.matriz AND vorix_demo.h('ignora', d.i) % 4 = 0 THEN 1 ELSE 0 END,
         CASE WHEN d.limite >= 50000 AND vorix_demo.h('analise', d.i) % 3 = 0 THEN 2 ELSE 1 END,
         CASE WHEN vorix_demo.h('frete', d.i) % 10 < 7 THEN 0 WHEN vorix_demo.h('frete', d.i) % 10 < 9 THEN 1 ELSE 9 END,
         CASE WHEN vorix_demo.h('cobfrete', d.i) % 8 = 0 THEN 1 ELSE 0 END,
         CASE WHEN d.em_rede OR d.tipo_cliente IN ('ATACAREJO', 'DISTRIBUIDOR') THEN 1 ELSE 0 END,
         CASE WHEN d.uf IN ('AM', 'RR', 'AP', 'AC', 'RO') AND d.tipo_pessoa = 'J' AND vorix_demo.h('suf', d.i) % 5 < 3
              THEN lpad((vorix_demo.h('sufn', d.i) % 1000000000)::text, 9, '0') END,
         CASE WHEN d.uf IN ('AM', 'RR', 'AP', 'AC', 'RO') AND d.tipo_pessoa = 'J' AND vorix_demo.h('suf', d.i) % 5 < 3
              THEN CASE WHEN vorix_demo.h('sufv', d.i) % 4 = 0 THEN timestamp '2022-12-31 00:00:00'
                        ELSE timestamp '2030-12-31 00:00:00' END END,
         CASE WHEN d.em_rede THEN 1 ELSE 0 END,
         dias.seg, dias.ter, dias.qua, dias.qui, dias.sex, dias.sab,
         CASE WHEN dias.seg = '1' THEN dias.hora END, CASE WHEN dias.ter = '1' THEN dias.hora END,
         CASE WHEN dias.qua = '1' THEN dias.hora END, CASE WHEN dias.qui = '1' THEN dias.hora END,
         CASE WHEN dias.sex = '1' THEN dias.hora END, CASE WHEN dias.sab = '1' THEN dias.hora END
    FROM _demo_cliente d
    JOIN vorix_ven.entidade e ON e.id_entidade = d.id_entidade
    LEFT JOIN vorix_ven.entidade b
           ON (d.em_rede AND b.id_entidade = n_agentes + d.i_matriz AND NOT d.matriz)
    CROSS JOIN LATERAL (
      -- one to three purchase weekdays, at a usual time between 08:00 and 16:00
      SELECT CASE WHEN 0 IN (w1, w2, w3) THEN '1' ELSE '0' END AS seg,
             CASE WHEN 1 IN (w1, w2, w3) THEN '1' ELSE '0' END AS ter,
             CASE WHEN 2 IN (w1, w2, w3) THEN '1' ELSE '0' END AS qua,
             CASE WHEN 3 IN (w1, w2, w3) THEN '1' ELSE '0' END AS qui,
             CASE WHEN 4 IN (w1, w2, w3) THEN '1' ELSE '0' END AS sex,
             CASE WHEN 5 IN (w1, w2, w3) THEN '1' ELSE '0' END AS sab,
             timestamp '1899-12-30 08:00:00' + (vorix_demo.h('hora', d.i) % 17) * interval '30 minutes' AS hora
        FROM (SELECT vorix_demo.h('dia1', d.i) % 6 AS w1,
                     CASE WHEN vorix_demo.h('dia2?', d.i) % 2 = 0 THEN vorix_demo.h('dia2', d.i) % 6 ELSE -1 END AS w2,
                     CASE WHEN vorix_demo.h('dia3?', d.i) % 4 = 0 THEN vorix_demo.h('dia3', d.i) % 6 ELSE -1 END AS w3) w
    ) dias;

  -- A separate billing address for a fifth of the customers outside networks.
  UPDATE vorix_fin.cliente c SET
         endereco_cobranca = vorix_demo.escolhe(v_ruas, vorix_demo.h('rua_cob', c.codigo_cliente)),
         numero_cobranca = (1 + vorix_demo.h('num_cob', c.codigo_cliente) % 3200)::text,
         bairro_cobranca = 'CENTRO'
   WHERE c.cgc_matriz IS NULL AND vorix_demo.h('cobranca', c.codigo_cliente) % 5 = 0;

  -- Postal codes of the demo addresses
  INSERT INTO vorix_fin.cep (cep, logradouro, bairro, codigo_cidade)
  SELECT DISTINCT ON (d.cep) d.cep, d.rua, d.bairro, d.ibge
    FROM _demo_cliente d
   ORDER BY d.cep, d.i;

  ---------------------------------------------------------------------------
  -- Dealers: customers 7 and 57 also sell as agents, under their own entity.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia,
                                       percentual_limite_pedido, id_tipo_comissao,
                                       desconto_promocional, desconto_concedido, desconto_especial)
  SELECT c.codigo_cliente, c.id_entidade, c.razao_social, c.nome_fantazia, 100, 3, 0, 1, 0
    FROM vorix_fin.cliente c
   WHERE c.codigo_cliente IN (1007, 1057);

  ---------------------------------------------------------------------------
  -- Agents of each customer. MCOSTA serves about a third of the customers and the
  -- first network, RLIMA about a sixth and the second network; the rest go to the
  -- external agents. One customer in ten has a second agent, some had an agent
  -- whose link was closed, and the dealers serve a few customers each.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_fin.cliente_representante (codigo_cliente, codigo_representante, data_inclusao, data_exclusao)
  SELECT codigo_cliente, codigo_representante, min(data_inclusao),
         -- a link in force wins over a closed one to the same agent
         CASE WHEN bool_or(data_exclusao IS NULL) THEN NULL ELSE max(data_exclusao) END
    FROM (
      SELECT d.codigo AS codigo_cliente,
             CASE WHEN d.em_rede AND d.rede = 1 THEN 101
                  WHEN d.em_rede AND d.rede = 2 THEN 102
                  WHEN vorix_demo.h('rep', coalesce(d.i_matriz, d.i)) % 100 < 33 THEN 101
                  WHEN vorix_demo.h('rep', coalesce(d.i_matriz, d.i)) % 100 < 50 THEN 102
                  ELSE 103 + (vorix_demo.h('rep2', coalesce(d.i_matriz, d.i)) % greatest(n_agentes - 2, 1)) END
               AS codigo_representante,
             timestamp '2018-01-02 08:00:00' + (vorix_demo.h('rep_ini', d.i) % 1800) * interval '1 day' AS data_inclusao,
             NULL::timestamp AS data_exclusao
        FROM _demo_cliente d
      UNION ALL
      SELECT d.codigo,
             101 + (vorix_demo.h('rep_seg', d.i) % n_agentes),
             timestamp '2020-02-03 08:00:00' + (vorix_demo.h('rep_ini2', d.i) % 1200) * interval '1 day',
             NULL
        FROM _demo_cliente d
       WHERE NOT d.em_rede AND vorix_demo.h('rep_seg?', d.i) % 10 = 0
      UNION ALL
      SELECT d.codigo,
             101 + (vorix_demo.h('rep_ant', d.i) % n_agentes),
             timestamp '2015-06-01 08:00:00' + (vorix_demo.h('rep_ini3', d.i) % 900) * interval '1 day',
             timestamp '2019-03-01 18:00:00' + (vorix_demo.h('rep_fim', d.i) % 900) * interval '1 day'
        FROM _demo_cliente d
       WHERE vorix_demo.h('rep_ant?', d.i) % 25 = 0
      UNION ALL
      SELECT d.codigo,
             CASE WHEN vorix_demo.h('revenda', d.i) % 2 = 0 THEN 1007 ELSE 1057 END,
             timestamp '2021-04-05 08:00:00', NULL
        FROM _demo_cliente d
       WHERE d.i NOT IN (7, 57) AND vorix_demo.h('revenda?', d.i) % greatest(20, n_clientes / 100) = 0
    ) l
   WHERE l.codigo_representante <> l.codigo_cliente
   GROUP BY codigo_cliente, codigo_representante;

  ---------------------------------------------------------------------------
  -- Employees: the two demo telemarketing agents, with different rights.
  ---------------------------------------------------------------------------
  INSERT INTO vorix_rh.funcionario (codigo_funcionario, id_entidade, nome, username,
                                    permite_liberar_preco_venda, alterar_pedidos, altera_pedido_aprovado,
                                    cancelar_pedido, permite_reabrir_pedido, visualiza_frete_pedido,
                                    visualizar_pedidos, visualiza_pedidos_usuario)
  VALUES (1, 1, 'MARIANA COSTA', 'MCOSTA', 0, 1, 0, 1, 1, 1, 1, 0),
         (2, 2, 'RAFAEL LIMA',   'RLIMA',  1, 1, 1, 0, 0, 0, 0, 1);

  INSERT INTO vorix.usuario_empresa (username, codigo_empresa)
  VALUES ('MCOSTA', 1), ('MCOSTA', 2), ('RLIMA', 1), ('RLIMA', 2)
  ON CONFLICT DO NOTHING;

  DROP TABLE IF EXISTS _demo_cidade, _demo_base, _demo_produto, _demo_cliente, _demo_agente;

  PERFORM vorix_demo.gerar_comercial(escala);
  PERFORM vorix_demo.gerar_agenda(escala);
  PERFORM vorix_demo.gerar_itens(escala);
  PERFORM vorix_demo.gerar_financeiro(escala);
  PERFORM vorix_demo.gerar_precos(escala);
  PERFORM vorix_demo.gerar_bloqueio_material(escala);
  PERFORM vorix_demo.gerar_lookups_comerciais(escala);
  PERFORM vorix_demo.gerar_credito_cliente(escala);
  PERFORM vorix_demo.gerar_compras_cliente(escala);
  PERFORM vorix_demo.gerar_telefones_cancelamentos(escala);
  PERFORM vorix_demo.gerar_cabecalho_pedido(escala);
  PERFORM vorix_demo.gerar_almoxarifados(escala);
  PERFORM vorix_demo.gerar_itens_venda(escala);
  PERFORM vorix_demo.gerar_rede_lojas(escala);
  PERFORM vorix_demo.gerar_pagamento_link(escala);
END $$;

COMMENT ON FUNCTION vorix_demo.gerar(integer) IS
  'Preenche a base com dados de demonstração determinísticos (escala 1: 100 clientes e 50 produtos)';

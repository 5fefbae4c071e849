-- Localities: states (VORIX_MAT.ESTADO), cities (VORIX_FIN.CIDADE) and the postal
-- code list (VORIX_FIN.CEP). States and cities are reference data shipped with the
-- ERP; postal codes are loaded per installation.

-- States. CODIGO_IBGE is the state's IBGE code; CODIGO_REGIAO_UF the IBGE region
-- (1 Norte, 2 Nordeste, 3 Sudeste, 4 Sul, 5 Centro-Oeste, 9 foreign), which the ICMS
-- groups use. SITE_SINTEGRA is the address of the state's registration query page.
-- 'EX' stands for customers abroad.
CREATE TABLE IF NOT EXISTS vorix_mat.estado (
  uf                varchar(2)    PRIMARY KEY,
  nome              varchar(40)   NOT NULL,
  codigo_ibge       numeric(2)    NOT NULL UNIQUE,
  codigo_regiao_uf  numeric(2)    NOT NULL,
  codigo_pais       numeric(5)    NOT NULL DEFAULT 1058,
  site_sintegra     varchar(255)
);

CREATE TABLE IF NOT EXISTS vorix_fin.cidade (
  id_cidade    numeric(10)  PRIMARY KEY,
  descricao    varchar(60)  NOT NULL,
  uf           varchar(2)   NOT NULL REFERENCES vorix_mat.estado,
  codigo_ibge  numeric(7)   UNIQUE
);
CREATE INDEX IF NOT EXISTS cidade_uf ON vorix_fin.cidade (uf, descricao);

-- Postal codes, written 'NNNNN-NNN' as they are typed.
CREATE TABLE IF NOT EXISTS vorix_fin.cep (
  cep            varchar(9)    PRIMARY KEY,
  logradouro     varchar(100),
  bairro         varchar(60),
  codigo_cidade  numeric(10)   NOT NULL REFERENCES vorix_fin.cidade
);
CREATE INDEX IF NOT EXISTS cep_cidade ON vorix_fin.cep (codigo_cidade);

-- A customer's city code points at the city list.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'cliente_codigo_cidade_fkey') THEN
    ALTER TABLE vorix_fin.cliente
      ADD CONSTRAINT cliente_codigo_cidade_fkey FOREIGN KEY (codigo_cidade) REFERENCES vorix_fin.cidade;
  END IF;
END $$;

INSERT INTO vorix_mat.estado (uf, nome, codigo_ibge, codigo_regiao_uf, codigo_pais, site_sintegra) VALUES
  ('RO', 'RONDÔNIA',             11, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('AC', 'ACRE',                 12, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('AM', 'AMAZONAS',             13, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('RR', 'RORAIMA',              14, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('PA', 'PARÁ',                 15, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('AP', 'AMAPÁ',                16, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('TO', 'TOCANTINS',            17, 1, 1058, 'http://www.sintegra.gov.br/'),
  ('MA', 'MARANHÃO',             21, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('PI', 'PIAUÍ',                22, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('CE', 'CEARÁ',                23, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('RN', 'RIO GRANDE DO NORTE',  24, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('PB', 'PARAÍBA',              25, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('PE', 'PERNAMBUCO',           26, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('AL', 'ALAGOAS',              27, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('SE', 'SERGIPE',              28, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('BA', 'BAHIA',                29, 2, 1058, 'http://www.sintegra.gov.br/'),
  ('MG', 'MINAS GERAIS',         31, 3, 1058, 'http://www.sintegra.gov.br/'),
  ('ES', 'ESPÍRITO SANTO',       32, 3, 1058, 'http://www.sintegra.gov.br/'),
  ('RJ', 'RIO DE JANEIRO',       33, 3, 1058, 'http://www.sintegra.gov.br/'),
  ('SP', 'SÃO PAULO',            35, 3, 1058, 'http://www.sintegra.gov.br/'),
  ('PR', 'PARANÁ',               41, 4, 1058, 'http://www.sintegra.gov.br/'),
  ('SC', 'SANTA CATARINA',       42, 4, 1058, 'http://www.sintegra.gov.br/'),
  ('RS', 'RIO GRANDE DO SUL',    43, 4, 1058, 'http://www.sintegra.gov.br/'),
  ('MS', 'MATO GROSSO DO SUL',   50, 5, 1058, 'http://www.sintegra.gov.br/'),
  ('MT', 'MATO GROSSO',          51, 5, 1058, 'http://www.sintegra.gov.br/'),
  ('GO', 'GOIÁS',                52, 5, 1058, 'http://www.sintegra.gov.br/'),
  ('DF', 'DISTRITO FEDERAL',     53, 5, 1058, 'http://www.sintegra.gov.br/'),
  ('EX', 'EXTERIOR',             99, 9, 0,    NULL)
ON CONFLICT (uf) DO NOTHING;

-- Cities with their IBGE codes; the city key is the IBGE code.
INSERT INTO vorix_fin.cidade (id_cidade, descricao, uf, codigo_ibge)
SELECT c.ibge, c.nome, c.uf, c.ibge
  FROM (VALUES
  -- Norte
  (1100205, 'PORTO VELHO', 'RO'), (1200401, 'RIO BRANCO', 'AC'), (1302603, 'MANAUS', 'AM'),
  (1400100, 'BOA VISTA', 'RR'), (1501402, 'BELÉM', 'PA'), (1500800, 'ANANINDEUA', 'PA'),
  (1506807, 'SANTARÉM', 'PA'), (1600303, 'MACAPÁ', 'AP'), (1721000, 'PALMAS', 'TO'),
  (1702109, 'ARAGUAÍNA', 'TO'),
  -- Nordeste
  (2111300, 'SÃO LUÍS', 'MA'), (2105302, 'IMPERATRIZ', 'MA'), (2211001, 'TERESINA', 'PI'),
  (2207702, 'PARNAÍBA', 'PI'), (2304400, 'FORTALEZA', 'CE'), (2303709, 'CAUCAIA', 'CE'),
  (2307304, 'JUAZEIRO DO NORTE', 'CE'), (2307650, 'MARACANAÚ', 'CE'), (2312908, 'SOBRAL', 'CE'),
  (2408102, 'NATAL', 'RN'), (2408003, 'MOSSORÓ', 'RN'), (2507507, 'JOÃO PESSOA', 'PB'),
  (2504009, 'CAMPINA GRANDE', 'PB'), (2611606, 'RECIFE', 'PE'), (2607901, 'JABOATÃO DOS GUARARAPES', 'PE'),
  (2609600, 'OLINDA', 'PE'), (2604106, 'CARUARU', 'PE'), (2611101, 'PETROLINA', 'PE'),
  (2704302, 'MACEIÓ', 'AL'), (2700300, 'ARAPIRACA', 'AL'), (2800308, 'ARACAJU', 'SE'),
  (2804805, 'NOSSA SENHORA DO SOCORRO', 'SE'), (2927408, 'SALVADOR', 'BA'), (2910800, 'FEIRA DE SANTANA', 'BA'),
  (2933307, 'VITÓRIA DA CONQUISTA', 'BA'), (2905701, 'CAMAÇARI', 'BA'), (2914802, 'ITABUNA', 'BA'),
  (2913606, 'ILHÉUS', 'BA'), (2918407, 'JUAZEIRO', 'BA'),
  -- Sudeste
  (3106200, 'BELO HORIZONTE', 'MG'), (3118601, 'CONTAGEM', 'MG'), (3106705, 'BETIM', 'MG'),
  (3170206, 'UBERLÂNDIA', 'MG'), (3170107, 'UBERABA', 'MG'), (3136702, 'JUIZ DE FORA', 'MG'),
  (3143302, 'MONTES CLAROS', 'MG'), (3127701, 'GOVERNADOR VALADARES', 'MG'), (3122306, 'DIVINÓPOLIS', 'MG'),
  (3205309, 'VITÓRIA', 'ES'), (3205200, 'VILA VELHA', 'ES'), (3205002, 'SERRA', 'ES'),
  (3201308, 'CARIACICA', 'ES'), (3304557, 'RIO DE JANEIRO', 'RJ'), (3303302, 'NITERÓI', 'RJ'),
  (3301702, 'DUQUE DE CAXIAS', 'RJ'), (3303500, 'NOVA IGUAÇU', 'RJ'), (3304904, 'SÃO GONÇALO', 'RJ'),
  (3301009, 'CAMPOS DOS GOYTACAZES', 'RJ'), (3303906, 'PETRÓPOLIS', 'RJ'), (3306305, 'VOLTA REDONDA', 'RJ'),
  (3302403, 'MACAÉ', 'RJ'), (3550308, 'SÃO PAULO', 'SP'), (3509502, 'CAMPINAS', 'SP'),
  (3518800, 'GUARULHOS', 'SP'), (3548500, 'SANTOS', 'SP'), (3543402, 'RIBEIRÃO PRETO', 'SP'),
  (3552205, 'SOROCABA', 'SP'), (3549904, 'SÃO JOSÉ DOS CAMPOS', 'SP'), (3534401, 'OSASCO', 'SP'),
  (3547809, 'SANTO ANDRÉ', 'SP'), (3548708, 'SÃO BERNARDO DO CAMPO', 'SP'), (3506003, 'BAURU', 'SP'),
  (3538709, 'PIRACICABA', 'SP'), (3525904, 'JUNDIAÍ', 'SP'), (3549805, 'SÃO JOSÉ DO RIO PRETO', 'SP'),
  (3530607, 'MOGI DAS CRUZES', 'SP'), (3516200, 'FRANCA', 'SP'), (3541406, 'PRESIDENTE PRUDENTE', 'SP'),
  (3529005, 'MARÍLIA', 'SP'), (3503208, 'ARARAQUARA', 'SP'), (3513801, 'DIADEMA', 'SP'),
  -- Sul
  (4106902, 'CURITIBA', 'PR'), (4113700, 'LONDRINA', 'PR'), (4115200, 'MARINGÁ', 'PR'),
  (4119905, 'PONTA GROSSA', 'PR'), (4104808, 'CASCAVEL', 'PR'), (4108304, 'FOZ DO IGUAÇU', 'PR'),
  (4205407, 'FLORIANÓPOLIS', 'SC'), (4209102, 'JOINVILLE', 'SC'), (4202404, 'BLUMENAU', 'SC'),
  (4204202, 'CHAPECÓ', 'SC'), (4208203, 'ITAJAÍ', 'SC'), (4204608, 'CRICIÚMA', 'SC'),
  (4314902, 'PORTO ALEGRE', 'RS'), (4305108, 'CAXIAS DO SUL', 'RS'), (4314407, 'PELOTAS', 'RS'),
  (4304606, 'CANOAS', 'RS'), (4316907, 'SANTA MARIA', 'RS'), (4313409, 'NOVO HAMBURGO', 'RS'),
  (4314100, 'PASSO FUNDO', 'RS'),
  -- Centro-Oeste
  (5002704, 'CAMPO GRANDE', 'MS'), (5003702, 'DOURADOS', 'MS'), (5103403, 'CUIABÁ', 'MT'),
  (5108402, 'VÁRZEA GRANDE', 'MT'), (5107602, 'RONDONÓPOLIS', 'MT'), (5208707, 'GOIÂNIA', 'GO'),
  (5201405, 'APARECIDA DE GOIÂNIA', 'GO'), (5201108, 'ANÁPOLIS', 'GO'), (5218805, 'RIO VERDE', 'GO'),
  (5300108, 'BRASÍLIA', 'DF')
  ) AS c (ibge, nome, uf)
ON CONFLICT (id_cidade) DO NOTHING;

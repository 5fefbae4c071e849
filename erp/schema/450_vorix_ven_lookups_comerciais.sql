-- Commercial lookups of order taking: what the price grid, the category,
-- charge-species, freight and campaign choices read beyond the price tables.

-- Order categories the call centre offers in a company besides the order's own
-- and the call centre's default (VORIX_CRM.PARAMETRO_CATEGORIA_PEDIDO).
CREATE TABLE IF NOT EXISTS vorix_crm.parametro_categoria_pedido (
  codigo_empresa               numeric(3)   NOT NULL REFERENCES vorix_fis.empresa ON DELETE CASCADE,
  sequencial_categoria_pedido  numeric(10)  NOT NULL REFERENCES vorix_ven.categoria_pedido ON DELETE CASCADE,
  PRIMARY KEY (codigo_empresa, sequencial_categoria_pedido)
);

-- Commission types of the agents (VORIX_FIN.TIPO_COMISSAO), behind
-- VORIX_FIN.REPRESENTANTE.ID_TIPO_COMISSAO.
--  COMPOSICAO: how the commission is made up: 'V' a percentage of the sales
--  (employees of the call centre), 'R' a representation contract (outside
--  representatives, who answer for their customers' registration, so orders
--  they take skip the state-registration lookup), 'F' a fixed amount.
CREATE TABLE IF NOT EXISTS vorix_fin.tipo_comissao (
  id_tipo_comissao  numeric(10)  PRIMARY KEY,
  descricao         varchar(60)  NOT NULL,
  composicao        varchar(1)   NOT NULL DEFAULT 'V' CHECK (composicao IN ('V', 'R', 'F'))
);

-- Freight modalities of the electronic invoice (VORIX_FIS.MODALIDADE_FRETE_NFE):
-- the national codes of the NF-e field modFrete. 3 and 4 exist from layout 4.00 on
-- (VORIX_VEN.PARAMETROS.VERSAO_XML_NFE).
CREATE TABLE IF NOT EXISTS vorix_fis.modalidade_frete_nfe (
  codigo_modalidade_frete  numeric(1)    PRIMARY KEY,
  descricao                varchar(150)  NOT NULL
);
INSERT INTO vorix_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
VALUES (0, 'CONTRATAÇÃO DO FRETE POR CONTA DO REMETENTE (CIF)'),
       (1, 'CONTRATAÇÃO DO FRETE POR CONTA DO DESTINATÁRIO (FOB)'),
       (2, 'CONTRATAÇÃO DO FRETE POR CONTA DE TERCEIROS'),
       (3, 'TRANSPORTE PRÓPRIO POR CONTA DO REMETENTE'),
       (4, 'TRANSPORTE PRÓPRIO POR CONTA DO DESTINATÁRIO'),
       (9, 'SEM OCORRÊNCIA DE TRANSPORTE')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;

-- VORIX_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA: 1 when the charge
-- species may be used with the payment condition, else 0. An unknown or inactive
-- species is never allowed. Cash and Pix are paid at once, so they go only with a
-- cash condition; any other active species goes with every condition. Without a
-- condition (none chosen yet, or one that does not exist) only the species counts.
CREATE OR REPLACE FUNCTION vorix_fin.pkg_especie_cobranca__especie_cobranca_permitida(
  p_id_especie_cobranca numeric, p_sequencial_condicao_pagamento numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_tipo     vorix_fin.especie_cobranca.tipo%TYPE;
  v_ativa    vorix_fin.especie_cobranca.ativa%TYPE;
  v_a_vista  vorix_ven.condicao_pagamento.a_vista%TYPE;
BEGIN
  SELECT e.tipo, e.ativa INTO v_tipo, v_ativa
    FROM vorix_fin.especie_cobranca e
   WHERE e.id_especie_cobranca = p_id_especie_cobranca;
  IF NOT FOUND OR coalesce(v_ativa, 0) <> 1 THEN
    RETURN 0;
  END IF;
  SELECT c.a_vista INTO v_a_vista
    FROM vorix_ven.condicao_pagamento c
   WHERE c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento;
  IF NOT FOUND THEN
    RETURN 1;
  END IF;
  IF v_tipo IN ('DI', 'PX') AND coalesce(v_a_vista, 0) <> 1 THEN
    RETURN 0;
  END IF;
  RETURN 1;
END $$;

COMMENT ON FUNCTION vorix_fin.pkg_especie_cobranca__especie_cobranca_permitida(numeric, numeric) IS
  '1 = a espécie de cobrança pode ser usada com a condição de pagamento';

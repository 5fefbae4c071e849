-- Demo data of card payment links: the card operator's checkout API, aimed at the
-- fake payment provider of the tests (tests/fakeprovider) on this machine, its
-- resources, the operator's answer codes and the categories' pre-authorisation
-- margins. Charge species 3 (card, VORIX_FIN.ESPECIE_COBRANCA) is served by API 1.
--
-- The provider's port is part of the API's URL: 18480 unless asked otherwise.
-- The client id and secret are the demo's own, which the fake provider is
-- started with (--client-id, --client-secret); they open nothing anywhere else.
--
--   SELECT vorix_demo.gerar_pagamento_link(1);          -- called by vorix_demo.gerar
--   SELECT vorix_demo.gerar_pagamento_link(1, 18555);   -- the provider on another port

CREATE OR REPLACE FUNCTION vorix_demo.gerar_pagamento_link(escala integer, porta integer DEFAULT 18480)
RETURNS void LANGUAGE plpgsql SET client_min_messages = warning AS $$
BEGIN
  IF porta IS NULL OR porta NOT BETWEEN 1 AND 65535 THEN
    RAISE EXCEPTION 'porta inválida: %', porta;
  END IF;
  DELETE FROM vorix_mat.integracao_log;
  DELETE FROM vorix_mat.integracao_recurso;
  DELETE FROM vorix_mat.integracao_api;
  DELETE FROM vorix_ven.motivo_autorizacao_pagamento;

  -- No token yet: the first operation asks for one.
  INSERT INTO vorix_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)
  VALUES (1, 'CIELO CHECKOUT', format('http://127.0.0.1:%s/api/public/', porta),
          'demo-checkout-client', 'demo-checkout-secret', NULL, NULL);

  -- One resource for the token and one per operation of the links; the
  -- parameter of a call (the link id, the order number and its action) follows
  -- the path.
  INSERT INTO vorix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
                                            stored_procedure, frequencia, id_job, resolve_automatico)
  SELECT r.id, 1, r.nome, r.caminho, NULL, NULL, 0
    FROM (VALUES (1, 'Token',                                 'v2/token'),
                 (2, 'CriarLinkPagamento',                    'v1/products'),
                 (3, 'AtualizarLinkPagamento',                'v1/products'),
                 (4, 'ConsultarLinkPagamento',                'v1/products'),
                 (5, 'ExcluirLinkPagamento',                  'v1/products'),
                 (6, 'ConsultarPagamentoIDLink',              'v1/products'),
                 (7, 'ConsultarPagamentoCheckoutOrderNumber', 'v2/orders'),
                 (8, 'CapturarTransacao',                     'v2/orders'),
                 (9, 'CancelarTransacao',                     'v2/orders')) AS r (id, nome, caminho);
  PERFORM setval('vorix_mat.sq_integracao_api', 1);
  PERFORM setval('vorix_mat.sq_integracao_recurso', 9);

  UPDATE vorix_fin.especie_cobranca
     SET id_integracao_api = 1, tipo_integracao_api = 1
   WHERE id_especie_cobranca = 3;

  -- Sales are pre-authorised 10% over the goods still to be weighed, chain sales 5%.
  UPDATE vorix_ven.categoria_pedido
     SET percentual_pre_autorizacao = CASE sequencial_categoria_pedido WHEN 1 THEN 10 WHEN 3 THEN 5
                                                                       WHEN 5 THEN 10 ELSE 0 END;

  -- The operator's commonest answer codes.
  INSERT INTO vorix_ven.motivo_autorizacao_pagamento (codigo_resposta, significado)
  VALUES ('00', 'Transação autorizada com sucesso.'),
         ('05', 'Não autorizada. Entre em contato com o banco emissor do cartão.'),
         ('51', 'Não autorizada. Saldo ou limite insuficiente.'),
         ('54', 'Não autorizada. Cartão vencido.'),
         ('57', 'Não autorizada. Transação não permitida para o cartão.'),
         ('78', 'Não autorizada. Cartão bloqueado ou não desbloqueado pelo portador.'),
         ('99', 'Tempo de resposta do emissor excedido. Tente novamente.');
END $$;

COMMENT ON FUNCTION vorix_demo.gerar_pagamento_link(integer, integer) IS
  'Dados de demonstração dos links de pagamento: a API de checkout do cartão (provedor de testes local), seus recursos e códigos de resposta';

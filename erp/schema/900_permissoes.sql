-- Rights of the application role VORIX_USER: what the telemarketing module
-- reads, writes and calls, and nothing more. Runs last, so the objects of every
-- earlier file exist.
--
-- Any member of the role can enable it with a bare SET ROLE (PostgreSQL asks no
-- password there), so these rights are what an agent's login can do in the ERP.
-- Nothing here may let the role change who may do what: the users' companies,
-- the employees' user names and rights, permission and parameter tables, the
-- ERP's configuration and its clock are the owner's.
--
-- A screen that starts writing a table grants it below, saying why.

DO $$
DECLARE
  v_esquema text;
BEGIN
  FOREACH v_esquema IN ARRAY ARRAY['vorix','vorix_crm','vorix_ven','vorix_fin','vorix_mat','vorix_fis','vorix_rh'] LOOP
    -- Loading again starts from nothing.
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM vorix_user', v_esquema);
    EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %I FROM vorix_user', v_esquema);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorix_user', v_esquema);
    -- Reading: the business tables and views, but for the exceptions below.
    EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO vorix_user', v_esquema);
    -- Functions run with the caller's rights unless marked otherwise below.
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vorix_user', v_esquema);
  END LOOP;
END $$;
GRANT USAGE ON SCHEMA oracle TO vorix_user;
-- Before the role is enabled the login reaches only the role check.
GRANT USAGE ON SCHEMA vorix TO PUBLIC;

-- Not even read: the role passwords, the role check's challenges and failures,
-- and the session-private rows of every session (each session reaches its own
-- through the views vorix.clausula_in and vorix_crm.temp_item_pedido).
REVOKE ALL ON vorix.senha_papel, vorix.desafio_papel_sessao, vorix.falha_papel,
              vorix.clausula_in_dados, vorix_crm.temp_item_pedido_dados
  FROM vorix_user;

-- Writing: the business tables of the call centre.
GRANT INSERT, UPDATE, DELETE ON
  vorix.clausula_in,                   -- the session's key lists (shared routines, data module)
  vorix_crm.temp_item_pedido,          -- the session's staged items of the order being taken
  vorix_ven.pedido,                    -- orders taken, changed, closed or undone in an attendance
  vorix_ven.item_pedido,               -- their items, prices, rescued and discarded cuts
  vorix_ven.pedido_distribuicao_rede,  -- an order's distribution among the stores of a chain
  vorix_crm.agenda_callcenter          -- contact schedules, overdue ones removed when attended
  TO vorix_user;
GRANT INSERT ON
  vorix_crm.atendimento_callcenter     -- attendances: opened with a call
  TO vorix_user;
-- ... and closed at its end, with the call's direction.
GRANT UPDATE (final_atendimento, tipo_atendimento) ON vorix_crm.atendimento_callcenter TO vorix_user;
-- The occurrences of a call are written by
-- vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped (below), not
-- by the role itself.
-- The framework's gallery edits the registration of customers; credit limits
-- and situations stay with the credit department.
GRANT UPDATE (razao_social, nome_fantazia, cidade, uf, ponto_referencia, data_validade_suframa)
  ON vorix_fin.cliente TO vorix_user;

-- New keys: the sequences of the tables the module and the routines it calls
-- write.
GRANT USAGE, SELECT ON
  vorix_ven.sq_pedido, vorix_ven.sq_item_pedido, vorix_ven.sq_pedido_distribuicao_rede,
  vorix_ven.sq_historico_transacao_cartao, vorix_ven.sq_telefone_entidade,
  vorix_crm.sq_atendimento_callcenter, vorix_crm.sq_agenda_callcenter,
  vorix_fin.sq_local_entrega, vorix_fin.sq_anexo_cliente, vorix_fin.sq_limite_solicitacao,
  vorix_mat.sq_integracao_log
  TO vorix_user;

-- Routines. The owner's set-up is the owner's alone.
REVOKE ALL ON FUNCTION vorix.configurar_banco(text), vorix.definir_senha_papel(name, text) FROM PUBLIC, vorix_user;
-- Routines that run with the owner's rights write only what they are for: the
-- session-private rows of ended sessions (the sweep), the role check's own
-- tables. The role check is called before the role is enabled, so it stays
-- with PUBLIC and admits members of the role only.
REVOKE ALL ON FUNCTION vorix.limpar_dados_sessao() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vorix.limpar_dados_sessao() TO vorix_user;
-- Writes the caller's own key list only, like an insert through the view.
REVOKE ALL ON FUNCTION vorix.insere_clausula_in(numeric, numeric[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vorix.insere_clausula_in(numeric, numeric[]) TO vorix_user;
-- The role check's inner steps serve only its own routines (who is a member,
-- who is kept out).
REVOKE ALL ON FUNCTION vorix.exigir_membro_papel(name), vorix.papel_bloqueado(varchar) FROM PUBLIC, vorix_user;
-- The call centre's routines that write with the owner's rights, each only what
-- it is for and after checking the user's company: the occurrence of a call and
-- its next contact; an order's cancellation; the split of a chain's order into
-- its stores' orders, and undoing it.
REVOKE ALL ON FUNCTION
  vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(numeric, numeric, varchar, numeric, numeric,
    timestamp, varchar, varchar, numeric, numeric, numeric, numeric, numeric),
  vorix_ven.pkg_pedido__cancelar(numeric, timestamp, numeric),
  vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(numeric),
  vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(numeric)
  FROM PUBLIC;
GRANT EXECUTE ON FUNCTION
  vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(numeric, numeric, varchar, numeric, numeric,
    timestamp, varchar, varchar, numeric, numeric, numeric, numeric, numeric),
  vorix_ven.pkg_pedido__cancelar(numeric, timestamp, numeric),
  vorix_ven.pkg_pedido__gera_pedido_distribuicao_rede(numeric),
  vorix_ven.pkg_pedido__desfaz_pedido_distrib_rede(numeric)
  TO vorix_user;
-- An attendance writes the items of its order through
-- vorix_crm.pkg_atendimento_callcenter__incluir_item_pedido, which runs with the
-- caller's rights: the role already writes orders and items (above), so the
-- routine is granted with its schema and needs nothing more. The warehouses
-- (vorix_mat.almoxarifado, vorix_mat.v_almoxarifado) are read like the other
-- registers.
-- The end of an attendance closes its order (pedido.fechado and
-- revalidar_pedido, written by the role above), splits it through the package
-- and marks the cuts it rescued (item_pedido.quantidade_resgatada) under the
-- replication mode. The mode's switches only mark the session's own writes and
-- run with the caller's rights.
GRANT EXECUTE ON FUNCTION
  vorix.pkg_rpl__enable_replication_mode(),
  vorix.pkg_rpl__disable_replication_mode(),
  vorix.pkg_rpl__is_replication_mode()
  TO vorix_user;

-- Card payment links. The integration gateway runs on a connection of its own,
-- as the agent with the role enabled: it logs every call and marks the
-- resource's last call, and renews the API's token. The API's address and
-- credentials and the resources' paths stay the owner's: a role that could move
-- an API's URL could send its credentials elsewhere.
GRANT INSERT ON vorix_mat.integracao_log TO vorix_user;
GRANT UPDATE (json_envio, json_retorno, mensagem_retorno) ON vorix_mat.integracao_log TO vorix_user;
GRANT UPDATE (ponteiro_integracao, ultima_mensagem) ON vorix_mat.integracao_recurso TO vorix_user;
GRANT UPDATE (token, validade_token) ON vorix_mat.integracao_api TO vorix_user;
-- The operator's answers recorded on the order (vorix_ven.pedido, above) and in
-- its card-transaction history; the answer codes are read only.
GRANT INSERT ON vorix_ven.historico_transacao_cartao TO vorix_user;
-- The queue of links to send is written by
-- vorix_ven.pkg_pedido__inserir_notificacao_link_pgto only, which takes the
-- customer's addresses itself; the pre-authorisation's percentage and amount
-- run with the caller's rights on the order.
REVOKE ALL ON vorix_ven.notificacao_link_pagamento FROM vorix_user;
GRANT SELECT ON vorix_ven.notificacao_link_pagamento TO vorix_user;
GRANT EXECUTE ON FUNCTION vorix_ven.pkg_pedido__inserir_notificacao_link_pgto(numeric) TO vorix_user;

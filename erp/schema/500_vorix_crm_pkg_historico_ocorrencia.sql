-- Package VORIX_CRM.PKG_HISTORICO_OCORRENCIA: the outcome of a call-centre
-- attendance (its occurrence) and the next contact it schedules.
--
-- Refusals: ORA-20001 a register that does not exist (type, customer, agent,
-- attendance, order) or does not match the call; ORA-20002 a company the user
-- may not work with; ORA-20003 the date of the next contact; ORA-20004 the
-- company has no cancellation occurrence type.

-- An occurrence records that the sale was ended leaving the order open (the
-- company allows it: PARAMETRO_CALLCENTER.PERMITIR_SALVAR_PED_SEM_FECHAR).
ALTER TABLE vorix_crm.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS venda_sem_fechar_pedido numeric(1) DEFAULT 0 CHECK (venda_sem_fechar_pedido IN (0, 1));

-- RETORNA_DATA_AGENDAMENTO(type, customer): the next contact proposed for an
-- occurrence of the type.
--
-- The earliest moment is now (SYSDATE) plus the type's DIAS_AGENDAMENTO days and
-- HORAS_AGENDAMENTO hours (empty counting 0). A customer who buys on fixed
-- weekdays (VORIX_FIN.CLIENTE.COMPRA_SEG ... COMPRA_SAB = '1') is called on the
-- first of those weekdays on or after that moment's day, at his usual purchase
-- time for that weekday (COMPRA_*_HORARIO; when empty, the earliest moment's time
-- of day). When that day is the earliest moment's own day and the usual time has
-- already passed by then, the earliest moment itself is proposed: the customer
-- still buys that day and the type's interval is kept. A customer without
-- purchase weekdays (or unknown) gets the earliest moment. An unknown type gives
-- null (nothing to propose).
CREATE OR REPLACE FUNCTION vorix_crm.pkg_historico_ocorrencia__retorna_data_agendamento(
  p_id_tipo_ocorrencia  numeric,
  p_codigo_cliente      numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  WITH inicio AS (
    SELECT (vorix.sysdate() + coalesce(t.dias_agendamento, 0) * interval '1 day'
                            + coalesce(t.horas_agendamento, 0) * interval '1 hour')::timestamp(0) AS momento
      FROM vorix_crm.tipo_ocorrencia t
     WHERE t.id_tipo_ocorrencia = p_id_tipo_ocorrencia
  ),
  -- the customer's purchase weekdays, ISO numbering (1 Monday ... 6 Saturday)
  dia_compra AS (
    SELECT d.dia_semana, d.horario::time AS horario
      FROM vorix_fin.cliente c
     CROSS JOIN LATERAL (VALUES (1, c.compra_seg, c.compra_seg_horario), (2, c.compra_ter, c.compra_ter_horario),
                                (3, c.compra_qua, c.compra_qua_horario), (4, c.compra_qui, c.compra_qui_horario),
                                (5, c.compra_sex, c.compra_sex_horario), (6, c.compra_sab, c.compra_sab_horario))
                        AS d (dia_semana, compra, horario)
     WHERE c.codigo_cliente = p_codigo_cliente AND d.compra = '1'
  )
  SELECT coalesce(
           (SELECT greatest(dia.dia + coalesce(dc.horario, i.momento::time), i.momento)::timestamp(0)
              FROM generate_series(0, 6) k
             CROSS JOIN LATERAL (SELECT i.momento::date + k AS dia) dia
              JOIN dia_compra dc ON dc.dia_semana = extract(isodow FROM dia.dia)
             ORDER BY k
             LIMIT 1),
           i.momento)
    FROM inicio i
$$;

-- INCLUIR_HIST_OCORRENCIA_PED: records the occurrence of an attendance, as the
-- occurrence dialog closes a call.
--
-- Arguments, in the caller's order: the attendance, the occurrence type, the
-- agent's observation, the company, the customer, the date of the next contact,
-- the contact's name and telephone, the order of a sale occurrence (null
-- without one), the agent of the call, 1 when the sale was ended leaving the
-- order open, 1 when the agent confirmed cancelling the order of the call, and
-- the occurrence type standing for that cancellation.
--
-- Writes, with SYSDATE as the occurrence's DATA and the login as USUARIO:
--   * one VORIX_CRM.HISTORICO_OCORRENCIA row of the type;
--   * for a type requiring a schedule (EXIGE_AGENDAMENTO = 1), the next contact:
--     a VORIX_CRM.AGENDA_CALLCENTER row for DATA_AGENDA with the company,
--     customer, agent, type, contact, telephone and observation, linked from the
--     occurrence (ID_AGENDA_CALLCENTER, DATA_AGENDA). Other types keep no date
--     of a next contact, whatever date the caller passed;
--   * when the order is to be cancelled (CANCELAR_FECHAMENTO_PED = 1), a second
--     occurrence of the cancellation type (ID_OCORRENCIACANCELAMENTO; 0 or null:
--     the company's PARAMETRO_CALLCENTER.ID_TIPO_OCORRENCIACANCELAMENTO) for the
--     same attendance and order, so that the customer's history shows the
--     cancellation next to the outcome the agent chose. Not written twice when
--     the chosen type is the cancellation type itself. The order itself is
--     cancelled by the caller (VORIX_VEN.PKG_PEDIDO.CANCELAR), not here.
-- Empty texts are stored as null; 0 as attendance, order or agent means none.
--
-- Refuses (nothing written): an unknown or missing type, company, customer or
-- cancellation type, an agent, attendance or order given but unknown, an
-- attendance or order of another customer (ORA-20001); a company the user may
-- not work with (ORA-20002); for a type requiring a schedule, no date or a date
-- before now (ORA-20003); a cancellation without a cancellation type (ORA-20004).
--
-- Runs with the owner's rights (the application role does not write the
-- occurrence history itself); everything it writes is checked above.
CREATE OR REPLACE FUNCTION vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(
  p_id_atendimento_callcenter       numeric,
  p_id_tipo_ocorrencia              numeric,
  p_observacao                      varchar,
  p_codigo_empresa                  numeric,
  p_codigo_cliente                  numeric,
  p_data_agenda                     timestamp,
  p_nome_contato                    varchar,
  p_telefone                        varchar,
  p_sequencial_pedido               numeric,
  p_id_agente_vendas                numeric,
  p_finalizar_venda_sem_fechar_ped  numeric,
  p_cancelar_fechamento_ped         numeric,
  p_id_ocorrenciacancelamento       numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_agora         timestamp(0) := vorix.sysdate();
  v_usuario       varchar(30) := vorix.usuario();
  v_observacao    varchar := nullif(p_observacao, '');
  v_contato       varchar := nullif(p_nome_contato, '');
  v_telefone      varchar := nullif(p_telefone, '');
  v_atendimento   numeric := nullif(p_id_atendimento_callcenter, 0);
  v_pedido        numeric := nullif(p_sequencial_pedido, 0);
  v_agente        numeric := nullif(p_id_agente_vendas, 0);
  v_tipo          vorix_crm.tipo_ocorrencia;
  v_cancelamento  numeric;
  v_cliente_de    numeric;
  v_agenda        numeric;
BEGIN
  IF p_id_tipo_ocorrencia IS NULL THEN
    RAISE EXCEPTION 'ORA-20001: Tipo de ocorrência não informado.';
  END IF;
  SELECT * INTO v_tipo FROM vorix_crm.tipo_ocorrencia t WHERE t.id_tipo_ocorrencia = p_id_tipo_ocorrencia;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Tipo de ocorrência % não cadastrado.', p_id_tipo_ocorrencia;
  END IF;

  IF NOT EXISTS (SELECT 1 FROM vorix_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'ORA-20001: Empresa % não cadastrada.', coalesce(p_codigo_empresa::text, '(não informada)');
  END IF;
  IF NOT EXISTS (SELECT 1 FROM vorix.empresas_permitidas() e WHERE e = p_codigo_empresa) THEN
    RAISE EXCEPTION 'ORA-20002: O usuário % não tem permissão para a empresa %.', v_usuario, p_codigo_empresa;
  END IF;

  IF NOT EXISTS (SELECT 1 FROM vorix_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente) THEN
    RAISE EXCEPTION 'ORA-20001: Cliente % não cadastrado.', coalesce(p_codigo_cliente::text, '(não informado)');
  END IF;
  IF v_agente IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM vorix_fin.representante r WHERE r.codigo_representante = v_agente) THEN
    RAISE EXCEPTION 'ORA-20001: Agente de vendas % não cadastrado.', v_agente;
  END IF;

  IF v_atendimento IS NOT NULL THEN
    SELECT a.codigo_cliente INTO v_cliente_de
      FROM vorix_crm.atendimento_callcenter a WHERE a.id_atendimento_callcenter = v_atendimento;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'ORA-20001: Atendimento % não encontrado.', v_atendimento;
    ELSIF v_cliente_de <> p_codigo_cliente THEN
      RAISE EXCEPTION 'ORA-20001: O atendimento % não é do cliente %.', v_atendimento, p_codigo_cliente;
    END IF;
  END IF;
  IF v_pedido IS NOT NULL THEN
    SELECT p.codigo_cliente INTO v_cliente_de FROM vorix_ven.pedido p WHERE p.sequencial_pedido = v_pedido;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'ORA-20001: Pedido % não encontrado.', v_pedido;
    ELSIF v_cliente_de <> p_codigo_cliente THEN
      RAISE EXCEPTION 'ORA-20001: O pedido % não é do cliente %.', v_pedido, p_codigo_cliente;
    END IF;
  END IF;

  IF v_tipo.exige_agendamento = 1 THEN
    IF p_data_agenda IS NULL THEN
      RAISE EXCEPTION 'ORA-20003: Data do agendamento não informada para a ocorrência %.', v_tipo.descricao;
    ELSIF p_data_agenda < v_agora THEN
      RAISE EXCEPTION 'ORA-20003: Data do agendamento tem que ser maior que a data e hora atual!';
    END IF;
  END IF;

  IF p_cancelar_fechamento_ped = 1 THEN
    v_cancelamento := coalesce(nullif(p_id_ocorrenciacancelamento, 0),
                               (SELECT pc.id_tipo_ocorrenciacancelamento FROM vorix_crm.parametro_callcenter pc
                                 WHERE pc.codigo_empresa = p_codigo_empresa));
    IF v_cancelamento IS NULL THEN
      RAISE EXCEPTION 'ORA-20004: Tipo de ocorrência de cancelamento não configurado para a empresa %.',
        p_codigo_empresa;
    ELSIF NOT EXISTS (SELECT 1 FROM vorix_crm.tipo_ocorrencia t WHERE t.id_tipo_ocorrencia = v_cancelamento) THEN
      RAISE EXCEPTION 'ORA-20001: Tipo de ocorrência % não cadastrado.', v_cancelamento;
    END IF;
  END IF;

  IF v_tipo.exige_agendamento = 1 THEN
    v_agenda := nextval('vorix_crm.sq_agenda_callcenter');
    INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas,
                                             id_tipo_ocorrencia, data_agenda, data_criacao, nome_contato, telefone,
                                             observacao, usuario)
    VALUES (v_agenda, p_codigo_empresa, p_codigo_cliente, v_agente, v_tipo.id_tipo_ocorrencia,
            p_data_agenda::timestamp(0), v_agora, v_contato, v_telefone, v_observacao, v_usuario);
  END IF;

  INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_atendimento_callcenter, id_tipo_ocorrencia,
      codigo_empresa, codigo_cliente, id_agente_vendas, data, observacao, sequencial_pedido, data_agenda,
      id_agenda_callcenter, nome_contato, telefone, usuario, venda_sem_fechar_pedido)
  VALUES (nextval('vorix_crm.sq_historico_ocorrencia'), v_atendimento, v_tipo.id_tipo_ocorrencia,
          p_codigo_empresa, p_codigo_cliente, v_agente, v_agora, v_observacao, v_pedido,
          CASE WHEN v_agenda IS NOT NULL THEN p_data_agenda::timestamp(0) END, v_agenda, v_contato, v_telefone,
          v_usuario, CASE WHEN p_finalizar_venda_sem_fechar_ped = 1 THEN 1 ELSE 0 END);

  IF v_cancelamento IS NOT NULL AND v_cancelamento <> v_tipo.id_tipo_ocorrencia THEN
    INSERT INTO vorix_crm.historico_ocorrencia (id_historico_ocorrencia, id_atendimento_callcenter,
        id_tipo_ocorrencia, codigo_empresa, codigo_cliente, id_agente_vendas, data, observacao, sequencial_pedido,
        nome_contato, telefone, usuario)
    VALUES (nextval('vorix_crm.sq_historico_ocorrencia'), v_atendimento, v_cancelamento,
            p_codigo_empresa, p_codigo_cliente, v_agente, v_agora,
            CASE WHEN v_pedido IS NOT NULL THEN 'Pedido ' || v_pedido || ' cancelado no encerramento do atendimento.'
                 ELSE 'Pedido cancelado no encerramento do atendimento.' END,
            v_pedido, v_contato, v_telefone, v_usuario);
  END IF;
END $$;
-- Runs with the owner's rights: only the application role may call it
-- (900_permissoes.sql).
REVOKE ALL ON FUNCTION vorix_crm.pkg_historico_ocorrencia__incluir_hist_ocorrencia_ped(numeric, numeric, varchar,
  numeric, numeric, timestamp, varchar, varchar, numeric, numeric, numeric, numeric, numeric) FROM PUBLIC;

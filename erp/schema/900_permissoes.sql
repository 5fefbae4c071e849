-- Rights of the application role: everything the module reads, writes and calls.
-- Runs last, so objects added by any earlier file are covered.
DO $$
DECLARE
  v_esquema text;
BEGIN
  FOREACH v_esquema IN ARRAY ARRAY['vorix','vorix_crm','vorix_ven','vorix_fin','vorix_mat','vorix_fis','vorix_rh'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorix_user', v_esquema);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO vorix_user', v_esquema);
    EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO vorix_user', v_esquema);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vorix_user', v_esquema);
  END LOOP;
END $$;

-- Session-private rows are reached only through their views; the clock pin and
-- the role passwords belong to the owner.
REVOKE ALL ON vorix.clausula_in_dados, vorix_crm.temp_item_pedido_dados, vorix.relogio_fixo, vorix.senha_papel
  FROM vorix_user;
GRANT SELECT ON vorix.relogio_fixo TO vorix_user;
REVOKE ALL ON FUNCTION vorix.configurar_banco(text), vorix.definir_senha_papel(name, text) FROM vorix_user;
-- Before the role is enabled the login reaches only vorix.habilitar_papel.
GRANT USAGE ON SCHEMA vorix TO PUBLIC;
GRANT USAGE ON SCHEMA oracle TO vorix_user;

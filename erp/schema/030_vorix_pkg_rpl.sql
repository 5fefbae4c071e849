-- Package VORIX.PKG_RPL: the replication mode of a session.
--
-- Some writes are not an agent's change of a row but bookkeeping the ERP makes
-- on its own behalf (the call centre marks the cut quantities an order rescued,
-- the card link records the operator's answer). A session wraps them in the
-- replication mode:
--
--   SELECT vorix.pkg_rpl__enable_replication_mode();
--   UPDATE ...;
--   COMMIT;
--   SELECT vorix.pkg_rpl__disable_replication_mode();
--
-- The mode belongs to the session (the setting vorix.modo_replicacao) and lasts
-- until it is disabled or the session ends; like any setting, a transaction
-- that rolls back takes back a change of mode made in it, so a failed block
-- leaves the session as it was before. Routines and triggers that record who
-- changed a row and when ask vorix.pkg_rpl__is_replication_mode() and leave the
-- writes made under the mode unstamped.
--
-- The mode decides no right: a session that sets it by hand gains nothing it
-- could not have by calling the routine, which the application role may.

CREATE OR REPLACE FUNCTION vorix.pkg_rpl__enable_replication_mode() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('vorix.modo_replicacao', '1', false);
$$;

CREATE OR REPLACE FUNCTION vorix.pkg_rpl__disable_replication_mode() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('vorix.modo_replicacao', '0', false);
$$;

-- Whether the session's writes are now the ERP's own rather than a user's.
CREATE OR REPLACE FUNCTION vorix.pkg_rpl__is_replication_mode() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(current_setting('vorix.modo_replicacao', true), '0') = '1'
$$;

-- Employees and their rights in the sales functions (VORIX_RH.FUNCIONARIO).
-- USERNAME is the database login, upper case, as vorix.usuario() returns it.
-- An employee who sells shares his entity with his agent row
-- (VORIX_FIN.REPRESENTANTE.ID_ENTIDADE).

CREATE TABLE IF NOT EXISTS vorix_rh.funcionario (
  codigo_funcionario           numeric(10)   PRIMARY KEY,
  id_entidade                  numeric(10)   REFERENCES vorix_ven.entidade,
  nome                         varchar(100)  NOT NULL,
  username                     varchar(30)   UNIQUE CHECK (username = upper(username)),
  -- rights (1 = allowed)
  permite_liberar_preco_venda  numeric(1)    DEFAULT 0 CHECK (permite_liberar_preco_venda IN (0, 1)),
  alterar_pedidos              numeric(1)    DEFAULT 0 CHECK (alterar_pedidos IN (0, 1)),
  altera_pedido_aprovado       numeric(1)    DEFAULT 0 CHECK (altera_pedido_aprovado IN (0, 1)),
  cancelar_pedido              numeric(1)    DEFAULT 0 CHECK (cancelar_pedido IN (0, 1)),
  permite_reabrir_pedido       numeric(1)    DEFAULT 0 CHECK (permite_reabrir_pedido IN (0, 1)),
  visualiza_frete_pedido       numeric(1)    DEFAULT 0 CHECK (visualiza_frete_pedido IN (0, 1)),
  -- 1: sees the orders of every sales region; 0: only of his regions (REGIAO_USUARIO).
  visualizar_pedidos           numeric(1)    DEFAULT 1 CHECK (visualizar_pedidos IN (0, 1)),
  -- 1: sees only the orders he typed or that are his own as agent.
  visualiza_pedidos_usuario    numeric(1)    DEFAULT 0 CHECK (visualiza_pedidos_usuario IN (0, 1))
);
CREATE INDEX IF NOT EXISTS funcionario_entidade ON vorix_rh.funcionario (id_entidade);

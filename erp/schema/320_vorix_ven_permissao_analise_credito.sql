-- Who may request a credit analysis, per company.
CREATE TABLE IF NOT EXISTS vorix_ven.permissao_analise_credito (
  username           varchar(30) NOT NULL,
  codigo_empresa     numeric(3)  NOT NULL REFERENCES vorix_fis.empresa,
  solicitar_credito  numeric(1)  NOT NULL DEFAULT 0 CHECK (solicitar_credito IN (0, 1)),
  PRIMARY KEY (username, codigo_empresa)
);

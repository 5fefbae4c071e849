#pragma once

// Customers made for the customer panels, loaded once per test program into
// its database, on a pinned Sunday 15/06/2025 (the charts' year runs from
// July 2024 to June 2025).
//
// 9110001 head office of a network, 9110002 and 9110003 its stores (9110003
// ignores the head office's credit), 9110006 a head office of another network.
// 9110004 buys alone: an invoiced order of rice (weighed) on the 10th of every
// month from July 2024, 10 kg in July up to 21 kg in June at 5 the kilo, and on
// 20/05/2025 an order of 25 products weighing 1 to 25 kg at 1 the kilo.
// 9110005 has a blank head-office number and never bought. The head office
// 9110001 and its store 9110002 have one invoice each in March 2025 (100 and
// 40); the store 9110003 one in April (7). 9110007 was invoiced only in company 2.
// 9110008 has one invoiced order whose invoice is worth nothing (a bonus).

#include "support/ErpTestDatabase.h"

#include <QDateTime>

namespace customerview {

inline const QDateTime kHoje(QDate(2025, 6, 15), QTime(10, 0));

inline const char *kFixture = R"sql(
INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome)
SELECT n, n, 'CLIENTE TESTE ' || n FROM generate_series(9110001, 9110008) n;
INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz,
                               ignorar_limite_credito_matriz)
VALUES (9110001, 9110001, 'REDE TESTE MATRIZ LTDA', 'REDE MATRIZ', '91.110.001/0001-01', '91.110.001/0001-01', 0),
       (9110002, 9110002, 'REDE TESTE LOJA 2 LTDA', 'REDE LOJA 2', '91.110.001/0002-02', '91.110.001/0001-01', 0),
       (9110003, 9110003, 'REDE TESTE LOJA 3 LTDA', 'REDE LOJA 3', '91.110.001/0003-03', '91.110.001/0001-01', 1),
       (9110004, 9110004, 'MERCADO AVULSO LTDA', 'MERCADO AVULSO', '91.110.004/0001-04', NULL, 0),
       (9110005, 9110005, 'PADARIA EM BRANCO LTDA', 'PADARIA EM BRANCO', '91.110.005/0001-05', '   ', 0),
       (9110006, 9110006, 'OUTRA REDE MATRIZ LTDA', 'OUTRA REDE', '91.110.006/0001-06', '91.110.006/0001-06', 0),
       (9110007, 9110007, 'CLIENTE DA EMPRESA 2 LTDA', 'CLIENTE EMPRESA 2', '91.110.007/0001-07', NULL, 0),
       (9110008, 9110008, 'CLIENTE BONIFICADO LTDA', 'CLIENTE BONIFICADO', '91.110.008/0001-08', NULL, 0);

INSERT INTO vorix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_unidade_peso, peso_liquido, quantidade_embalagem)
SELECT 9210000 + n, (9210000 + n)::text, 'PRODUTO TESTE ' || lpad(n::text, 2, '0'), 'KG', NULL, 1, 1
  FROM generate_series(1, 25) n
UNION ALL SELECT 9210101, '9210101', 'ARROZ TESTE', 'KG', NULL, 1, 1;

-- Orders: rice every month, the 25 products, the networks, company 2, the bonus.
INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, sequencial_condicao_pagamento, situacao, data_emissao)
SELECT 9310000 + k, 1, 9110004, 101, 1, 1, 'F', date '2024-07-10' + make_interval(months => k - 1)
  FROM generate_series(1, 12) k
UNION ALL VALUES (9310013, 1, 9110004, 101, 1, 1, 'F', timestamp '2025-05-20'),
                 (9310021, 1, 9110001, 101, 1, 1, 'F', timestamp '2025-03-05'),
                 (9310022, 1, 9110002, 101, 1, 1, 'F', timestamp '2025-03-06'),
                 (9310023, 1, 9110003, 101, 1, 1, 'F', timestamp '2025-04-07'),
                 (9310031, 2, 9110007, 101, 1, 1, 'F', timestamp '2025-02-01'),
                 (9310041, 1, 9110008, 101, 1, 1, 'F', timestamp '2025-01-15');

INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
    quantidade, quantidade_original, quantidade_expedido, quantidade_peso, valor_unitario, expedido)
SELECT 9510000 + k, 9310000 + k, 9210101, 'P', 9 + k, 9 + k, 0, 9 + k, 5, 1 FROM generate_series(1, 12) k
UNION ALL
SELECT 9510100 + n, 9310013, 9210000 + n, 'P', n, n, 0, n, 1, 1 FROM generate_series(1, 25) n
UNION ALL VALUES (9510201, 9310021, 9210001, 'P', 100, 100, 0, 100, 1, 1),
                 (9510202, 9310022, 9210001, 'P', 40, 40, 0, 40, 1, 1),
                 (9510203, 9310023, 9210001, 'P', 7, 7, 0, 7, 1, 1),
                 (9510301, 9310031, 9210001, 'P', 50, 50, 0, 50, 1, 1),
                 (9510401, 9310041, 9210002, 'P', 3, 3, 0, 3, 0, 1);

INSERT INTO vorix_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido,
                                  codigo_cliente, data_emissao, valor_total, situacao)
SELECT 9710000 + k, 1, 971000 + k, '91', 9310000 + k, 9110004,
       date '2024-07-11' + make_interval(months => k - 1), (9 + k) * 5, 'I'
  FROM generate_series(1, 12) k
UNION ALL VALUES (9710013, 1, 971013, '91', 9310013, 9110004, timestamp '2025-05-21', 325, 'I'),
                 (9710021, 1, 971021, '91', 9310021, 9110001, timestamp '2025-03-06', 100, 'I'),
                 (9710022, 1, 971022, '91', 9310022, 9110002, timestamp '2025-03-07', 40, 'I'),
                 (9710023, 1, 971023, '91', 9310023, 9110003, timestamp '2025-04-08', 7, 'I'),
                 (9710031, 2, 971031, '91', 9310031, 9110007, timestamp '2025-02-02', 50, 'I'),
                 (9710041, 1, 971041, '91', 9310041, 9110008, timestamp '2025-01-16', 0, 'I');
)sql";

// Loads the customers once per program, whichever suite comes first.
inline void loadFixture()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    erpTestDatabase().pinClock(kHoje);
    erpTestDatabase().exec(QString::fromUtf8(kFixture));
}

} // namespace customerview

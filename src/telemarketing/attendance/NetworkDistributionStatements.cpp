#include "telemarketing/attendance/NetworkDistributionStatements.h"

namespace vorix::NetworkDistributionStatements {

QString insereLinhasFaltantes()
{
    return QStringLiteral(R"(
INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido)
SELECT nextval('vorix_ven.sq_pedido_distribuicao_rede'), it.sequencial_item_pedido
  FROM vorix_ven.item_pedido it
 WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
   AND NOT EXISTS (SELECT 1 FROM vorix_ven.pedido_distribuicao_rede d
                    WHERE d.sequencial_item_pedido = it.sequencial_item_pedido)
 ORDER BY it.sequencial_item_pedido
ON CONFLICT (sequencial_item_pedido) DO NOTHING)");
}

QString espalhaLojas()
{
    // Only the rows that miss a store of the order are written.
    return QStringLiteral(R"(
WITH colunas AS (
  SELECT DISTINCT ON (u.coluna) u.codigo_cliente, u.coluna
    FROM vorix_ven.item_pedido it
    JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
   CROSS JOIN LATERAL unnest(ARRAY[d.codigo_cliente_1, d.codigo_cliente_2, d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5,
                          d.codigo_cliente_6, d.codigo_cliente_7, d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10,
                          d.codigo_cliente_11, d.codigo_cliente_12, d.codigo_cliente_13, d.codigo_cliente_14, d.codigo_cliente_15,
                          d.codigo_cliente_16, d.codigo_cliente_17, d.codigo_cliente_18, d.codigo_cliente_19, d.codigo_cliente_20,
                          d.codigo_cliente_21, d.codigo_cliente_22, d.codigo_cliente_23, d.codigo_cliente_24, d.codigo_cliente_25,
                          d.codigo_cliente_26, d.codigo_cliente_27, d.codigo_cliente_28, d.codigo_cliente_29, d.codigo_cliente_30,
                          d.codigo_cliente_31, d.codigo_cliente_32, d.codigo_cliente_33, d.codigo_cliente_34, d.codigo_cliente_35,
                          d.codigo_cliente_36, d.codigo_cliente_37, d.codigo_cliente_38, d.codigo_cliente_39, d.codigo_cliente_40,
                          d.codigo_cliente_41, d.codigo_cliente_42, d.codigo_cliente_43, d.codigo_cliente_44, d.codigo_cliente_45,
                          d.codigo_cliente_46, d.codigo_cliente_47, d.codigo_cliente_48, d.codigo_cliente_49, d.codigo_cliente_50])
         WITH ORDINALITY AS u(codigo_cliente, coluna)
   WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
     AND u.codigo_cliente IS NOT NULL
   ORDER BY u.coluna, d.id_pedido_distribuicao_rede),
ordem AS (
  SELECT array_agg(k.codigo_cliente ORDER BY n.coluna) AS lojas
    FROM generate_series(1, 50) AS n(coluna)
    LEFT JOIN colunas k ON k.coluna = n.coluna)
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET codigo_cliente_1 = coalesce(o.lojas[1], d.codigo_cliente_1),
       codigo_cliente_2 = coalesce(o.lojas[2], d.codigo_cliente_2),
       codigo_cliente_3 = coalesce(o.lojas[3], d.codigo_cliente_3),
       codigo_cliente_4 = coalesce(o.lojas[4], d.codigo_cliente_4),
       codigo_cliente_5 = coalesce(o.lojas[5], d.codigo_cliente_5),
       codigo_cliente_6 = coalesce(o.lojas[6], d.codigo_cliente_6),
       codigo_cliente_7 = coalesce(o.lojas[7], d.codigo_cliente_7),
       codigo_cliente_8 = coalesce(o.lojas[8], d.codigo_cliente_8),
       codigo_cliente_9 = coalesce(o.lojas[9], d.codigo_cliente_9),
       codigo_cliente_10 = coalesce(o.lojas[10], d.codigo_cliente_10),
       codigo_cliente_11 = coalesce(o.lojas[11], d.codigo_cliente_11),
       codigo_cliente_12 = coalesce(o.lojas[12], d.codigo_cliente_12),
       codigo_cliente_13 = coalesce(o.lojas[13], d.codigo_cliente_13),
       codigo_cliente_14 = coalesce(o.lojas[14], d.codigo_cliente_14),
       codigo_cliente_15 = coalesce(o.lojas[15], d.codigo_cliente_15),
       codigo_cliente_16 = coalesce(o.lojas[16], d.codigo_cliente_16),
       codigo_cliente_17 = coalesce(o.lojas[17], d.codigo_cliente_17),
       codigo_cliente_18 = coalesce(o.lojas[18], d.codigo_cliente_18),
       codigo_cliente_19 = coalesce(o.lojas[19], d.codigo_cliente_19),
       codigo_cliente_20 = coalesce(o.lojas[20], d.codigo_cliente_20),
       codigo_cliente_21 = coalesce(o.lojas[21], d.codigo_cliente_21),
       codigo_cliente_22 = coalesce(o.lojas[22], d.codigo_cliente_22),
       codigo_cliente_23 = coalesce(o.lojas[23], d.codigo_cliente_23),
       codigo_cliente_24 = coalesce(o.lojas[24], d.codigo_cliente_24),
       codigo_cliente_25 = coalesce(o.lojas[25], d.codigo_cliente_25),
       codigo_cliente_26 = coalesce(o.lojas[26], d.codigo_cliente_26),
       codigo_cliente_27 = coalesce(o.lojas[27], d.codigo_cliente_27),
       codigo_cliente_28 = coalesce(o.lojas[28], d.codigo_cliente_28),
       codigo_cliente_29 = coalesce(o.lojas[29], d.codigo_cliente_29),
       codigo_cliente_30 = coalesce(o.lojas[30], d.codigo_cliente_30),
       codigo_cliente_31 = coalesce(o.lojas[31], d.codigo_cliente_31),
       codigo_cliente_32 = coalesce(o.lojas[32], d.codigo_cliente_32),
       codigo_cliente_33 = coalesce(o.lojas[33], d.codigo_cliente_33),
       codigo_cliente_34 = coalesce(o.lojas[34], d.codigo_cliente_34),
       codigo_cliente_35 = coalesce(o.lojas[35], d.codigo_cliente_35),
       codigo_cliente_36 = coalesce(o.lojas[36], d.codigo_cliente_36),
       codigo_cliente_37 = coalesce(o.lojas[37], d.codigo_cliente_37),
       codigo_cliente_38 = coalesce(o.lojas[38], d.codigo_cliente_38),
       codigo_cliente_39 = coalesce(o.lojas[39], d.codigo_cliente_39),
       codigo_cliente_40 = coalesce(o.lojas[40], d.codigo_cliente_40),
       codigo_cliente_41 = coalesce(o.lojas[41], d.codigo_cliente_41),
       codigo_cliente_42 = coalesce(o.lojas[42], d.codigo_cliente_42),
       codigo_cliente_43 = coalesce(o.lojas[43], d.codigo_cliente_43),
       codigo_cliente_44 = coalesce(o.lojas[44], d.codigo_cliente_44),
       codigo_cliente_45 = coalesce(o.lojas[45], d.codigo_cliente_45),
       codigo_cliente_46 = coalesce(o.lojas[46], d.codigo_cliente_46),
       codigo_cliente_47 = coalesce(o.lojas[47], d.codigo_cliente_47),
       codigo_cliente_48 = coalesce(o.lojas[48], d.codigo_cliente_48),
       codigo_cliente_49 = coalesce(o.lojas[49], d.codigo_cliente_49),
       codigo_cliente_50 = coalesce(o.lojas[50], d.codigo_cliente_50)
  FROM ordem o, vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
   AND EXISTS (SELECT 1
                 FROM unnest(ARRAY[d.codigo_cliente_1, d.codigo_cliente_2, d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5,
                                   d.codigo_cliente_6, d.codigo_cliente_7, d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10,
                                   d.codigo_cliente_11, d.codigo_cliente_12, d.codigo_cliente_13, d.codigo_cliente_14, d.codigo_cliente_15,
                                   d.codigo_cliente_16, d.codigo_cliente_17, d.codigo_cliente_18, d.codigo_cliente_19, d.codigo_cliente_20,
                                   d.codigo_cliente_21, d.codigo_cliente_22, d.codigo_cliente_23, d.codigo_cliente_24, d.codigo_cliente_25,
                                   d.codigo_cliente_26, d.codigo_cliente_27, d.codigo_cliente_28, d.codigo_cliente_29, d.codigo_cliente_30,
                                   d.codigo_cliente_31, d.codigo_cliente_32, d.codigo_cliente_33, d.codigo_cliente_34, d.codigo_cliente_35,
                                   d.codigo_cliente_36, d.codigo_cliente_37, d.codigo_cliente_38, d.codigo_cliente_39, d.codigo_cliente_40,
                                   d.codigo_cliente_41, d.codigo_cliente_42, d.codigo_cliente_43, d.codigo_cliente_44, d.codigo_cliente_45,
                                   d.codigo_cliente_46, d.codigo_cliente_47, d.codigo_cliente_48, d.codigo_cliente_49, d.codigo_cliente_50],
                             o.lojas) AS x(atual, loja)
                WHERE x.loja IS NOT NULL AND x.atual IS DISTINCT FROM x.loja))");
}

QString adicionaLoja()
{
    // A store the order holds already, or an order with no free column, is left as it is.
    return QStringLiteral(R"(
WITH colunas AS (
  SELECT DISTINCT ON (u.coluna) u.codigo_cliente, u.coluna
    FROM vorix_ven.item_pedido it
    JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
   CROSS JOIN LATERAL unnest(ARRAY[d.codigo_cliente_1, d.codigo_cliente_2, d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5,
                          d.codigo_cliente_6, d.codigo_cliente_7, d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10,
                          d.codigo_cliente_11, d.codigo_cliente_12, d.codigo_cliente_13, d.codigo_cliente_14, d.codigo_cliente_15,
                          d.codigo_cliente_16, d.codigo_cliente_17, d.codigo_cliente_18, d.codigo_cliente_19, d.codigo_cliente_20,
                          d.codigo_cliente_21, d.codigo_cliente_22, d.codigo_cliente_23, d.codigo_cliente_24, d.codigo_cliente_25,
                          d.codigo_cliente_26, d.codigo_cliente_27, d.codigo_cliente_28, d.codigo_cliente_29, d.codigo_cliente_30,
                          d.codigo_cliente_31, d.codigo_cliente_32, d.codigo_cliente_33, d.codigo_cliente_34, d.codigo_cliente_35,
                          d.codigo_cliente_36, d.codigo_cliente_37, d.codigo_cliente_38, d.codigo_cliente_39, d.codigo_cliente_40,
                          d.codigo_cliente_41, d.codigo_cliente_42, d.codigo_cliente_43, d.codigo_cliente_44, d.codigo_cliente_45,
                          d.codigo_cliente_46, d.codigo_cliente_47, d.codigo_cliente_48, d.codigo_cliente_49, d.codigo_cliente_50])
         WITH ORDINALITY AS u(codigo_cliente, coluna)
   WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
     AND u.codigo_cliente IS NOT NULL
   ORDER BY u.coluna, d.id_pedido_distribuicao_rede),
livre AS (
  SELECT min(n.coluna) AS coluna
    FROM generate_series(1, 50) AS n(coluna)
   WHERE NOT EXISTS (SELECT 1 FROM colunas k WHERE k.coluna = n.coluna)
     AND NOT EXISTS (SELECT 1 FROM colunas k WHERE k.codigo_cliente = :CODIGO_CLIENTE::numeric))
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET codigo_cliente_1 = CASE l.coluna WHEN 1 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_1 END,
       quantidade_1 = CASE l.coluna WHEN 1 THEN NULL ELSE d.quantidade_1 END,
       codigo_cliente_2 = CASE l.coluna WHEN 2 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_2 END,
       quantidade_2 = CASE l.coluna WHEN 2 THEN NULL ELSE d.quantidade_2 END,
       codigo_cliente_3 = CASE l.coluna WHEN 3 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_3 END,
       quantidade_3 = CASE l.coluna WHEN 3 THEN NULL ELSE d.quantidade_3 END,
       codigo_cliente_4 = CASE l.coluna WHEN 4 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_4 END,
       quantidade_4 = CASE l.coluna WHEN 4 THEN NULL ELSE d.quantidade_4 END,
       codigo_cliente_5 = CASE l.coluna WHEN 5 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_5 END,
       quantidade_5 = CASE l.coluna WHEN 5 THEN NULL ELSE d.quantidade_5 END,
       codigo_cliente_6 = CASE l.coluna WHEN 6 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_6 END,
       quantidade_6 = CASE l.coluna WHEN 6 THEN NULL ELSE d.quantidade_6 END,
       codigo_cliente_7 = CASE l.coluna WHEN 7 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_7 END,
       quantidade_7 = CASE l.coluna WHEN 7 THEN NULL ELSE d.quantidade_7 END,
       codigo_cliente_8 = CASE l.coluna WHEN 8 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_8 END,
       quantidade_8 = CASE l.coluna WHEN 8 THEN NULL ELSE d.quantidade_8 END,
       codigo_cliente_9 = CASE l.coluna WHEN 9 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_9 END,
       quantidade_9 = CASE l.coluna WHEN 9 THEN NULL ELSE d.quantidade_9 END,
       codigo_cliente_10 = CASE l.coluna WHEN 10 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_10 END,
       quantidade_10 = CASE l.coluna WHEN 10 THEN NULL ELSE d.quantidade_10 END,
       codigo_cliente_11 = CASE l.coluna WHEN 11 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_11 END,
       quantidade_11 = CASE l.coluna WHEN 11 THEN NULL ELSE d.quantidade_11 END,
       codigo_cliente_12 = CASE l.coluna WHEN 12 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_12 END,
       quantidade_12 = CASE l.coluna WHEN 12 THEN NULL ELSE d.quantidade_12 END,
       codigo_cliente_13 = CASE l.coluna WHEN 13 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_13 END,
       quantidade_13 = CASE l.coluna WHEN 13 THEN NULL ELSE d.quantidade_13 END,
       codigo_cliente_14 = CASE l.coluna WHEN 14 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_14 END,
       quantidade_14 = CASE l.coluna WHEN 14 THEN NULL ELSE d.quantidade_14 END,
       codigo_cliente_15 = CASE l.coluna WHEN 15 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_15 END,
       quantidade_15 = CASE l.coluna WHEN 15 THEN NULL ELSE d.quantidade_15 END,
       codigo_cliente_16 = CASE l.coluna WHEN 16 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_16 END,
       quantidade_16 = CASE l.coluna WHEN 16 THEN NULL ELSE d.quantidade_16 END,
       codigo_cliente_17 = CASE l.coluna WHEN 17 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_17 END,
       quantidade_17 = CASE l.coluna WHEN 17 THEN NULL ELSE d.quantidade_17 END,
       codigo_cliente_18 = CASE l.coluna WHEN 18 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_18 END,
       quantidade_18 = CASE l.coluna WHEN 18 THEN NULL ELSE d.quantidade_18 END,
       codigo_cliente_19 = CASE l.coluna WHEN 19 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_19 END,
       quantidade_19 = CASE l.coluna WHEN 19 THEN NULL ELSE d.quantidade_19 END,
       codigo_cliente_20 = CASE l.coluna WHEN 20 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_20 END,
       quantidade_20 = CASE l.coluna WHEN 20 THEN NULL ELSE d.quantidade_20 END,
       codigo_cliente_21 = CASE l.coluna WHEN 21 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_21 END,
       quantidade_21 = CASE l.coluna WHEN 21 THEN NULL ELSE d.quantidade_21 END,
       codigo_cliente_22 = CASE l.coluna WHEN 22 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_22 END,
       quantidade_22 = CASE l.coluna WHEN 22 THEN NULL ELSE d.quantidade_22 END,
       codigo_cliente_23 = CASE l.coluna WHEN 23 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_23 END,
       quantidade_23 = CASE l.coluna WHEN 23 THEN NULL ELSE d.quantidade_23 END,
       codigo_cliente_24 = CASE l.coluna WHEN 24 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_24 END,
       quantidade_24 = CASE l.coluna WHEN 24 THEN NULL ELSE d.quantidade_24 END,
       codigo_cliente_25 = CASE l.coluna WHEN 25 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_25 END,
       quantidade_25 = CASE l.coluna WHEN 25 THEN NULL ELSE d.quantidade_25 END,
       codigo_cliente_26 = CASE l.coluna WHEN 26 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_26 END,
       quantidade_26 = CASE l.coluna WHEN 26 THEN NULL ELSE d.quantidade_26 END,
       codigo_cliente_27 = CASE l.coluna WHEN 27 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_27 END,
       quantidade_27 = CASE l.coluna WHEN 27 THEN NULL ELSE d.quantidade_27 END,
       codigo_cliente_28 = CASE l.coluna WHEN 28 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_28 END,
       quantidade_28 = CASE l.coluna WHEN 28 THEN NULL ELSE d.quantidade_28 END,
       codigo_cliente_29 = CASE l.coluna WHEN 29 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_29 END,
       quantidade_29 = CASE l.coluna WHEN 29 THEN NULL ELSE d.quantidade_29 END,
       codigo_cliente_30 = CASE l.coluna WHEN 30 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_30 END,
       quantidade_30 = CASE l.coluna WHEN 30 THEN NULL ELSE d.quantidade_30 END,
       codigo_cliente_31 = CASE l.coluna WHEN 31 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_31 END,
       quantidade_31 = CASE l.coluna WHEN 31 THEN NULL ELSE d.quantidade_31 END,
       codigo_cliente_32 = CASE l.coluna WHEN 32 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_32 END,
       quantidade_32 = CASE l.coluna WHEN 32 THEN NULL ELSE d.quantidade_32 END,
       codigo_cliente_33 = CASE l.coluna WHEN 33 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_33 END,
       quantidade_33 = CASE l.coluna WHEN 33 THEN NULL ELSE d.quantidade_33 END,
       codigo_cliente_34 = CASE l.coluna WHEN 34 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_34 END,
       quantidade_34 = CASE l.coluna WHEN 34 THEN NULL ELSE d.quantidade_34 END,
       codigo_cliente_35 = CASE l.coluna WHEN 35 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_35 END,
       quantidade_35 = CASE l.coluna WHEN 35 THEN NULL ELSE d.quantidade_35 END,
       codigo_cliente_36 = CASE l.coluna WHEN 36 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_36 END,
       quantidade_36 = CASE l.coluna WHEN 36 THEN NULL ELSE d.quantidade_36 END,
       codigo_cliente_37 = CASE l.coluna WHEN 37 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_37 END,
       quantidade_37 = CASE l.coluna WHEN 37 THEN NULL ELSE d.quantidade_37 END,
       codigo_cliente_38 = CASE l.coluna WHEN 38 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_38 END,
       quantidade_38 = CASE l.coluna WHEN 38 THEN NULL ELSE d.quantidade_38 END,
       codigo_cliente_39 = CASE l.coluna WHEN 39 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_39 END,
       quantidade_39 = CASE l.coluna WHEN 39 THEN NULL ELSE d.quantidade_39 END,
       codigo_cliente_40 = CASE l.coluna WHEN 40 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_40 END,
       quantidade_40 = CASE l.coluna WHEN 40 THEN NULL ELSE d.quantidade_40 END,
       codigo_cliente_41 = CASE l.coluna WHEN 41 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_41 END,
       quantidade_41 = CASE l.coluna WHEN 41 THEN NULL ELSE d.quantidade_41 END,
       codigo_cliente_42 = CASE l.coluna WHEN 42 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_42 END,
       quantidade_42 = CASE l.coluna WHEN 42 THEN NULL ELSE d.quantidade_42 END,
       codigo_cliente_43 = CASE l.coluna WHEN 43 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_43 END,
       quantidade_43 = CASE l.coluna WHEN 43 THEN NULL ELSE d.quantidade_43 END,
       codigo_cliente_44 = CASE l.coluna WHEN 44 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_44 END,
       quantidade_44 = CASE l.coluna WHEN 44 THEN NULL ELSE d.quantidade_44 END,
       codigo_cliente_45 = CASE l.coluna WHEN 45 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_45 END,
       quantidade_45 = CASE l.coluna WHEN 45 THEN NULL ELSE d.quantidade_45 END,
       codigo_cliente_46 = CASE l.coluna WHEN 46 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_46 END,
       quantidade_46 = CASE l.coluna WHEN 46 THEN NULL ELSE d.quantidade_46 END,
       codigo_cliente_47 = CASE l.coluna WHEN 47 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_47 END,
       quantidade_47 = CASE l.coluna WHEN 47 THEN NULL ELSE d.quantidade_47 END,
       codigo_cliente_48 = CASE l.coluna WHEN 48 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_48 END,
       quantidade_48 = CASE l.coluna WHEN 48 THEN NULL ELSE d.quantidade_48 END,
       codigo_cliente_49 = CASE l.coluna WHEN 49 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_49 END,
       quantidade_49 = CASE l.coluna WHEN 49 THEN NULL ELSE d.quantidade_49 END,
       codigo_cliente_50 = CASE l.coluna WHEN 50 THEN :CODIGO_CLIENTE::numeric ELSE d.codigo_cliente_50 END,
       quantidade_50 = CASE l.coluna WHEN 50 THEN NULL ELSE d.quantidade_50 END
  FROM livre l, vorix_ven.item_pedido it
 WHERE l.coluna IS NOT NULL
   AND it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)");
}

QString retiraLoja()
{
    return QStringLiteral(R"(
UPDATE vorix_ven.pedido_distribuicao_rede d
   SET codigo_cliente_1 = CASE :COLUNA::integer WHEN 1 THEN NULL ELSE d.codigo_cliente_1 END,
       quantidade_1 = CASE :COLUNA::integer WHEN 1 THEN NULL ELSE d.quantidade_1 END,
       codigo_cliente_2 = CASE :COLUNA::integer WHEN 2 THEN NULL ELSE d.codigo_cliente_2 END,
       quantidade_2 = CASE :COLUNA::integer WHEN 2 THEN NULL ELSE d.quantidade_2 END,
       codigo_cliente_3 = CASE :COLUNA::integer WHEN 3 THEN NULL ELSE d.codigo_cliente_3 END,
       quantidade_3 = CASE :COLUNA::integer WHEN 3 THEN NULL ELSE d.quantidade_3 END,
       codigo_cliente_4 = CASE :COLUNA::integer WHEN 4 THEN NULL ELSE d.codigo_cliente_4 END,
       quantidade_4 = CASE :COLUNA::integer WHEN 4 THEN NULL ELSE d.quantidade_4 END,
       codigo_cliente_5 = CASE :COLUNA::integer WHEN 5 THEN NULL ELSE d.codigo_cliente_5 END,
       quantidade_5 = CASE :COLUNA::integer WHEN 5 THEN NULL ELSE d.quantidade_5 END,
       codigo_cliente_6 = CASE :COLUNA::integer WHEN 6 THEN NULL ELSE d.codigo_cliente_6 END,
       quantidade_6 = CASE :COLUNA::integer WHEN 6 THEN NULL ELSE d.quantidade_6 END,
       codigo_cliente_7 = CASE :COLUNA::integer WHEN 7 THEN NULL ELSE d.codigo_cliente_7 END,
       quantidade_7 = CASE :COLUNA::integer WHEN 7 THEN NULL ELSE d.quantidade_7 END,
       codigo_cliente_8 = CASE :COLUNA::integer WHEN 8 THEN NULL ELSE d.codigo_cliente_8 END,
       quantidade_8 = CASE :COLUNA::integer WHEN 8 THEN NULL ELSE d.quantidade_8 END,
       codigo_cliente_9 = CASE :COLUNA::integer WHEN 9 THEN NULL ELSE d.codigo_cliente_9 END,
       quantidade_9 = CASE :COLUNA::integer WHEN 9 THEN NULL ELSE d.quantidade_9 END,
       codigo_cliente_10 = CASE :COLUNA::integer WHEN 10 THEN NULL ELSE d.codigo_cliente_10 END,
       quantidade_10 = CASE :COLUNA::integer WHEN 10 THEN NULL ELSE d.quantidade_10 END,
       codigo_cliente_11 = CASE :COLUNA::integer WHEN 11 THEN NULL ELSE d.codigo_cliente_11 END,
       quantidade_11 = CASE :COLUNA::integer WHEN 11 THEN NULL ELSE d.quantidade_11 END,
       codigo_cliente_12 = CASE :COLUNA::integer WHEN 12 THEN NULL ELSE d.codigo_cliente_12 END,
       quantidade_12 = CASE :COLUNA::integer WHEN 12 THEN NULL ELSE d.quantidade_12 END,
       codigo_cliente_13 = CASE :COLUNA::integer WHEN 13 THEN NULL ELSE d.codigo_cliente_13 END,
       quantidade_13 = CASE :COLUNA::integer WHEN 13 THEN NULL ELSE d.quantidade_13 END,
       codigo_cliente_14 = CASE :COLUNA::integer WHEN 14 THEN NULL ELSE d.codigo_cliente_14 END,
       quantidade_14 = CASE :COLUNA::integer WHEN 14 THEN NULL ELSE d.quantidade_14 END,
       codigo_cliente_15 = CASE :COLUNA::integer WHEN 15 THEN NULL ELSE d.codigo_cliente_15 END,
       quantidade_15 = CASE :COLUNA::integer WHEN 15 THEN NULL ELSE d.quantidade_15 END,
       codigo_cliente_16 = CASE :COLUNA::integer WHEN 16 THEN NULL ELSE d.codigo_cliente_16 END,
       quantidade_16 = CASE :COLUNA::integer WHEN 16 THEN NULL ELSE d.quantidade_16 END,
       codigo_cliente_17 = CASE :COLUNA::integer WHEN 17 THEN NULL ELSE d.codigo_cliente_17 END,
       quantidade_17 = CASE :COLUNA::integer WHEN 17 THEN NULL ELSE d.quantidade_17 END,
       codigo_cliente_18 = CASE :COLUNA::integer WHEN 18 THEN NULL ELSE d.codigo_cliente_18 END,
       quantidade_18 = CASE :COLUNA::integer WHEN 18 THEN NULL ELSE d.quantidade_18 END,
       codigo_cliente_19 = CASE :COLUNA::integer WHEN 19 THEN NULL ELSE d.codigo_cliente_19 END,
       quantidade_19 = CASE :COLUNA::integer WHEN 19 THEN NULL ELSE d.quantidade_19 END,
       codigo_cliente_20 = CASE :COLUNA::integer WHEN 20 THEN NULL ELSE d.codigo_cliente_20 END,
       quantidade_20 = CASE :COLUNA::integer WHEN 20 THEN NULL ELSE d.quantidade_20 END,
       codigo_cliente_21 = CASE :COLUNA::integer WHEN 21 THEN NULL ELSE d.codigo_cliente_21 END,
       quantidade_21 = CASE :COLUNA::integer WHEN 21 THEN NULL ELSE d.quantidade_21 END,
       codigo_cliente_22 = CASE :COLUNA::integer WHEN 22 THEN NULL ELSE d.codigo_cliente_22 END,
       quantidade_22 = CASE :COLUNA::integer WHEN 22 THEN NULL ELSE d.quantidade_22 END,
       codigo_cliente_23 = CASE :COLUNA::integer WHEN 23 THEN NULL ELSE d.codigo_cliente_23 END,
       quantidade_23 = CASE :COLUNA::integer WHEN 23 THEN NULL ELSE d.quantidade_23 END,
       codigo_cliente_24 = CASE :COLUNA::integer WHEN 24 THEN NULL ELSE d.codigo_cliente_24 END,
       quantidade_24 = CASE :COLUNA::integer WHEN 24 THEN NULL ELSE d.quantidade_24 END,
       codigo_cliente_25 = CASE :COLUNA::integer WHEN 25 THEN NULL ELSE d.codigo_cliente_25 END,
       quantidade_25 = CASE :COLUNA::integer WHEN 25 THEN NULL ELSE d.quantidade_25 END,
       codigo_cliente_26 = CASE :COLUNA::integer WHEN 26 THEN NULL ELSE d.codigo_cliente_26 END,
       quantidade_26 = CASE :COLUNA::integer WHEN 26 THEN NULL ELSE d.quantidade_26 END,
       codigo_cliente_27 = CASE :COLUNA::integer WHEN 27 THEN NULL ELSE d.codigo_cliente_27 END,
       quantidade_27 = CASE :COLUNA::integer WHEN 27 THEN NULL ELSE d.quantidade_27 END,
       codigo_cliente_28 = CASE :COLUNA::integer WHEN 28 THEN NULL ELSE d.codigo_cliente_28 END,
       quantidade_28 = CASE :COLUNA::integer WHEN 28 THEN NULL ELSE d.quantidade_28 END,
       codigo_cliente_29 = CASE :COLUNA::integer WHEN 29 THEN NULL ELSE d.codigo_cliente_29 END,
       quantidade_29 = CASE :COLUNA::integer WHEN 29 THEN NULL ELSE d.quantidade_29 END,
       codigo_cliente_30 = CASE :COLUNA::integer WHEN 30 THEN NULL ELSE d.codigo_cliente_30 END,
       quantidade_30 = CASE :COLUNA::integer WHEN 30 THEN NULL ELSE d.quantidade_30 END,
       codigo_cliente_31 = CASE :COLUNA::integer WHEN 31 THEN NULL ELSE d.codigo_cliente_31 END,
       quantidade_31 = CASE :COLUNA::integer WHEN 31 THEN NULL ELSE d.quantidade_31 END,
       codigo_cliente_32 = CASE :COLUNA::integer WHEN 32 THEN NULL ELSE d.codigo_cliente_32 END,
       quantidade_32 = CASE :COLUNA::integer WHEN 32 THEN NULL ELSE d.quantidade_32 END,
       codigo_cliente_33 = CASE :COLUNA::integer WHEN 33 THEN NULL ELSE d.codigo_cliente_33 END,
       quantidade_33 = CASE :COLUNA::integer WHEN 33 THEN NULL ELSE d.quantidade_33 END,
       codigo_cliente_34 = CASE :COLUNA::integer WHEN 34 THEN NULL ELSE d.codigo_cliente_34 END,
       quantidade_34 = CASE :COLUNA::integer WHEN 34 THEN NULL ELSE d.quantidade_34 END,
       codigo_cliente_35 = CASE :COLUNA::integer WHEN 35 THEN NULL ELSE d.codigo_cliente_35 END,
       quantidade_35 = CASE :COLUNA::integer WHEN 35 THEN NULL ELSE d.quantidade_35 END,
       codigo_cliente_36 = CASE :COLUNA::integer WHEN 36 THEN NULL ELSE d.codigo_cliente_36 END,
       quantidade_36 = CASE :COLUNA::integer WHEN 36 THEN NULL ELSE d.quantidade_36 END,
       codigo_cliente_37 = CASE :COLUNA::integer WHEN 37 THEN NULL ELSE d.codigo_cliente_37 END,
       quantidade_37 = CASE :COLUNA::integer WHEN 37 THEN NULL ELSE d.quantidade_37 END,
       codigo_cliente_38 = CASE :COLUNA::integer WHEN 38 THEN NULL ELSE d.codigo_cliente_38 END,
       quantidade_38 = CASE :COLUNA::integer WHEN 38 THEN NULL ELSE d.quantidade_38 END,
       codigo_cliente_39 = CASE :COLUNA::integer WHEN 39 THEN NULL ELSE d.codigo_cliente_39 END,
       quantidade_39 = CASE :COLUNA::integer WHEN 39 THEN NULL ELSE d.quantidade_39 END,
       codigo_cliente_40 = CASE :COLUNA::integer WHEN 40 THEN NULL ELSE d.codigo_cliente_40 END,
       quantidade_40 = CASE :COLUNA::integer WHEN 40 THEN NULL ELSE d.quantidade_40 END,
       codigo_cliente_41 = CASE :COLUNA::integer WHEN 41 THEN NULL ELSE d.codigo_cliente_41 END,
       quantidade_41 = CASE :COLUNA::integer WHEN 41 THEN NULL ELSE d.quantidade_41 END,
       codigo_cliente_42 = CASE :COLUNA::integer WHEN 42 THEN NULL ELSE d.codigo_cliente_42 END,
       quantidade_42 = CASE :COLUNA::integer WHEN 42 THEN NULL ELSE d.quantidade_42 END,
       codigo_cliente_43 = CASE :COLUNA::integer WHEN 43 THEN NULL ELSE d.codigo_cliente_43 END,
       quantidade_43 = CASE :COLUNA::integer WHEN 43 THEN NULL ELSE d.quantidade_43 END,
       codigo_cliente_44 = CASE :COLUNA::integer WHEN 44 THEN NULL ELSE d.codigo_cliente_44 END,
       quantidade_44 = CASE :COLUNA::integer WHEN 44 THEN NULL ELSE d.quantidade_44 END,
       codigo_cliente_45 = CASE :COLUNA::integer WHEN 45 THEN NULL ELSE d.codigo_cliente_45 END,
       quantidade_45 = CASE :COLUNA::integer WHEN 45 THEN NULL ELSE d.quantidade_45 END,
       codigo_cliente_46 = CASE :COLUNA::integer WHEN 46 THEN NULL ELSE d.codigo_cliente_46 END,
       quantidade_46 = CASE :COLUNA::integer WHEN 46 THEN NULL ELSE d.quantidade_46 END,
       codigo_cliente_47 = CASE :COLUNA::integer WHEN 47 THEN NULL ELSE d.codigo_cliente_47 END,
       quantidade_47 = CASE :COLUNA::integer WHEN 47 THEN NULL ELSE d.quantidade_47 END,
       codigo_cliente_48 = CASE :COLUNA::integer WHEN 48 THEN NULL ELSE d.codigo_cliente_48 END,
       quantidade_48 = CASE :COLUNA::integer WHEN 48 THEN NULL ELSE d.quantidade_48 END,
       codigo_cliente_49 = CASE :COLUNA::integer WHEN 49 THEN NULL ELSE d.codigo_cliente_49 END,
       quantidade_49 = CASE :COLUNA::integer WHEN 49 THEN NULL ELSE d.quantidade_49 END,
       codigo_cliente_50 = CASE :COLUNA::integer WHEN 50 THEN NULL ELSE d.codigo_cliente_50 END,
       quantidade_50 = CASE :COLUNA::integer WHEN 50 THEN NULL ELSE d.quantidade_50 END
  FROM vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)");
}

QString excluiLinhas()
{
    return QStringLiteral(R"(
DELETE FROM vorix_ven.pedido_distribuicao_rede d
 USING vorix_ven.item_pedido it
 WHERE it.sequencial_item_pedido = d.sequencial_item_pedido
   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric)");
}

QString redesLojas()
{
    return QStringLiteral(R"(
WITH colunas AS (
  SELECT DISTINCT ON (u.coluna) u.codigo_cliente, u.coluna
    FROM vorix_ven.item_pedido it
    JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
   CROSS JOIN LATERAL unnest(ARRAY[d.codigo_cliente_1, d.codigo_cliente_2, d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5,
                          d.codigo_cliente_6, d.codigo_cliente_7, d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10,
                          d.codigo_cliente_11, d.codigo_cliente_12, d.codigo_cliente_13, d.codigo_cliente_14, d.codigo_cliente_15,
                          d.codigo_cliente_16, d.codigo_cliente_17, d.codigo_cliente_18, d.codigo_cliente_19, d.codigo_cliente_20,
                          d.codigo_cliente_21, d.codigo_cliente_22, d.codigo_cliente_23, d.codigo_cliente_24, d.codigo_cliente_25,
                          d.codigo_cliente_26, d.codigo_cliente_27, d.codigo_cliente_28, d.codigo_cliente_29, d.codigo_cliente_30,
                          d.codigo_cliente_31, d.codigo_cliente_32, d.codigo_cliente_33, d.codigo_cliente_34, d.codigo_cliente_35,
                          d.codigo_cliente_36, d.codigo_cliente_37, d.codigo_cliente_38, d.codigo_cliente_39, d.codigo_cliente_40,
                          d.codigo_cliente_41, d.codigo_cliente_42, d.codigo_cliente_43, d.codigo_cliente_44, d.codigo_cliente_45,
                          d.codigo_cliente_46, d.codigo_cliente_47, d.codigo_cliente_48, d.codigo_cliente_49, d.codigo_cliente_50])
         WITH ORDINALITY AS u(codigo_cliente, coluna)
   WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
     AND u.codigo_cliente IS NOT NULL
   ORDER BY u.coluna, d.id_pedido_distribuicao_rede),
rede AS (
  SELECT coalesce(c.cgc_matriz, c.cgc) AS cgc_matriz
    FROM vorix_ven.pedido p
    JOIN vorix_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric),
lojas AS (
  SELECT c.codigo_cliente, c.cgc, c.nome_fantazia, c.razao_social,
         (SELECT min(k.coluna) FROM colunas k WHERE k.codigo_cliente = c.codigo_cliente) AS coluna,
         coalesce((SELECT h.tipo FROM vorix_fin.historico_bloqueio_cliente h
                    WHERE h.codigo_cliente = c.codigo_cliente
                    ORDER BY h.data DESC, h.id_historico_bloqueio DESC
                    LIMIT 1), 'D') AS situacao_cliente
    FROM rede r
    JOIN vorix_fin.cliente c ON c.cgc_matriz = r.cgc_matriz)
SELECT (CASE WHEN l.coluna IS NULL THEN 0 ELSE 1 END)::numeric(1) AS selecionado,
       (CASE WHEN l.coluna IS NULL THEN 0 ELSE 1 END)::numeric(1) AS old_selecao,
       (count(l.coluna) OVER ())::numeric(5) AS qtde_adicionada,
       l.coluna::numeric(2) AS coluna,
       l.codigo_cliente, l.cgc, l.nome_fantazia, l.razao_social,
       l.situacao_cliente::varchar(1) AS situacao_cliente,
       (CASE l.situacao_cliente WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END)::varchar(12) AS descricao_sit_cliente
  FROM lojas l
 ORDER BY coalesce(l.coluna, 9999), l.razao_social, l.codigo_cliente)");
}

QString localizaColunaLoja()
{
    return QStringLiteral(R"(
WITH colunas AS (
  SELECT DISTINCT ON (u.coluna) u.codigo_cliente, u.coluna
    FROM vorix_ven.item_pedido it
    JOIN vorix_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = it.sequencial_item_pedido
   CROSS JOIN LATERAL unnest(ARRAY[d.codigo_cliente_1, d.codigo_cliente_2, d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5,
                          d.codigo_cliente_6, d.codigo_cliente_7, d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10,
                          d.codigo_cliente_11, d.codigo_cliente_12, d.codigo_cliente_13, d.codigo_cliente_14, d.codigo_cliente_15,
                          d.codigo_cliente_16, d.codigo_cliente_17, d.codigo_cliente_18, d.codigo_cliente_19, d.codigo_cliente_20,
                          d.codigo_cliente_21, d.codigo_cliente_22, d.codigo_cliente_23, d.codigo_cliente_24, d.codigo_cliente_25,
                          d.codigo_cliente_26, d.codigo_cliente_27, d.codigo_cliente_28, d.codigo_cliente_29, d.codigo_cliente_30,
                          d.codigo_cliente_31, d.codigo_cliente_32, d.codigo_cliente_33, d.codigo_cliente_34, d.codigo_cliente_35,
                          d.codigo_cliente_36, d.codigo_cliente_37, d.codigo_cliente_38, d.codigo_cliente_39, d.codigo_cliente_40,
                          d.codigo_cliente_41, d.codigo_cliente_42, d.codigo_cliente_43, d.codigo_cliente_44, d.codigo_cliente_45,
                          d.codigo_cliente_46, d.codigo_cliente_47, d.codigo_cliente_48, d.codigo_cliente_49, d.codigo_cliente_50])
         WITH ORDINALITY AS u(codigo_cliente, coluna)
   WHERE it.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
     AND u.codigo_cliente IS NOT NULL
   ORDER BY u.coluna, d.id_pedido_distribuicao_rede)
SELECT k.codigo_cliente, k.coluna::numeric(2) AS coluna
  FROM colunas k
 WHERE k.codigo_cliente = :CODIGO_CLIENTE::numeric
 ORDER BY k.coluna)");
}

} // namespace vorix::NetworkDistributionStatements

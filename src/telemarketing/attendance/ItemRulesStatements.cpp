/*
 * Supplies the SQL texts behind the item queries. Each is returned as a QString with named
 * parameters for the caller to bind, and none is run here. The first four read net weight,
 * category tolerance, product unit, and the price table's kind with the configured cash condition.
 * The last writes the item's network distribution row.
 */
#include "telemarketing/attendance/ItemRulesStatements.h"

namespace vorix::ItemRulesStatements {

QString pesoLiquidoPorCodigo()
{
    // Looked up by product code; unidadeProduto below reads the same column by product sequence.
    return QStringLiteral(R"(
SELECT /*PROG# 7526*/PESO_LIQUIDO FROM VORIX_VEN.PRODUTO WHERE (CODIGO_PRODUTO = :COD ))");
}

QString toleranciaCategoria()
{
    return QStringLiteral(R"(
 SELECT /*PROG# 7526*/ TOLERANCIA FROM VORIX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO )");
}

QString unidadeProduto()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7526*/PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA FROM VORIX_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
}

QString condicaoVista()
{
    return QStringLiteral(R"(
SELECT /*PROG# 7526*/ T.TIPO_PRECO, C.CONDICAO_PAGAMENTO_VISTA FROM VORIX_VEN.TABELA_PRECO T, VORIX.CONFIG_VORIX C
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO )");
}

// Inserts a distribution row for the item only when it has none: the CTE's UPDATE returns a row
// exactly when one exists, and NOT EXISTS then suppresses the insert. A new row takes the next id
// from the sequence and copies the fifty customer codes of the order's distribution row with the
// lowest id. When the order has no such row, the LEFT JOIN leaves those codes null. If the item is
// not in item_pedido, nothing is inserted.
QString distribuicaoRedeItem()
{
    // The update only tells whether the item has its row (and holds it).
    return QStringLiteral(R"(
WITH atualizada AS (
  UPDATE vorix_ven.pedido_distribuicao_rede
     SET sequencial_item_pedido = sequencial_item_pedido
   WHERE sequencial_item_pedido = :SEQUENCIAL_ITEM_PEDIDO::numeric
  RETURNING 1)
INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
        codigo_cliente_1, codigo_cliente_2, codigo_cliente_3, codigo_cliente_4, codigo_cliente_5,
        codigo_cliente_6, codigo_cliente_7, codigo_cliente_8, codigo_cliente_9, codigo_cliente_10,
        codigo_cliente_11, codigo_cliente_12, codigo_cliente_13, codigo_cliente_14, codigo_cliente_15,
        codigo_cliente_16, codigo_cliente_17, codigo_cliente_18, codigo_cliente_19, codigo_cliente_20,
        codigo_cliente_21, codigo_cliente_22, codigo_cliente_23, codigo_cliente_24, codigo_cliente_25,
        codigo_cliente_26, codigo_cliente_27, codigo_cliente_28, codigo_cliente_29, codigo_cliente_30,
        codigo_cliente_31, codigo_cliente_32, codigo_cliente_33, codigo_cliente_34, codigo_cliente_35,
        codigo_cliente_36, codigo_cliente_37, codigo_cliente_38, codigo_cliente_39, codigo_cliente_40,
        codigo_cliente_41, codigo_cliente_42, codigo_cliente_43, codigo_cliente_44, codigo_cliente_45,
        codigo_cliente_46, codigo_cliente_47, codigo_cliente_48, codigo_cliente_49, codigo_cliente_50)
SELECT nextval('vorix_ven.sq_pedido_distribuicao_rede'), i.sequencial_item_pedido,
       m.codigo_cliente_1, m.codigo_cliente_2, m.codigo_cliente_3, m.codigo_cliente_4, m.codigo_cliente_5,
       m.codigo_cliente_6, m.codigo_cliente_7, m.codigo_cliente_8, m.codigo_cliente_9, m.codigo_cliente_10,
       m.codigo_cliente_11, m.codigo_cliente_12, m.codigo_cliente_13, m.codigo_cliente_14, m.codigo_cliente_15,
       m.codigo_cliente_16, m.codigo_cliente_17, m.codigo_cliente_18, m.codigo_cliente_19, m.codigo_cliente_20,
       m.codigo_cliente_21, m.codigo_cliente_22, m.codigo_cliente_23, m.codigo_cliente_24, m.codigo_cliente_25,
       m.codigo_cliente_26, m.codigo_cliente_27, m.codigo_cliente_28, m.codigo_cliente_29, m.codigo_cliente_30,
       m.codigo_cliente_31, m.codigo_cliente_32, m.codigo_cliente_33, m.codigo_cliente_34, m.codigo_cliente_35,
       m.codigo_cliente_36, m.codigo_cliente_37, m.codigo_cliente_38, m.codigo_cliente_39, m.codigo_cliente_40,
       m.codigo_cliente_41, m.codigo_cliente_42, m.codigo_cliente_43, m.codigo_cliente_44, m.codigo_cliente_45,
       m.codigo_cliente_46, m.codigo_cliente_47, m.codigo_cliente_48, m.codigo_cliente_49, m.codigo_cliente_50
  FROM vorix_ven.item_pedido i
  LEFT JOIN LATERAL (SELECT d.*
                       FROM vorix_ven.pedido_distribuicao_rede d
                       JOIN vorix_ven.item_pedido o ON o.sequencial_item_pedido = d.sequencial_item_pedido
                      WHERE o.sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
                      ORDER BY d.id_pedido_distribuicao_rede
                      LIMIT 1) m ON TRUE
 WHERE i.sequencial_item_pedido = :SEQUENCIAL_ITEM_PEDIDO::numeric
   AND NOT EXISTS (SELECT 1 FROM atualizada))");
}

} // namespace vorix::ItemRulesStatements

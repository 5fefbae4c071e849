/*
 * Hold the SQL text item entry runs against the staged items and the order's items, each returned
 * by its own function and bound by name. Staged rows are found by product, so gravaItemPreparado
 * updates the product's staged row or adds one, while the order's items are reached by order and
 * product or by the item's key. No function keeps state.
 */
#include "telemarketing/attendance/ItemEntryStatements.h"

namespace vorix::ItemEntryStatements {

QString existePedido()
{
    return QStringLiteral(R"(
SELECT 1 FROM VORIX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQ_PEDIDO)");
}

QString produtoSemEmbalagem()
{
    // The unit is the weight unit when set, else the selling unit, as in pesoProduto's billing
    // unit; a package count of 0 and a null one both count as missing.
    return QStringLiteral(R"(
SELECT 1 FROM VORIX_VEN.PRODUTO P
 WHERE COALESCE(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'UN'
   AND ((P.QUANTIDADE_EMBALAGEM = 0) OR (P.QUANTIDADE_EMBALAGEM IS NULL))
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
}

QString gravaItemPreparado()
{
    // One statement: the update tells whether the product already has its row.
    return QStringLiteral(R"(
WITH ATUALIZADO AS (
  UPDATE /*PROG# 7526*/ VORIX_CRM.TEMP_ITEM_PEDIDO
     SET QUANTIDADE = :QUANTIDADE::numeric,
         VALOR_UNITARIO = :VALOR_UNITARIO::numeric,
         VALOR_TOTAL = :VALOR_TOTAL::numeric,
         TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA::varchar,
         OBSERVACAO = :OBSERVACAO::varchar
   WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO::numeric
  RETURNING 1)
INSERT INTO VORIX_CRM.TEMP_ITEM_PEDIDO (SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE,
                                        TIPO_UNIDADE_MEDIDA, VALOR_TOTAL, ID_CAMPANHA_FIFO, OBSERVACAO)
SELECT :SEQUENCIAL_PRODUTO::numeric, :QUANTIDADE::numeric, :VALOR_UNITARIO::numeric, :MODO_EMBARQUE::varchar,
       :TIPO_UNIDADE_MEDIDA::varchar, :VALOR_TOTAL::numeric, :ID_CAMPANHA_FIFO::numeric, :OBSERVACAO::varchar
 WHERE NOT EXISTS (SELECT 1 FROM ATUALIZADO))");
}

QString excluiItensDoProduto()
{
    // Deletes every item of the product in the order, not one item by key.
    return QStringLiteral(R"(
DELETE FROM vorix_ven.item_pedido
 WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND sequencial_produto = :SEQUENCIAL_PRODUTO)");
}

QString incluirItemPedido()
{
    return QStringLiteral(R"(
SELECT /*PROG# 7526*/ vorix_crm.pkg_atendimento_callcenter__incluir_item_pedido(
  :SEQUENCIAL_TABELA_PRECO::numeric, :SEQUENCIAL_PRODUTO::numeric, :CODIGO_EMPRESA::numeric, :CODIGO_CLIENTE::numeric,
  :SEQUENCIAL_CONDICAO_PAG::numeric, :DATA::timestamp, :SEQUENCIAL_LINHA::numeric, :SEQUENCIAL_REGIAO_VENDA::numeric,
  :CODIGO_REPRESENTANTE::numeric, :SEQUENCIAL_PEDIDO::numeric, :SEQUENCIAL_PRODUTO_FATURAMENTO::numeric,
  :TIPO_UNIDADE_MEDIDA::varchar, :MODO_EMBARQUE::varchar, :VALOR_UNITARIO::numeric, :QUANTIDADE::numeric,
  :ACRESCIMO_DESCONTO::numeric, :TIPO_ACRESCIMO_DESCONTO::varchar, :PESO_MINIMO_NEGOCIADO::numeric,
  :VALOR_UNITARIO_MINIMO::numeric, :OBSERVACAO::varchar, :ID_CAMPANHA_FIFO::numeric))");
}

QString atualizaItemPedido()
{
    return QStringLiteral(R"(
UPDATE /*PROG# 7526*/ vorix_ven.item_pedido
   SET quantidade = vorix_crm.pkg_atendimento_callcenter__quantidade_venda(:SEQUENCIAL_PRODUTO::numeric,
                      :TIPO_UNIDADE_MEDIDA::varchar, :QUANTIDADE::numeric),
       valor_unitario = :VALOR_UNITARIO::numeric,
       tipo_unidade_medida = :TIPO_UNIDADE_MEDIDA::varchar,
       observacao = :OBSERVACAO::varchar
 WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO::numeric
   AND sequencial_produto = :SEQUENCIAL_PRODUTO::numeric
RETURNING sequencial_item_pedido)");
}

QString itemDoPedido()
{
    return QStringLiteral(R"(
 select sequencial_item_pedido from vorix_ven.item_pedido
  where sequencial_pedido = :sequencial_pedido and sequencial_produto = :sequencial_produto)");
}

QString excluiPreparadoDoCodigo()
{
    return QStringLiteral(R"(
DELETE /*PROG# 7526*/ FROM vorix_crm.temp_item_pedido i
 WHERE i.sequencial_produto = (SELECT max(sequencial_produto) FROM vorix_ven.produto
                                WHERE codigo_produto = TRIM(vorix.so_numero(:codigo_produto))))");
}

QString excluiItemPreparado()
{
    // Only rows with this item key go; a staged row whose SEQUENCIAL_ITEM_PEDIDO is null never
    // matches.
    return QStringLiteral(R"(
DELETE FROM VORIX_CRM.TEMP_ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)");
}

QString excluiItemPedido()
{
    return QStringLiteral(R"(
DELETE FROM VORIX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)");
}

} // namespace vorix::ItemEntryStatements

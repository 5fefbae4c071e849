/*
 * Hold the SQL text of the item dialog's reads and its one write, each returned by its own
 * function for the caller to prepare and bind by name; the functions keep no state.
 */
#include "telemarketing/attendance/ItemDialogStatements.h"

namespace vorix::ItemDialogStatements {

QString listaProdutos()
{
    return QStringLiteral(R"(
SELECT /*PRG# 271*/ P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM VORIX_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM VORIX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE::numeric))");
}

// With several parameter rows whose warehouse belongs to the company, the one of the lowest
// CODIGO_EMPRESA is taken; no matching row gives an empty result.
QString almoxarifadoPadrao()
{
    return QStringLiteral(R"(
SELECT /*PRG# 271*/ P.ALMOXARIFADO_PADRAO
  FROM VORIX_VEN.PARAMETROS P
 WHERE EXISTS (SELECT 1 FROM VORIX_MAT.V_ALMOXARIFADO A
                WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO
                  AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA::numeric)
 ORDER BY P.CODIGO_EMPRESA
 LIMIT 1)");
}

// The billing unit prefers CODIGO_UNIDADE_PESO, so a product with a weight unit is billed in it; a
// null :UTILIZA_ESTOQUE_RESERVADO counts as 0 and keeps the register's weight.
QString pesoProduto()
{
    return QStringLiteral(R"(
SELECT /*PRG# 271*/ CASE WHEN P.CODIGO_UNIDADE_PESO IS NOT NULL THEN P.CODIGO_UNIDADE_PESO
                         ELSE P.CODIGO_UNIDADE_MEDIDA END AS CODIGO_UNIDADE_FATURAMENTO,
       P.CODIGO_UNIDADE_PESO, P.QUANTIDADE_EMBALAGEM,
       CASE WHEN coalesce(:UTILIZA_ESTOQUE_RESERVADO::numeric, 0) = 1
            THEN vorix_ven.pkg_item_pedido__peso_medio(P.SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA::numeric,
                                                       :CODIGO_ALMOXARIFADO::numeric, vorix.sysdate()::date::timestamp)
            ELSE P.PESO_LIQUIDO END AS PESO_LIQUIDO
  FROM VORIX_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO::numeric)");
}

QString chavesProduto()
{
    // The code is bound as the text of the number the agent typed.
    return QStringLiteral(R"(
SELECT /*PRG# 271*/ P.SEQUENCIAL_PRODUTO, P.SEQUENCIAL_LINHA
  FROM VORIX_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)");
}

// A null :id_campanha_fifo is sent as 0; the sums give one row for the product, and none when the
// function returns no row of it.
QString estoqueVendas()
{
    return QStringLiteral(R"(
SELECT /*PRG# 271*/ E.SEQUENCIAL_PRODUTO,
       sum(E.QUANTIDADE) AS QTDE_DISPONIVEL_PRODUCAO,
       sum(E.PESO) AS PESO_DISPONIVEL_PRODUCAO
  FROM vorix_ven.pkg_estoque_integrado__ppl_estoque_integrado(:codigo_empresa::numeric, vorix.sysdate()::date + 90, 2,
         :sequencial_produto::numeric, 0, coalesce(:id_campanha_fifo::numeric, 0)) E
 WHERE E.SEQUENCIAL_PRODUTO = :sequencial_produto::numeric
 GROUP BY E.SEQUENCIAL_PRODUTO)");
}

QString registraPrecoMinimo()
{
    // Every staged row of the product takes the value, with no other key narrowing it.
    return QStringLiteral(R"(
UPDATE /*PRG# 271*/ VORIX_CRM.TEMP_ITEM_PEDIDO
   SET VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO::numeric
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO::numeric)");
}

} // namespace vorix::ItemDialogStatements

/*
 * Returns the SQL text run while an order is finalised or discarded, one statement per function,
 * with values bound by name. The reads cover stock and the charge species. The writes close the
 * order, mark rescued cuts and delete items or orders. Several statements only call server
 * functions, whose effect is decided on the server.
 */
#include "telemarketing/attendance/OrderFinishStatements.h"

namespace vorix::OrderFinishStatements {

QString disponivelCaixa()
{
    // Weight items count their units by the product's net weight.
    return QStringLiteral(R"(
SELECT /*PRG# 7527*/ coalesce(s.qtde_disponivel_producao, 0)
       + coalesce((SELECT sum(round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade
                                         ELSE round(i.quantidade / nullif(pr.peso_liquido, 0), 3) END))
                     FROM vorix_ven.item_pedido i
                    WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO
                      AND i.sequencial_produto = pr.sequencial_produto), 0) AS disponivel_caixa
  FROM vorix_ven.produto pr
  LEFT JOIN LATERAL vorix_mat.pkg_saldo_estoque__ppl_saldo_disponivel(:CODIGO_EMPRESA::numeric,
         :CODIGO_ALMOXARIFADO::numeric, pr.codigo_material, vorix.sysdate()::date) s
    ON s.sequencial_produto = pr.sequencial_produto
 WHERE pr.sequencial_produto = :SEQUENCIAL_PRODUTO)");
}

QString especieCobranca()
{
    return QStringLiteral(R"(
SELECT E.TIPO, E.ID_INTEGRACAO_API, E.TIPO_INTEGRACAO_API, E.ID_AUTO_TEXTO_INTEGRACAO
  FROM VORIX_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)");
}

QString validarPedido()
{
    return QStringLiteral("SELECT VORIX_VEN.PKG_PEDIDO__VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO::numeric) AS erro");
}

QString fechaPedido()
{
    return QStringLiteral(
        "UPDATE VORIX_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
}

QString geraPedidoDistribuicaoRede()
{
    return QStringLiteral("SELECT VORIX_VEN.PKG_PEDIDO__GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO::numeric)");
}

QString ativaModoReplicacao()
{
    return QStringLiteral("SELECT VORIX.PKG_RPL__ENABLE_REPLICATION_MODE()");
}

QString desativaModoReplicacao()
{
    return QStringLiteral("SELECT VORIX.PKG_RPL__DISABLE_REPLICATION_MODE()");
}

QString resgataCortes()
{
    // The item identifiers must already be in VORIX.CLAUSULA_IN under the key this statement
    // reads; only those items have their QUANTIDADE_RESGATADA set to QUANTIDADE_CORTE.
    return QStringLiteral(R"(
UPDATE /*PRG #8959*/ VORIX_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = QUANTIDADE_CORTE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM VORIX.CLAUSULA_IN WHERE CHAVE = 91))");
}

QString excluiPreparados()
{
    // There is no WHERE clause: every row of temp_item_pedido visible to the session is deleted.
    return QStringLiteral("DELETE FROM vorix_crm.temp_item_pedido");
}

QString excluiItensPedido()
{
    // This binds the lower-case name :sequencial_pedido, unlike the upper-case names of the other
    // statements in this file.
    return QStringLiteral("DELETE FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = :sequencial_pedido");
}

QString excluiPedido()
{
    return QStringLiteral("DELETE FROM vorix_ven.pedido p WHERE p.sequencial_pedido = :sequencial_pedido");
}

} // namespace vorix::OrderFinishStatements

#pragma once

#include <QString>

// The statements of the order's finalisation, one per function.
namespace vorix::OrderFinishStatements {

// The available units of :SEQUENCIAL_PRODUTO in warehouse :CODIGO_ALMOXARIFADO
// of company :CODIGO_EMPRESA today, plus what order :SEQUENCIAL_PEDIDO already
// holds of it (DISPONIVEL_CAIXA).
QString disponivelCaixa();
// The charge species :ID_ESPECIE_COBRANCA as the payment link reads it.
QString especieCobranca();
// The ERP's verdict on order :SEQUENCIAL_PEDIDO: null when valid, else why not.
QString validarPedido();
// Closes order :SEQUENCIAL_PEDIDO, nothing left to validate again.
QString fechaPedido();
// The stores' orders of a distributed order :SEQUENCIAL_PEDIDO.
QString geraPedidoDistribuicaoRede();
// Changes that follow are the ERP's replication, not an agent's (and back).
QString ativaModoReplicacao();
QString desativaModoReplicacao();
// The cut quantity of the order items under key list 91 is rescued.
QString resgataCortes();
// The session's staged items, then the items and the header of order
// :sequencial_pedido.
QString excluiPreparados();
QString excluiItensPedido();
QString excluiPedido();

} // namespace vorix::OrderFinishStatements

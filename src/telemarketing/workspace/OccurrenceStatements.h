#pragma once

#include <QString>

namespace vorix::OccurrenceStatements {

// Q_Ocorrencia: the occurrence types an agent may record (the company's
// cancellation type never), with the editable next contact, the sale flag
// and the order they are listed in: while finalising, sale types first.
QString ocorrencia();
// Q_Contato: the contact names used before in the customer's schedules and
// attendances.
QString contato();
// Q_Telefones: the telephones of the customer's entity, with their kind in words.
QString telefones();
// The next contact the ERP proposes for an occurrence type and customer.
QString dataAgendamento();
// The direction of the call on its attendance row.
QString tipoAtendimento();
// Records the occurrence of the call through the ERP.
QString registrarOcorrencia();
// The ERP's validation of an order: empty when it may be closed.
QString validarPedido();
// Closes a validated order.
QString fecharPedido();
// Makes the orders of the chain's stores for a distributed order.
QString geraPedidoDistribuicaoRede();
// Cancels an order through the ERP, motive 3.
QString cancelarPedido();

} // namespace vorix::OccurrenceStatements

#pragma once

#include <QString>

namespace vorix::AttendanceStatements {

// Whether the customer has a credit-card charge species (:CODIGO_CLIENTE).
QString especieCartao();
// The agent who already attended a schedule (:ID_AGENDA_CALLCENTER).
QString agenteQueAtendeu();
// The customer's entity and tax number (:CODIGO_CLIENTE).
QString entidadeCliente();
// A new attendance row, with or without its schedule.
QString insereAtendimento(bool comAgenda);
// The customer's other overdue schedules that were never attended.
QString removeAgendasAtrasadas();
// The end of an attendance (:ID_ATENDIMENTO_CALLCENTER).
QString encerraAtendimento();
// A customer as the queue would list him without a schedule (:CODIGO_CLIENTE),
// for starting a call on a customer the queue does not hold.
QString linhaDoCliente();

} // namespace vorix::AttendanceStatements

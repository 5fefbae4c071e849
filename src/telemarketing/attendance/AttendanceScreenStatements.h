#pragma once

#include <QString>

namespace vorix::AttendanceScreenStatements {

// The user's rights over orders (:USUARIO, the database user).
QString permissoesPedido();
// Which of the order's invoice observation boxes the company shows (:CODIGO_EMPRESA).
QString exibicaoObservacoes();
// Whether the connected user sees the order's freight.
QString visualizaFretePedido();
// The end of the attendance, on the server clock (:ID_ATENDIMENTO_CALLCENTER).
QString finalAtendimento();

} // namespace vorix::AttendanceScreenStatements

#pragma once

#include <QString>

namespace vorix::QueueStatements {

// Q_Telemarketing: the week's queue from the ERP's call-centre package, each
// row with the day it is shown under (today for overdue and unscheduled
// customers), its legend code and the counters of its day.
QString telemarketing();
// Q_Empresa: the companies the user may work with, with their naming choice.
QString empresa();
// Q_parametroCRM: the company's call-centre parameters.
QString parametroCRM();
// Q_ValidaUsuario: whether credit requests are controlled and allowed.
QString validaUsuario();

} // namespace vorix::QueueStatements

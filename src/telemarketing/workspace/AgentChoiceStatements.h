#pragma once

#include <QString>

namespace vorix::AgentChoiceStatements {

// Q_SelecionaAgente: the customer's agents in force, by priority: 1 the
// user's own, 2 the agent of the customer's last sale, 3 the others.
QString selecionaAgente();

} // namespace vorix::AgentChoiceStatements

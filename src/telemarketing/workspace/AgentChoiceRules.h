#pragma once

#include <QString>

namespace vorix {

// The agent choice's rules that need no window: a customer without agents
// cancels the action with a warning, one agent is taken as he is, and only
// several are offered to the user.
namespace AgentChoiceRules {

enum class Caso { NenhumAgente, UmAgente, VariosAgentes };
Caso caso(int agentes);

// The warning for a customer without agents, and its title.
QString mensagemSemAgente();
QString tituloSemAgente();

} // namespace AgentChoiceRules

} // namespace vorix

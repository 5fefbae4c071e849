/*
 * Maps a customer's agent count to the agent choice's case, and supplies the warning text and
 * title for a customer with no agent.
 */
#include "telemarketing/workspace/AgentChoiceRules.h"

#include <QStringList>

namespace vorix::AgentChoiceRules {

Caso caso(int agentes)
{
    // A negative count falls in the no-agent case, as zero does.
    if (agentes <= 0)
        return Caso::NenhumAgente;
    return agentes == 1 ? Caso::UmAgente : Caso::VariosAgentes;
}

QString mensagemSemAgente()
{
    return QStringList{QStringLiteral("Atenção! Não existe nenhum agente de vendas configurado para o cliente selecionado!"),
                       QStringLiteral("Para configurar acesse o Cadastro de Entidades - Clientes - Aba \"Agente de Vendas\"")}
        .join(QLatin1Char('\n'));
}

QString tituloSemAgente()
{
    return QStringLiteral("Atenção");
}

} // namespace vorix::AgentChoiceRules

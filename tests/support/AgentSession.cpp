/*
 * Builds a fresh TGlobal_Library from an agent's connection text and opens it. It then installs it
 * as the module-wide instance. The destructor puts back whatever instance was current before
 * construction.
 */
#include "support/AgentSession.h"

#include "session/ConnectionParameters.h"
#include "support/ErpTestDatabase.h"

AgentSession::AgentSession(const QString &login, const QString &defaultCompany)
    : m_library(std::make_unique<vorix::TGlobal_Library>())
    , m_previous(vorix::TGlobal_Library::instance())
{
    m_library->configure(vorix::ConnectionParameters::parse(erpTestDatabase().agentParameters(login, defaultCompany)));
    m_library->open();
    vorix::TGlobal_Library::setInstance(m_library.get());
}

AgentSession::~AgentSession()
{
    vorix::TGlobal_Library::setInstance(m_previous);
}

#pragma once

#include "session/TGlobal_Library.h"

#include <QString>
#include <memory>

// The module's session connected as a demo agent to the test program's
// database; while it lives it is the module-wide Global_Library.
class AgentSession {
public:
    explicit AgentSession(const QString &login = QStringLiteral("mcosta"),
                          const QString &defaultCompany = QStringLiteral("1"));
    ~AgentSession();

    vorix::TGlobal_Library &library() { return *m_library; }

private:
    std::unique_ptr<vorix::TGlobal_Library> m_library;
    vorix::TGlobal_Library *m_previous = nullptr;
};

#pragma once

#include <QDateTime>
#include <QString>

namespace vorix {

// The modal workspace opens only while the server's and the local computer's
// wall clocks are at most three hours apart (exactly three hours is accepted).
// Both are compared as wall-clock readings, whatever their time zones.
bool clocksTooFarApart(const QDateTime &server, const QDateTime &local);

inline QString clockMismatchMessage()
{
    return QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
}

} // namespace vorix

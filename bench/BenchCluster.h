#pragma once

// The cluster scripts/bench starts for the benchmarks (TM_BENCH_ERPDB).
#include "session/ConnectionParameters.h"
#include "session/TGlobal_Library.h"

#include <QFile>
#include <QString>
#include <memory>
#include <stdexcept>

// Draws offscreen unless told otherwise and takes the role password from the
// cluster's settings file; call before the QApplication is made.
inline void useBenchCluster()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TELEMARKETING_SETTINGS"))
        qputenv("TELEMARKETING_SETTINGS", qgetenv("TM_BENCH_ERPDB") + "/telemarketing.conf");
}

// The module's session as a demo agent ("mcosta", "rlima") of the cluster,
// open; throws when the agent's parameters cannot be read or the session fails.
inline std::unique_ptr<vorix::TGlobal_Library> openAgentSession(const QString &agent)
{
    QFile params(qEnvironmentVariable("TM_BENCH_ERPDB") + QLatin1Char('/') + agent + QStringLiteral(".params"));
    if (!params.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + params.fileName()).toStdString());
    auto library = std::make_unique<vorix::TGlobal_Library>();
    library->configure(vorix::ConnectionParameters::parse(QString::fromUtf8(params.readAll())));
    library->open();
    return library;
}

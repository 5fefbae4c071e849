// Reading a result through the session's statements (type mapping applied)
// against reading it raw through the driver, in the same run. Run by
// scripts/bench, which starts a cluster and names it in TM_BENCH_ERPDB.
#include "session/SqlStatement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {
// Creates the named "bench" connection on the first call and returns the existing one on every
// later call.
QSqlDatabase connection()
{
    const QString name = QStringLiteral("bench");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    const QString dir = qEnvironmentVariable("TM_BENCH_ERPDB");
    QFile port(dir + QStringLiteral("/port"));
    port.open(QIODevice::ReadOnly);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // The host is the cluster's socket directory; the PostgreSQL client library treats a path
    // given as the host as the folder of a Unix socket.
    db.setHostName(dir + QStringLiteral("/sock"));
    db.setPort(port.readAll().trimmed().toInt());
    db.setDatabaseName(QStringLiteral("vorix"));
    db.setUserName(QStringLiteral("postgres"));
    if (!db.open())
        qFatal("cannot connect: %s", qPrintable(db.lastError().text()));
    return db;
}

// Reads every column of every customer, so the type mapping is applied to each column type of the
// table.
const QString kCustomers = QStringLiteral("SELECT * FROM vorix_fin.cliente");

double rawMs()
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(connection());
    // Forward-only keeps the driver from caching rows it has already passed.
    query.setForwardOnly(true);
    query.exec(kCustomers);
    const int columns = query.record().count();
    while (query.next())
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(query.value(i));
    return timer.nsecsElapsed() / 1e6;
}

void BM_CustomersThroughStatement(benchmark::State &state)
{
    double raw = 0;
    double mapped = 0;
    for (auto _ : state) {
        // The raw read runs on the same connection in every iteration and stays outside the manual
        // time, so both paths see the same server state.
        raw += rawMs();
        QElapsedTimer timer;
        timer.start();
        vorix::SqlStatement statement(connection(), kCustomers);
        statement.exec();
        const int columns = statement.record().count();
        while (statement.next())
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(statement.value(i));
        const double ms = timer.nsecsElapsed() / 1e6;
        mapped += ms;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["raw_ms"] = raw / state.iterations();
    // Above 1 means the session's statements cost more than the plain driver read.
    state.counters["ratio_to_raw"] = mapped / raw;
}
BENCHMARK(BM_CustomersThroughStatement)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // A core application is enough here because no widgets are made.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

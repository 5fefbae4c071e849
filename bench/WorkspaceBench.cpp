// The agent workspace's customer queue, connected as the demo agent "mcosta":
// reloading all customers into the shown grid against running the queue
// statement raw on the same connection, and one keystroke of the name search
// against a plain loop doing the same test over the loaded names. Run by
// scripts/bench, which starts a cluster and names it in TM_BENCH_ERPDB.
#include "framework/core/Messages.h"
#include "framework/grid/TcxGridBandedView.h"
#include "BenchCluster.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/workspace/QueueStatements.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/WeekStrip.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringMatcher>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <exception>
#include <memory>
#include <vector>

using namespace vorix;

namespace {

const QString kAgent = QStringLiteral("mcosta");

// Boxes the workspace raised since the last look (none is expected).
QStringList &messages()
{
    static QStringList texts;
    return texts;
}

QString takeMessages()
{
    const QString text = messages().join(QStringLiteral(" | "));
    messages().clear();
    return text;
}

struct Session {
    std::unique_ptr<TGlobal_Library> library;
    std::unique_ptr<TF_Telemarketing> workspace;
    QString error;
};

std::unique_ptr<Session> g_session;

// The agent's session and a shown workspace with "Todos" checked, made once.
Session &session()
{
    if (!g_session) g_session = std::make_unique<Session>([] {
        Session made;
        try {
            made.library = openAgentSession(kAgent);
            TGlobal_Library::setInstance(made.library.get());

            made.workspace = std::make_unique<TF_Telemarketing>();
            made.workspace->show(); // loads the agent's own customers
            QCoreApplication::processEvents();
            auto *todos = made.workspace->findChild<QCheckBox *>(QStringLiteral("ckbTodos"));
            if (!todos) {
                made.error = QStringLiteral("no ckbTodos");
                return made;
            }
            if (!todos->isChecked())
                todos->click(); // reloads with every customer
            QCoreApplication::processEvents();
            if (!todos->isChecked())
                made.error = QStringLiteral("\"Todos\" could not be checked (not allowed for the agent?)");
        } catch (const std::exception &error) {
            made.error = QString::fromUtf8(error.what());
        }
        const QString boxes = takeMessages();
        if (made.error.isEmpty() && !boxes.isEmpty())
            made.error = QStringLiteral("the workspace said: ") + boxes;
        return made;
    }());
    return *g_session;
}

// The statement alone, bound as the workspace bound it, every value read.
double rawQueueMs(TF_Telemarketing &workspace, int &rows)
{
    const TParams &bound = workspace.queue().Params();
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(session().library->DBXConnection());
    query.setForwardOnly(true);
    query.prepare(QueueStatements::telemarketing());
    query.bindValue(QStringLiteral(":MEUS_CLIENTES"), bound.value(QStringLiteral("MEUS_CLIENTES")).toDouble());
    query.bindValue(QStringLiteral(":P_TIPO_VISUALIZACAO"), bound.value(QStringLiteral("P_TIPO_VISUALIZACAO")).toString());
    query.bindValue(QStringLiteral(":P_DATA_INICIO_SEMANA"), bound.value(QStringLiteral("P_DATA_INICIO_SEMANA")));
    if (!query.exec())
        qFatal("queue statement failed: %s", qPrintable(query.lastError().text()));
    const int columns = query.record().count();
    rows = 0;
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(query.value(i));
        ++rows;
    }
    return timer.nsecsElapsed() / 1e6;
}

void BM_QueueReload(benchmark::State &state)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    TF_Telemarketing &workspace = *s.workspace;
    double raw = 0;
    double reload = 0;
    int rawRows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        try {
            workspace.atualizaFila();
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        reload += ms;
        state.SetIterationTime(ms / 1000);

        raw += rawQueueMs(workspace, rawRows);
    }
    const TParams &bound = workspace.queue().Params();
    if (bound.value(QStringLiteral("MEUS_CLIENTES")).toDouble() != 0)
        state.SkipWithError("the queue was not loaded for all customers");
    else if (rawRows != workspace.queue().allRowCount())
        state.SkipWithError("the workspace and the statement read different row counts");
    const QString boxes = takeMessages();
    if (!boxes.isEmpty())
        state.SkipWithError(qPrintable(boxes));
    state.counters["rows"] = workspace.queue().allRowCount();
    state.counters["raw_ms"] = raw / state.iterations();
    state.counters["ratio_to_raw"] = reload / raw;
}
BENCHMARK(BM_QueueReload)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: the same case-insensitive contains over the loaded names.
double rawSearchMs(const std::vector<QString> &names, const QString &needle, int &matches)
{
    QElapsedTimer timer;
    timer.start();
    const QStringMatcher matcher(needle, Qt::CaseInsensitive);
    matches = 0;
    for (const QString &name : names)
        if (matcher.indexIn(QStringView(name)) >= 0)
            ++matches;
    return timer.nsecsElapsed() / 1e6;
}

void BM_QueueSearchKeystroke(benchmark::State &state)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    TF_Telemarketing &workspace = *s.workspace;
    auto *mode = workspace.findChild<QComboBox *>(QStringLiteral("ComboBoxPesquisa"));
    auto *edit = workspace.findChild<QLineEdit *>(QStringLiteral("Edit2"));
    if (!mode || !edit) {
        state.SkipWithError("no search combo or edit");
        return;
    }
    mode->setCurrentText(QStringLiteral("Nome Fantasia"));
    // The first letter widens the queue to the whole week; later ones only filter the grid.
    edit->setText(QStringLiteral("M"));
    QCoreApplication::processEvents();

    TClientDataSet &queue = workspace.queue();
    const int nameField = queue.FieldByName(QStringLiteral("NOME_FANTASIA")).Index();
    std::vector<QString> names;
    names.reserve(queue.allRowCount());
    for (int row = 0; row < queue.allRowCount(); ++row)
        names.push_back(queue.allRowValue(row, nameField).toString());

    const QString needles[] = {QStringLiteral("MERC"), QStringLiteral("SUPER")};
    double raw = 0;
    double filtered = 0;
    qint64 shownTotal = 0;
    qint64 rawTotal = 0;
    int turn = 0;
    for (auto _ : state) {
        const QString &needle = needles[turn++ % 2];
        int matches = 0;
        raw += rawSearchMs(names, needle, matches);
        rawTotal += matches;

        QElapsedTimer timer;
        timer.start();
        edit->setText(needle);
        const int shown = workspace.grid()->visibleRowCount();
        const double ms = timer.nsecsElapsed() / 1e6;
        filtered += ms;
        state.SetIterationTime(ms / 1000);
        shownTotal += shown;
        QCoreApplication::processEvents(); // the repaint, outside the time
    }
    const QString boxes = takeMessages();
    if (!boxes.isEmpty())
        state.SkipWithError(qPrintable(boxes));
    state.counters["rows"] = double(names.size());
    state.counters["rows_searched"] = queue.RecordCount(); // what the grid filters: the dataset's visible rows
    state.counters["rows_shown"] = double(shownTotal) / state.iterations();
    state.counters["raw_matches"] = double(rawTotal) / state.iterations();
    state.counters["raw_ms"] = raw / state.iterations();
    state.counters["ratio_to_raw"] = filtered / raw;

    // Back to the week view for whatever runs next.
    mode->setCurrentText(QStringLiteral("Data"));
    QCoreApplication::processEvents();
}
BENCHMARK(BM_QueueSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    useBenchCluster();
    // The workspace keeps its filter boxes in a file under the temporary folder.
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toUtf8());

    QApplication app(argc, argv);
    Messages::setAnswerer([](const MessageRequest &request) {
        messages().append(request.text);
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Messages::setAnswerer({});
    if (g_session) {
        g_session->workspace.reset();
        TGlobal_Library::setInstance(nullptr);
        g_session.reset();
    }
    return 0;
}

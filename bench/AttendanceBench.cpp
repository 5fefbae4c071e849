// Item entry on the attendance screen, connected as the demo agent "mcosta":
// one item added to an order of about 200 items (a new order whose items are
// staged, an existing order reopened, and an existing order whose items were
// all entered in this session), played through the price grid's double click
// with a dialog that fills the price row; and reopening an order of 1,000 items
// to its item grid. Each add is compared with its essential statements (the
// staging upsert, the package's item call, the link select and the reopen of
// the staged items) sent directly on the same connection. Round trips are
// counted in the client, where the database driver calls libpq. Run by
// scripts/bench, which starts a cluster and names it in TM_BENCH_ERPDB.
#include "BenchCluster.h"
#include "framework/core/Messages.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/SqlStatement.h"
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/ItemEntryStatements.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <vector>

using namespace vorix;

// Round trips, counted where the Qt driver calls libpq ---------------------------------------------------
//
// The executable exports these names (ENABLE_EXPORTS), so the driver plugin
// binds to them before libpq; each forwards to libpq's own. A prepared
// statement of the driver is PREPARE, EXECUTE and DEALLOCATE: the three are
// charged to the statement's text.

extern "C" {
// Opaque libpq handle types, declared only so the wrappers below can have libpq's own signatures;
// nothing here reads their members.
struct pg_conn;
struct pg_result;
}

namespace trips {

// Tally for one statement text. roundTrips counts every command sent, executions leaves out
// PREPARE and DEALLOCATE, so a driver-prepared statement run once shows 3 trips and 1 execution.
struct Cost {
    qint64 roundTrips = 0;
    qint64 executions = 0;
    // Summed from the timed PQexec, PQsendQuery and PQgetResult calls charged to this text.
    qint64 ns = 0; // waiting on libpq (server, network and reading the result)
};

// Gates only the tallies: statementOf still runs while this is false, so a PREPARE sent outside a
// timed window is still known to an EXECUTE inside it.
bool counting = false;
// Totals across every statement since the last reset() or take().
qint64 roundTrips = 0;
qint64 waitNs = 0;
// Ordered by text; printBreakdown copies it and re-sorts by round trips.
std::map<QString, Cost> byStatement;
// Filled by PREPARE, looked up by EXECUTE and emptied by DEALLOCATE.
QHash<QByteArray, QString> preparedText; // qpsqlpstmt id -> statement
// PQgetResult carries no query text, so the time it waits is charged to the command sent last.
QString lastStatement;
// Per-thread nesting guard: if a wrapped function is entered while another wrapped call is in
// progress on the same thread, the inner one goes straight to libpq, so nothing is counted or
// timed twice.
thread_local int depth = 0;

void *libpq()
{
    // Opened once, on first use. RTLD_GLOBAL keeps it loaded for the process, and dlsym on this
    // handle returns libpq's definitions rather than the same-named wrappers this executable
    // exports.
    static void *handle = dlopen("libpq.so.5", RTLD_NOW | RTLD_GLOBAL);
    return handle;
}

template <typename F>
F real(const char *name)
{
    // A missing symbol aborts: the wrapper could neither forward the call nor return anything
    // meaningful.
    void *symbol = dlsym(libpq(), name);
    if (!symbol) {
        std::fprintf(stderr, "attendance_bench: libpq has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(symbol);
}

// Collapses whitespace and keeps the first 110 characters. Statements that differ only after that
// point share one row of the breakdown.
QString shortText(QString text)
{
    // The PROG# comments stay: they tell apart statements that start alike.
    return text.simplified().left(110);
}

// The statement a command sent to the server belongs to.
QString statementOf(const char *command)
{
    // The commands parsed below arrive as the raw text passed to libpq.
    const QByteArray sql(command);
    if (sql.startsWith("PREPARE ")) {
        // Parses "PREPARE <id> AS <text>". For "PREPARE s1 AS SELECT 1", " AS " is found at 10, so
        // the id is mid(8, 2) = "s1" and the text is mid(14) = "SELECT 1".
        const int as = sql.indexOf(" AS ");
        const QByteArray id = sql.mid(8, as - 8);
        const QString text = shortText(QString::fromUtf8(sql.mid(as + 4)));
        preparedText.insert(id, text);
        return text;
    }
    if (sql.startsWith("EXECUTE ")) {
        // The id runs to the next space, or to the end when there is none. For "EXECUTE s1 (5)",
        // end = 10, so the id is "s1". Ids never seen in a PREPARE all fall into one "(unknown
        // prepared)" row.
        const int end = sql.indexOf(' ', 8);
        return preparedText.value(sql.mid(8, end < 0 ? -1 : end - 8), QStringLiteral("(unknown prepared)"));
    }
    if (sql.startsWith("DEALLOCATE ")) {
        const QByteArray id = sql.mid(11).trimmed();
        // take() both forgets the id and returns its text, so the DEALLOCATE is charged to the
        // statement it frees. An unknown id yields an empty text.
        return preparedText.take(id);
    }
    // Checked before the BEGIN/COMMIT/ROLLBACK test, so "ROLLBACK TO" is grouped with savepoints
    // rather than with transaction ends.
    if (sql.startsWith("SAVEPOINT") || sql.startsWith("RELEASE") || sql.startsWith("ROLLBACK TO"))
        return QStringLiteral("(savepoint / release around a statement)");
    if (sql.startsWith("BEGIN") || sql.startsWith("COMMIT") || sql.startsWith("ROLLBACK"))
        return QStringLiteral("(begin / commit / rollback)");
    // Any other command is grouped by its own shortened text.
    return shortText(QString::fromUtf8(sql));
}

bool isExecution(const char *command)
{
    // Only PREPARE and DEALLOCATE are excluded, so BEGIN, SAVEPOINT and the like each count as an
    // execution.
    return !(qstrncmp(command, "PREPARE ", 8) == 0 || qstrncmp(command, "DEALLOCATE ", 11) == 0);
}

void sent(const char *command)
{
    const QString statement = statementOf(command); // keeps the prepared texts even when not counting
    // Updated even while not counting, so a wait read later is charged to the command that caused
    // it.
    lastStatement = statement;
    if (!counting)
        return;
    // Each call is one command sent to the server, counted as one round trip.
    ++roundTrips;
    Cost &cost = byStatement[statement];
    ++cost.roundTrips;
    if (isExecution(command))
        ++cost.executions;
}

void waited(qint64 ns)
{
    if (!counting)
        return;
    waitNs += ns;
    // If the command was sent before counting began, this creates its row with a wait but zero
    // trips.
    byStatement[lastStatement].ns += ns;
}

// Clears only the tallies. preparedText and lastStatement survive, so prepared ids stay resolvable
// across windows.
void reset()
{
    roundTrips = 0;
    waitNs = 0;
    byStatement.clear();
}

// A snapshot of what was counted since reset().
struct Counted {
    // Copied out by take(), so later sends and resets leave the snapshot unchanged.
    qint64 roundTrips = 0;
    qint64 waitNs = 0;
    std::map<QString, Cost> byStatement;
};

Counted take()
{
    // The copy is made before reset(), so the caller keeps the window's figures and the next
    // window starts from zero.
    Counted c{roundTrips, waitNs, byStatement};
    reset();
    return c;
}

} // namespace trips

extern "C" {

__attribute__((visibility("default"))) pg_result *PQexec(pg_conn *conn, const char *query)
{
    // Resolved once per process, on the first call.
    static const auto f = trips::real<pg_result *(*)(pg_conn *, const char *)>("PQexec");
    // A nested call is forwarded as it is, neither counted nor timed.
    if (trips::depth > 0)
        return f(conn, query);
    ++trips::depth;
    trips::sent(query);
    // The whole blocking call is timed, so the wait covers sending, the server's work and reading
    // the result.
    QElapsedTimer timer;
    timer.start();
    pg_result *result = f(conn, query);
    trips::waited(timer.nsecsElapsed());
    --trips::depth;
    return result;
}

__attribute__((visibility("default"))) int PQsendQuery(pg_conn *conn, const char *query)
{
    // Only the sending is timed here. The result is waited for in PQgetResult, which charges that
    // wait to this same command through lastStatement.
    static const auto f = trips::real<int (*)(pg_conn *, const char *)>("PQsendQuery");
    if (trips::depth > 0)
        return f(conn, query);
    ++trips::depth;
    trips::sent(query);
    QElapsedTimer timer;
    timer.start();
    const int result = f(conn, query);
    trips::waited(timer.nsecsElapsed());
    --trips::depth;
    return result;
}

// Reading a result is not a new command, so this wrapper adds time and no round trip. Every call
// is timed, including the final one that returns no result.
__attribute__((visibility("default"))) pg_result *PQgetResult(pg_conn *conn)
{
    static const auto f = trips::real<pg_result *(*)(pg_conn *)>("PQgetResult");
    if (trips::depth > 0)
        return f(conn);
    ++trips::depth;
    QElapsedTimer timer;
    timer.start();
    pg_result *result = f(conn);
    trips::waited(timer.nsecsElapsed());
    --trips::depth;
    return result;
}

} // extern "C"

namespace {

// Boxes raised since the last look (none is expected).
QStringList &messages()
{
    // Function-local static, filled by the answerer that main installs.
    static QStringList texts;
    return texts;
}

QString takeMessages()
{
    // Joins the pending texts with " | " and empties the list. An empty return means no box was
    // raised since the last call.
    const QString text = messages().join(QStringLiteral(" | "));
    messages().clear();
    return text;
}

QString number(double value)
{
    // Fixed notation with no decimals, so integer codes held in doubles go into SQL and messages
    // without a fraction: 42.0 becomes "42".
    return QString::number(value, 'f', 0);
}

// The cluster's superuser, to prepare orders.
QSqlDatabase superuser()
{
    // Reuses the named connection once it has been opened, so the port file is read only on the
    // first call.
    const QString name = QStringLiteral("attendance_bench_superuser");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    const QString dir = qEnvironmentVariable("TM_BENCH_ERPDB");
    QFile portFile(dir + QStringLiteral("/port"));
    portFile.open(QIODevice::ReadOnly);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // A host that is a directory path makes libpq connect through the Unix socket kept in that
    // directory.
    db.setHostName(dir + QStringLiteral("/sock"));
    db.setPort(QString::fromLatin1(portFile.readAll()).trimmed().toInt());
    db.setUserName(QStringLiteral("postgres"));
    db.setDatabaseName(QStringLiteral("vorix"));
    // A failure throws. Callers inside try blocks turn the message into a skipped benchmark.
    if (!db.open())
        throw std::runtime_error(("superuser: " + db.lastError().text()).toStdString());
    return db;
}

QSqlQuery su(const QString &sql)
{
    QSqlQuery query(superuser());
    // Throws with the server's error followed by the statement text, so a failing setup statement
    // can be read in the skip message.
    if (!query.exec(sql))
        throw std::runtime_error(("superuser statement failed: " + query.lastError().text() + "\n" + sql).toStdString());
    return query;
}

QVariant suScalar(const QString &sql)
{
    QSqlQuery query = su(sql);
    // First column of the first row, or a null QVariant when the statement returns no rows.
    return query.next() ? query.value(0) : QVariant();
}

// What the agent types in the item dialog: the price the row proposes.
class DialogoDeBench : public ItemEntry::DialogoItem {
public:
    // Answers the item dialog: keeps the price the row proposes, sets the given quantity and the
    // unit "UN", and writes the total. A price of 12.5 with quantity 2 gives a total of 25.
    DialogoDeBench(TDataSet &linha, double quantidade)
        : m_linha(linha)
        , m_quantidade(quantidade)
    {
    }
    bool executa() override
    {
        // The price is read before anything is written, so the row's proposed price is written
        // back unchanged.
        const double preco = m_linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
        m_linha.FieldByName(QStringLiteral("QUANTIDADE")).setValue(m_quantidade);
        m_linha.FieldByName(QStringLiteral("UNIDADE_MEDIDA_PEDIDO")).setValue(QStringLiteral("UN"));
        m_linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(preco);
        m_linha.FieldByName(QStringLiteral("VALOR_TOTAL")).setValue(preco * m_quantidade);
        // Returning true accepts the dialog, so the add goes ahead.
        return true;
    }
    // The same fixed pair on every add, so every run reports the same stock.
    Estoque estoqueVendas() override { return {QVariant(7.0), QVariant(70.0)}; }

private:
    // A reference: the dataset must outlive the dialog. openScreen binds it to the current
    // screen's price dataset.
    TDataSet &m_linha;
    double m_quantidade;
};

// Id of the call row that session() deletes and inserts again on each run.
constexpr double kAtendimento = 9300001;
// Items taken on the screen before timing starts. Setup also requires 20 priced products beyond
// this, 220 in all.
constexpr int kItensPedido = 200;
// Items written into the large order, and the row count BM_ReopenLargeOrder expects its grid to
// hold.
constexpr int kItensGrandes = 1000;

// One per process, built by session(). A non-empty error makes every benchmark skip with that
// text.
struct Session {
    std::unique_ptr<TGlobal_Library> library;
    std::unique_ptr<TF_Telemarketing> workspace;
    std::unique_ptr<TF_TelemarketingAtendimento> screen;
    double cliente = 0;
    QList<double> produtos; // products of the price list taken in order
    // Only ever advances, refused products included, so each product of the list is tried at most
    // once per process, across setup and every benchmark.
    int proximo = 0;        // the next of them to add
    double pedido = 0;      // the order of about 200 items
    bool edit = false;      // the screen shown is in "Edit"
    QString error;
};

// Torn down in main in a fixed order once the benchmarks end.
std::unique_ptr<Session> g_session;

TDMTelemarketing &dm()
{
    // Valid only while a screen is open: it goes through the current screen.
    return g_session->screen->dataModule();
}

void closeScreen()
{
    Session &s = *g_session;
    if (s.screen) {
        // Leaving without the end-of-call questions.
        s.screen->hide();
        // Destroying the screen here means a fresh one is built for every reopen.
        s.screen.reset();
        // Lets the events queued by closing run before the next screen is built.
        QCoreApplication::processEvents();
    }
}

void openScreen(const QString &state, double pedido)
{
    Session &s = *g_session;
    // Only one screen exists at a time.
    closeScreen();
    s.screen = std::make_unique<TF_TelemarketingAtendimento>();
    // The screen loads "Insert" with order 0, or "Edit" with the given order.
    s.screen->setQueryState(state, pedido);
    // Remembered so BM_AddItem can reuse a screen already in Edit instead of reopening it.
    s.edit = state == QLatin1String("Edit");
    s.screen->show();
    QCoreApplication::processEvents();
    // Installed on each new screen. The dialog it builds fills that screen's price row with
    // quantity 2.
    s.screen->criaDialogoItem = [](bool) { return std::make_unique<DialogoDeBench>(dm().CDS_ConsultaPrecos, 2); };
}

// The agent double-clicks the product in the price list; false when the
// product is not in the list or a box was raised (its text in `why`).
bool adiciona(double produto, QString *why = nullptr)
{
    TClientDataSet &precos = dm().CDS_ConsultaPrecos;
    // Unfiltered, so Locate searches every row of the price list.
    precos.setFiltered(false);
    if (!precos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto})) {
        if (why)
            *why = QStringLiteral("product %1 is not in the price list").arg(number(produto));
        return false;
    }
    auto *grade = g_session->screen->findChild<TcxGridBandedView *>(QStringLiteral("cxGridConsultaPrecos"));
    // RecNo counts from 1 and grid rows from 0: record 5 is row 4.
    const int linha = precos.RecNo() - 1;
    grade->setCurrentSourceRow(linha);
    // Plays the double click on that row. Any box raised during it is collected by the answerer
    // and taken just after.
    emit grade->rowDoubleClicked(linha);
    const QString boxes = takeMessages();
    if (why)
        *why = boxes;
    // Success means no box was raised; `why` receives the boxes' text, empty when there were none.
    return boxes.isEmpty();
}

double pedidoAtual()
{
    // The order number the screen currently holds.
    return dm().CDS_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

int itensNoPedido(double pedido)
{
    // Counted through the superuser's own connection, which sees only committed rows; BM_AddItem's
    // check relies on that.
    return suScalar(QStringLiteral("SELECT count(*) FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1").arg(number(pedido)))
        .toInt();
}

// The next product of the list that enters the order without a box.
double proximoProduto(QString &why)
{
    Session &s = *g_session;
    // Tries products in list order until one enters. It returns 0 when the list runs out, with
    // `why` holding the last refusal.
    while (s.proximo < s.produtos.size()) {
        const double produto = s.produtos.at(s.proximo++);
        if (adiciona(produto, &why))
            return produto;
    }
    return 0;
}

// The agent's session, a shown workspace with the call's context, and a new
// order of kItensPedido items taken on the screen (untimed).
Session &session()
{
    // Built once: later calls return the same session, even when its setup failed, so a failed
    // setup is not retried.
    if (g_session)
        return *g_session;
    g_session = std::make_unique<Session>();
    Session &s = *g_session;
    // Any exception below ends setup, and its message becomes s.error.
    try {
        s.library = openAgentSession(QStringLiteral("mcosta"));
        // Set as the process-wide instance before any screen is built.
        TGlobal_Library::setInstance(s.library.get());

        // A customer of the agent alone (no chain), not blocked, with orders of company 1.
        QSqlQuery cliente = su(QStringLiteral(
            "SELECT c.codigo_cliente, c.id_entidade, c.cgc FROM vorix_fin.cliente c"
            " WHERE c.cgc_matriz IS NULL AND c.id_entidade IS NOT NULL"
            "   AND EXISTS (SELECT 1 FROM vorix_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente"
            "               AND cr.codigo_representante = 101 AND cr.data_exclusao IS NULL)"
            "   AND NOT EXISTS (SELECT 1 FROM vorix_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = c.codigo_cliente)"
            "   AND EXISTS (SELECT 1 FROM vorix_ven.pedido p WHERE p.codigo_cliente = c.codigo_cliente AND p.codigo_empresa = 1)"
            " ORDER BY c.codigo_cliente LIMIT 1"));
        // Without such a customer nothing can be taken, and every benchmark skips with this text.
        if (!cliente.next()) {
            s.error = QStringLiteral("no unblocked customer of mcosta with orders");
            return s;
        }
        s.cliente = cliente.value(0).toDouble();
        // The large orders an earlier run left for the customer go: they would use up its credit.
        su(QStringLiteral("DELETE FROM vorix_ven.pedido WHERE codigo_cliente = %1 AND sequencial_pedido IN"
                          " (SELECT sequencial_pedido FROM vorix_ven.item_pedido GROUP BY 1 HAVING count(*) >= %2)")
               .arg(number(s.cliente)).arg(kItensPedido));
        // Both statements run in one exec, delete first, so a rerun inserts the call row without a
        // duplicate key.
        su(QStringLiteral("DELETE FROM vorix_crm.atendimento_callcenter WHERE id_atendimento_callcenter = %1;"
                          "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa,"
                          " codigo_cliente, id_agente_vendas, inicio_atendimento) VALUES (%1, 1, %2, 101, vorix.sysdate())")
               .arg(number(kAtendimento), number(s.cliente)));

        // The workspace is created, made current and shown before any attendance screen is opened.
        s.workspace = std::make_unique<TF_Telemarketing>();
        TF_Telemarketing::setAtual(s.workspace.get());
        s.workspace->show();
        QCoreApplication::processEvents();
        // Boxes raised while the workspace opens are discarded, not treated as failures.
        takeMessages();
        AttendanceContext &ctx = s.workspace->contexto();
        // Reset to defaults first, so nothing left by the workspace's own opening remains in the
        // context.
        ctx = AttendanceContext();
        // The fields below are taken from the customer row found above and the call row just
        // inserted.
        ctx.codigo_cliente = s.cliente;
        ctx.codigoRepresentante = 101;
        ctx.cgc = cliente.value(2).toString();
        ctx.id_entidade = cliente.value(1).toDouble();
        ctx.id_atendimento_callcenter = kAtendimento;
        ctx.inicio_atendimento = QDateTime::currentDateTime();
        ctx.empresa_selecionada = 1;

        // The first screen takes a new order (Insert, order 0).
        openScreen(QStringLiteral("Insert"), 0);
        const QString opened = takeMessages();
        // Any box while opening ends setup with its text.
        if (!opened.isEmpty()) {
            s.error = QStringLiteral("the screen said: ") + opened;
            return s;
        }
        // Unit products of the list, packed, without sale minimum or multiple.
        TClientDataSet &precos = dm().CDS_ConsultaPrecos;
        precos.setFiltered(false);
        QStringList ids;
        const int campo = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        const int preco = precos.FieldByName(QStringLiteral("PRECO")).Index();
        // allRowCount and allRowValue walk every row whatever the filter, keeping only products
        // with a price above 0.
        for (int linha = 0; linha < precos.allRowCount(); ++linha)
            if (precos.allRowValue(linha, preco).toDouble() > 0)
                ids << number(precos.allRowValue(linha, campo).toDouble());
        // Needs 220 priced products, kItensPedido plus 20, or setup stops.
        if (ids.size() < kItensPedido + 20) {
            s.error = QStringLiteral("the price list prices only %1 products").arg(ids.size());
            return s;
        }
        // Ordered by product code, so every run tries the products in the same order.
        QSqlQuery produtos = su(QStringLiteral(
            "SELECT p.sequencial_produto FROM vorix_ven.produto p"
            " WHERE p.sequencial_produto IN (%1) AND p.codigo_unidade_medida = 'UN'"
            "   AND p.codigo_unidade_peso IS NULL AND coalesce(p.quantidade_embalagem, 0) > 0"
            "   AND p.quantidade_minima_venda IS NULL AND p.multiplo_venda IS NULL ORDER BY 1")
                                    .arg(ids.join(QLatin1Char(','))));
        while (produtos.next())
            s.produtos << produtos.value(0).toDouble();

        // The order's items, taken one by one as the agent takes them.
        QElapsedTimer timer;
        // Times only the taking of the order, for the line printed below; this setup is outside
        // any benchmark's timed window.
        timer.start();
        int refused = 0;
        QString lastRefusal;
        // Each item goes through the same double click as the timed adds. A failure reports how
        // many had entered and the last box's text.
        for (int n = 0; n < kItensPedido; ++n) {
            QString why;
            if (!proximoProduto(why)) {
                s.error = QStringLiteral("only %1 products entered the order: %2").arg(n).arg(why);
                return s;
            }
        }
        // Read after the adds: the order number the screen now holds, which BM_AddItem and
        // pedidoGrande build on.
        s.pedido = pedidoAtual();
        std::fprintf(stderr, "attendance_bench: customer %s, order %s of %d items taken in %.1f s (%d products refused%s)\n",
                     qPrintable(number(s.cliente)), qPrintable(number(s.pedido)), itensNoPedido(s.pedido),
                     timer.elapsed() / 1000.0, refused, qPrintable(lastRefusal));
    } catch (const std::exception &error) {
        // Both su() failures and other exceptions land here.
        s.error = QString::fromUtf8(error.what());
    }
    return s;
}

// The essential statements of one add, sent directly ---------------------------------------------------

QString literal(const QVariant &value)
{
    // A null value and an empty string both become NULL: "" is written as NULL, not ''.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integer and floating types all go through double with 17 significant digits: 12.5 gives
        // "12.5" and 3 gives "3".
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        // Quoted and written to the second; milliseconds are dropped.
        return QLatin1Char('\'') + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
    case QMetaType::QDate:
        return QLatin1Char('\'') + value.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    default: {
        QString text = value.toString();
        // Single quotes are doubled inside the literal: it's becomes 'it''s'.
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

// The statement with its :NAME parameters written as literals.
QString withLiterals(QString sql, const QHash<QString, QVariant> &values)
{
    // The look-behind skips a colon that follows another colon or a word character, so casts such
    // as x::int and times such as 10:30 are left alone.
    static const QRegularExpression parameter(QStringLiteral("(?<![:\\w]):([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype at = 0;
    // Rebuilds the text by copying what lies between matches. With P = 5, "a = :P AND b::int = 1"
    // becomes "a = 5 AND b::int = 1".
    for (auto match = parameter.globalMatch(sql); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        out += sql.mid(at, m.capturedStart() - at);
        const QString name = m.captured(1);
        bool found = false;
        // Names are matched without regard to case, so :p and P are the same parameter.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                out += literal(it.value());
                found = true;
                break;
            }
        if (!found)
            throw std::runtime_error(("no value for :" + name).toStdString());
        at = m.capturedEnd();
    }
    return out + sql.mid(at);
}

QVariant campoDe(const TDataSet &dataSet, const char *nome)
{
    // A field the dataset lacks yields a null value, which literal() writes as NULL.
    const TField *field = dataSet.FindField(QString::fromLatin1(nome));
    return field ? field->Value() : QVariant();
}

// ms covers the whole transaction including the rollback; stagedReopenMs covers only the final
// select of the staged items.
struct Raw {
    double ms = 0;
    double stagedReopenMs = 0;
    int stagedRows = 0;
};

// The product's add again, undone: upsert of its staged row, its order items
// out and the package's call, the link select, and the staged items read
// again, every value read; in one transaction rolled back.
Raw rawAdd(double produto)
{
    TDMTelemarketing &m = dm();
    TClientDataSet &preparados = m.CDS_TempItemPedido;
    TClientDataSet &pedidos = m.CDS_Pedido;
    // The add just made must have staged the product; otherwise there is nothing to replay.
    if (!preparados.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto}))
        throw std::runtime_error("the added product is not staged");
    auto item = [&](const char *nome) { return campoDe(preparados, nome); };
    auto ped = [&](const char *nome) { return campoDe(pedidos, nome); };
    // Keys are the statements' parameter names, filled from the staged row and the order header.
    // Some are read from fields of other names, such as OBSERVACAO from OBSERVACAO_ITEM.
    QHash<QString, QVariant> v;
    v[QStringLiteral("SEQUENCIAL_PRODUTO")] = produto;
    v[QStringLiteral("QUANTIDADE")] = item("QUANTIDADE");
    v[QStringLiteral("VALOR_UNITARIO")] = item("VALOR_UNITARIO");
    v[QStringLiteral("VALOR_TOTAL")] = item("VALOR_TOTAL");
    v[QStringLiteral("TIPO_UNIDADE_MEDIDA")] = item("TIPO_UNIDADE_MEDIDA");
    v[QStringLiteral("OBSERVACAO")] = item("OBSERVACAO_ITEM");
    v[QStringLiteral("MODO_EMBARQUE")] = item("FORMA_EXPEDICAO_PADRAO");
    v[QStringLiteral("ID_CAMPANHA_FIFO")] = item("ID_CAMPANHA_FIFO");
    v[QStringLiteral("SEQUENCIAL_TABELA_PRECO")] = ped("SEQUENCIAL_TABELA_PRECO");
    v[QStringLiteral("CODIGO_EMPRESA")] = ped("CODIGO_EMPRESA");
    v[QStringLiteral("CODIGO_CLIENTE")] = ped("CODIGO_CLIENTE");
    v[QStringLiteral("SEQUENCIAL_CONDICAO_PAG")] = ped("SEQUENCIAL_CONDICAO_PAGAMENTO");
    v[QStringLiteral("DATA")] = ped("DATA_EMISSAO");
    v[QStringLiteral("SEQUENCIAL_LINHA")] = item("SEQUENCIAL_LINHA");
    v[QStringLiteral("SEQUENCIAL_REGIAO_VENDA")] = ped("SEQUENCIAL_REGIAO_VENDA");
    v[QStringLiteral("CODIGO_REPRESENTANTE")] = ped("CODIGO_REPRESENTANTE");
    v[QStringLiteral("SEQUENCIAL_PEDIDO")] = ped("SEQUENCIAL_PEDIDO");
    v[QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO")] = item("SEQUENCIAL_PRODUTO_FATURAMENTO");
    v[QStringLiteral("ACRESCIMO_DESCONTO")] = item("ACRESCIMO_DESCONTO");
    v[QStringLiteral("TIPO_ACRESCIMO_DESCONTO")] = item("TIPO_ACRESCIMO_DESCONTO");
    v[QStringLiteral("PESO_MINIMO_NEGOCIADO")] = item("PESO_MINIMO_NEGOCIADO");
    v[QStringLiteral("VALOR_UNITARIO_MINIMO")] = item("VALOR_UNITARIO_MINIMO");

    // The staged dataset's own query, with the parameter values the screen last used, so the
    // reopen reads the same rows.
    const TSQLQuery &staged = *preparados.Provider()->DataSet();
    QHash<QString, QVariant> stagedParams;
    for (const QString &name : TSQLQuery::parameterNames(staged.SQL()))
        stagedParams[name] = preparados.Params().value(name);

    namespace St = ItemEntryStatements;
    // Run in this order: the staging upsert, the product's items removed, the package's item call,
    // then the link select.
    const QStringList statements{withLiterals(St::gravaItemPreparado(), v), withLiterals(St::excluiItensDoProduto(), v),
                                 withLiterals(St::incluirItemPedido(), v), withLiterals(St::itemDoPedido(), v)};
    const QString reopen = withLiterals(staged.SQL(), stagedParams);

    // The screen's connection, so the comparison shares its session. The rollback leaves the order
    // with only the screen's item, which the final count check relies on.
    QSqlDatabase db = g_session->library->DBXConnection();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Raw raw;
    QElapsedTimer timer;
    timer.start();
    if (!db.transaction())
        throw std::runtime_error("raw: no transaction");
    for (const QString &sql : statements) {
        if (!query.exec(sql))
            throw std::runtime_error(("raw: " + query.lastError().text()).toStdString());
        // Each statement's rows are read to the end, first column only.
        while (query.next())
            benchmark::DoNotOptimize(query.value(0));
    }
    // The reopen is timed on its own, inside the whole.
    QElapsedTimer reopenTimer;
    reopenTimer.start();
    if (!query.exec(reopen))
        throw std::runtime_error(("raw reopen: " + query.lastError().text()).toStdString());
    // Every column of every staged row is read, as the screen's dataset would hold them.
    const int columns = query.record().count();
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(query.value(i));
        ++raw.stagedRows;
    }
    raw.stagedReopenMs = reopenTimer.nsecsElapsed() / 1e6;
    // The result is released before the rollback.
    query.finish();
    db.rollback();
    // Taken after the rollback, so raw.ms includes it.
    raw.ms = timer.nsecsElapsed() / 1e6;
    return raw;
}

// Reports -----------------------------------------------------------------------------------------------

void printBreakdown(const char *title, const trips::Counted &c, int per)
{
    // Copied out of the map so the rows can be sorted by round trips, largest first.
    std::vector<std::pair<QString, trips::Cost>> rows(c.byStatement.begin(), c.byStatement.end());
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second.roundTrips > b.second.roundTrips; });
    // Each figure is divided by per. For 60 trips over 5 items the line shows 12.0; per 1 is
    // labelled "run".
    std::printf("\n-- %s: %.1f round trips, %.1f ms waiting on the database (per %s)\n", title,
                double(c.roundTrips) / per, c.waitNs / 1e6 / per, per == 1 ? "run" : "item");
    std::printf("   %8s %8s %9s  statement\n", "trips", "execs", "db ms");
    for (const auto &[text, cost] : rows)
        std::printf("   %8.1f %8.1f %9.2f  %s\n", double(cost.roundTrips) / per, double(cost.executions) / per,
                    cost.ns / 1e6 / per, qPrintable(text));
    std::fflush(stdout);
}

// Sums the executions of every row whose shortened text starts with the given prefix.
qint64 executionsOf(const trips::Counted &c, const QString &start)
{
    qint64 n = 0;
    for (const auto &[text, cost] : c.byStatement)
        if (text.startsWith(start))
            n += cost.executions;
    return n;
}

// Insert adds to the new order; Edit reopens it first; EditAllStaged also stages all its items
// first.
enum class Estado { Insert, Edit, EditAllStaged };

void BM_AddItem(benchmark::State &state, Estado estado)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    try {
        if (estado != Estado::Insert) {
            // Reopens in Edit only when there is no screen, it is not in Edit, or it holds another
            // order; otherwise the Edit screen is reused.
            if (!s.screen || !s.edit || pedidoAtual() != s.pedido)
                openScreen(QStringLiteral("Edit"), s.pedido);
            if (const QString boxes = takeMessages(); !boxes.isEmpty()) {
                state.SkipWithError(qPrintable(QStringLiteral("the Edit screen said: ") + boxes));
                return;
            }
        }
        // The NOT EXISTS keeps already staged products from being inserted twice. The dataset is
        // closed and reopened so the screen sees the new rows.
        if (estado == Estado::EditAllStaged) {
            // Every item of the order staged in this session, as when the agent
            // entered or changed them all after reopening it.
            SqlStatement stage(QStringLiteral(
                "INSERT INTO vorix_crm.temp_item_pedido (sequencial_produto, sequencial_item_pedido, tipo_unidade_medida,"
                " modo_embarque, quantidade, valor_unitario, valor_total, observacao, id_campanha_fifo)"
                " SELECT i.sequencial_produto, i.sequencial_item_pedido, i.tipo_unidade_medida, i.modo_embarque,"
                "        i.quantidade, i.valor_unitario, round(i.quantidade * i.valor_unitario, 2), i.observacao,"
                "        i.id_campanha_fifo"
                "   FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = :P"
                "    AND NOT EXISTS (SELECT 1 FROM vorix_crm.temp_item_pedido t"
                "                     WHERE t.sequencial_produto = i.sequencial_produto)"));
            stage.bind(QStringLiteral("P"), s.pedido).exec();
            dm().CDS_TempItemPedido.Close();
            dm().CDS_TempItemPedido.Open();
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    // Committed items before the first add, counted on the superuser's connection.
    const int itemsBefore = itensNoPedido(s.pedido);
    double added = 0;
    double raw = 0;
    double rawReopen = 0;
    int stagedRows = 0;
    qint64 roundTrips = 0;
    qint64 waitNs = 0;
    trips::Counted all;
    for (auto _ : state) {
        // Staged rows before this add, for the printed line only.
        const int staged = dm().CDS_TempItemPedido.Active() ? dm().CDS_TempItemPedido.allRowCount() : 0;
        QString why;
        trips::reset();
        trips::counting = true;
        QElapsedTimer timer;
        timer.start();
        double produto = 0;
        // One add: the first product of the list that enters without a box.
        while (s.proximo < s.produtos.size()) {
            produto = s.produtos.at(s.proximo++);
            if (adiciona(produto, &why))
                break;
            produto = 0;
            trips::reset();
            timer.restart();
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        trips::counting = false;
        const trips::Counted c = trips::take();
        // Product 0 here means the list ran out without any product entering.
        if (produto == 0) {
            state.SkipWithError(qPrintable(QStringLiteral("no product entered: ") + why));
            return;
        }
        added += ms;
        roundTrips += c.roundTrips;
        waitNs += c.waitNs;
        // Accumulates per statement across iterations for the breakdown printed after the loop.
        for (const auto &[text, cost] : c.byStatement) {
            trips::Cost &sum = all.byStatement[text];
            sum.roundTrips += cost.roundTrips;
            sum.executions += cost.executions;
            sum.ns += cost.ns;
        }
        all.roundTrips += c.roundTrips;
        all.waitNs += c.waitNs;
        // Manual time is given in seconds: 250 ms is reported as 0.25.
        state.SetIterationTime(ms / 1000);
        std::printf("   item %s: %.1f ms, %lld round trips, %d staged rows before\n", qPrintable(number(produto)), ms,
                    static_cast<long long>(c.roundTrips), staged);
        try {
            // The direct replay runs after counting stops, so its commands stay out of the
            // tallies.
            const Raw r = rawAdd(produto);
            raw += r.ms;
            rawReopen += r.stagedReopenMs;
            stagedRows = r.stagedRows;
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    const int n = int(state.iterations());
    // Each add must leave exactly one more committed item: 5 adds over 200 items must give 205.
    if (itensNoPedido(s.pedido == 0 ? pedidoAtual() : s.pedido) != itemsBefore + n)
        state.SkipWithError("the order did not gain one item per add");
    const char *title = estado == Estado::Insert ? "Insert: one item added"
                        : estado == Estado::Edit ? "Edit: one item added"
                                                 : "Edit, all items staged: one item added";
    printBreakdown(title, all, n);
    state.counters["order_items"] = itemsBefore;
    state.counters["staged_rows"] = stagedRows;
    // Each counter is an average per add, apart from order_items and staged_rows.
    state.counters["round_trips"] = double(roundTrips) / n;
    // How many times per add the statement starting with this text ran.
    state.counters["rules_runs"] = double(executionsOf(all, QStringLiteral("SELECT TOLERANCIA FROM VORIX_VEN.CATEGORIA_PEDIDO"))) / n;
    state.counters["db_wait_ms"] = waitNs / 1e6 / n;
    state.counters["raw_ms"] = raw / n;
    state.counters["raw_staged_reopen_ms"] = rawReopen / n;
    // Total screen time over total direct time for the same adds.
    state.counters["ratio_to_raw"] = added / raw;
}

// An order of kItensGrandes items of the price list's products, on the header
// of the order taken on the screen.
double pedidoGrande()
{
    // Built once per process; later runs reuse the same order.
    static double made = 0;
    if (made)
        return made;
    Session &s = *g_session;
    QStringList ids;
    // The product codes of the list, which are put first in the large order.
    for (double produto : std::as_const(s.produtos))
        ids << number(produto);
    // Copies the order header into a temporary table of the superuser's session and gives it a new
    // number from the order sequence.
    su(QStringLiteral("DROP TABLE IF EXISTS bench_pedido; CREATE TEMP TABLE bench_pedido AS"
                      " SELECT * FROM vorix_ven.pedido WHERE sequencial_pedido = %1;"
                      "UPDATE bench_pedido SET sequencial_pedido = nextval('vorix_ven.sq_pedido');")
           .arg(number(s.pedido)));
    // Inserts the copied header and returns its new number.
    made = suScalar(QStringLiteral("INSERT INTO vorix_ven.pedido SELECT * FROM bench_pedido RETURNING sequencial_pedido"))
               .toDouble();
    // The screen's products first, then others of the list's kind.
    su(QStringLiteral(
           "INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
           " tipo_unidade_medida, modo_embarque, valor_unitario, valor_unitario_tabela, quantidade, quantidade_original,"
           " quantidade_expedido, expedido, data_inclusao, usuario_inclusao)"
           " SELECT nextval('vorix_ven.sq_item_pedido'), %1, p.sequencial_produto, 'U', p.forma_expedicao_padrao,"
           "        i.valor_unitario, i.valor_unitario, 1 + mod(p.sequencial_produto, 9), 1 + mod(p.sequencial_produto, 9),"
           "        0, 0, vorix.sysdate(), 'MCOSTA'"
           "   FROM (SELECT pr.sequencial_produto, pr.forma_expedicao_padrao FROM vorix_ven.produto pr"
           "          ORDER BY (pr.sequencial_produto IN (%2)) DESC, pr.sequencial_produto LIMIT %3) p"
           "   CROSS JOIN LATERAL (SELECT coalesce(max(valor_unitario), 10) AS valor_unitario FROM vorix_ven.item_pedido"
           "                        WHERE sequencial_pedido = %4) i")
           .arg(number(made), ids.join(QLatin1Char(',')), QString::number(kItensGrandes), number(s.pedido)));
    return made;
}

// Reopening the order of 1,000 items in "Edit" to its item grid shown, then
// its "Resumo do Pedido" page, where the item grid is.
void BM_ReopenLargeOrder(benchmark::State &state)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    double pedido = 0;
    try {
        // No screen is open while the large order is written, and each iteration then starts from
        // none.
        closeScreen();
        pedido = pedidoGrande();
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    double open = 0;
    double resumo = 0;
    double rawItems = 0;
    int rows = 0;
    trips::Counted openCount;
    trips::Counted resumoCount;
    for (auto _ : state) {
        // The first timed window covers building the screen, setQueryState and show, all inside
        // openScreen.
        closeScreen();
        trips::reset();
        trips::counting = true;
        QElapsedTimer timer;
        timer.start();
        openScreen(QStringLiteral("Edit"), pedido);
        const double openMs = timer.nsecsElapsed() / 1e6;
        trips::counting = false;
        openCount = trips::take();
        // The first tab widget of the screen. Without one, the page change is skipped and only
        // events are processed.
        auto *paginas = s.screen->findChild<QTabWidget *>();
        trips::counting = true;
        timer.restart();
        if (paginas)
            paginas->setCurrentIndex(1); // "Resumo do Pedido"
        // Lets the work queued by the page change run inside the second timed window.
        QCoreApplication::processEvents();
        const double resumoMs = timer.nsecsElapsed() / 1e6;
        trips::counting = false;
        resumoCount = trips::take();
        open += openMs;
        resumo += resumoMs;
        state.SetIterationTime((openMs + resumoMs) / 1000);
        // From the last iteration only; checked against kItensGrandes after the loop.
        rows = dm().CDS_ItemPedidoEdicao.RecordCount();

        // The item grid's statement alone, every value read.
        TClientDataSet &itens = dm().CDS_ItemPedidoEdicao;
        // The item grid's own statement with the screen's parameter values, replayed on the same
        // connection and timed.
        const TSQLQuery &query = *itens.Provider()->DataSet();
        QHash<QString, QVariant> params;
        for (const QString &name : TSQLQuery::parameterNames(query.SQL()))
            params[name] = itens.Params().value(name);
        QSqlQuery rawQuery(s.library->DBXConnection());
        rawQuery.setForwardOnly(true);
        timer.restart();
        rawQuery.exec(withLiterals(query.SQL(), params));
        const int columns = rawQuery.record().count();
        // Every column of every row is read, as the grid's dataset would hold them.
        while (rawQuery.next())
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(rawQuery.value(i));
        rawItems += timer.nsecsElapsed() / 1e6;
    }
    // Boxes from any iteration fail the run.
    const QString boxes = takeMessages();
    if (!boxes.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("the screen said: ") + boxes));
    if (rows != kItensGrandes)
        state.SkipWithError(qPrintable(QStringLiteral("the item grid holds %1 rows").arg(rows)));
    printBreakdown("Reopen of 1,000 items in Edit (last run): construct, setQueryState, show", openCount, 1);
    printBreakdown("Then the \"Resumo do Pedido\" page shown (last run)", resumoCount, 1);
    const int n = int(state.iterations());
    state.counters["rows"] = rows;
    state.counters["open_ms"] = open / n;
    // The trip counts and waits come from the last iteration only, not averages.
    state.counters["open_round_trips"] = double(openCount.roundTrips);
    state.counters["open_db_wait_ms"] = openCount.waitNs / 1e6;
    state.counters["resumo_ms"] = resumo / n;
    state.counters["resumo_round_trips"] = double(resumoCount.roundTrips);
    state.counters["resumo_db_wait_ms"] = resumoCount.waitNs / 1e6;
    state.counters["raw_items_ms"] = rawItems / n;
    // Total screen open time over total direct item reads.
    state.counters["ratio_to_raw"] = open / rawItems;
}

// Registered in this order, they run in it: Insert adds to the new order, then Edit reopens that
// same order. All report manual time in milliseconds.
BENCHMARK_CAPTURE(BM_AddItem, insert, Estado::Insert)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddItem, edit, Estado::Edit)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
// One add only, after staging every item of the order.
BENCHMARK_CAPTURE(BM_AddItem, edit_all_staged, Estado::EditAllStaged)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Runs last, building its order from the products and header left by the adds.
BENCHMARK(BM_ReopenLargeOrder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Called before anything connects.
    useBenchCluster();
    // The workspace keeps its filter boxes in a file under the temporary folder.
    QTemporaryDir temp;
    // Set before QApplication is built, so the workspace's files land in the temporary folder and
    // go with it when main returns.
    qputenv("TMPDIR", temp.path().toUtf8());
    qputenv("XDG_CACHE_HOME", temp.path().toUtf8());

    QApplication app(argc, argv);
    // Records every box's text. A box offering only Ok is answered Ok; any other is answered No.
    Messages::setAnswerer([](const MessageRequest &request) {
        messages().append(request.text);
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared once the benchmarks have run, before teardown.
    Messages::setAnswerer({});
    if (g_session) {
        // Teardown order: the screen, then the current workspace pointer, the workspace, the
        // library instance, and last the session that owns the library.
        closeScreen();
        TF_Telemarketing::setAtual(nullptr);
        g_session->workspace.reset();
        TGlobal_Library::setInstance(nullptr);
        g_session.reset();
    }
    // Done last, once no handle to the superuser connection remains in use.
    QSqlDatabase::removeDatabase(QStringLiteral("attendance_bench_superuser"));
    return 0;
}

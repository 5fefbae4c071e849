// Whole calls driven from the workspace, as an agent drives them, on a pinned
// Wednesday: the attendance opened from the queue and closed with an
// occurrence, and an occurrence registered without an order (kept or
// cancelled).
#include "framework/core/Messages.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/controls/DataControls.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/attendance/AttendanceOpener.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include <QApplication>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace vorix;

namespace {
// The pinned server time; every attendance ended in these tests is expected to carry this value.
const QDateTime kNow(QDate(2031, 6, 11), QTime(10, 0));

// Fixed notation with no decimals, so ids such as 9300001 are written whole into SQL.
QString n(double value)
{
    return QString::number(value, 'f', 0);
}

// First column of the first row as an int, as for count(*).
int count(const QString &sql)
{
    return erpTestDatabase().scalar(sql).toInt();
}

// Answers the modal windows that come up, by name: each window once, when it
// is the active modal one.
class ModalScript : public QObject {
public:
    // Polls every 50 ms. It skips a tick when there is no active modal window, when that window
    // was already answered or is hidden, and when no handler has its object name.
    explicit ModalScript(QMap<QString, std::function<void(QWidget *)>> handlers)
        : m_handlers(std::move(handlers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || m_answered.contains(modal) || !modal->isVisible())
                return;
            const auto handler = m_handlers.constFind(modal->objectName());
            if (handler == m_handlers.constEnd())
                return;
            // Marked as answered before the handler runs, so later ticks skip it even while it
            // stays up.
            m_answered.insert(modal);
            m_seen << modal->objectName();
            // Run outside this timer's event, which does not fire again
            // while a window the handler opens is being answered.
            QTimer::singleShot(0, modal, [function = *handler, modal] { function(modal); });
        });
        m_timer.start(50);
    }
    // Object names of the answered windows, in the order they came up.
    QStringList seen() const { return m_seen; }

private:
    QMap<QString, std::function<void(QWidget *)>> m_handlers;
    QTimer m_timer;
    QSet<QWidget *> m_answered; // a window comes back to the top once what it opened closes
    QStringList m_seen;
};

// Chooses the occurrence type as the agent does.
void escolheTipo(QWidget *dialog, double tipo)
{
    // Finds the combo entry whose data is the type id. If there is none, the assertion fails and
    // the function returns.
    auto *combo = dialog->findChild<TDBLookupComboBox *>(QStringLiteral("DBLookupComboBox1"));
    const int index = combo->findData(tipo);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices; the signal is
    // raised by hand so the dialog reacts as it would to the agent.
    emit combo->activated(index);
}

void registraTipo(QWidget *dialog, double tipo)
{
    escolheTipo(dialog, tipo);
    // Then confirms the dialog with its OK button.
    static_cast<TF_TelemarketingFinalizar *>(dialog)->B_OK()->click();
}
} // namespace

class CallFromTheWorkspace : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Pins the server clock for the whole suite.
        erpTestDatabase().pinClock(kNow);
        // An own customer of MARIANA COSTA's alone, scheduled for today.
        s_customer = erpTestDatabase()
                         .scalar(QStringLiteral(
                             "SELECT c.codigo_cliente FROM vorix_fin.cliente c"
                             " WHERE (SELECT array_agg(cr.codigo_representante) FROM vorix_fin.cliente_representante cr"
                             "         WHERE cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL) = '{101}'"
                             "   AND NOT EXISTS (SELECT 1 FROM vorix_fin.historico_bloqueio_cliente h"
                             "                    WHERE h.codigo_cliente = c.codigo_cliente)"
                             " ORDER BY 1 LIMIT 1"))
                         .toDouble();
        // The query takes the lowest customer whose only active representative is 101, compared as
        // an array, and that was never blocked. No match reads as 0 and fails here.
        ASSERT_GT(s_customer, 0);
        ligaTelaAtendimento();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        // Each test's cache goes to its own temporary directory.
        qputenv("XDG_CACHE_HOME", m_temp.path().toUtf8());
        // Clears the customer's attendances and schedules from the pinned month onward, then
        // queues it twice. 9300001 falls on the pinned day, and 9300002 the day before is the
        // overdue entry the tests expect removed or kept.
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM vorix_crm.atendimento_callcenter WHERE codigo_cliente = %1 AND inicio_atendimento >= '2031-06-01';"
            "DELETE FROM vorix_crm.agenda_callcenter WHERE codigo_cliente = %1 AND data_agenda >= '2031-06-01';"
            "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente,"
            " id_agente_vendas, data_agenda, nome_contato)"
            " VALUES (9300001, 1, %1, 101, '2031-06-11 09:30', 'JOANA'),"
            "        (9300002, 1, %1, 101, '2031-06-10 09:30', 'JOANA')")
                                   .arg(n(s_customer)));
        // Baselines taken after the cleanup; the tests compare counts against them.
        m_attendances = attendances();
        m_occurrences = count(QStringLiteral("SELECT count(*) FROM vorix_crm.historico_ocorrencia WHERE codigo_cliente = %1")
                                  .arg(n(s_customer)));
    }

    // Only the current pointer is cleared here; the workspace itself goes with the fixture's
    // members.
    void TearDown() override { TF_Telemarketing::setAtual(nullptr); }

    // The workspace shown with the customer's row of today as the current one.
    TF_Telemarketing &workspaceOnTheCustomer()
    {
        m_workspace = std::make_unique<TF_Telemarketing>();
        TF_Telemarketing::setAtual(m_workspace.get());
        m_workspace->show();
        TClientDataSet &queue = m_workspace->queue();
        // The row SetUp inserted must be in the queue.
        EXPECT_TRUE(queue.Locate(QStringLiteral("ID_AGENDA_CALLCENTER"), {9300001.0}));
        // RecNo is 1-based and the grid's source rows are 0-based, so record 3 is row 2.
        m_workspace->grid()->setCurrentSourceRow(queue.RecNo() - 1);
        return *m_workspace;
    }

    static int attendances()
    {
        return count(QStringLiteral("SELECT count(*) FROM vorix_crm.atendimento_callcenter WHERE codigo_cliente = %1")
                         .arg(n(s_customer)));
    }

    static inline double s_customer = 0;
    QTemporaryDir m_temp;
    AgentSession m_session;
    ScriptedMessages m_messages{MessageAnswer::Yes};
    std::unique_ptr<TF_Telemarketing> m_workspace;
    int m_attendances = 0;
    int m_occurrences = 0;
};

TEST_F(CallFromTheWorkspace, ACallStartedAndClosedLeavesOneEndedAttendanceAndOneOccurrence)
{
    TF_Telemarketing &workspace = workspaceOnTheCustomer();
    // The attendance screen is closed as soon as it comes up. The occurrence dialog that closing
    // brings up gets type 4 and OK.
    ModalScript script({{QStringLiteral("TF_TelemarketingAtendimento"), [](QWidget *screen) { screen->close(); }},
                        {QStringLiteral("TF_TelemarketingFinalizar"), [](QWidget *dialog) { registraTipo(dialog, 4); }}});
    // Return on the workspace starts the call from the current queue row; both modal windows are
    // answered before the checks below.
    QTest::keyClick(&workspace, Qt::Key_Return);

    EXPECT_EQ(script.seen(), (QStringList{QStringLiteral("TF_TelemarketingAtendimento"),
                                          QStringLiteral("TF_TelemarketingFinalizar")}));
    // The empty-attendance question, answered Yes by m_messages.
    EXPECT_EQ(m_messages.lastText(),
              QStringLiteral("Atenção! Não foram informados itens para o atendimento. Confirma o encerramento do atendimento?"));
    EXPECT_EQ(attendances(), m_attendances + 1);
    QSqlQuery call(erpTestDatabase().superuser());
    // The new attendance is looked up by the id the context got.
    ASSERT_TRUE(call.exec(QStringLiteral("SELECT a.id_agenda_callcenter, a.final_atendimento,"
                                         " (SELECT count(*) FROM vorix_crm.historico_ocorrencia h"
                                         "   WHERE h.id_atendimento_callcenter = a.id_atendimento_callcenter)"
                                         " FROM vorix_crm.atendimento_callcenter a WHERE a.id_atendimento_callcenter = %1")
                              .arg(n(workspace.contexto().id_atendimento_callcenter))));
    ASSERT_TRUE(call.next());
    // It is linked to the day's schedule, ended at kNow, with one occurrence.
    EXPECT_EQ(call.value(0).toDouble(), 9300001);
    EXPECT_EQ(call.value(1).toDateTime(), kNow);
    EXPECT_EQ(call.value(2).toInt(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM vorix_crm.agenda_callcenter WHERE id_agenda_callcenter = 9300002")), 0)
        << "yesterday's unattended schedule went with the call";
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM vorix_crm.agenda_callcenter WHERE codigo_cliente = %1"
                                   " AND data_agenda > '2031-06-11 10:00' AND id_tipo_ocorrencia = 4")
                        .arg(n(s_customer))),
              1)
        << "the next contact the occurrence asks for";
}

struct OccurrenceCase {
    const char *name;
    bool confirmed;
    bool connectionLostOnOk; // the server ends the session just before OK
    // Increases over the SetUp baselines; overdueLeft is whether 9300002 remains (1) or not (0).
    int newAttendances;
    int newOccurrences;
    int overdueLeft; // yesterday's unattended schedule
};
// Prints the case by its name in test output.
void PrintTo(const OccurrenceCase &c, std::ostream *out) { *out << c.name; }

class OccurrenceFromTheQueue : public CallFromTheWorkspace, public ::testing::WithParamInterface<OccurrenceCase> {};

TEST_P(OccurrenceFromTheQueue, KeepsEverythingOnlyWhenTheDialogEndsWithOk)
{
    const OccurrenceCase &c = GetParam();
    TF_Telemarketing &workspace = workspaceOnTheCustomer();
    // Confirmed cases choose type 7, and the lost-connection case ends the session's server
    // backend before OK. If the dialog is still up afterwards, because it was never confirmed or
    // because the OK failed, Cancel closes it.
    ModalScript script({{QStringLiteral("TF_TelemarketingFinalizar"), [&](QWidget *dialog) {
                             if (c.confirmed) {
                                 escolheTipo(dialog, 7);
                                 if (c.connectionLostOnOk)
                                     erpTestDatabase().endBackendOf(m_session.library().DBXConnection());
                                 static_cast<TF_TelemarketingFinalizar *>(dialog)->B_OK()->click();
                             }
                             if (dialog->isVisible())
                                 static_cast<TF_TelemarketingFinalizar *>(dialog)->B_Cancela()->click();
                         }}});
    // The workspace's own occurrence button, with no attendance screen open.
    workspace.findChild<QToolButton *>(QStringLiteral("btnRegistrarOcorrencia"))->click();

    EXPECT_EQ(script.seen(), QStringList{QStringLiteral("TF_TelemarketingFinalizar")});
    // A lost connection gives exactly one message, starting with the lost-connection text; the
    // other cases give none.
    if (c.connectionLostOnOk) {
        ASSERT_EQ(m_messages.requests().size(), 1) << "told once";
        EXPECT_TRUE(m_messages.lastText().startsWith(QStringLiteral("A conexão com o banco de dados do ERP foi perdida.")))
            << m_messages.lastText().toStdString();
    } else {
        EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    }
    // Only a recorded occurrence adds an attendance and an occurrence and removes the overdue
    // schedule. Cancelled and failed ones leave all three as they were.
    EXPECT_EQ(attendances(), m_attendances + c.newAttendances);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM vorix_crm.historico_ocorrencia WHERE codigo_cliente = %1")
                        .arg(n(s_customer))),
              m_occurrences + c.newOccurrences);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM vorix_crm.agenda_callcenter WHERE id_agenda_callcenter = 9300002")),
              c.overdueLeft);
    // The end is checked only when an attendance was added.
    if (c.newAttendances)
        EXPECT_EQ(erpTestDatabase()
                      .scalar(QStringLiteral("SELECT final_atendimento FROM vorix_crm.atendimento_callcenter"
                                             " WHERE id_atendimento_callcenter = %1")
                                  .arg(n(workspace.contexto().id_atendimento_callcenter)))
                      .toDateTime(),
                  kNow);
}

// Cases are named by their name field, which holds only letters and underscores, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Cases, OccurrenceFromTheQueue,
                         ::testing::Values(OccurrenceCase{"recorded", true, false, 1, 1, 0},
                                           OccurrenceCase{"cancelled", false, false, 0, 0, 1},
                                           OccurrenceCase{"connection_lost_on_ok", true, true, 0, 0, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

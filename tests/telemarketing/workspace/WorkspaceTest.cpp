// The workspace on the real queue of the demo agent, on a pinned Wednesday
// with schedules made for it.
#include "framework/core/Messages.h"
#include "framework/grid/TcxGridBandedView.h"
#include "support/AgentSession.h"
#include "session/U_VORIX7.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/DayPanel.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/WeekStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The pinned day; SetUpTestSuite sets the database clock to 10:00 on it, so the schedules below
// fall on the Friday before (6 June), on this day, and on the Friday after (13 June).
const QDate kWednesday(2031, 6, 11);

// Takes the first four codes, ascending, of customers linked to representative 101 that are not
// removed, whose situation does not block sales (a missing situation counts as 0 through coalesce)
// and that have no block history; the suite's ASSERT fails if fewer than four come back.
QList<double> ownCustomers()
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral(
        "SELECT cr.codigo_cliente FROM vorix_fin.cliente_representante cr"
        "  JOIN vorix_fin.cliente c ON c.codigo_cliente = cr.codigo_cliente"
        "  LEFT JOIN vorix_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente"
        " WHERE cr.codigo_representante = 101 AND cr.data_exclusao IS NULL AND coalesce(s.bloqueia_venda, 0) = 0"
        "   AND NOT EXISTS (SELECT 1 FROM vorix_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = c.codigo_cliente)"
        " ORDER BY 1 LIMIT 4"));
    QList<double> codes;
    while (query.next())
        codes << query.value(0).toDouble();
    return codes;
}

// Joins one field's formatted values over the rows the queue currently shows, separated by commas,
// so filtered-out rows are left out and an empty queue gives an empty string; tests compare these
// strings before and after an action.
QString rows(TF_Telemarketing &workspace, const QString &field)
{
    QStringList values;
    TClientDataSet &queue = workspace.queue();
    for (int row = 0; row < queue.RecordCount(); ++row)
        values << queue.Fields(queue.FieldByName(field).Index()).formatValue(queue.visibleValue(row, queue.FieldByName(field).Index()));
    return values.join(QLatin1Char(','));
}

// The font colour of the customer's row, drawn while another row is the current one.
QColor rowTextColour(TF_Telemarketing &workspace, double customer)
{
    // Returns an invalid QColor when the customer is not found or the queue has fewer than two
    // rows, since another row is needed to make current; an invalid colour never equals the
    // expected one, so the test fails.
    TClientDataSet &queue = workspace.queue();
    if (!queue.Locate(QStringLiteral("CODIGO_CLIENTE"), {customer}) || queue.RecordCount() < 2)
        return QColor();
    // RecNo counts from 1 and the grid from 0: a customer at RecNo 1 is grid row 0, so row 1 is
    // made current below.
    const int row = queue.RecNo() - 1;
    workspace.grid()->setCurrentSourceRow(row == 0 ? 1 : 0);
    // Reads the look of column 0 of that row, which assumes the grid's source rows follow the
    // queue's order.
    return workspace.grid()->cellLook(workspace.grid()->model()->index(row, 0)).text;
}

// Parses a counter label found by object name; the label must exist, and text that is not a number
// reads as 0.
int cardValue(TF_Telemarketing &workspace, const char *name)
{
    return workspace.findChild<QLabel *>(QString::fromLatin1(name))->text().toInt();
}
} // namespace

class Workspace : public ::testing::Test {
protected:
    // Runs once, so every test shares the same four customers and rows; the DELETEs empty history,
    // attendances and schedules before the inserts.
    static void SetUpTestSuite()
    {
        s_customers = ownCustomers();
        // Stops the suite here, because every schedule below needs four distinct codes.
        ASSERT_EQ(s_customers.size(), 4);
        // Formats a code with no decimals, e.g. 1234.0 becomes "1234", so it can be pasted into
        // the SQL.
        const auto c = [](int i) { return QString::number(s_customers.at(i), 'f', 0); };
        // At 10:00 the first customer's 09:00 schedule on the 6th is overdue, the second's 14:00
        // today is still ahead and is also blocked from the 1st, the third is due on the 13th, and
        // the fourth's 09:30–09:40 attendance and its copied, closed order are already past.
        erpTestDatabase().pinClock(QDateTime(kWednesday, QTime(10, 0)));
        // Only these schedules: the demo's own would all be overdue on that day.
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM vorix_crm.historico_ocorrencia; DELETE FROM vorix_crm.atendimento_callcenter;"
            "DELETE FROM vorix_crm.agenda_callcenter;"
            "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas, data_agenda)"
            " VALUES (9000001, 1, %1, 101, '2031-06-06 09:00'), (9000002, 1, %2, 101, '2031-06-11 14:00'),"
            "        (9000003, 1, %3, 101, '2031-06-13 11:00');"
            "INSERT INTO vorix_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
            " VALUES (9000001, %2, '2031-06-01', 'B');"
            // The fourth was attended today on a schedule for later today and bought: a sale.
            "INSERT INTO vorix_crm.agenda_callcenter (id_agenda_callcenter, codigo_empresa, codigo_cliente, id_agente_vendas, data_agenda)"
            " VALUES (9000004, 1, %4, 101, '2031-06-11 15:00');"
            "INSERT INTO vorix_crm.atendimento_callcenter (id_atendimento_callcenter, codigo_empresa, id_agenda_callcenter,"
            " codigo_cliente, id_agente_vendas, inicio_atendimento, final_atendimento)"
            " VALUES (9000004, 1, 9000004, %4, 101, '2031-06-11 09:30', '2031-06-11 09:40');"
            "CREATE TEMP TABLE venda AS SELECT * FROM vorix_ven.pedido WHERE codigo_cliente = %4 LIMIT 1;"
            "UPDATE venda SET sequencial_pedido = 9000004, data_emissao = '2031-06-11', fechado = 1, situacao = 'E';"
            "INSERT INTO vorix_ven.pedido SELECT * FROM venda; DROP TABLE venda")
                                   .arg(c(0), c(1), c(2), c(3)));
    }

    // Points TMPDIR at a per-test directory, so temporary files made during the test go where
    // QTemporaryDir deletes them with the fixture.
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        qputenv("TMPDIR", m_temp.path().toUtf8());
    }

    // Each call builds a new workspace, destroying the previous one, and shows it; click() needs
    // it to have run first.
    TF_Telemarketing &show()
    {
        m_workspace = std::make_unique<TF_Telemarketing>();
        m_workspace->show();
        return *m_workspace;
    }

    void click(const char *box)
    {
        m_workspace->findChild<QCheckBox *>(QString::fromLatin1(box))->click();
        QTest::qWait(600); // the category filter waits for more clicks
    }

    // Filled once by SetUpTestSuite and read by every test.
    static inline QList<double> s_customers;
    QTemporaryDir m_temp;
    // Records the message requests the workspace makes; tests read requests() and lastText() from
    // it.
    ScriptedMessages m_messages;
    AgentSession m_session;
    // Declared last, so it is destroyed before the session, the messages and the temporary
    // directory.
    std::unique_ptr<TF_Telemarketing> m_workspace;
};

// Panel 4 is today, Wednesday; own counters leave the sale out, so only the second customer's
// 14:00 schedule counts as scheduled.
TEST_F(Workspace, OverdueCustomerIsShownUnderTodayInPurpleAndCounted)
{
    TF_Telemarketing &workspace = show();
    EXPECT_EQ(workspace.weekStrip()->selectedPanel(), workspace.weekStrip()->panel(4));
    click("ckbAtrasados");
    const QString overdue = QString::number(s_customers.at(0), 'f', 0);
    EXPECT_TRUE(rows(workspace, QStringLiteral("CODIGO_CLIENTE")).split(QLatin1Char(',')).contains(overdue));

    TClientDataSet &queue = workspace.queue();
    ASSERT_TRUE(queue.Locate(QStringLiteral("CODIGO_CLIENTE"), {s_customers.at(0)}));
    EXPECT_EQ(queue.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("B"));
    // The overdue customer's row text is purple while another row is current.
    EXPECT_EQ(rowTextColour(workspace, s_customers.at(0)), QColor(0x80, 0x00, 0xFF));
    EXPECT_EQ(cardValue(workspace, "lblAtrasados"), 1);
    EXPECT_EQ(cardValue(workspace, "lblFaltaAtender"), 2);
    EXPECT_EQ(cardValue(workspace, "lblAgendados"), 1);
}

TEST_F(Workspace, AllCustomersCountersCountSalesToo)
{
    TF_Telemarketing &workspace = show();
    EXPECT_EQ(cardValue(workspace, "lblAgendados"), 1) << "own counters leave sales out";
    workspace.findChild<QCheckBox *>(QStringLiteral("ckbTodos"))->click();
    EXPECT_TRUE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbTodos"))->isChecked());
    EXPECT_FALSE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbMeusClientes"))->isChecked());
    EXPECT_EQ(cardValue(workspace, "lblAgendados"), 2) << "the sale scheduled for today counts";
    // It is the sale, loaded though filtered out of view.
    TClientDataSet &queue = workspace.queue();
    const int code = queue.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Index();
    const int tipo = queue.FieldByName(QStringLiteral("TIPO")).Index();
    QString saleTipo;
    // allRowCount and allRowValue reach rows the filter hides; if the customer appeared twice, the
    // last match would win.
    for (int row = 0; row < queue.allRowCount(); ++row)
        if (queue.allRowValue(row, code).toDouble() == s_customers.at(3))
            saleTipo = queue.allRowValue(row, tipo).toString();
    EXPECT_EQ(saleTipo, QStringLiteral("M"));
}

// The second customer has a schedule today and a block history from 1 June, so the row's legend is
// BL and its text red.
TEST_F(Workspace, BlockedScheduledCustomerIsRed)
{
    TF_Telemarketing &workspace = show();
    click("ckbAtrasados");
    TClientDataSet &queue = workspace.queue();
    ASSERT_TRUE(queue.Locate(QStringLiteral("CODIGO_CLIENTE"), {s_customers.at(1)}));
    EXPECT_EQ(queue.FieldByName(QStringLiteral("LEGENDA")).AsString(), QStringLiteral("BL"));
    EXPECT_EQ(rowTextColour(workspace, s_customers.at(1)), QColor(0xFF, 0x00, 0x00));
}

// Unchecking the schedule box, the last one checked, turns SemAgenda on; with SkipEmptyParts an
// empty queue passes the loop with no check.
TEST_F(Workspace, TheLastScheduleBoxUncheckedChecksSemAgenda)
{
    TF_Telemarketing &workspace = show();
    click("ckbAgendados");
    EXPECT_TRUE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbSemAgenda"))->isChecked());
    EXPECT_FALSE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbAgendados"))->isChecked());
    // Only purchase-day rows are left.
    for (const QString &tipo : rows(workspace, QStringLiteral("TIPO")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        EXPECT_TRUE(tipo == QLatin1String("N") || tipo == QLatin1String("C")) << tipo.toStdString();
}

// The code search spans every day: the third customer, scheduled for Friday, is the one visible
// row while today is selected, and Return emits iniciarAtendimento once with that code as its
// first argument.
TEST_F(Workspace, CodeSearchFindsACustomerOfAnyDayAndEnterStartsOneAttendance)
{
    TF_Telemarketing &workspace = show();
    QSignalSpy started(&workspace, &TF_Telemarketing::iniciarAtendimento);
    workspace.findChild<QComboBox *>(QStringLiteral("ComboBoxPesquisa"))->setCurrentText(QStringLiteral("Código"));
    auto *search = workspace.findChild<QLineEdit *>(QStringLiteral("Edit2"));
    search->setFocus();
    // keyClicks sends each digit as a key event, so the search reacts to typing as it would for a
    // user.
    QTest::keyClicks(search, QString::number(s_customers.at(2), 'f', 0));
    EXPECT_EQ(workspace.grid()->visibleRowCount(), 1) << "Friday's customer, found from today";
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0).at(0).toDouble(), s_customers.at(2));
}

// Panels are indexed 1 to 7 with Monday at 2 and Friday at 6; days before the pinned Wednesday are
// disabled, and Friday holds at least the third customer.
TEST_F(Workspace, PastDaysAreDisabledAndNextWeekIsEmptyUntilADayIsClicked)
{
    TF_Telemarketing &workspace = show();
    WeekStrip &strip = *workspace.weekStrip();
    EXPECT_FALSE(strip.panel(2)->isEnabled()) << "Monday";
    EXPECT_TRUE(strip.panel(6)->isEnabled()) << "Friday";
    EXPECT_GE(strip.panel(6)->count(), 1);

    // The next week shows an empty queue until a day is clicked; 16 June is the Monday after 11
    // June, and panel 4 is then that week's Wednesday.
    strip.nextWeekButton()->click();
    EXPECT_EQ(workspace.queue().RecordCount(), 0);
    EXPECT_EQ(strip.mondayShown(), QDate(2031, 6, 16));
    QTest::mouseClick(strip.panel(4), Qt::LeftButton);
    EXPECT_EQ(strip.selectedPanel(), strip.panel(4));
}

TEST_F(Workspace, ACompanyThatHidesAllCustomersHidesTodos)
{
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET visualizar_todos_clientes = 0"
                                          " WHERE codigo_empresa = 1"));
    TF_Telemarketing &workspace = show();
    EXPECT_FALSE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbTodos"))->isVisible());
    EXPECT_FALSE(workspace.findChild<QCheckBox *>(QStringLiteral("ckbMeusClientes"))->isEnabled());
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET visualizar_todos_clientes = 1"
                                          " WHERE codigo_empresa = 1"));
}

TEST_F(Workspace, AnotherCompanyIsOnlyLookedAtAndTodosFollowsEachCompanysRule)
{
    TF_Telemarketing &workspace = show();
    auto *todos = workspace.findChild<QCheckBox *>(QStringLiteral("ckbTodos"));
    auto *meus = workspace.findChild<QCheckBox *>(QStringLiteral("ckbMeusClientes"));
    auto *company = workspace.findChild<QComboBox *>(QStringLiteral("DBLookupComboBox1"));
    // setCurrentIndex alone does not emit activated, so it is emitted by hand as a user's choice
    // would; ASSERT_GE here only leaves the lambda, not the test.
    const auto choose = [&](double code) {
        const int index = company->findData(code);
        ASSERT_GE(index, 0) << code;
        company->setCurrentIndex(index);
        emit company->activated(index);
    };
    // Checks MEU_CLIENTE on every loaded row, hidden ones included; an empty queue counts as own
    // rows only.
    const auto ownRowsOnly = [&] {
        TClientDataSet &queue = workspace.queue();
        const int mine = queue.FieldByName(QStringLiteral("MEU_CLIENTE")).Index();
        for (int row = 0; row < queue.allRowCount(); ++row)
            if (queue.allRowValue(row, mine).toInt() != 1)
                return false;
        return true;
    };
    todos->click();
    ASSERT_FALSE(ownRowsOnly()) << "company 1 lets the agent see everyone";

    choose(2); // does not allow "Todos"
    EXPECT_FALSE(todos->isVisible());
    EXPECT_FALSE(todos->isChecked());
    EXPECT_TRUE(meus->isChecked());
    EXPECT_FALSE(meus->isEnabled());
    EXPECT_TRUE(ownRowsOnly()) << "the queue holds the agent's own customers only";
    EXPECT_EQ(EmpresaAtual(), 1) << "the session keeps the host's company";

    choose(1);
    EXPECT_TRUE(todos->isVisible());
    EXPECT_TRUE(meus->isEnabled());
    EXPECT_EQ(EmpresaAtual(), 1);
    // Switching companies back and forth shows no message.
    EXPECT_TRUE(m_messages.requests().isEmpty());
}

TEST_F(Workspace, ALostConnectionIsToldOnceKeepsTheQueueAndTheNextReloadConnectsAgain)
{
    TF_Telemarketing &workspace = show();
    auto *todos = workspace.findChild<QCheckBox *>(QStringLiteral("ckbTodos"));
    const QString customers = rows(workspace, QStringLiteral("CODIGO_CLIENTE"));
    const int agendados = cardValue(workspace, "lblAgendados");
    ASSERT_FALSE(customers.isEmpty());

    erpTestDatabase().endBackendOf(m_session.library().DBXConnection());
    todos->click();
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.requests().first().kind, MessageKind::Error);
    EXPECT_EQ(m_messages.lastText(), QStringLiteral("A conexão com o banco de dados do ERP foi perdida.\n"
                                                    "A fila de clientes não foi atualizada.\n"
                                                    "Tente novamente: a conexão será restabelecida."));
    EXPECT_FALSE(todos->isChecked()) << "the boxes tell whose customers the grid holds";
    EXPECT_EQ(rows(workspace, QStringLiteral("CODIGO_CLIENTE")), customers);
    EXPECT_EQ(cardValue(workspace, "lblAgendados"), agendados);

    // The second click reloads over a new connection without a message, and the counter includes
    // the sale, as in AllCustomersCountersCountSalesToo.
    todos->click();
    EXPECT_EQ(m_messages.requests().size(), 1) << "connected again without a word";
    EXPECT_TRUE(todos->isChecked());
    EXPECT_EQ(cardValue(workspace, "lblAgendados"), 2);
}

// Sets tipo_visualizacao to 'A' for company 1 and deletes every schedule with an id from 9000001
// up, the sale's included; the queue is then empty, every card reads "0" and every day panel
// counts 0.
TEST_F(Workspace, AnEmptyQueueShowsZeroEverywhere)
{
    erpTestDatabase().exec(QStringLiteral("UPDATE vorix_crm.parametro_callcenter SET tipo_visualizacao = 'A'"
                                          " WHERE codigo_empresa = 1;"
                                          "DELETE FROM vorix_crm.agenda_callcenter WHERE id_agenda_callcenter >= 9000001"));
    TF_Telemarketing &workspace = show();
    EXPECT_EQ(workspace.queue().RecordCount(), 0);
    for (const char *card : {"lblAtrasados", "lblAgendados", "lblFaltaAtender", "lblSemVendas"})
        EXPECT_EQ(workspace.findChild<QLabel *>(QString::fromLatin1(card))->text(), QStringLiteral("0")) << card;
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(workspace.weekStrip()->panel(weekday)->count(), 0) << weekday;
}

// The navigation control driving a screen's buttons over a real table:
// delete with confirmation in a transaction, the detail screen's close hook,
// post and post-insert.
#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TSQLQuery.h"
#include "framework/navigation/TqvDataControl.h"
#include "session/Transaction.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Counts the teste_nav.pai rows that match a raw SQL condition through the superuser connection,
// not the agent session's. The condition is pasted into the query text as given.
int databaseCount(const QString &where)
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT count(*) FROM teste_nav.pai WHERE ") + where);
    query.next();
    return query.value(0).toInt();
}

// Runs action once the detail screen is showing modally.
void whenDetailShows(TqvDataControl &control, std::function<void(QDialog &)> action)
{
    // Polls every 10 ms and reschedules itself until formDetail exists, is visible and is the
    // active modal widget. The action runs once. Control is captured by reference, so it must
    // outlive the polling; the modal loop started by the button click keeps the single-shot timers
    // firing.
    QTimer::singleShot(10, [&control, action] {
        QDialog *detail = control.formDetail();
        if (!detail || !detail->isVisible() || QApplication::activeModalWidget() != detail) {
            whenDetailShows(control, action);
            return;
        }
        action(*detail);
    });
}
} // namespace

class NavigationControl : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The schema is built once per suite with IF NOT EXISTS. filho references pai, so deleting
        // pai row 2 while filho holds it fails on the foreign key.
        erpTestDatabase().exec(QStringLiteral(
            "CREATE SCHEMA IF NOT EXISTS teste_nav; GRANT USAGE ON SCHEMA teste_nav TO vorix_user;"
            "CREATE TABLE IF NOT EXISTS teste_nav.pai (id numeric(10) PRIMARY KEY, nome varchar(40));"
            "CREATE TABLE IF NOT EXISTS teste_nav.filho (pai_id numeric(10) REFERENCES teste_nav.pai);"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON teste_nav.pai, teste_nav.filho TO vorix_user"));
    }

    void SetUp() override
    {
        // filho is emptied before pai because its rows reference pai. Each test starts from rows 1
        // 'livre' and 2 'com filho', with one child under row 2.
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM teste_nav.filho; DELETE FROM teste_nav.pai;"
            "INSERT INTO teste_nav.pai VALUES (1, 'livre'), (2, 'com filho'); INSERT INTO teste_nav.filho VALUES (2)"));
        // The tests read fields by the upper-case names ID and NOME.
        query.setSQL(QStringLiteral("SELECT id, nome FROM teste_nav.pai ORDER BY id"));
        query.AfterOpen = [](TDataSet &dataSet) { SetFlagKey(dataSet, {QStringLiteral("ID")}); };
        // The chain is query, then provider, then client dataset, then data source. The provider
        // needs its dataset and table name before cds.Open(), which pulls the rows through it.
        provider.setDataSet(&query);
        provider.setTableName(QStringLiteral("teste_nav.pai"));
        cds.setObjectName(QStringLiteral("CDS_Pai"));
        cds.setProvider(&provider);
        cds.Open();
        source.setDataSet(&cds);
        control.setMainTable(&cds);
        // The factory counts each detail screen it builds in detailsMade. Its one editor is bound
        // to NOME through source, so edits in it land in cds.
        control.setFormDetail([this] {
            auto *detail = new QDialog;
            auto *layout = new QVBoxLayout(detail);
            auto *name = new TDBEdit(detail);
            name->setObjectName(QStringLiteral("edtNome"));
            name->setDataSource(&source);
            name->setDataField(QStringLiteral("NOME"));
            layout->addWidget(name);
            ++detailsMade;
            return detail;
        });
    }

    // session is declared first, so it is constructed before the data objects and destroyed after
    // them.
    AgentSession session;
    TSQLQuery query;
    TDataSetProvider provider;
    TClientDataSet cds;
    TDataSource source;
    TqvDataControl control;
    QPushButton button;
    int detailsMade = 0;
    // The screens' own button handlers append to this list, so a test can check whether they ran
    // and in what order.
    QStringList handlerRuns;
};

TEST_F(NavigationControl, DeleteAnsweredNoDeletesNothingAndStillRunsTheScreensHandler)
{
    // Every message box answers No, which refuses the delete confirmation.
    ScriptedMessages messages(MessageAnswer::No);
    control.setButtonDelete(&button, [&] {
        handlerRuns << QStringLiteral("own");
        // The screen's handler still runs after a refusal, and it must find no transaction open on
        // the agent's connection.
        EXPECT_FALSE(Transaction::isOpen(session.library().DBXConnection()));
    });
    button.click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(handlerRuns, QStringList{QStringLiteral("own")});
    // Both the client dataset and the table still hold both rows.
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_EQ(databaseCount(QStringLiteral("true")), 2);
}

// After Yes, the delete is written and committed before the handler runs, so the handler sees 1
// record left.
TEST_F(NavigationControl, DeleteConfirmedIsWrittenThenTheScreensHandlerRuns)
{
    ScriptedMessages messages(MessageAnswer::Yes);
    control.setButtonDelete(&button, [&] { handlerRuns << QString::number(cds.RecordCount()); });
    button.click();
    EXPECT_EQ(handlerRuns, QStringList{QStringLiteral("1")});
    EXPECT_EQ(databaseCount(QStringLiteral("id = 1")), 0);
    EXPECT_FALSE(Transaction::isOpen(session.library().DBXConnection()));
}

TEST_F(NavigationControl, DeleteRefusedByAChildRowRollsBackAndKeepsTheRecord)
{
    ScriptedMessages messages(MessageAnswer::Yes);
    control.setButtonDelete(&button, [&] { handlerRuns << QStringLiteral("own"); });
    // Row 2 has a child in filho, so the database refuses its delete.
    cds.Locate(QStringLiteral("ID"), {2});
    button.click();
    // Two messages are shown: the confirmation and then an Error carrying the database's foreign
    // key text. The screen's handler is not run.
    ASSERT_EQ(messages.requests().size(), 2);
    EXPECT_EQ(messages.requests().last().kind, MessageKind::Error);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("foreign key"))) << messages.lastText().toStdString();
    EXPECT_TRUE(handlerRuns.isEmpty());
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_TRUE(cds.Locate(QStringLiteral("ID"), {2}));
    // A ChangeCount of 0 shows the local delete was undone as well as the database transaction.
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_FALSE(Transaction::isOpen(session.library().DBXConnection()));
    EXPECT_EQ(databaseCount(QStringLiteral("id = 2")), 1);
}

TEST_F(NavigationControl, ClosingTheDetailWithChangesAsksCancelKeepsItOpenNoRestores)
{
    // The first close with changes gets Cancel, which keeps the detail screen open and the dataset
    // in Edit. The answer is then switched to No, so the second close drops the change and closes
    // the screen.
    ScriptedMessages messages(MessageAnswer::Cancel);
    control.setButtonEdit(&button);
    bool stayedOpen = false;
    whenDetailShows(control, [&](QDialog &detail) {
        cds.Edit();
        cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("alterado"));
        detail.close();
        // This is read inside the callback because once the detail closes, the click's modal call
        // returns.
        stayedOpen = detail.isVisible() && cds.State() == DataSetState::Edit;
        messages.answerWith(MessageAnswer::No);
        detail.close();
    });
    button.click();
    EXPECT_TRUE(stayedOpen);
    // The first request is the save question, asked with Yes, No and Cancel buttons. The cancelled
    // edit ends back in Browse with 'livre'.
    EXPECT_EQ(messages.requests().first().text, QStringLiteral("Deseja gravar os dados alterados ?"));
    EXPECT_EQ(messages.requests().first().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(cds.State(), DataSetState::Browse);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("livre"));

    // A second edit reuses the same detail screen; Yes writes the change.
    QDialog *first = control.formDetail();
    // With Yes, closing the reused detail screen posts the change and writes it to the table.
    messages.answerWith(MessageAnswer::Yes);
    whenDetailShows(control, [&](QDialog &detail) {
        cds.Edit();
        cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("gravado"));
        detail.close();
    });
    button.click();
    EXPECT_EQ(control.formDetail(), first);
    // The factory ran only once across both clicks.
    EXPECT_EQ(detailsMade, 1);
    EXPECT_EQ(databaseCount(QStringLiteral("nome = 'gravado'")), 1);
}

TEST_F(NavigationControl, PostInsertWithoutDetailSavesAndStartsANewRow)
{
    // The default answer is left in place, and the test expects no message to be asked at all.
    ScriptedMessages messages;
    control.setButtonPostInsert(&button, [&] { handlerRuns << QStringLiteral("own"); });
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("editado"));
    button.click();
    // Post-insert writes the pending edit of row 1 and then appends a row. The count of 3 includes
    // the new row, and the dataset is left in Insert.
    EXPECT_EQ(databaseCount(QStringLiteral("id = 1 AND nome = 'editado'")), 1);
    EXPECT_EQ(cds.State(), DataSetState::Insert);
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(handlerRuns, QStringList{QStringLiteral("own")});
    EXPECT_TRUE(messages.requests().isEmpty());
}

TEST_F(NavigationControl, PostRefusedKeepsTheChangeAndReportsIt)
{
    ScriptedMessages messages;
    control.setButtonPost(&button);
    cds.Append();
    // ID 1 already exists, so applying the appended row breaks the primary key. One message
    // reports it, and the insert stays as a pending change.
    cds.FieldByName(QStringLiteral("ID")).setValue(1); // the key exists already
    button.click();
    EXPECT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(cds.ChangeCount(), 1);
}

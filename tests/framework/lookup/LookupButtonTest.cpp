// The lookup button on a screen: choosing from the dialog, the check of a
// typed code and the parameters the screen fills before each use of the list.
#include "LookupFixture.h"

#include "framework/core/Messages.h"
#include "framework/data/TSQLQuery.h"
#include "framework/lookup/TqvPesquisa.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The screen is set up with this text, and the tests expect it both as the error message and in
// the description label.
const QString notFound = QStringLiteral("Cliente Não Encontrado");

// A screen with the code edit, the lookup button, the description label and
// another edit to leave to. Counts the screen's handlers.
class Screen {
public:
    // addWidget reparents each widget to window, so the window, a member, deletes them along with
    // the Screen.
    QWidget window;
    QLineEdit *code = new QLineEdit;
    TqvPesquisa *button = new TqvPesquisa;
    // The label starts as "anterior", so a test can tell whether the lookup wrote it.
    QLabel *description = new QLabel(QStringLiteral("anterior"));
    QLineEdit *other = new QLineEdit;
    // These counters are incremented by the button's OnParam, OnClick and OnExitReturn handlers.
    int params = 0;
    int clicks = 0;
    int exits = 0;
    // Focus and key tests need an active window, so every test asserts this before anything else.
    bool active = false;

    // By default the screen uses the customers list, with column 1 going to the code edit and
    // column 2 to the label.
    explicit Screen(const QString &sql = customersSql(), int result = 1, int resultDesc = 2)
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(code);
        layout->addWidget(button);
        layout->addWidget(description);
        layout->addWidget(other);
        // The options tie the button to its list: the SQL, the result and description columns, the
        // default search column 2, the code edit, the label and the not-found text.
        TQuorvant &options = button->QuorvantOptions();
        options.setSQL(sql);
        options.setResult(result);
        options.setResultDesc(resultDesc);
        options.setDefault(2);
        options.setReturn(code);
        options.setDescription(description);
        options.setMsgNotFound(notFound);
        button->OnParam = [this](TqvPesquisa &) { ++params; };
        button->OnClick = [this](TqvPesquisa &) { ++clicks; };
        button->OnExitReturn = [this](TqvPesquisa &) { ++exits; };
        window.show();
        window.activateWindow();
        // qWaitForWindowActive returns false if the window does not become active in time.
        active = QTest::qWaitForWindowActive(&window);
        other->setFocus(Qt::OtherFocusReason);
        // The code edit had the focus first: that exit is not the tests'.
        QCoreApplication::processEvents();
        // The counters are zeroed only after processEvents has delivered that first focus change.
        params = clicks = exits = 0;
    }

    // The offscreen platform activates no window when a dialog closes; a
    // window manager would give the activation back to the screen.
    bool reactivated()
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Types the text into the code edit and leaves it; the check runs once
    // the event loop turns.
    void leaveCode(const QString &text)
    {
        // An edit can only take focus in an active window.
        EXPECT_TRUE(reactivated());
        // The edit gets the focus, the text is set, and the focus then leaves with TabFocusReason,
        // as pressing Tab would.
        code->setFocus(Qt::OtherFocusReason);
        code->setText(text);
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

class LookupButton : public ::testing::Test {
protected:
    static void SetUpTestSuite() { createCustomers(); }

    AgentSession session;
    ScriptedMessages messages;
};

// Choosing code 12 fills both the edit and the label, runs OnParam once before the list and
// OnClick once, and gives the focus back to the code edit.
TEST_F(LookupButton, ChoosingWritesCodeAndDescriptionAndFocusesTheEdit)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    DialogDriver driver([](TF_PesquisaGlobal_qv &dialog) { chooseCode(dialog, QStringLiteral("12")); });
    screen.button->click();
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(screen.code->text(), QStringLiteral("12"));
    EXPECT_EQ(screen.description->text(), QStringLiteral("D'AVILA & FILHOS"));
    EXPECT_EQ(screen.params, 1);
    EXPECT_EQ(screen.clicks, 1);
    ASSERT_TRUE(screen.reactivated());
    EXPECT_EQ(QApplication::focusWidget(), screen.code);
    // This delivers pending focus events; the counters must not move, and no message may appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.params, 1) << "the dialog taking the focus is not leaving the edit";
    EXPECT_EQ(screen.exits, 0);
    EXPECT_TRUE(messages.requests().isEmpty());
}

// F3 with the focus in the code edit opens the same dialog a click does.
TEST_F(LookupButton, F3InTheEditOpensTheDialog)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    screen.code->setFocus(Qt::OtherFocusReason);
    DialogDriver driver([](TF_PesquisaGlobal_qv &dialog) { chooseCode(dialog, QStringLiteral("112")); });
    QTest::keyClick(screen.code, Qt::Key_F3);
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(screen.code->text(), QStringLiteral("112"));
    EXPECT_EQ(screen.description->text(), QStringLiteral("LOJA_1"));
    EXPECT_EQ(screen.clicks, 1);
}

// Escape after moving the row closes without a choice: the typed 7 and the old label stay, yet
// OnClick still counts one.
TEST_F(LookupButton, CancellingLeavesEditAndDescriptionAndStillRunsTheClickHandler)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    screen.code->setText(QStringLiteral("7"));
    DialogDriver driver([](TF_PesquisaGlobal_qv &dialog) {
        DialogControls controls(dialog);
        QTest::keyClick(controls.grid, Qt::Key_Down);
        QTest::keyClick(controls.search, Qt::Key_Escape);
    });
    screen.button->click();
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(screen.code->text(), QStringLiteral("7"));
    EXPECT_EQ(screen.description->text(), QStringLiteral("anterior"));
    EXPECT_EQ(screen.clicks, 1);
}

// The edit carries dataSet and dataField properties, so the chosen code goes into the record's
// CLIENTE field and not into the edit's text.
TEST_F(LookupButton, AnEditBoundToAFieldGetsTheCodeThroughTheField)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    TSQLQuery record;
    // The query gives one row with a null numeric column, and setReadOnly(false) lets the button
    // put the record into Edit.
    record.setSQL(QStringLiteral("SELECT NULL::numeric(10) AS cliente"));
    record.setReadOnly(false);
    record.Open();
    screen.code->setProperty("dataSet", QVariant::fromValue(&record));
    screen.code->setProperty("dataField", QStringLiteral("CLIENTE"));
    DialogDriver driver([](TF_PesquisaGlobal_qv &dialog) { chooseCode(dialog, QStringLiteral("21")); });
    screen.button->click();
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(record.State(), DataSetState::Edit);
    // The column is numeric(10), and the test expects the value as the double 21.0.
    EXPECT_EQ(record.FieldByName(QStringLiteral("CLIENTE")).Value(), QVariant(21.0));
    EXPECT_EQ(screen.description->text(), QStringLiteral("100% ALGODAO"));
}

// The list SQL names a missing table, so exactly one error message is expected, naming the table,
// and no modal dialog may be left open.
TEST_F(LookupButton, DatabaseErrorsReachTheScreen)
{
    Screen screen(QStringLiteral("SELECT x \"X\" FROM teste_lookup.nao_existe"));
    ASSERT_TRUE(screen.active);
    screen.button->click();
    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.requests().first().kind, MessageKind::Error);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("nao_existe"))) << messages.lastText().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Leaving the code edit with a code typed: against a numeric and a text code column.
struct CheckCase {
    const char *description;
    // false uses the customers SQL, whose code column is numeric; true uses a list whose first
    // column is the text sigla.
    bool textCode;
    const char *typed;
    const char *found; // the description, or null when not found
};

// The fixture inherits the session and scripted messages of LookupButton and adds the case
// parameter.
class LookupCheck : public LookupButton, public ::testing::WithParamInterface<CheckCase> {};

// The codes with %, _ or a quote check that the typed code is compared literally: L_ is found,
// while L% and a lone quote are not.
const CheckCase checkCases[] = {
    {"numeric code found", false, "12", "D'AVILA & FILHOS"},
    {"numeric code not in the list", false, "999", nullptr},
    {"text in a numeric code", false, "abc", nullptr},
    {"a quote in a numeric code", false, "1'", nullptr},
    {"text code found", true, "L_", "LOJA_1"},
    {"text code compared with case", true, "ab", "abc minusculo"},
    {"percent is not a wildcard", true, "L%", nullptr},
    {"a quote in a text code", true, "'", nullptr},
};

TEST_P(LookupCheck, LeavingTheEditChecksTheCode)
{
    const CheckCase &c = GetParam();
    const QString sql = c.textCode ? QStringLiteral("SELECT sigla \"Sigla\", razao_social \"Razão Social\" "
                                                    "FROM teste_lookup.cliente")
                                   : customersSql();
    Screen screen(sql);
    ASSERT_TRUE(screen.active);
    screen.leaveCode(QString::fromUtf8(c.typed));
    // Leaving with a code typed runs OnParam once for the check and OnExitReturn once, whether the
    // code is found or not.
    EXPECT_EQ(screen.params, 1);
    EXPECT_EQ(screen.exits, 1);
    EXPECT_EQ(screen.code->text(), QString::fromUtf8(c.typed)) << "the code is never cleared";
    if (c.found) {
        EXPECT_TRUE(messages.requests().isEmpty()) << messages.lastText().toStdString();
        EXPECT_EQ(screen.description->text(), QString::fromUtf8(c.found));
        EXPECT_EQ(QApplication::focusWidget(), screen.other);
    } else {
        ASSERT_EQ(messages.requests().size(), 1);
        EXPECT_EQ(messages.requests().first().kind, MessageKind::Error);
        EXPECT_EQ(messages.lastText(), notFound);
        EXPECT_EQ(screen.description->text(), notFound);
        EXPECT_EQ(QApplication::focusWidget(), screen.code) << "the focus goes back to the edit";
    }
}

// One test runs per entry of checkCases.
INSTANTIATE_TEST_SUITE_P(Lookup, LookupCheck, ::testing::ValuesIn(checkCases), CASE_NAMES_BY(description));

// With an empty edit, no parameters are filled and no check runs, so the label keeps "anterior".
TEST_F(LookupButton, LeavingTheEditEmptyRunsNoCheck)
{
    Screen screen;
    ASSERT_TRUE(screen.active);
    screen.leaveCode(QString());
    EXPECT_EQ(screen.params, 0);
    EXPECT_TRUE(messages.requests().isEmpty());
    EXPECT_EQ(screen.description->text(), QStringLiteral("anterior"));
    EXPECT_EQ(screen.exits, 1) << "the edit's own exit handler still runs";
}

TEST_F(LookupButton, ParamsAreFilledBeforeEveryUseAndBound)
{
    Screen screen(QStringLiteral("SELECT c.codigo_cliente \"Código\", c.razao_social \"Razão Social\"\n"
                                 "  FROM teste_lookup.cliente c\n"
                                 " WHERE c.razao_social LIKE :Prefixo ORDER BY 1"));
    ASSERT_TRUE(screen.active);
    // The parameter written as :Prefixo is listed as PREFIXO, and the handler below finds it with
    // the name prefixo.
    EXPECT_EQ(screen.button->QuorvantOptions().Params().names(), QStringList{"PREFIXO"});
    // There is one prefix per use: D'A% for the dialog, then O'B% for each of the two checks.
    QStringList prefixes{QStringLiteral("D'A%"), QStringLiteral("O'B%"), QStringLiteral("O'B%")};
    // This replaces the counting handler, and each call sets the parameter from the prefix at the
    // use's position.
    screen.button->OnParam = [&](TqvPesquisa &button) {
        ++screen.params;
        button.QuorvantOptions().Params().ParamByName(QStringLiteral("prefixo")) = prefixes.value(screen.params - 1);
    };

    QList<int> listed;
    DialogDriver driver([&listed](TF_PesquisaGlobal_qv &dialog) {
        DialogControls controls(dialog);
        listed = shownCodes(*controls.grid);
        controls.cancel->trigger();
    });
    screen.button->click();
    ASSERT_TRUE(driver.ran());
    // Under D'A%, the dialog lists only code 12.
    EXPECT_EQ(listed, QList<int>{12});
    EXPECT_EQ(screen.params, 1);

    // Code 7 passes the O'B% filter, so the check finds it and writes its name.
    screen.leaveCode(QStringLiteral("7"));
    EXPECT_EQ(screen.params, 2);
    EXPECT_EQ(screen.description->text(), QStringLiteral("O'BRIEN 50%"));

    screen.leaveCode(QStringLiteral("12"));
    EXPECT_EQ(screen.params, 3);
    // Code 12 is outside O'B%, and that failed check raises the only message of the test.
    EXPECT_EQ(screen.description->text(), notFound) << "12 is left out by the parameter";
    EXPECT_EQ(messages.requests().size(), 1);
}
} // namespace

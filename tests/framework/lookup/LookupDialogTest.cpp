// The lookup dialog over the customers list: captions and fields from the
// aliases, the in-memory search and the ways the dialog closes.
#include "LookupFixture.h"

#include "framework/data/TSQLQuery.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// These are the codes of the eight test customers, in the order the unfiltered list shows them.
const QList<int> allCodes{1, 2, 5, 6, 7, 12, 21, 112};

// Returns the combo's item texts in index order, used to compare whole combo contents at once.
QStringList comboItems(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class LookupDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { createCustomers(); }

    AgentSession session;
    // dialog is declared before controls, so it is already built when controls is made from it.
    TF_PesquisaGlobal_qv dialog;
    DialogControls controls{dialog};
};

// load takes result column 1, Iniciado and default column 2. Captions come from the SQL aliases,
// the field combo leaves out ROWID, and with no text every row shows and Localizar stays disabled.
TEST_F(LookupDialog, AliasesBecomeCaptionsAndSearchFieldsWithoutRowid)
{
    dialog.load(customersSql(), TParams(), 1, TOperador::Iniciado, 2);
    QStringList captions;
    for (int c = 0; c < controls.grid->model()->columnCount(); ++c)
        captions << controls.grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Código", "Razão Social", "Sigla", "Cadastro", "ROWID"}));
    EXPECT_EQ(comboItems(*controls.field), (QStringList{"Código", "Razão Social", "Sigla", "Cadastro"}));
    EXPECT_EQ(dialog.list().fieldNames(),
              (QStringList{"CODIGO_CLIENTE", "RAZAO_SOCIAL", "SIGLA", "CADASTRO", "CTID"}));
    EXPECT_EQ(comboItems(*controls.op),
              (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(controls.field->currentText(), QStringLiteral("Razão Social")) << "Default is the list's column 2";
    EXPECT_EQ(controls.op->currentText(), QStringLiteral("Iniciado"));
    EXPECT_TRUE(controls.upper->isChecked());
    EXPECT_EQ(shownCodes(*controls.grid), allCodes);
    EXPECT_FALSE(controls.find->isEnabled());
}

// The list has five columns, so result column 6 makes load throw.
TEST_F(LookupDialog, AResultColumnTheListDoesNotHaveIsAnError)
{
    EXPECT_THROW(dialog.load(customersSql(), TParams(), 6), Error);
}

TEST_F(LookupDialog, SearchRunsOnEveryChangeOfTheTextAndOnLocalizarOrF3)
{
    // The dialog must be active for the F3 key click to reach the grid.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.load(customersSql(), TParams(), 1, TOperador::Contendo, 2);
    // With Contendo and upper case, abc matches codes 1 and 2, and typing enables Localizar.
    controls.search->setText(QStringLiteral("abc"));
    EXPECT_EQ(shownCodes(*controls.grid), (QList<int>{1, 2}));
    EXPECT_TRUE(controls.find->isEnabled());

    // The operator combo's index is the TOperador value.
    controls.op->setCurrentIndex(int(TOperador::Iniciado));
    controls.find->trigger();
    EXPECT_EQ(shownCodes(*controls.grid), QList<int>{1});

    // Lower case with Iniciado leaves only code 6, and F3 searches without closing the dialog.
    controls.lower->setChecked(true);
    QTest::keyClick(controls.grid, Qt::Key_F3);
    EXPECT_EQ(shownCodes(*controls.grid), QList<int>{6});
    EXPECT_TRUE(dialog.isVisible());

    // Clearing the text shows every row again and disables Localizar.
    controls.search->clear();
    EXPECT_EQ(shownCodes(*controls.grid), allCodes);
    EXPECT_FALSE(controls.find->isEnabled());
    dialog.reject();
}

// Searches of the customers list: field, operator, case choice, text typed.
struct SearchCase {
    const char *description;
    const char *field;
    TOperador op;
    // This is the object name of the radio button for the case choice, for example RbIdentico.
    const char *caseChoice;
    const char *typed;
    // The codes are expected in the order the grid shows them.
    QList<int> codes;
};

class LookupSearch : public LookupDialog, public ::testing::WithParamInterface<SearchCase> {};

// Text columns compare under the chosen case with trimmed text, taking %, _ and quotes literally.
// Numeric columns compare as numbers, so Contendo and Iniciado mean equal. Dates are typed day
// first, and rows with a null date are left out.
const SearchCase searchCases[] = {
    {"abc in upper case anywhere", "Razão Social", TOperador::Contendo, "RbMaiusculas", "abc", {1, 2}},
    {"ABC in lower case", "Razão Social", TOperador::Contendo, "RbMinusculas", "ABC", {6}},
    {"as typed keeps the case", "Razão Social", TOperador::Contendo, "RbIdentico", "aBC", {}},
    {"blanks around are trimmed", "Razão Social", TOperador::Iniciado, "RbMaiusculas", "  loja ", {5, 112}},
    {"only blanks shows everything", "Razão Social", TOperador::Contendo, "RbMaiusculas", "   ", allCodes},
    {"numeric Contendo is the exact number", "Código", TOperador::Contendo, "RbMaiusculas", "1", {1}},
    {"numeric Iniciado is the exact number", "Código", TOperador::Iniciado, "RbMaiusculas", "12", {12}},
    {"numeric column and text finds nothing", "Código", TOperador::Contendo, "RbMaiusculas", "x", {}},
    {"a quote alone", "Razão Social", TOperador::Contendo, "RbMaiusculas", "'", {7, 12}},
    {"a quote inside", "Razão Social", TOperador::Contendo, "RbMaiusculas", "d'a", {12}},
    {"percent is literal", "Razão Social", TOperador::Contendo, "RbMaiusculas", "%", {7, 21}},
    {"underscore is literal", "Razão Social", TOperador::Contendo, "RbMaiusculas", "_", {112}},
    {"underscore at the start", "Razão Social", TOperador::Iniciado, "RbMaiusculas", "loja_", {112}},
    {"percent at the end", "Razão Social", TOperador::Finalizado, "RbMaiusculas", "50%", {7}},
    {"equal to a text with a quote", "Razão Social", TOperador::Igual, "RbMaiusculas", "o'brien 50%", {7}},
    {"numbers equal", "Código", TOperador::Igual, "RbMaiusculas", "112", {112}},
    {"numbers less", "Código", TOperador::Menor, "RbMaiusculas", "12", {1, 2, 5, 6, 7}},
    {"numbers less or equal", "Código", TOperador::MenorIgual, "RbMaiusculas", "5", {1, 2, 5}},
    {"numbers greater, not by text order", "Código", TOperador::Maior, "RbMaiusculas", "12", {21, 112}},
    {"numbers greater or equal", "Código", TOperador::MaiorIgual, "RbMaiusculas", "21", {21, 112}},
    {"numbers different", "Código", TOperador::Diferente, "RbMaiusculas", "1", {2, 5, 6, 7, 12, 21, 112}},
    {"text greater", "Razão Social", TOperador::Maior, "RbMaiusculas", "x", {2, 6}},
    {"text less", "Razão Social", TOperador::Menor, "RbMaiusculas", "a", {21}},
    {"text different", "Sigla", TOperador::Diferente, "RbIdentico", "ab", {1, 2, 5, 7, 12, 21, 112}},
    {"dates equal", "Cadastro", TOperador::Igual, "RbMaiusculas", "10/01/2020", {1, 5}},
    {"dates less, nulls left out", "Cadastro", TOperador::Menor, "RbMaiusculas", "10/01/2020", {6, 21}},
    {"dates greater or equal", "Cadastro", TOperador::MaiorIgual, "RbMaiusculas", "01/01/2021", {2, 12}},
};

TEST_P(LookupSearch, FiltersTheList)
{
    const SearchCase &c = GetParam();
    // The load uses default column 1 and the case's operator, and the field is then picked by its
    // caption.
    dialog.load(customersSql(), TParams(), 1, c.op, 1);
    controls.field->setCurrentIndex(controls.field->findText(QString::fromUtf8(c.field)));
    // findText gives -1 for a caption not in the combo, and the case stops there.
    ASSERT_GE(controls.field->currentIndex(), 0);
    dialog.findChild<QRadioButton *>(QLatin1String(c.caseChoice))->setChecked(true);
    // Setting the text alone runs the search.
    controls.search->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(shownCodes(*controls.grid), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Lookup, LookupSearch, ::testing::ValuesIn(searchCases), CASE_NAMES_BY(description));

// The ways the shown dialog closes, and what open returns.
struct CloseCase {
    const char *description;
    // Drives the shown dialog until it closes.
    void (*act)(TF_PesquisaGlobal_qv &dialog, DialogControls &controls);
    int code; // 0: null
};

class LookupClose : public LookupDialog, public ::testing::WithParamInterface<CloseCase> {};

// Expected codes follow the list's order 1, 2, 5: Down from the first row gives 2, the third row
// gives 5, and Enter on the operator combo takes the current first row.
const CloseCase closeCases[] = {
    {"Enter in the search then in the grid chooses",
     [](TF_PesquisaGlobal_qv &dialog, DialogControls &controls) {
         // The focus starts in the search edit when the dialog opens.
         EXPECT_EQ(QApplication::focusWidget(), controls.search);
         QTest::keyClicks(controls.search, "d'a");
         QTest::keyClick(controls.search, Qt::Key_Return);
         EXPECT_TRUE(dialog.isVisible()) << "Enter in the search text only searches";
         EXPECT_EQ(QApplication::focusWidget(), controls.grid);
         EXPECT_EQ(shownCodes(*controls.grid), QList<int>{12});
         // Enter in the grid takes the current row, the only one left, 12.
         QTest::keyClick(controls.grid, Qt::Key_Return);
     },
     12},
    {"double click chooses the row",
     [](TF_PesquisaGlobal_qv &, DialogControls &controls) {
         // Row 2 of the unfiltered list is customer 5.
         const QRect cell = controls.grid->visualRect(controls.grid->model()->index(2, 1));
         // A double click comes after the press and release of the first click.
         QTest::mouseClick(controls.grid->viewport(), Qt::LeftButton, {}, cell.center());
         QTest::mouseDClick(controls.grid->viewport(), Qt::LeftButton, {}, cell.center());
     },
     5},
    {"OK chooses the current row",
     [](TF_PesquisaGlobal_qv &, DialogControls &controls) {
         QTest::keyClick(controls.grid, Qt::Key_Down);
         controls.ok->trigger();
     },
     2},
    {"Enter on the search options chooses",
     [](TF_PesquisaGlobal_qv &, DialogControls &controls) { QTest::keyClick(controls.op, Qt::Key_Return); }, 1},
    {"Escape cancels",
     [](TF_PesquisaGlobal_qv &, DialogControls &controls) { QTest::keyClick(controls.search, Qt::Key_Escape); }, 0},
    {"Cancela cancels", [](TF_PesquisaGlobal_qv &, DialogControls &controls) { controls.cancel->trigger(); }, 0},
    {"OK with no row left gives null",
     [](TF_PesquisaGlobal_qv &, DialogControls &controls) {
         // zzz filters out every row, so OK has nothing to choose.
         controls.search->setText(QStringLiteral("zzz"));
         controls.ok->trigger();
     },
     0},
};

TEST_P(LookupClose, ReturnsTheResultColumnOfTheChosenRow)
{
    const CloseCase &c = GetParam();
    // The act gets the shown dialog and controls built over that dialog.
    DialogDriver driver([&c](TF_PesquisaGlobal_qv &shown) {
        DialogControls shownControls(shown);
        c.act(shown, shownControls);
    });
    // open takes result column 1, so the code of the chosen row comes back, or null when the
    // dialog closes without a choice.
    const QVariant code = dialog.open(customersSql(), TParams(), 1, TOperador::Contendo, 2);
    ASSERT_TRUE(driver.ran());
    // A code of 0 in the case means no choice: the result is null and no chosen row is kept.
    if (c.code == 0) {
        EXPECT_TRUE(code.isNull()) << code.toString().toStdString();
        EXPECT_TRUE(dialog.chosenRow().isEmpty());
        return;
    }
    // The expected values are read from the database, so the result must have the database's value
    // and type, not the grid's text.
    SqlStatement expected(QStringLiteral("SELECT codigo_cliente, razao_social FROM teste_lookup.cliente WHERE codigo_cliente = :c"));
    expected.bind(QStringLiteral("c"), c.code).exec();
    ASSERT_TRUE(expected.next());
    EXPECT_EQ(code, expected.value(0)) << "the database value of the result column";
    // The chosen row's second value must equal the database's razao_social.
    EXPECT_EQ(dialog.chosenRow().value(1), expected.value(1));
    EXPECT_FALSE(dialog.list().Active()) << "the list is closed after the choice";
}

INSTANTIATE_TEST_SUITE_P(Lookup, LookupClose, ::testing::ValuesIn(closeCases), CASE_NAMES_BY(description));
} // namespace

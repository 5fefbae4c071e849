// Data-aware controls follow the current row and write what the user types,
// putting the dataset in edit mode.
#include "framework/controls/DataControls.h"
#include "framework/controls/GridBinding.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/core/Messages.h"
#include "framework/data/TClientDataSet.h"
#include "support/QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Fixture with two customer rows and the data source the controls bind to. Each test builds its
// own copy, so edits made by one test never reach another.
struct Customers {
    TClientDataSet data;
    TDataSource source;

    Customers()
    {
        data.setObjectName(QStringLiteral("CDS_Cliente"));
        data.defineField(QStringLiteral("CODIGO"), QMetaType(QMetaType::Double));
        data.defineField(QStringLiteral("NOME"), QMetaType(QMetaType::QString));
        data.defineField(QStringLiteral("LIMITE"), QMetaType(QMetaType::Double));
        data.defineField(QStringLiteral("ATIVO"), QMetaType(QMetaType::QString));
        data.defineField(QStringLiteral("CADASTRO"), QMetaType(QMetaType::QDateTime));
        data.defineField(QStringLiteral("UF"), QMetaType(QMetaType::QString));
        data.Open();
        add(1, QStringLiteral("Mercado Bom Preço"), 1500, QStringLiteral("S"), QStringLiteral("SP"));
        add(2, QStringLiteral("Padaria Central"), 0, QStringLiteral("N"), QStringLiteral("MG"));
        // MergeChangeLog makes the two appended rows count as stored, so the change log starts
        // empty; the grid test's ChangeCount of 1 after one edit depends on this. First() then
        // puts the cursor on the row with CODIGO 1, which every test reads first.
        data.MergeChangeLog();
        data.First();
        source.setDataSet(&data);
    }

    // Appends and posts one row. CADASTRO is never set, so it stays null, and the date-edit test
    // depends on that.
    void add(double code, const QString &name, double limit, const QString &active, const QString &state)
    {
        data.Append();
        data.FieldByName(QStringLiteral("CODIGO")).setValue(code);
        data.FieldByName(QStringLiteral("NOME")).setValue(name);
        data.FieldByName(QStringLiteral("LIMITE")).setValue(limit);
        data.FieldByName(QStringLiteral("ATIVO")).setValue(active);
        data.FieldByName(QStringLiteral("UF")).setValue(state);
        data.Post();
    }
};
} // namespace

TEST(DataControls, EditFollowsTheRowAndTypingEditsTheField)
{
    Customers customers;
    TDBEdit edit;
    edit.setDataSource(&customers.source);
    edit.setDataField(QStringLiteral("NOME"));
    // The edit shows the current row as soon as source and field are both set. Next() on the
    // dataset alone refreshes the text, with no call on the edit.
    EXPECT_EQ(edit.text(), QStringLiteral("Mercado Bom Preço"));
    customers.data.Next();
    EXPECT_EQ(edit.text(), QStringLiteral("Padaria Central"));

    // selectAll comes first so the typed keys replace the old name instead of being added to it.
    edit.selectAll();
    QTest::keyClicks(&edit, "Padaria Nova");
    // The first keystroke puts the dataset in Edit, and the field holds the typed text before any
    // Post. Cancel then restores both the field and the text shown.
    EXPECT_EQ(customers.data.State(), DataSetState::Edit);
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Padaria Nova"));
    customers.data.Cancel();
    EXPECT_EQ(edit.text(), QStringLiteral("Padaria Central"));
}

TEST(DataControls, ANumberTypedHalfWayIsKeptUntilItReads)
{
    Customers customers;
    TDBEdit edit;
    edit.setDataSource(&customers.source);
    edit.setDataField(QStringLiteral("LIMITE"));
    edit.selectAll();
    // A lone "-" does not read as a number, yet the edit keeps it shown. Once "12,5" follows, the
    // comma is read as the decimal separator and LIMITE becomes -12.5.
    QTest::keyClicks(&edit, "-");
    EXPECT_EQ(edit.text(), QStringLiteral("-")) << "the text typed so far is not lost";
    QTest::keyClicks(&edit, "12,5");
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("LIMITE")).AsFloat(), -12.5);
}

TEST(DataControls, CheckBoxWritesItsValues)
{
    Customers customers;
    TDBCheckBox check;
    // "S" is the checked value and "N" the unchecked one. Row 1 has ATIVO "S", so the box starts
    // checked and the click writes "N". After Post and Next, row 2 holds "N" and the box shows
    // unchecked.
    check.setValues(QStringLiteral("S"), QStringLiteral("N"));
    check.setDataSource(&customers.source);
    check.setDataField(QStringLiteral("ATIVO"));
    EXPECT_TRUE(check.isChecked());
    check.click();
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("N"));
    customers.data.Post();
    customers.data.Next();
    EXPECT_FALSE(check.isChecked());
}

// A one-digit column (numeric(1)) reads as a small integer: the box shows its 1
// checked, and a click unchecks it.
TEST(DataControls, CheckBoxOverAOneDigitColumn)
{
    TClientDataSet flags;
    flags.defineField(QStringLiteral("COBRAR"), QMetaType(QMetaType::SChar));
    flags.Open();
    flags.Append();
    // The column is SChar, so the stored value is a qint8 1, while setValues gets the doubles 1.0
    // and 0.0. The box must still match 1 as checked, and after the click the field must read as
    // 0.
    flags.FieldByName(QStringLiteral("COBRAR")).setValue(QVariant::fromValue<qint8>(1));
    flags.Post();
    TDataSource source;
    source.setDataSet(&flags);
    TDBCheckBox check;
    check.setValues(1.0, 0.0);
    check.setDataSource(&source);
    check.setDataField(QStringLiteral("COBRAR"));
    EXPECT_TRUE(check.isChecked());
    check.click();
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(flags.FieldByName(QStringLiteral("COBRAR")).AsFloat(), 0);
}

TEST(DataControls, LookupComboShowsTheListAndWritesTheKey)
{
    Customers customers;
    TClientDataSet states;
    states.defineField(QStringLiteral("UF"), QMetaType(QMetaType::QString));
    states.defineField(QStringLiteral("NOME"), QMetaType(QMetaType::QString));
    states.Open();
    // MG is appended first, so it is index 0 in the combo's list.
    for (const auto &[uf, name] : {std::pair{"MG", "Minas Gerais"}, std::pair{"SP", "São Paulo"}}) {
        states.Append();
        states.FieldByName(QStringLiteral("UF")).setValue(QString::fromLatin1(uf));
        states.FieldByName(QStringLiteral("NOME")).setValue(QString::fromUtf8(name));
        states.Post();
    }
    TDataSource statesSource;
    statesSource.setDataSet(&states);

    TDBLookupComboBox combo;
    combo.setDataSource(&customers.source);
    combo.setDataField(QStringLiteral("UF"));
    // Arguments are the list's source, then the key field read from the list and written as UF,
    // then the field whose text is shown.
    combo.setList(&statesSource, QStringLiteral("UF"), QStringLiteral("NOME"));
    // Row 1's UF is "SP", so the combo shows that state's NOME from the list, not the key.
    EXPECT_EQ(combo.currentText(), QStringLiteral("São Paulo"));
    combo.setCurrentIndex(0);
    // In Qt, setCurrentIndex does not emit activated, so the test emits it by hand. Only activated
    // makes the combo write the key "MG" into the customer row.
    emit combo.activated(0);
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("UF")).AsString(), QStringLiteral("MG"));
}

TEST(DataControls, DateEditShowsNoDateAsEmptyAndWritesDates)
{
    Customers customers;
    TDBDateEdit date;
    date.setDataSource(&customers.source);
    date.setDataField(QStringLiteral("CADASTRO"));
    // CADASTRO was never set by add, so the null value shows as no date.
    EXPECT_TRUE(date.isNull());
    // Setting the date writes the field at once; the check compares only the date part.
    date.setDateTime(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("CADASTRO")).AsDateTime().date(), QDate(2026, 12, 15));
}

TEST(DataControls, MemoWritesWhatIsTyped)
{
    Customers customers;
    TDBMemo memo;
    memo.setDataSource(&customers.source);
    // A memo over a text field works like the edit: select everything, type, and NOME holds the
    // new text.
    memo.setDataField(QStringLiteral("NOME"));
    memo.selectAll();
    QTest::keyClicks(&memo, "Outro nome");
    EXPECT_EQ(customers.data.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Outro nome"));
}

TEST(GridBinding, GridAndDataSetMoveTogether)
{
    Customers customers;
    // The grid reads rows through a model over the dataset. bindGridToDataSet ties the grid's
    // current row to the dataset cursor both ways.
    TDataSetModel model(&customers.data);
    TcxGridBandedView grid;
    grid.setSourceModel(&model);
    bindGridToDataSet(&grid, &customers.data);

    customers.data.Last();
    // Grid rows count from 0 and RecNo from 1. Last() is the second row, so it is grid row 1, and
    // grid row 0 is RecNo 1.
    EXPECT_EQ(grid.currentSourceRow(), 1);
    customers.data.Edit();
    customers.data.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Padaria Nova"));
    grid.setCurrentSourceRow(0);
    EXPECT_EQ(customers.data.RecNo(), 1);
    // Moving the grid's current row while an edit is pending posts that edit. The dataset returns
    // to Browse with one logged change.
    EXPECT_EQ(customers.data.State(), DataSetState::Browse) << "moving in the grid posts the edit";
    EXPECT_EQ(customers.data.ChangeCount(), 1);
}

/*
 * Checks that Enter on the base form moves focus to the next control in tab order without the
 * focused control acting on the key; Ctrl Return is the exception. ControlsForm holds one control
 * of each kind, and typeKey sends keys through the window, as the platform would. In a grid, Enter
 * moves to the next visible column of the same row, wrapping to the first, before the grid itself
 * gets the key; an open cell editor is committed instead. The enterPressed signal fires before
 * focus moves, a silent abort in it keeps focus, and Escape closes neither the base form nor a
 * dialog.
 */
#include "FormTestSupport.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/forms/TCF_Dialog_Form7.h"
#include "framework/forms/TCF_Global_Form7.h"
#include "support/CaseName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vorix;

namespace {

// Records how many Enter keys reach it and which column was current at that moment, then hands the
// key on to the normal table handling.
class CountingTable : public QTableView {
public:
    int enters = 0;
    int columnWhenEnterArrived = -1;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            ++enters;
            columnWhenEnterArrived = currentIndex().column();
        }
        QTableView::keyPressEvent(event);
    }
};

// One control of each kind, in tab order, and a default button the screen
// asked for.
class ControlsForm : public TCF_Global_Form7 {
public:
    ControlsForm()
    {
        // The layout must exist before add, which puts each widget into clientArea()'s layout.
        new QVBoxLayout(clientArea());
        edit = add<QLineEdit>("edit");
        memo = add<QTextEdit>("memo");
        check = add<QCheckBox>("check");
        button = add<QPushButton>("button");
        combo = add<QComboBox>("combo");
        grid = add<CountingTable>("grid");
        add<QLineEdit>("last");

        // Made default so the tests can check that Enter never clicks it.
        button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        combo->addItems({"a", "b", "c"});
        grid->setModel(new QStandardItemModel(3, 4, this));
        // Hiding column 2 makes Enter from column 1 land on column 3.
        grid->setColumnHidden(2, true);
        resize(400, 600);
    }

    template <class W>
    W *add(const char *name)
    {
        auto *widget = new W;
        widget->setObjectName(name);
        clientArea()->layout()->addWidget(widget);
        return widget;
    }

    void focus(const char *name) { findChild<QWidget *>(name)->setFocus(); }

    QLineEdit *edit;
    QTextEdit *memo;
    QCheckBox *check;
    QPushButton *button;
    QComboBox *combo;
    CountingTable *grid;
    int clicks = 0;
};

struct FocusCase {
    const char *name;
    const char *from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *to;
};

class EnterMovesFocus : public ::testing::TestWithParam<FocusCase> {};

// Besides the focus, checks that nothing acted on the Enter: no newline in the memo, no click, the
// check box still unticked and the form still shown.
TEST_P(EnterMovesFocus, ToTheNextControlAndTheControlDoesNotActOnIt)
{
    const FocusCase &c = GetParam();
    ControlsForm form;
    ASSERT_TRUE(showActive(form));
    form.focus(c.from);
    ASSERT_EQ(focusName(), c.from);

    typeKey(form, c.key, c.modifiers);

    EXPECT_EQ(focusName(), c.to);
    EXPECT_TRUE(form.memo->toPlainText().isEmpty());
    EXPECT_EQ(form.clicks, 0);
    EXPECT_FALSE(form.check->isChecked());
    EXPECT_TRUE(form.isVisible());
}

// Focus runs edit, memo, check, button, combo, grid in the order ControlsForm adds them. With
// Ctrl, Return is not taken as Enter, and focus stays put.
INSTANTIATE_TEST_SUITE_P(
    Controls, EnterMovesFocus,
    ::testing::Values(FocusCase{"Return in a line edit", "edit", Qt::Key_Return, Qt::NoModifier, "memo"},
                      FocusCase{"keypad Enter in a line edit", "edit", Qt::Key_Enter, Qt::KeypadModifier, "memo"},
                      FocusCase{"Shift Return in a line edit", "edit", Qt::Key_Return, Qt::ShiftModifier, "memo"},
                      FocusCase{"Return in a memo", "memo", Qt::Key_Return, Qt::NoModifier, "check"},
                      FocusCase{"Return on a check box", "check", Qt::Key_Return, Qt::NoModifier, "button"},
                      FocusCase{"Return on a default push button", "button", Qt::Key_Return, Qt::NoModifier, "combo"},
                      FocusCase{"Return on a closed combo box", "combo", Qt::Key_Return, Qt::NoModifier, "grid"},
                      FocusCase{"Ctrl Return is not Enter", "edit", Qt::Key_Return, Qt::ControlModifier, "edit"}),
    CASE_NAMES_BY(name));

struct ColumnCase {
    const char *name;
    int from;
    int to;
};

class EnterInAGrid : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(EnterInAGrid, MovesToTheNextVisibleColumnOfTheRowAndTheGridStillGetsTheKey)
{
    const ColumnCase &c = GetParam();
    ControlsForm form;
    ASSERT_TRUE(showActive(form));
    form.grid->setCurrentIndex(form.grid->model()->index(1, c.from));
    form.grid->setFocus();

    typeKey(form, Qt::Key_Return);

    EXPECT_EQ(form.grid->currentIndex().row(), 1);
    // From column 3 it wraps to 0, and from 1 it skips the hidden 2 to reach 3, always on row 1.
    EXPECT_EQ(form.grid->currentIndex().column(), c.to);
    // The grid still received exactly one Enter.
    EXPECT_EQ(form.grid->enters, 1);
    // The form saw the key first, as with the keyboard preview.
    EXPECT_EQ(form.grid->columnWhenEnterArrived, c.to);
    EXPECT_EQ(focusName(), "grid");
    EXPECT_EQ(form.clicks, 0);
    // Expects the push button to have lost its default flag by then.
    EXPECT_FALSE(form.button->isDefault());
}

INSTANTIATE_TEST_SUITE_P(Columns, EnterInAGrid,
                         ::testing::Values(ColumnCase{"to the next column", 0, 1},
                                           ColumnCase{"over a hidden column", 1, 3},
                                           ColumnCase{"from the last column to the first", 3, 0}),
                         CASE_NAMES_BY(name));

TEST(EnterInAGrid, CommitsAnOpenCellEditorWithoutLeavingTheCell)
{
    ControlsForm form;
    ASSERT_TRUE(showActive(form));
    const QModelIndex cell = form.grid->model()->index(0, 1);
    form.grid->setFocus();
    form.grid->setCurrentIndex(cell);
    form.grid->edit(cell);
    // The open editor, not the grid, holds focus.
    ASSERT_NE(QApplication::focusWidget(), form.grid);

    typeKey(form, Qt::Key_X);
    typeKey(form, Qt::Key_Return);

    // Return committed the typed x, and focus went back to the grid on the same cell.
    EXPECT_EQ(cell.data().toString(), "x");
    EXPECT_EQ(focusName(), "grid");
    EXPECT_EQ(form.grid->currentIndex(), cell);
}

// The list takes the Enter first and closes; the key then reaches the combo
// box, which is no grid.
TEST(EnterInAComboBoxList, PicksTheItemAndMovesOnToTheNextControl)
{
    ControlsForm form;
    ASSERT_TRUE(showActive(form));
    form.focus("combo");
    form.combo->showPopup();
    // Keys are sent only once the popup is on screen, so they reach the list.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.combo->view()->window()));

    typeKey(form, Qt::Key_Down);
    typeKey(form, Qt::Key_Return);

    // Down moved to item 1 before Return picked it.
    EXPECT_EQ(form.combo->currentIndex(), 1);
    EXPECT_FALSE(form.combo->view()->isVisible());
    EXPECT_EQ(focusName(), "grid");
}

TEST(EnterPressed, RunsBeforeTheFocusMovesAndAnAbortKeepsTheFocus)
{
    ScriptedMessages messages;
    ControlsForm form;
    QStringList seen;
    // Records the widget the signal names and the widget focused at that moment; they match, so
    // the signal runs before focus moves.
    QObject::connect(&form, &TCF_Global_Form7::enterPressed, [&](QWidget *focused) {
        seen << focused->objectName() + "/" + focusName();
        if (focused == form.edit)
            abortSilently();
    });
    ASSERT_TRUE(showActive(form));

    form.focus("edit");
    typeKey(form, Qt::Key_Return);
    EXPECT_EQ(focusName(), "edit");

    form.focus("memo");
    typeKey(form, Qt::Key_Return);
    EXPECT_EQ(focusName(), "check");

    EXPECT_EQ(seen, QStringList({"edit/edit", "memo/memo"}));
    EXPECT_TRUE(form.memo->toPlainText().isEmpty());
    // The silent abort shows no message.
    EXPECT_TRUE(messages.requests().isEmpty());
}

TEST(Escape, DoesNotCloseABaseFormButCancelAndRejectStillDo)
{
    ControlsForm form;
    ASSERT_TRUE(showActive(form));
    form.focus("edit");
    // Escape closes neither this form nor the dialog below; only B_Cancela and reject do.
    typeKey(form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    TCF_Dialog_Form7 dialog;
    auto *edit = new QLineEdit(dialog.clientArea());
    ASSERT_TRUE(showActive(dialog));
    edit->setFocus();
    typeKey(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    dialog.B_Cancela()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    form.reject();
    EXPECT_FALSE(form.isVisible());
}

} // namespace

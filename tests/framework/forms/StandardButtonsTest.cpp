/*
 * Checks the base forms built on TCF_Global_Form7 and its single, detail-grid and dialog kinds. It
 * covers the captions, hints, shortcuts and menus of their standard buttons and items, the toolbar
 * strip's geometry and colour, fixed and maximised sizing, and which context menu opens where.
 * makeForm turns a kind name into a form, so parameterised cases can share one test. The remaining
 * tests subclass the forms, override handlers such as B_SairClick, FormShow and B_GravaClick, and
 * drive them by click, shortcut, mnemonic or menu item. ScriptedMessages answers and records any
 * message the form asks for.
 */
#include "FormTestSupport.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/forms/TCF_DetailGrid7.h"
#include "framework/forms/TCF_Dialog_Form7.h"
#include "framework/forms/TCF_Global_Form7.h"
#include "framework/forms/TCF_Single_Form7.h"
#include "support/CaseName.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace vorix;

namespace {

// Any kind not listed, "global" included, gives the plain TCF_Global_Form7. All forms are returned
// as that base, so the tests use only its accessors.
std::unique_ptr<TCF_Global_Form7> makeForm(const std::string &kind)
{
    if (kind == "single")
        return std::make_unique<TCF_Single_Form7>();
    if (kind == "detail")
        return std::make_unique<TCF_DetailGrid7>();
    if (kind == "dialog")
        return std::make_unique<TCF_Dialog_Form7>();
    return std::make_unique<TCF_Global_Form7>();
}

struct ItemCase {
    const char *name;
    const char *form;
    const char *item;
    const char *caption;
    // A button's hint, or a menu item's shortcut.
    const char *hintOrShortcut;
    // The menu of a menu item; none for a toolbar button.
    const char *menu;
};

class StandardItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(StandardItems, HaveTheirCaptionHintOrShortcutAndPlace)
{
    const ItemCase &c = GetParam();
    const auto form = makeForm(c.form);
    // Toolbar buttons are checked for a fixed 65 by 26 size, text under the icon, auto-raise and
    // no focus, so clicking one leaves focus where it was.
    if (!*c.menu) {
        auto *button = form->findChild<QToolButton *>(c.item);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hintOrShortcut));
        EXPECT_EQ(button->parentWidget(), form->ToolBar1());
        EXPECT_EQ(button->size(), QSize(65, 26));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        return;
    }
    auto *action = form->findChild<QAction *>(c.item);
    auto *menu = form->findChild<QMenu *>(c.menu);
    ASSERT_NE(action, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(action->text(), c.caption);
    // PortableText writes shortcuts such as Ctrl+S the same way on every platform.
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), c.hintOrShortcut);
    // Being found on the form is not enough; the item must sit in the named menu.
    EXPECT_TRUE(menu->actions().contains(action));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StandardItems,
    ::testing::Values(ItemCase{"single B_Sair", "single", "B_Sair", "&Sair", "Fechar a janela", ""},
                      ItemCase{"single Sair1", "single", "Sair1", "&Sair", "Ctrl+F4", "Main_PopupMenu"},
                      ItemCase{"detail B_Novo", "detail", "B_Novo", "&Novo", "Gravar e inserir um registro", ""},
                      ItemCase{"detail B_Grava", "detail", "B_Grava", "&Grava", "Gravar e fechar a tela", ""},
                      ItemCase{"detail B_Sair", "detail", "B_Sair", "&Sair", "Fechar a janela", ""},
                      ItemCase{"detail Novo1", "detail", "Novo1", "&Novo", "Ins", "Detail_PopupMenu"},
                      ItemCase{"detail Grava1", "detail", "Grava1", "&Grava", "Ctrl+S", "Detail_PopupMenu"},
                      ItemCase{"detail Sair1", "detail", "Sair1", "&Sair", "Ctrl+F4", "Detail_PopupMenu"},
                      ItemCase{"detail Adiciona1", "detail", "Adiciona1", "&Adiciona", "Ctrl+Ins", "Child_PopupMenu"},
                      ItemCase{"detail Modifica1", "detail", "Modifica1", "&Modifica", "Ctrl+Return",
                               "Child_PopupMenu"},
                      ItemCase{"detail Exclui1", "detail", "Exclui1", "&Exclui", "Ctrl+Del", "Child_PopupMenu"},
                      ItemCase{"dialog B_OK", "dialog", "B_OK", "&OK", "Confirma a operação", ""},
                      ItemCase{"dialog B_Cancela", "dialog", "B_Cancela", "&Cancela", "Cancelar a operação", ""}),
    CASE_NAMES_BY(name));

TEST(BaseForms, PlaceholderCaptionsAndToolbarOrder)
{
    // The plain and single forms carry different placeholder titles.
    EXPECT_EQ(makeForm("global")->windowTitle(), "<Inserir um Título>");
    EXPECT_EQ(makeForm("single")->windowTitle(), "<coloque um título aqui>");

    // B_Novo, B_Grava, the divider, B_Sair.
    const auto detail = makeForm("detail");
    detail->resize(400, 300);
    // Activating the layout places the buttons without showing the form.
    detail->ToolBar1()->layout()->activate();
    QList<QWidget *> order = detail->ToolBar1()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Sorted by x because child order need not follow the toolbar's left-to-right layout.
    std::sort(order.begin(), order.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    ASSERT_EQ(order.size(), 4);
    EXPECT_EQ(order[0]->objectName(), "B_Novo");
    EXPECT_EQ(order[1]->objectName(), "B_Grava");
    EXPECT_NE(qobject_cast<QFrame *>(order[2]), nullptr);
    EXPECT_EQ(order[3]->objectName(), "B_Sair");
    // The first button sits 4 pixels in from the left.
    EXPECT_EQ(order[0]->x(), 4);

    const Qt::WindowFlags flags = detail->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(BaseForms, ToolbarStripSitsOnTopOfTheClientArea)
{
    TCF_Global_Form7 form;
    form.resize(500, 300);
    ASSERT_TRUE(showActive(form));

    const auto geometryOf = [&](const char *name) { return form.findChild<QWidget *>(name)->geometry(); };
    // For a 500 by 300 form, the 37-pixel panel holds a 5-pixel top strip and the 30-pixel
    // ToolBar1 from y 5. The 3-pixel bevel starts at 34, over ToolBar1's last row, and the client
    // area takes the remaining 300 - 37 = 263.
    EXPECT_EQ(geometryOf("Panel_ToolBar"), QRect(0, 0, 500, 37));
    EXPECT_EQ(geometryOf("Panel_TopToolBar"), QRect(0, 0, 500, 5));
    EXPECT_EQ(geometryOf("ToolBar1"), QRect(0, 5, 500, 30));
    EXPECT_EQ(geometryOf("Bevel_Panel"), QRect(0, 34, 500, 3));
    EXPECT_EQ(form.clientArea()->geometry(), QRect(0, 37, 500, 263));
    // Only the three strips are expected to paint themselves white; the bevel is not checked.
    for (const char *white : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1"}) {
        const QWidget *strip = form.findChild<QWidget *>(white);
        EXPECT_TRUE(strip->autoFillBackground()) << white;
        EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(Qt::white)) << white;
    }
}

TEST(BaseForms, AreShownCentredAtTheScreensSizeWhichCannotChange)
{
    TCF_Single_Form7 form;
    form.resize(420, 260);
    ASSERT_TRUE(showActive(form));

    EXPECT_EQ(form.size(), QSize(420, 260));
    // Equal minimum and maximum sizes fix the size, so the later resize to 800 by 600 has no
    // effect.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    form.resize(800, 600);
    EXPECT_EQ(form.size(), QSize(420, 260));
    const QPoint offCentre = form.frameGeometry().center() - form.screen()->availableGeometry().center();
    // Centred on the screen's available area to within 40 pixels, measured from the frame.
    EXPECT_LE(offCentre.manhattanLength(), 40);
}

TEST(BaseForms, AFormThatOpensMaximisedTakesTheScreenAndKeepsIt)
{
    TCF_Single_Form7 form;
    form.resize(420, 260);
    form.setOpensMaximised(true);
    ASSERT_TRUE(showActive(form));

    const QRect available = form.screen()->availableGeometry();
    // Opening maximised replaces the requested 420 by 260 with the screen's available area, placed
    // at its top-left.
    EXPECT_EQ(form.size(), available.size());
    EXPECT_EQ(form.pos(), available.topLeft());
    form.resize(800, 600);
    EXPECT_EQ(form.size(), available.size()) << "a later resize is refused";
}

TEST(BaseForms, ContextMenus)
{
    TCF_Single_Form7 single;
    ASSERT_TRUE(showActive(single));
    // The point (20, 60) lies below the toolbar strip, which is 37 pixels high on the plain form,
    // inside the client area.
    QContextMenuEvent onForm(QContextMenuEvent::Mouse, QPoint(20, 60), single.mapToGlobal(QPoint(20, 60)));
    QApplication::sendEvent(&single, &onForm);
    EXPECT_TRUE(single.Main_PopupMenu()->isVisible());
    // Each menu is closed so no popup stays open over the next step.
    single.Main_PopupMenu()->close();

    TCF_DetailGrid7 detail;
    auto *grid = new QTableView(detail.clientArea());
    // attachChildMenu ties the grid to Child_PopupMenu, which a right click on its viewport then
    // opens instead of Detail_PopupMenu.
    detail.attachChildMenu(grid);
    ASSERT_TRUE(showActive(detail));
    QContextMenuEvent onGrid(QContextMenuEvent::Mouse, QPoint(5, 5), grid->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grid->viewport(), &onGrid);
    EXPECT_TRUE(detail.Child_PopupMenu()->isVisible());
    EXPECT_FALSE(detail.Detail_PopupMenu()->isVisible());
    detail.Child_PopupMenu()->close();
}

// Asks before closing, as screens with unsaved work do.
class AskingForm : public TCF_Single_Form7 {
protected:
    // Calls the base handler, which closes the form, only when the confirmation is answered Yes.
    void B_SairClick() override
    {
        if (Messages::confirm(QStringLiteral("Deseja sair?")))
            TCF_Single_Form7::B_SairClick();
    }
};

enum class Way { Click, CtrlF4, AltS, MenuItem };

struct LeaveCase {
    const char *name;
    Way way;
    MessageAnswer answer;
    bool staysOpen;
};

class LeavingASingleForm : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingASingleForm, RunsTheScreensSairHandlerWhicheverWayItIsAsked)
{
    const LeaveCase &c = GetParam();
    // ScriptedMessages answers the confirmation with the case's answer and records it; exactly one
    // request shows that each way reaches the handler once.
    ScriptedMessages messages(c.answer);
    AskingForm form;
    auto *edit = new QLineEdit(form.clientArea());
    ASSERT_TRUE(showActive(form));
    edit->setFocus();

    switch (c.way) {
    case Way::Click:
        form.B_Sair()->click();
        break;
    case Way::CtrlF4:
        typeKey(form, Qt::Key_F4, Qt::ControlModifier);
        break;
    case Way::AltS:
        // A mnemonic animates the click: the handler runs a moment later.
        typeKey(form, Qt::Key_S, Qt::AltModifier);
        (void)QTest::qWaitFor([&] { return !messages.requests().isEmpty(); }, 1000);
        break;
    case Way::MenuItem:
        form.Sair1()->trigger();
        break;
    }

    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.lastText(), "Deseja sair?");
    EXPECT_EQ(form.isVisible(), c.staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingASingleForm,
                         ::testing::Values(LeaveCase{"click answered No", Way::Click, MessageAnswer::No, true},
                                           LeaveCase{"click answered Yes", Way::Click, MessageAnswer::Yes, false},
                                           LeaveCase{"Ctrl F4 answered No", Way::CtrlF4, MessageAnswer::No, true},
                                           LeaveCase{"Ctrl F4 answered Yes", Way::CtrlF4, MessageAnswer::Yes, false},
                                           LeaveCase{"Alt S answered No", Way::AltS, MessageAnswer::No, true},
                                           LeaveCase{"menu item answered Yes", Way::MenuItem, MessageAnswer::Yes,
                                                     false}),
                         CASE_NAMES_BY(name));

class CountingDetail : public TCF_DetailGrid7 {
public:
    CountingDetail()
    {
        new QVBoxLayout(clientArea());
        edit = new QLineEdit;
        edit->setObjectName("edit");
        grid = new QTableView;
        grid->setObjectName("grid");
        clientArea()->layout()->addWidget(edit);
        clientArea()->layout()->addWidget(grid);
        // Attached to the grid alone, so the child menu's shortcuts act only while the grid has
        // focus, as ChildMenuShortcuts checks.
        attachChildMenu(grid);
        // Records each triggered item by object name, in order.
        for (QAction *item : {Sair1(), Adiciona1(), Modifica1(), Exclui1()})
            connect(item, &QAction::triggered, this, [this, item] { triggered << item->objectName(); });
    }

    int shows = 0;
    int saves = 0;
    QStringList triggered;
    QLineEdit *edit;
    QTableView *grid;

protected:
    void FormShow() override { ++shows; }
    void B_GravaClick() override { ++saves; }
};

TEST(DetailGridForm, NovoRunsTheShowHandlerAgainAndGravaIsTheScreens)
{
    CountingDetail form;
    ASSERT_TRUE(showActive(form));
    form.edit->setFocus();
    EXPECT_EQ(form.shows, 1);

    form.B_Novo()->click();
    // Novo reruns the show handler, whether clicked or reached with Insert.
    EXPECT_EQ(form.shows, 2);
    typeKey(form, Qt::Key_Insert);
    EXPECT_EQ(form.shows, 3);

    typeKey(form, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S and the B_Grava click both reach the screen's B_GravaClick.
    EXPECT_EQ(form.saves, 1);
    form.B_Grava()->click();
    EXPECT_EQ(form.saves, 2);

    typeKey(form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(form.triggered, QStringList{"Sair1"});
    EXPECT_TRUE(form.isVisible());
    form.B_Sair()->click();
    EXPECT_FALSE(form.isVisible());
}

struct ChildCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *item;
};

class ChildMenuShortcuts : public ::testing::TestWithParam<ChildCase> {};

TEST_P(ChildMenuShortcuts, WorkInTheDetailGridOnly)
{
    const ChildCase &c = GetParam();
    CountingDetail form;
    ASSERT_TRUE(showActive(form));

    form.edit->setFocus();
    typeKey(form, c.key, c.modifiers);
    // With focus in the line edit, the shortcut does nothing.
    EXPECT_TRUE(form.triggered.isEmpty());

    form.grid->setFocus();
    typeKey(form, c.key, c.modifiers);
    // Fired exactly once with focus in the grid.
    EXPECT_EQ(form.triggered, QStringList{c.item});
}

INSTANTIATE_TEST_SUITE_P(
    Items, ChildMenuShortcuts,
    ::testing::Values(ChildCase{"Ctrl Ins", Qt::Key_Insert, Qt::ControlModifier, "Adiciona1"},
                      ChildCase{"Ctrl Return", Qt::Key_Return, Qt::ControlModifier, "Modifica1"},
                      ChildCase{"Ctrl keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier,
                                "Modifica1"},
                      ChildCase{"Ctrl Del", Qt::Key_Delete, Qt::ControlModifier, "Exclui1"}),
    CASE_NAMES_BY(name));

struct ResultCase {
    const char *name;
    const char *button;
    int result;
};

class DialogFormButtons : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DialogFormButtons, EndTheModalDialogWithTheirResult)
{
    const ResultCase &c = GetParam();
    TCF_Dialog_Form7 dialog;
    // Clicks the button once exec's event loop is running; a zero delay still waits for that loop.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QToolButton *>(c.button)->click(); });
    // exec returns Accepted for B_OK and Rejected for B_Cancela, and the dialog is hidden
    // afterwards.
    EXPECT_EQ(dialog.exec(), c.result);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogFormButtons,
                         ::testing::Values(ResultCase{"OK", "B_OK", QDialog::Accepted},
                                           ResultCase{"Cancela", "B_Cancela", QDialog::Rejected}),
                         CASE_NAMES_BY(name));

class FailingForm : public TCF_Single_Form7 {
protected:
    // Throws from the show handler, so showing the form produces the error message.
    void FormShow() override { throw std::runtime_error("sem conexão"); }
    void B_SairClick() override { abortSilently(); }
};

TEST(BaseForms, HandlerErrorsAreShownAndASilentAbortSaysNothing)
{
    ScriptedMessages messages;
    FailingForm form;
    ASSERT_TRUE(showActive(form));
    // The exception's text was shown as the one message, and the form still opened.
    ASSERT_EQ(messages.requests().size(), 1);
    EXPECT_EQ(messages.lastText(), "sem conexão");

    form.B_Sair()->click();
    // abortSilently adds no message, and the form stays because the base close never ran.
    EXPECT_EQ(messages.requests().size(), 1);
    EXPECT_TRUE(form.isVisible());
}

} // namespace

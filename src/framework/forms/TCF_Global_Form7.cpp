#include "framework/forms/TCF_Global_Form7.h"

#include "framework/core/UiGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorix {

namespace {

constexpr int kStripHeight = 37;
constexpr int kTopStripHeight = 5;
constexpr int kToolBarHeight = 30;
constexpr int kBevelHeight = 3;

void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The strip stacks its three parts by hand: the bevel closes the strip at its
// bottom edge and overlaps the toolbar's last pixel, as 5 + 30 + 3 > 37.
class ToolBarStrip : public QWidget {
public:
    ToolBarStrip(QWidget *top, QWidget *toolBar, QWidget *bevel, QWidget *parent)
        : QWidget(parent), m_top(top), m_toolBar(toolBar), m_bevel(bevel)
    {
        m_top->setParent(this);
        m_toolBar->setParent(this);
        m_bevel->setParent(this);
        m_bevel->raise();
    }
    QSize sizeHint() const override
    {
        return {m_toolBar->sizeHint().width(), kStripHeight};
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_top->setGeometry(0, 0, width(), kTopStripHeight);
        m_toolBar->setGeometry(0, kTopStripHeight, width(), kToolBarHeight);
        m_bevel->setGeometry(0, height() - kBevelHeight, width(), kBevelHeight);
    }

private:
    QWidget *m_top;
    QWidget *m_toolBar;
    QWidget *m_bevel;
};

bool isEnterKey(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // Ctrl+Enter and Alt+Enter do not type a carriage return; they stay
    // free for shortcuts.
    return (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// Is the widget inside an item view, below it (a cell editor)?
bool isInsideItemView(const QWidget *widget, const QWidget *form)
{
    for (const QWidget *p = widget->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

// The data grid the widget is, if it is one. The views that are working parts
// of other controls (a combo box's list, a calendar's days) are not grids.
QAbstractItemView *asDataGrid(QWidget *widget, const QWidget *form)
{
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (!view)
        return nullptr;
    for (const QWidget *p = view->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return nullptr;
    }
    return view;
}

// Makes the next visible column (in display order) current, from the last
// back to the first, on the same row.
void moveToNextColumn(QAbstractItemView *view)
{
    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(view))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(view))
        header = tree->header();
    const QModelIndex current = view->currentIndex();
    if (!header || !current.isValid())
        return;
    const int count = header->count();
    const int from = header->visualIndex(current.column());
    for (int step = 1; step < count; ++step) {
        const int column = header->logicalIndex((from + step) % count);
        if (header->isSectionHidden(column))
            continue;
        const QModelIndex next = current.siblingAtColumn(column);
        view->setCurrentIndex(next);
        view->scrollTo(next);
        return;
    }
}

} // namespace

TCF_Global_Form7::TCF_Global_Form7(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *topStrip = new QWidget;
    topStrip->setObjectName(QStringLiteral("Panel_TopToolBar"));
    paintWhite(topStrip);

    m_toolBar = new QWidget;
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    paintWhite(m_toolBar);
    m_toolBarLayout = new QHBoxLayout(m_toolBar);
    m_toolBarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBarLayout->setSpacing(0);
    m_toolBarLayout->addSpacing(4);
    m_toolBarLayout->addStretch(1);

    auto *bevel = new QFrame;
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    m_panelToolBar = new ToolBarStrip(topStrip, m_toolBar, bevel, this);
    m_panelToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    m_panelToolBar->setFixedHeight(kStripHeight);
    paintWhite(m_panelToolBar);

    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panelToolBar);
    layout->addWidget(m_clientArea, 1);

    // Keyboard preview: the application's filter sees each key before the
    // control that has the focus, whatever the control does with it.
    qApp->installEventFilter(this);
}

TCF_Global_Form7::~TCF_Global_Form7()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QToolButton *TCF_Global_Form7::addToolButton(const QString &objectName, const QString &caption,
                                             const QString &hint, const QIcon &icon)
{
    auto *button = new QToolButton(m_toolBar);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(12, 12));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(65, 26);
    // Like the speed buttons they stand for, they never take the focus away
    // from the control being edited.
    button->setFocusPolicy(Qt::NoFocus);
    m_toolBarLayout->insertWidget(m_toolBarLayout->count() - 1, button, 0, Qt::AlignVCenter);
    return button;
}

QFrame *TCF_Global_Form7::addToolDivider()
{
    auto *divider = new QFrame(m_toolBar);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, 26);
    m_toolBarLayout->insertWidget(m_toolBarLayout->count() - 1, divider, 0, Qt::AlignVCenter);
    return divider;
}

void TCF_Global_Form7::setVisible(bool visible)
{
    if (visible && !isVisible() && isWindow()) {
        const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
        if (m_opensMaximised && target) {
            const QRect available = target->availableGeometry();
            setFixedSize(available.size());
            move(available.topLeft());
        } else {
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            setFixedSize(size());
            centreOnScreen();
        }
    }
    QDialog::setVisible(visible);
}

void TCF_Global_Form7::centreOnScreen()
{
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    if (!target)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
}

void TCF_Global_Form7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TCF_Global_Form7::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape and click the default button on Enter.
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCF_Global_Form7::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!isEnterKey(*static_cast<QKeyEvent *>(event)))
            break;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            break;
        // Only the first delivery, to the focused control; not the copies
        // that go up to its parents when the control ignores the key.
        const QWidget *focused = QApplication::focusWidget();
        if (focused ? widget != focused : !widget->isWindow())
            break;
        if (ownsWidget(widget))
            return previewEnter(widget);
        break;
    }
    case QEvent::Polish:
        if (auto *button = qobject_cast<QPushButton *>(watched); button && ownsWidget(button)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The widget is this form's when the nearest form above it, within its
// window, is this one: a popup list or a dialog opened over the form is not.
bool TCF_Global_Form7::ownsWidget(const QWidget *widget) const
{
    for (const QWidget *p = widget; p; p = p->parentWidget()) {
        if (qobject_cast<const TCF_Global_Form7 *>(p))
            return p == this;
        if (p->isWindow())
            return false;
    }
    return false;
}

// Returns whether the key is swallowed.
bool TCF_Global_Form7::previewEnter(QWidget *focused)
{
    if (!m_enterMovesFocus)
        return false;
    // A cell editor keeps its Enter: the grid's delegate commits with it.
    if (isInsideItemView(focused, this))
        return false;
    if (!guarded([&] { emit enterPressed(focused); }))
        return true;
    if (QAbstractItemView *grid = asDataGrid(focused, this)) {
        guarded([grid] { moveToNextColumn(grid); });
        return false;
    }
    guarded([this] { focusNextChild(); });
    return true;
}

} // namespace vorix

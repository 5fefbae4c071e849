#include "framework/widgets/TNumEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace vorix {

namespace {

const QChar kBackspace(u'\b');
const QChar kPaste(0x16);   // Ctrl+V as a character

// The edit that is taking the focus back; the widget that had just been
// given the focus must not run its own exit check in return.
const TNumEdit *g_refusingExit = nullptr;

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QChar decimalSeparator()
{
    return brazil().decimalPoint().at(0);
}

QString fixed(double value, int decimals, bool grouped)
{
    QLocale locale = brazil();
    if (!grouped)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    // A negative value that rounds to zero is shown as plain zero.
    if (text.startsWith(u'-') && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= u'1' && c <= u'9';
        }))
        text.remove(0, 1);
    return text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number in the edit's notation: a '-' at the start, digits plain or grouped
// in thousands, one decimal separator; at least one digit, and finite.
bool readsAsNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+|[0-9]{1,3}(\\.[0-9]{3})+)?(,[0-9]*)?$"));
    if (!number.match(text).hasMatch() || std::none_of(text.cbegin(), text.cend(), isDigit))
        return false;
    QString plain = text;
    plain.remove(u'.').replace(u',', u'.');
    if (plain.endsWith(u'.'))
        plain += u'0';
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every character must come through keyPressEvent to be filtered.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setMaxLength(MaxLength);
    setText(fixed(0, m_decimals, false));
}

void TNumEdit::setDecimals(quint8 decimals)
{
    const double value = Value();
    m_decimals = decimals;
    setValue(value);
}

Qt::Alignment TNumEdit::Alignment() const
{
    return alignment() & Qt::AlignHorizontal_Mask;
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    Qt::Alignment horizontal = Qt::AlignRight;
    if (alignment & Qt::AlignHCenter)
        horizontal = Qt::AlignHCenter;
    else if (alignment & Qt::AlignLeft)
        horizontal = Qt::AlignLeft;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

void TNumEdit::setCtl3D(bool ctl3D)
{
    m_ctl3D = ctl3D;
    update();
}

double TNumEdit::Value() const
{
    const QString current = text();
    if (current == objectName())
        return 0;
    QString digits = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : current) {
        if (isDigit(c)) {
            digits += c;
        } else if (c == decimalSeparator() && !separatorSeen) {
            digits += u'.';
            separatorSeen = true;
        }
    }
    if (digits == QLatin1String("0"))
        return 0;
    if (separatorSeen && digits.endsWith(u'.'))
        digits += u'0';
    const double value = digits.toDouble();
    // + 0.0 turns -0 into 0.
    return (current.startsWith(u'-') ? -value : value) + 0.0;
}

void TNumEdit::setValue(double value)
{
    setText(fixed(value, m_decimals, false));
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::unfocusedText() const
{
    return fixed(Value(), m_decimals, m_showSeparator);
}

void TNumEdit::beep()
{
    QApplication::beep();
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        type(kPaste, event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Backspace) {
        type(kBackspace, event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        // Ctrl with a letter is a control character (select all, undo...): not
        // one this control accepts. Other Ctrl keys (word moves) produce none.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            type(QChar(key - Qt::Key_A + 1), event);
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool character = !text.isEmpty() && text.at(0) >= u' ' && text.at(0) != QChar(0x7f)
                           && key != Qt::Key_Delete;
    if (!character || (modifiers & Qt::MetaModifier)) {
        // Navigation, Delete, Enter, Escape: not this control's business.
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (const QChar c : text)
        type(c, event);
    event->accept();
}

void TNumEdit::type(QChar c, QKeyEvent *event)
{
    const QChar separator = decimalSeparator();
    if (c == u',' || c == u'.')
        c = separator;
    const bool backspace = c == kBackspace;
    const bool pasting = c == kPaste;
    if (!isDigit(c) && c != u'-' && c != separator && !backspace && !pasting) {
        beep();
        return;
    }

    const QString current = text();
    const bool selection = hasSelectedText();
    const bool allSelected = (selection ? selectedText().size() : 0) == current.size();
    const int caret = selection ? selectionStart() : cursorPosition();

    // Nothing may be typed before the sign.
    if (c != u'-' && !selection && caret == 0 && Value() < 0) {
        beep();
        return;
    }
    if (c == separator && m_decimals == 0) {
        beep();
        return;
    }

    if (c == u'-') {
        if (allSelected)
            insert(QStringLiteral("-"));
        else if (Value() > 0 && current.size() >= MaxLength)
            beep(); // no room for the sign
        else
            toggleSign();
        return;
    }

    const int separatorAt = current.indexOf(separator);
    if (c == separator) {
        if (separatorAt >= 0 && !allSelected) {
            setCursorPosition(separatorAt + 1);
            return;
        }
        if (!allSelected && current.size() - caret > m_decimals) {
            removeFrom(caret + m_decimals);
            setCursorPosition(caret);
        }
        if (text().size() - (hasSelectedText() ? selectedText().size() : 0) >= MaxLength) {
            beep();
            return;
        }
        insert(QString(separator));
        return;
    }

    const bool decimalsFull = separatorAt >= 0 && !selection && caret > separatorAt
                              && current.size() - separatorAt - 1 >= m_decimals;
    if (decimalsFull && caret == current.size() && !backspace) {
        beep();
        return;
    }
    // The decimals are full: what is typed before the end overwrites the last one.
    const bool overwrite = decimalsFull && caret < current.size();
    const qsizetype replaced = selection ? selectedText().size() : 0;

    QString typed(c);
    if (pasting) {
        const QClipboard::Mode mode = m_pasteSelection ? QClipboard::Selection : QClipboard::Clipboard;
        typed = QGuiApplication::clipboard()->text(mode).trimmed();
        QString result = current;
        if (overwrite)
            result.chop(1);
        result.replace(caret, replaced, typed);
        if (!readsAsNumber(typed) || !readsAsNumber(result) || result.size() > MaxLength) {
            beep();
            return;
        }
    } else if (!backspace && current.size() - (overwrite ? 1 : 0) - replaced + 1 > MaxLength) {
        beep();
        return;
    }

    if (overwrite) {
        removeFrom(current.size() - 1);
        setCursorPosition(caret);
    }
    if (backspace)
        QLineEdit::keyPressEvent(event);
    else
        insert(typed);
}

// Cuts the text at position, keeping it an edit (modified flag, undo).
void TNumEdit::removeFrom(int position)
{
    setSelection(position, text().size() - position);
    del();
}

void TNumEdit::toggleSign()
{
    const double value = Value();
    if (value == 0)
        return;
    const int fromEnd = text().size() - cursorPosition();
    if (value > 0) {
        setCursorPosition(0);
        insert(QStringLiteral("-"));
    } else {
        setSelection(0, 1);
        del();
    }
    setCursorPosition(std::max(0, int(text().size()) - fromEnd));
}

bool TNumEdit::inRange() const
{
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double value = Value();
    return value >= m_minValue && value <= m_maxValue;
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool returning = m_away && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    m_away = false;
    if (g_refusingExit != this && !returning) {
        setText(fixed(Value(), m_decimals, false));
        selectAll();
        m_mouseEntry = reason == Qt::MouseFocusReason;
    }
    update();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    m_mouseEntry = false;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason) {
        m_away = true;
    } else if (!inRange() && !g_refusingExit && !m_reporting && isVisible() && isEnabled()
               && QApplication::focusWidget()) {
        // The focus is already on its way to another widget: take it back
        // before that one is told it has it.
        refuseToLeave();
        return;
    }
    QLineEdit::focusOutEvent(event);
    update();
}

void TNumEdit::refuseToLeave()
{
    g_refusingExit = this;
    setFocus(Qt::OtherFocusReason);
    g_refusingExit = nullptr;
    selectAll();
    // Called after the focus is back, so that a message box shown by the
    // handler returns the focus here when it closes.
    m_reporting = true;
    if (m_onOutOfRange)
        m_onOutOfRange(*this);
    else
        beep();
    m_reporting = false;
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the mouse's selection: a paste like any other.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            m_pasteSelection = true;
            type(kPaste, nullptr);
            m_pasteSelection = false;
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (m_mouseEntry) {
        m_mouseEntry = false;
        selectAll();
    }
}

QMenu *TNumEdit::createContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste is the action wired to QLineEdit::paste (its text is
    // translated and it has no name of its own in every Qt version; Qt wires it
    // by signature in some versions and by member in others).
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { type(kPaste, nullptr); });
        }
    }
    return menu;
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    if (hasFrame() && !m_ctl3D) {
        painter.fillRect(rect(), palette().brush(QPalette::Base));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    }

    // The margins QLineEdit itself keeps around its text.
    constexpr int horizontalMargin = 2;
    constexpr int verticalMargin = 1;
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins())
               .adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
    const Qt::Alignment horizontal = Alignment();
    if (horizontal == Qt::AlignRight)
        area.adjust(0, 0, -1, 0);

    painter.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::Text)
                               : palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(horizontal | Qt::AlignVCenter), unfocusedText());
}

} // namespace vorix

/*
 * Data-aware Qt controls, each bound to a dataset field through a DataLink built with a callback
 * that redisplays the field. Edits made by the user go back through m_link->write, wrapped in
 * guarded. When guarded reports failure, the control is refreshed from the field or, for TDBEdit,
 * kept as typed. Redisplays done by the code are kept from writing back, either by a m_showing
 * flag checked in the change handlers or by a QSignalBlocker.
 */
#include "framework/controls/DataControls.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "session/ModuleFormats.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace vorix {

// TDBEdit ----------------------------------------------------------------------

TDBEdit::TDBEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_link(new DataLink(this, [this] { show(); }))
{
    // textEdited fires only for user typing, not for the setText in show.
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::typed);
}

// Redisplays the field, sets read-only from whether the link allows changes, and clears any
// invalid mark.
void TDBEdit::show()
{
    TField *field = m_link->field();
    const QSignalBlocker blocker(this);
    setText(field ? field->AsString() : QString());
    setReadOnly(!m_link->canModify());
    m_invalid = false;
}

// Each keystroke is written. An Abort puts the field's own value back. Any other failure leaves
// the text and marks it invalid until it reads correctly.
void TDBEdit::typed(const QString &text)
{
    // A number half typed ("-", "12,") is written once it reads as one.
    try {
        m_link->write(text);
        m_invalid = false;
    } catch (const Abort &) {
        show();
    } catch (const std::exception &) {
        m_invalid = true;
    }
}

// Leaving the field retries the write. If it still fails, focus comes back on the next event-loop
// turn, after the focus change under way has finished.
void TDBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_invalid)
        return;
    // The typed text stays so the agent can correct it.
    guarded([this] { m_link->write(text()); m_invalid = false; });
    if (m_invalid)
        QTimer::singleShot(0, this, [this] { setFocus(); });
}

// TDBMemo ------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(new DataLink(this, [this] {
        TField *field = m_link->field();
        // textChanged fires for setPlainText too. The flag keeps this redisplay from being written
        // back.
        m_showing = true;
        setPlainText(field ? field->AsString() : QString());
        setReadOnly(!m_link->canModify());
        m_showing = false;
    }))
{
    // Every change to the text is written, so the field follows each keystroke.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            guarded([this] { m_link->write(toPlainText()); });
    });
}

// TDBCheckBox ----------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , m_link(new DataLink(this, [this] {
        TField *field = m_link->field();
        const QSignalBlocker blocker(this);
        // As text the module writes it: a one-digit column comes as a small
        // integer, whose QVariant text would be a character.
        setChecked(field && !field->IsNull() && valueAsText(field->Value()) == valueAsText(m_checked));
    }))
{
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        // A refused write makes refresh restore the check mark from the field.
        if (!guarded([&] { m_link->write(checked ? m_checked : m_unchecked); }))
            m_link->refresh();
    });
}

// refresh re-evaluates the check mark against the new values.
void TDBCheckBox::setValues(const QVariant &checked, const QVariant &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    m_link->refresh();
}

// TDBDateEdit ----------------------------------------------------------------------

TDBDateEdit::TDBDateEdit(QWidget *parent, bool withTime)
    : QDateTimeEdit(parent)
    , m_link(new DataLink(this, [this] {
        TField *field = m_link->field();
        m_showing = true;
        // A null field shows the minimum date, which the special text below displays as blank.
        setDateTime(field && !field->IsNull() ? field->AsDateTime() : minimumDateTime());
        setReadOnly(!m_link->canModify());
        m_showing = false;
    }))
{
    setDisplayFormat(withTime ? shortDateFormat() + QStringLiteral(" HH:mm") : shortDateFormat());
    setCalendarPopup(true);
    // The lowest date stands for "no date" and shows as an empty edit.
    setMinimumDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    setSpecialValueText(QStringLiteral(" "));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &value) {
        if (!m_showing)
            guarded([&] { m_link->write(value == minimumDateTime() ? QVariant() : QVariant(value)); });
    });
}

// TDBLookupComboBox -------------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_link(new DataLink(this, [this] {
        TField *field = m_link->field();
        m_showing = true;
        // findData gives -1 when the field's value is not among the items, so nothing is selected.
        setCurrentIndex(field && !field->IsNull() ? findData(field->Value()) : -1);
        m_showing = false;
    }))
{
    // activated fires only for a choice made by the user, not for setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!m_showing && !guarded([this] { m_link->write(currentData()); }))
            m_link->refresh();
    });
}

void TDBLookupComboBox::setList(TDataSource *listSource, const QString &keyField, const QString &listField)
{
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    // The list reloads both when the source gets another dataset and when the dataset's rows are
    // reset.
    connect(listSource, &TDataSource::dataSetChanged, this, &TDBLookupComboBox::reloadList);
    if (listSource->DataSet())
        connect(listSource->DataSet(), &TDataSet::rowsReset, this, &TDBLookupComboBox::reloadList);
    reloadList();
}

void TDBLookupComboBox::reloadList()
{
    // clear and addItem change the current index, and the flag keeps those changes out of the
    // field.
    m_showing = true;
    clear();
    TDataSet *list = m_listSource ? m_listSource->DataSet() : nullptr;
    if (list && list->Active()) {
        const int key = list->FieldByName(m_keyField).Index();
        const int text = list->FieldByName(m_listField).Index();
        for (int row = 0; row < list->RecordCount(); ++row)
            addItem(list->Fields(text).formatValue(list->visibleValue(row, text)), list->visibleValue(row, key));
    }
    m_showing = false;
    // The field's value is selected again only after the list has been rebuilt.
    m_link->refresh();
}

} // namespace vorix

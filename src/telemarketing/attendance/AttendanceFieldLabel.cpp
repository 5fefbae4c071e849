/*
 * Binds a read-only label to one field of a data source through a DataLink, whose callback sets
 * the text to the field's display text, or to empty text when the link has no field. With no data
 * source the callback leaves the text alone, which is what keeps the text given to showUnbound.
 */
#include "telemarketing/attendance/AttendanceFieldLabel.h"

#include "framework/controls/DataLink.h"
#include "framework/data/TField.h"

namespace vorix {

AttendanceFieldLabel::AttendanceFieldLabel(QWidget *parent)
    : QLabel(parent)
    , m_link(new DataLink(this, [this] {
        if (!m_link->DataSource())
            return;
        TField *field = m_link->field();
        setText(field ? field->DisplayText() : QString());
    }))
{
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void AttendanceFieldLabel::setDataSource(TDataSource *source)
{
    m_link->setDataSource(source);
}

void AttendanceFieldLabel::setDataField(const QString &field)
{
    m_link->setDataField(field);
}

void AttendanceFieldLabel::showUnbound(const QString &text)
{
    // The source is cleared before the text is set: without a source the callback returns early,
    // so later link notifications leave this text in place.
    m_link->setDataSource(nullptr);
    setText(text);
}

TDataSource *AttendanceFieldLabel::dataSource() const
{
    return m_link->DataSource();
}

} // namespace vorix

/*
 * Holds one column's definition and reads or writes the current row's value through the owning
 * dataset by index, so a field stores no value of its own. The conversions and the display
 * formatting all start from Value().
 */
#include "framework/data/TField.h"

#include "framework/core/DisplayMask.h"
#include "framework/data/TDataSet.h"
#include "session/ModuleFormats.h"
#include "session/TypeMapping.h"

#include <QDateTime>

namespace vorix {

TField::TField(TDataSet *dataSet, int index, const QString &name, QMetaType type)
    : m_dataSet(dataSet)
    , m_index(index)
    , m_name(name.toUpper())
    , m_type(type)
{
}

bool TField::isNumeric() const
{
    return isNumericType(m_type);
}

bool TField::isText() const
{
    return m_type.id() == QMetaType::QString;
}

QVariant TField::Value() const
{
    return m_dataSet->fieldValue(m_index);
}

void TField::setValue(const QVariant &value)
{
    m_dataSet->setFieldValue(m_index, value);
}

bool TField::IsNull() const
{
    const QVariant value = Value();
    // An empty string also counts as null, so a text field holding "" reports IsNull.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

QString TField::AsString() const
{
    return valueAsText(Value());
}

double TField::AsFloat() const
{
    return Value().toDouble();
}

int TField::AsInteger() const
{
    // Rounds through double: 2.5 gives 3, -2.5 gives -3, and a null value gives 0.
    return qRound(Value().toDouble());
}

QDateTime TField::AsDateTime() const
{
    const QVariant value = Value();
    // A plain date becomes the start of that day in local time.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return value.toDateTime();
}

QString TField::DisplayText() const
{
    return formatValue(Value());
}

QString TField::formatValue(const QVariant &value) const
{
    if (value.isNull())
        return QString();
    // A numeric field uses its format as a number mask, and a date-time value uses it as a date
    // format. Anything else, or an empty format, falls back to plain text, so a plain QDate
    // ignores the display format.
    if (isNumeric() && !m_displayFormat.isEmpty())
        return formatWithMask(value.toDouble(), m_displayFormat);
    if (value.typeId() == QMetaType::QDateTime && !m_displayFormat.isEmpty())
        return value.toDateTime().toString(m_displayFormat);
    return valueAsText(value);
}

} // namespace vorix

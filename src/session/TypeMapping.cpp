/*
 * Decides once, from each result column's PostgreSQL type, the Qt type that every screen receives,
 * and converts each value to it. mappedType chooses the type and convertToMapped applies it.
 * SqlStatement computes the types once per exec and converts each row's values. mappedRecord does
 * both for a whole record.
 */
#include "session/TypeMapping.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>

namespace vorix {

namespace {
// PostgreSQL's type OIDs for numeric and bigint, matched against QSqlField::typeID().
constexpr int kNumericOid = 1700;
constexpr int kInt8Oid = 20;

QMetaType wholeNumberType(int digits)
{
    // Chosen by the largest value the digits allow: 2 digits (99) fit in 8 bits, 4 digits (9999)
    // in 16 bits, 8 digits (99,999,999) in 32 bits; 9 or more go to double.
    if (digits >= 0 && digits <= 2)
        return QMetaType(QMetaType::SChar);
    if (digits <= 4)
        return QMetaType(QMetaType::Short);
    if (digits <= 8)
        return QMetaType(QMetaType::Int);
    return QMetaType(QMetaType::Double);
}
} // namespace

QMetaType mappedType(const QSqlField &field)
{
    switch (field.typeID()) {
    case kNumericOid: {
        // The driver reports a numeric's total digits as length and its scale as
        // precision; an unconstrained numeric reports neither.
        const int digits = field.length();
        const int scale = field.precision();
        // An unconstrained numeric has no fixed range, so it becomes a double.
        if (digits <= 0 || scale < 0)
            return QMetaType(QMetaType::Double);
        if (scale > 0)
            return QMetaType(QMetaType::Double);
        return wholeNumberType(digits);
    }
    case kInt8Oid:
        return QMetaType(QMetaType::Double);
    default:
        break;
    }
    // Dates are widened to date-times; convertToMapped turns the value into midnight of that day.
    if (field.metaType().id() == QMetaType::QDate)
        return QMetaType(QMetaType::QDateTime);
    return field.metaType();
}

QVariant mappedValue(const QSqlField &field, const QVariant &value)
{
    return convertToMapped(mappedType(field), value);
}

QVariant convertToMapped(QMetaType type, const QVariant &value)
{
    // A null stays null, but typed, so callers can still read the column's mapped type.
    if (value.isNull())
        return QVariant(type);
    switch (type.id()) {
    case QMetaType::Double:
        return QVariant(value.toDouble());
    case QMetaType::SChar:
        // The narrowing cast is exact, because wholeNumberType picks SChar only for values of at
        // most 2 digits.
        return QVariant::fromValue<qint8>(static_cast<qint8>(value.toInt()));
    case QMetaType::Short:
        return QVariant::fromValue<qint16>(static_cast<qint16>(value.toInt()));
    case QMetaType::Int:
        return QVariant(value.toInt());
    case QMetaType::QDateTime:
        // Already a date-time for timestamp columns; only plain dates need the conversion.
        if (value.typeId() == QMetaType::QDate)
            return QVariant(value.toDate().startOfDay());
        return value;
    default:
        return value;
    }
}

bool isNumericType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QSqlRecord mappedRecord(const QSqlRecord &record)
{
    QSqlRecord mapped;
    for (int i = 0; i < record.count(); ++i) {
        QSqlField field = record.field(i);
        const QVariant value = mappedValue(field, field.value());
        field.setMetaType(mappedType(record.field(i)));
        field.setValue(value);
        mapped.append(field);
    }
    return mapped;
}

} // namespace vorix

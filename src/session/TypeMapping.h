#pragma once

#include <QMetaType>
#include <QVariant>

class QSqlField;
class QSqlRecord;

namespace vorix {

// How result columns of the main connection are read, so that every screen gets
// the same types: decimals with a scale as doubles; whole decimals of up to 2, 4
// and 8 digits as 8-, 16- and 32-bit integers; other numbers (keys, unconstrained
// numerics, 64-bit integers) as doubles, the way the ERP's keys are carried;
// dates and timestamps as date-times.
QMetaType mappedType(const QSqlField &field);
QVariant mappedValue(const QSqlField &field, const QVariant &value);
// Whether values of the type are numbers (integers of any size, floats).
bool isNumericType(QMetaType type);
// The value converted to a type that mappedType gave (for reading many rows).
QVariant convertToMapped(QMetaType type, const QVariant &value);
QSqlRecord mappedRecord(const QSqlRecord &record);

} // namespace vorix

/*
 * Gives GoogleTest PrintTo overloads for QString, QVariant and QDateTime. Failed assertions then
 * show quoted text, the type name with its value, and ISO date text.
 */
#pragma once

// Readable Qt values in GoogleTest's failure messages.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

inline void PrintTo(const QDateTime &value, std::ostream *out)
{
    *out << value.toString(Qt::ISODate).toStdString();
}

#pragma once

#include <QLocale>
#include <QString>

class QDateTime;
class QVariant;

namespace vorix {

// The module's format settings: Brazilian numbers and the short date format
// "dd/mm/yyyy", used to show dates and to read them from text.
QLocale moduleLocale();
QString shortDateFormat();

// A value as the screens show it in text: numbers with the module's decimal
// comma and no grouping, dates as dd/mm/yyyy (with the time when it is not
// midnight), null as an empty text.
QString valueAsText(const QVariant &value);
// A number typed or read in the module's format; fallback when it is not one.
double textAsNumber(const QString &text, double fallback);

} // namespace vorix

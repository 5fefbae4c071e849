/*
 * Converts values to and from text in one Brazilian Portuguese locale with grouping turned off, so
 * screens agree on the decimal comma and the date layout.
 */
#include "session/ModuleFormats.h"

#include <QDateTime>
#include <QVariant>

namespace vorix {

QLocale moduleLocale()
{
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString shortDateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString valueAsText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Up to 15 significant digits with a decimal comma and no grouping: 1234.5 gives 1234,5.
        return moduleLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::QDate:
        return value.toDate().toString(shortDateFormat());
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        // Exactly midnight drops the time, so a date held as a date-time shows like a plain date.
        if (dateTime.time() == QTime(0, 0))
            return dateTime.date().toString(shortDateFormat());
        return dateTime.toString(shortDateFormat() + QStringLiteral(" HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

double textAsNumber(const QString &text, double fallback)
{
    bool ok = false;
    // Surrounding blanks are ignored; text that is no number, such as abc, returns fallback.
    const double number = moduleLocale().toDouble(text.trimmed(), &ok);
    return ok ? number : fallback;
}

} // namespace vorix

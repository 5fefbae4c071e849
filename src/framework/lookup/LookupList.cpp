/*
 * Turns a lookup's SQL into a statement without its display names, then builds the queries and row
 * filters a lookup searches with. parse scans the text once: spans reported by
 * endOfLiteralOrComment are kept as they are, and each double-quoted name is recorded in
 * displayNames and cut out together with an AS keyword right before it. wholeList, noRows and
 * rowsWithCode wrap that statement as a subquery named q. lookupSearch turns an operator and the
 * typed text into a predicate over rows.
 */
#include "framework/lookup/LookupList.h"

#include "framework/data/SqlText.h"
#include "session/ModuleFormats.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vorix {

namespace {
// Where the "AS" keyword right before position `at` starts (blanks between
// allowed), or `at` when there is none.
qsizetype startOfAs(const QString &sql, qsizetype at)
{
    qsizetype i = at;
    while (i > 0 && sql.at(i - 1).isSpace())
        --i;
    // The character before "as" must not belong to an identifier, so in `alias "Name"` the "as"
    // ending alias is left in place and `at` is returned.
    if (i >= 2 && sql.mid(i - 2, 2).compare(QLatin1String("as"), Qt::CaseInsensitive) == 0
        && (i == 2 || !(sql.at(i - 3).isLetterOrNumber() || sql.at(i - 3) == QLatin1Char('_'))))
        return i - 2;
    return at;
}

QString wrapped(const QString &statement)
{
    return QStringLiteral("SELECT * FROM (%1\n) q").arg(statement);
}
} // namespace

LookupList LookupList::parse(const QString &sql)
{
    LookupList list;
    QString &out = list.statement;
    const qsizetype size = sql.size();
    qsizetype copied = 0; // sql[copied, i) is still to be copied
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = sql.at(i);
        // end is the last index of the literal or comment, and the loop's ++i resumes right after
        // it.
        if (const qsizetype end = endOfLiteralOrComment(sql, i); end >= 0) { // literals may hold any quote
            i = end;
        } else if (c == QLatin1Char('"')) {
            qsizetype end = sql.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the text as the name; copied then passes size,
            // so nothing is appended at the end.
            if (end < 0)
                end = size;
            const QString name = sql.mid(i + 1, end - i - 1);
            // A name quoted twice is listed once.
            if (!list.displayNames.contains(name))
                list.displayNames << name;
            // The max keeps the length non-negative, so text already consumed is never copied
            // again.
            out += sql.mid(copied, std::max(copied, startOfAs(sql, i)) - copied);
            copied = end + 1;
            i = end;
        }
    }
    if (copied < size)
        out += sql.mid(copied);
    return list;
}

QString LookupList::wholeList() const
{
    return wrapped(statement);
}

QString LookupList::noRows() const
{
    return wrapped(statement) + QStringLiteral(" WHERE false");
}

QString LookupList::rowsWithCode(const QString &column, const QString &parameter) const
{
    QString quoted = column;
    // Doubling embedded quotes keeps the column a single quoted identifier, while the value is
    // left to the bound parameter.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return wrapped(statement) + QStringLiteral(" WHERE \"%1\" = :%2").arg(quoted, parameter);
}

TDataSet::Filter lookupSearch(const TField &field, TOperador op, const QString &value)
{
    const int column = field.Index();
    // NaN is the fallback, so isNumber is false whenever the text does not read as a number.
    const double number = textAsNumber(value, std::numeric_limits<double>::quiet_NaN());
    const bool isNumber = !std::isnan(number);

    switch (op) {
    case TOperador::Iniciado:
    case TOperador::Finalizado:
    case TOperador::Contendo:
        // On a numeric field, starts, ends and contains all mean equality: a value of "12" matches
        // only 12, and non-numeric text matches no row.
        if (field.isNumeric())
            return [=](const TRowView &row) {
                const QVariant v = row.value(column);
                return isNumber && !v.isNull() && v.toDouble() == number;
            };
        return [=](const TRowView &row) {
            const QVariant v = row.value(column);
            if (v.isNull())
                return false;
            const QString text = valueAsText(v);
            if (op == TOperador::Iniciado)
                return text.startsWith(value, Qt::CaseSensitive);
            if (op == TOperador::Finalizado)
                return text.endsWith(value, Qt::CaseSensitive);
            return text.contains(value, Qt::CaseSensitive);
        };
    default:
        break;
    }

    const int typeId = field.DataType().id();
    const QDate day = QDate::fromString(value, shortDateFormat());
    enum class Kind { Number, Date, Text };
    // A numeric field with text "abc", or a date field whose text does not parse in the short date
    // format, falls back to a case-sensitive text comparison.
    const Kind kind = field.isNumeric() && isNumber                                                    ? Kind::Number
                    : (typeId == QMetaType::QDate || typeId == QMetaType::QDateTime) && day.isValid() ? Kind::Date
                                                                                                       : Kind::Text;
    return [=](const TRowView &row) {
        const QVariant v = row.value(column);
        // Null values match no operator, including the not-equal default.
        if (v.isNull())
            return false;
        int order = 0;
        switch (kind) {
        case Kind::Number: {
            const double n = v.toDouble();
            order = n < number ? -1 : (n > number ? 1 : 0);
            break;
        }
        case Kind::Date: {
            const QDate d = v.toDate();
            order = d < day ? -1 : (d > day ? 1 : 0);
            break;
        }
        case Kind::Text:
            order = QString::compare(valueAsText(v), value, Qt::CaseSensitive);
            break;
        }
        switch (op) {
        case TOperador::Igual:
            return order == 0;
        case TOperador::Menor:
            return order < 0;
        case TOperador::MenorIgual:
            return order <= 0;
        case TOperador::Maior:
            return order > 0;
        case TOperador::MaiorIgual:
            return order >= 0;
        default:
            // Any operator not listed above is treated as not equal.
            return order != 0;
        }
    };
}

} // namespace vorix

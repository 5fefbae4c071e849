/*
 * Formats a number with a mask. The mask is cut into sections on unquoted ';'. Each section is
 * parsed into prefix, suffix, digit counts and grouping. The value's sign picks the section, and
 * the number is rounded, trimmed, padded and grouped with Brazilian separators.
 */
#include "framework/core/DisplayMask.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace vorix {

namespace {
struct Section {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Splits on ';' outside quotes.
QStringList sections(const QString &mask)
{
    // Starts with one empty part, so an empty mask or one with no ';' yields a single section.
    // Quote characters are kept for parse() to strip.
    QStringList parts{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            parts.last() += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            parts.last() += c;
        } else if (c == QLatin1Char(';')) {
            // Reached only outside quotes, so a quoted ';' stays in its section's text.
            parts.append(QString());
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

// Placeholders count only until the first literal after the number; later ones are copied into the
// suffix. For "R$ #,##0.00" the result is prefix "R$ ", grouping on, one minimum integer digit,
// and two minimum and two maximum decimals.
Section parse(const QString &text)
{
    Section section;
    bool inNumber = false;
    bool afterNumber = false;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (afterNumber || inNumber ? section.suffix : section.prefix) += c;
            // Quoted characters go to the prefix before the number and to the suffix after it. The
            // quote marks themselves are dropped.
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            if (inNumber) {
                inNumber = false;
                afterNumber = true;
            }
            continue;
        }
        if (isPlaceholder(c) && !afterNumber) {
            inNumber = true;
            if (c == QLatin1Char('.')) {
                afterPoint = true;
            } else if (c == QLatin1Char(',')) {
                if (!afterPoint)
                    section.grouping = true;
            } else if (afterPoint) {
                ++section.maxDecimals;
                // A '0' raises the minimum to all decimals so far, so "0.#0" shows two decimals
                // and "0.0#" shows one or two.
                if (c == QLatin1Char('0'))
                    section.minDecimals = section.maxDecimals;
            } else if (c == QLatin1Char('0')) {
                ++section.minIntegerDigits;
            }
            continue;
        }
        if (inNumber) {
            inNumber = false;
            afterNumber = true;
        }
        (afterNumber ? section.suffix : section.prefix) += c;
    }
    return section;
}

// Inserts '.' before every group of three from the right: "1234567" becomes "1.234.567".
QString groupThousands(const QString &digits)
{
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

QString formatSection(double magnitude, const Section &section)
{
    const double scale = std::pow(10.0, section.maxDecimals);
    // Half away from zero, with a nudge against binary representation (2.675 -> 2.68).
    const double rounded = std::floor(magnitude * scale + 0.5 + 1e-9) / scale;
    // With "0.##" and 1.5, plain is "1.50", integer "1" and decimals "50". The trailing zero is
    // trimmed down to minDecimals, giving "1,5".
    QString plain = QString::number(rounded, 'f', section.maxDecimals);
    QString integer = plain.section(QLatin1Char('.'), 0, 0);
    QString decimals = section.maxDecimals > 0 ? plain.section(QLatin1Char('.'), 1, 1) : QString();
    while (decimals.size() > section.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // With no '0' before the point, a zero integer part disappears: "#.##" formats 0.5 as ",5".
    if (integer == QLatin1String("0") && section.minIntegerDigits == 0)
        integer.clear();
    while (integer.size() < section.minIntegerDigits)
        integer.prepend(QLatin1Char('0'));
    if (section.grouping)
        integer = groupThousands(integer);
    QString number = integer;
    if (!decimals.isEmpty())
        number += QLatin1Char(',') + decimals;
    return section.prefix + number + section.suffix;
}
} // namespace

QString formatWithMask(double value, const QString &mask)
{
    if (std::isnan(value))
        return QString();
    // An empty mask shows up to ten decimals with no grouping.
    const QStringList parts = sections(mask.isEmpty() ? QStringLiteral("0.##########") : mask);
    const Section positive = parse(parts.at(0));
    // The zero and negative sections apply only when present and non-empty. The negative section
    // gets the magnitude and adds no '-' of its own; its text carries the sign.
    if (value == 0 && parts.size() > 2 && !parts.at(2).isEmpty())
        return formatSection(0, parse(parts.at(2)));
    if (value < 0 && parts.size() > 1 && !parts.at(1).isEmpty())
        return formatSection(-value, parse(parts.at(1)));
    QString text = formatSection(std::fabs(value), positive);
    // A negative number that rounds to zero shows no sign.
    const bool showsDigit = text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value < 0 && showsDigit)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace vorix

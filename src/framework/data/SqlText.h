#pragma once

#include <QString>

namespace vorix {

// When sql[i] opens a quoted literal ('...'), a line comment (--) or a block
// comment (/* */), the position of its last character (the end of the text
// when it is not closed); otherwise -1. For scanners of SQL text that must
// not look inside them.
inline qsizetype endOfLiteralOrComment(const QString &sql, qsizetype i)
{
    const qsizetype size = sql.size();
    const QChar c = sql.at(i);
    qsizetype end = -1;
    if (c == QLatin1Char('\'')) {
        end = sql.indexOf(c, i + 1);
    } else if (c == QLatin1Char('-') && i + 1 < size && sql.at(i + 1) == QLatin1Char('-')) {
        end = sql.indexOf(QLatin1Char('\n'), i);
    } else if (c == QLatin1Char('/') && i + 1 < size && sql.at(i + 1) == QLatin1Char('*')) {
        end = sql.indexOf(QLatin1String("*/"), i + 2);
        if (end >= 0)
            ++end;
    } else {
        return -1;
    }
    return end < 0 ? size : end;
}

} // namespace vorix

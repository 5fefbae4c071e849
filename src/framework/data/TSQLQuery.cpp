/*
 * Runs a parameterized SQL text on an explicitly set connection or else on the session's global
 * one. It scans the text for :name markers and binds each from Params. doOpen builds the field
 * list from the result record and appends every row; ExecSQL uses the same binding and returns the
 * affected-row count. Queries start read-only.
 */
#include "framework/data/TSQLQuery.h"

#include "framework/data/SqlText.h"

#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"

#include <QSqlField>
#include <QSqlRecord>

namespace vorix {

TSQLQuery::TSQLQuery(QObject *parent)
    : TDataSet(parent)
{
    setReadOnly(true);
}

QSqlDatabase TSQLQuery::connection() const
{
    return m_hasConnection ? m_connection : TGlobal_Library::connection();
}

// Scans character by character. Literals and comments are skipped whole, a double-quoted name is
// skipped up to its closing quote (or to the end if unclosed), and "::" is stepped over. For
// "SELECT a::int FROM t WHERE b = :code AND c = :code" this gives only "code".
QStringList TSQLQuery::parameterNames(const QString &sql)
{
    QStringList names;
    const qsizetype size = sql.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = sql.at(i);
        if (const qsizetype end = endOfLiteralOrComment(sql, i); end >= 0) {
            i = end;
        } else if (c == QLatin1Char('"')) { // a quoted name
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? size : end;
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < size && sql.at(i + 1) == QLatin1Char(':')) {
                ++i; // a cast
                continue;
            }
            qsizetype end = i + 1;
            while (end < size && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                ++end;
            if (end > i + 1) {
                const QString name = sql.mid(i + 1, end - i - 1);
                if (!names.contains(name))
                    names << name;
            }
            // end - 1 because the loop's ++i then lands on the first character after the name; a
            // lone ':' with no name adds nothing.
            i = end - 1;
        }
    }
    return names;
}

void TSQLQuery::bindParameters(SqlStatement &statement) const
{
    const QStringList names = parameterNames(m_sql);
    // Params() is non-const, hence the cast; the parameters are only read here.
    TParams &params = const_cast<TSQLQuery *>(this)->Params();
    for (const QString &name : names) {
        QVariant value = params.value(name);
        // Every number goes as a double, as the ERP's codes and quantities are.
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Float:
            // A null integer stays null but becomes a null double, so every integer or float bind
            // goes as a double.
            value = value.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(value.toDouble());
            break;
        default:
            break;
        }
        statement.bind(name, value);
    }
}

void TSQLQuery::doOpen()
{
    SqlStatement statement(connection(), m_sql);
    bindParameters(statement);
    statement.exec();
    const QSqlRecord record = statement.record();
    std::vector<std::unique_ptr<TField>> fields;
    for (int i = 0; i < record.count(); ++i)
        fields.push_back(std::make_unique<TField>(this, i, record.fieldName(i), record.field(i).metaType()));
    // Fields come from the result record before any row is appended; each row holds one value per
    // record column, in field order.
    setFields(std::move(fields));
    const int columns = record.count();
    while (statement.next()) {
        QVector<QVariant> values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values.append(statement.value(i));
        appendRow(std::move(values));
    }
}

int TSQLQuery::ExecSQL()
{
    SqlStatement statement(connection(), m_sql);
    bindParameters(statement);
    statement.exec();
    return statement.rowsAffected();
}

} // namespace vorix

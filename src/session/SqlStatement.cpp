#include "session/SqlStatement.h"

#include "session/DatabaseError.h"
#include "session/TGlobal_Library.h"
#include "session/TypeMapping.h"

#include <QSqlError>
#include <QSqlField>

namespace vorix {

SqlStatement::SqlStatement(const QString &sql)
    : SqlStatement(TGlobal_Library::connection(), sql)
{
}

SqlStatement::SqlStatement(const QSqlDatabase &connection, const QString &sql)
    : m_query(connection)
    , m_sql(sql)
{
    m_query.setForwardOnly(true);
    m_query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!m_query.prepare(sql))
        throw DatabaseError(m_query.lastError());
}

namespace {
// The value as the driver can send it: empty text as null, small integers
// (which the driver cannot format) as int, single floats as double.
QVariant boundValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(value.toInt());
    case QMetaType::Float:
        return value.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(value.toDouble());
    default:
        return value;
    }
}
} // namespace

SqlStatement &SqlStatement::bind(const QString &name, const QVariant &value)
{
    m_query.bindValue(QLatin1Char(':') + name, boundValue(value));
    return *this;
}

SqlStatement &SqlStatement::exec()
{
    if (!m_query.exec())
        throw DatabaseError(m_query.lastError());
    return *this;
}

bool SqlStatement::next()
{
    return m_query.next();
}

QVariant SqlStatement::value(int column) const
{
    return mappedValue(m_query.record().field(column), m_query.value(column));
}

QVariant SqlStatement::value(const QString &column) const
{
    const QSqlRecord current = m_query.record();
    const int index = current.indexOf(column);
    if (index < 0)
        throw Error(QStringLiteral("Campo %1 não encontrado").arg(column));
    return mappedValue(current.field(index), m_query.value(index));
}

QSqlRecord SqlStatement::record() const
{
    return mappedRecord(m_query.record());
}

int SqlStatement::rowsAffected() const
{
    return m_query.numRowsAffected();
}

void SqlStatement::run(const QString &sql)
{
    SqlStatement(sql).exec();
}

} // namespace vorix

#include "session/SqlStatement.h"

#include "session/DatabaseError.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"
#include "session/TypeMapping.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>

namespace vorix {

SqlStatement::SqlStatement(const QString &sql)
    : SqlStatement(TGlobal_Library::connection(), sql)
{
}

namespace {
// The connection, connected again first when the session lost it.
const QSqlDatabase &ready(const QSqlDatabase &connection)
{
    TGlobal_Library::reconnectIfLost(connection.connectionName());
    return connection;
}
} // namespace

SqlStatement::SqlStatement(const QSqlDatabase &connection, const QString &sql)
    : m_query(ready(connection))
    , m_connectionName(connection.connectionName())
{
    m_query.setForwardOnly(true);
    m_query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Inside a transaction PostgreSQL refuses every statement after a failed
    // one; a savepoint around this statement undoes just its own failure.
    if (Transaction::isOpen(m_connectionName)) {
        static int counter = 0;
        m_savepoint = QStringLiteral("vorix_comando_%1").arg(++counter);
        runOnConnection(QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    if (!m_query.prepare(sql))
        fail();
}

SqlStatement::~SqlStatement()
{
    if (!m_savepoint.isEmpty())
        QSqlQuery(QSqlDatabase::database(m_connectionName, false)).exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
}

void SqlStatement::runOnConnection(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(sql))
        throwFor(query.lastError());
}

void SqlStatement::fail()
{
    const QSqlError error = m_query.lastError();
    if (!m_savepoint.isEmpty()) {
        QSqlQuery(QSqlDatabase::database(m_connectionName, false)).exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        QSqlQuery(QSqlDatabase::database(m_connectionName, false)).exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
        m_savepoint.clear();
    }
    throwFor(error);
}

void SqlStatement::throwFor(const QSqlError &error) const
{
    TGlobal_Library::throwIfLost(m_connectionName);
    throw DatabaseError(error);
}

namespace {
// The value as the driver can send it: empty text as null, small integers
// (which the driver cannot format) as int, single floats as double,
// date-times as their wall-clock reading.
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
    case QMetaType::QDateTime: {
        // Dates and times are the ERP's wall clock. The driver would send a
        // time with a zone, which the server moves to the session's zone: the
        // clock reading goes as text instead, taken as the column's type.
        const QDateTime dateTime = value.toDateTime();
        if (!dateTime.isValid())
            return QVariant(QMetaType(QMetaType::QDateTime));
        return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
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
        fail();
    m_record = m_query.record();
    m_types.clear();
    for (int i = 0; i < m_record.count(); ++i)
        m_types.append(mappedType(m_record.field(i)));
    return *this;
}

bool SqlStatement::next()
{
    return m_query.next();
}

QVariant SqlStatement::value(int column) const
{
    return convertToMapped(m_types.at(column), m_query.value(column));
}

QVariant SqlStatement::value(const QString &column) const
{
    const int index = m_record.indexOf(column);
    if (index < 0)
        throw Error(QStringLiteral("Campo %1 não encontrado").arg(column));
    return value(index);
}

QSqlRecord SqlStatement::record() const
{
    return mappedRecord(m_record);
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

#include "session/DatabaseError.h"

#include <QSqlError>

namespace vorix {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {
QString describe(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.startsWith(QLatin1String("ERROR:")))
        text = text.mid(6).trimmed();
    // The server's CONTEXT and DETAIL lines are for developers, not agents.
    const qsizetype context = text.indexOf(QLatin1String("\nCONTEXT:"));
    if (context >= 0)
        text.truncate(context);
    return text.trimmed();
}
} // namespace

DatabaseError::DatabaseError(const QSqlError &error)
    : Error(describe(error))
    , m_code(error.nativeErrorCode())
{
}

} // namespace vorix

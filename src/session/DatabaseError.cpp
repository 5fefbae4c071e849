/*
 * Builds the texts the module's exceptions carry: database errors cut down to the server's main
 * message with the SQLSTATE kept, and connection losses told in three lines for the agent.
 * Messages pass through std::runtime_error as UTF-8, which message() decodes back.
 */
#include "session/DatabaseError.h"

#include <QSqlError>
#include <QStringList>

namespace vorix {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {
QString describe(const QSqlError &error)
{
    // Prefers the server's text and falls back to the driver's; e.g. ERROR: duplicate key followed
    // by a CONTEXT line becomes duplicate key.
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

QString lostMessage(const QString &naoFeito, ConnectionLostError::Reconexao reconexao)
{
    // Three lines: the loss, what was not done (a general sentence when empty) and whether a retry
    // will reconnect.
    return QStringList{QStringLiteral("A conexão com o banco de dados do ERP foi perdida."),
                       naoFeito.isEmpty() ? QStringLiteral("A operação não foi concluída.") : naoFeito,
                       reconexao == ConnectionLostError::Reconexao::AFazer
                           ? QStringLiteral("Tente novamente: a conexão será restabelecida.")
                           : QStringLiteral("Não foi possível restabelecer a conexão. Tente novamente em instantes.")}
        .join(QLatin1Char('\n'));
}
} // namespace

DatabaseError::DatabaseError(const QSqlError &error)
    : Error(describe(error))
    , m_code(error.nativeErrorCode())
{
}

DatabaseError::DatabaseError(const QString &message, const QString &code)
    : Error(message)
    , m_code(code)
{
}

// 08006: connection failure, in the server's own classification.
ConnectionLostError::ConnectionLostError(const QString &naoFeito, Reconexao reconexao)
    : DatabaseError(lostMessage(naoFeito, reconexao), QStringLiteral("08006"))
    , m_reconexao(reconexao)
{
}

ConnectionLostError ConnectionLostError::naoFeito(const QString &naoFeito) const
{
    // Keeps this loss's reconnection state and only replaces the sentence about what was not done.
    return ConnectionLostError(naoFeito, m_reconexao);
}

} // namespace vorix

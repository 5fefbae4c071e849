#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace vorix {

// An error of the module, with the text shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// An error reported by the database; keeps the server's code (SQLSTATE).
class DatabaseError : public Error {
public:
    explicit DatabaseError(const QSqlError &error);
    QString code() const { return m_code; }

protected:
    DatabaseError(const QString &message, const QString &code);

private:
    QString m_code;
};

// The connection to the ERP database is gone (the server ended the session, the
// network dropped it). The work under way was not done; the session connects
// again on the next statement (TGlobal_Library). The message says so in the
// agent's words, naming what was not done when the screen tells it.
class ConnectionLostError : public DatabaseError {
public:
    enum class Reconexao { AFazer, Falhou };

    // `naoFeito`: what was not done ("A fila de clientes não foi atualizada."),
    // empty for the general sentence; `reconexao`: whether connecting again
    // is still to come or was tried and failed.
    explicit ConnectionLostError(const QString &naoFeito = QString(), Reconexao reconexao = Reconexao::AFazer);

    // The same loss, told with what the screen could not do.
    ConnectionLostError naoFeito(const QString &naoFeito) const;

private:
    Reconexao m_reconexao;
};

} // namespace vorix

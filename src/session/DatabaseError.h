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

private:
    QString m_code;
};

} // namespace vorix

// Database routines of the shared unit.
#include "session/U_VORIX7.h"

#include "session/DatabaseError.h"
#include "session/ModuleFormats.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"

namespace vorix {

QString UsuarioBanco()
{
    SqlStatement statement(QStringLiteral("SELECT vorix.usuario() AS \"USER\" FROM dual"));
    statement.exec();
    // No row gives an empty name rather than an error.
    return statement.next() ? statement.value(QStringLiteral("USER")).toString() : QString();
}

QVariant BuscaValor(SqlName table, SqlName column, SqlName keyColumn, const QVariant &key)
{
    // Only the names come from SqlName literals, while the key is bound as a parameter; e.g. table
    // "cliente", column "nome", key column "id" gives SELECT nome FROM cliente WHERE id = :1.
    SqlStatement statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                               .arg(column.text(), table.text(), keyColumn.text()));
    statement.bind(QStringLiteral("1"), key).exec();
    if (!statement.next())
        return QVariant();
    // The first column is returned as text through valueAsText; a missing row gives a null
    // QVariant.
    return valueAsText(statement.value(0));
}

QVariant ValorConfiguracao(SqlName column)
{
    SqlStatement statement(QStringLiteral("SELECT %1 FROM vorix.config_vorix").arg(column.text()));
    statement.exec();
    // Returns the first row's value with its mapped type, or null when the configuration table is
    // empty.
    return statement.next() ? statement.value(0) : QVariant();
}

int EmpresaAtual()
{
    SqlStatement statement(QStringLiteral("SELECT vorix.pkg_vorix__get_empresa() AS empresa FROM dual"));
    statement.exec();
    // A null company reads as 0, as does a missing row.
    return statement.next() ? statement.value(QStringLiteral("empresa")).toInt() : 0;
}

void DefineEmpresa(double empresa)
{
    // Goes through the session, so the company is also kept for reconnects.
    TGlobal_Library::current().setEmpresa(empresa);
}

void DefineEmpresa(const QSqlDatabase &connection, double empresa)
{
    // Takes an explicit connection because afterConnect calls it while opening, before setEmpresa
    // could be used.
    SqlStatement(connection, QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(:empresa)"))
        .bind(QStringLiteral("empresa"), empresa)
        .exec();
}

double ProximoSequencial(SqlName sequence)
{
    // Trimmed because SqlName allows blanks, which would otherwise end up inside the quoted
    // sequence name.
    const QString name = sequence.text().trimmed();
    const QString missing = QStringLiteral("Sequence %1 não existe!").arg(name);
    try {
        SqlStatement statement(QStringLiteral("SELECT nextval('%1') AS sequencial FROM dual").arg(name));
        statement.exec();
        if (!statement.next())
            throw Error(missing);
        return statement.value(QStringLiteral("sequencial")).toDouble();
    } catch (const DatabaseError &error) {
        // 42P01: no such relation; 42501: no right to it; 3F000: no such schema.
        static const QStringList notThere = {QStringLiteral("42P01"), QStringLiteral("42501"), QStringLiteral("3F000")};
        // A missing table, schema or right all become the same "does not exist" message; any other
        // database error is rethrown unchanged.
        if (notThere.contains(error.code()))
            throw Error(missing);
        throw;
    }
}

QDateTime DataHoraServidor()
{
    SqlStatement statement(QStringLiteral("SELECT vorix.sysdate() AS \"Data\" FROM dual"));
    statement.exec();
    statement.next();
    // Read with the session's mapping, so the server's wall-clock date-time comes back as a
    // QDateTime.
    return statement.value(QStringLiteral("Data")).toDateTime();
}

int EntidadeAtiva(double idEntidade)
{
    SqlStatement statement(QStringLiteral("SELECT ativa FROM vorix_ven.entidade WHERE id_entidade = :id_entidade"));
    statement.bind(QStringLiteral("id_entidade"), idEntidade).exec();
    // No such entity gives 0, the same as an inactive one.
    return statement.next() ? statement.value(QStringLiteral("ativa")).toInt() : 0;
}

void LimpaClausulaIn(int chave)
{
    SqlStatement(QStringLiteral("DELETE FROM vorix.clausula_in WHERE chave = :chave"))
        .bind(QStringLiteral("chave"), chave)
        .exec();
}

namespace {
// The key-list column an element goes to, by its type; null for types the
// list does not hold.
const char *clausulaInColumn(const QVariant &element)
{
    switch (element.typeId()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
        return "numero";
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return "data";
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return "caracter";
    default:
        return nullptr;
    }
}
} // namespace

void InsereClausulaIn(int chave, const QVariant &elemento)
{
    // A null element is refused like an unsupported type, since it has no column to go to.
    const char *column = elemento.isNull() ? nullptr : clausulaInColumn(elemento);
    if (!column)
        throw Error(QStringLiteral("Tipo de dado inválido!"));
    // Bytes are decoded with the local 8-bit encoding, so they are stored as text in the character
    // column.
    const QVariant value = elemento.typeId() == QMetaType::QByteArray
                               ? QVariant(QString::fromLocal8Bit(elemento.toByteArray()))
                               : elemento;
    // Only the column name comes from the fixed list in clausulaInColumn; both values are bound.
    SqlStatement(QStringLiteral("INSERT INTO vorix.clausula_in ( chave , %1 ) VALUES ( :chave , :dados )")
                     .arg(QLatin1String(column)))
        .bind(QStringLiteral("chave"), chave)
        .bind(QStringLiteral("dados"), value)
        .exec();
}

} // namespace vorix

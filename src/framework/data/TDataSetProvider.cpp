/*
 * Turns a bound query into data packets and writes posted row changes back to one table as INSERT,
 * UPDATE or DELETE statements with named binds. fetch copies the client's parameters into the
 * query, reopens it, takes its field definitions and rows, and closes it again. apply and
 * currentValues decide per field through flagsOf, which combines the field's provider flags with
 * the table's column list. That list is read from pg_attribute and cached in mutable members until
 * tableName() returns a different name. An update or delete that matches no row throws the
 * row-not-found error.
 */
#include "framework/data/TDataSetProvider.h"

#include "framework/data/TSQLQuery.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"

#include <QDateTime>

namespace vorix {

namespace {
// Compares old and new values for Modify. Two nulls are equal and a null never equals a non-null.
// If either side is a string, both compare as text; if either is a date-time, both compare as
// date-times; otherwise both compare as doubles. So an int 3 and a double 3.0 count as equal, and
// that column is left out of the SET list.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return a.toDouble() == b.toDouble();
}

QString rowNotFound()
{
    return QStringLiteral("Registro não encontrado ou alterado por outro usuário");
}
} // namespace

TDataSetProvider::TDataSetProvider(QObject *parent)
    : QObject(parent)
{
}

QString TDataSetProvider::tableName() const
{
    // When the table-name callback is set, it overrides setTableName on every call. tableColumns
    // then re-reads the column list whenever the callback's answer changes.
    return OnGetTableName ? OnGetTableName() : m_tableName;
}

QSqlDatabase TDataSetProvider::connection() const
{
    // connection, and fetch below, throw an error naming this provider's objectName when no query
    // is bound.
    if (!m_dataSet)
        throw Error(QStringLiteral("%1: provider sem dataset").arg(objectName()));
    return m_dataSet->connection();
}

DataPacket TDataSetProvider::fetch(const TParams &params)
{
    if (!m_dataSet)
        throw Error(QStringLiteral("%1: provider sem dataset").arg(objectName()));
    // Only the parameters the client sent are assigned; any other parameter of the query keeps the
    // value it already had.
    for (const QString &name : params.names())
        m_dataSet->Params().ParamByName(name) = params.value(name);
    // Closing first forces a fresh read even when the query is already open, so the packet
    // reflects the parameters just set.
    m_dataSet->Close();
    m_dataSet->Open();
    DataPacket packet;
    for (int i = 0; i < m_dataSet->FieldCount(); ++i) {
        const TField &field = m_dataSet->Fields(i);
        packet.columns.append({field.FieldName(), field.DataType(), field.Required()});
    }
    // The rows are taken before the query is closed again, so the query is left closed after every
    // fetch.
    packet.rows = m_dataSet->takeRowValues();
    m_dataSet->Close();
    return packet;
}

ProviderFlags TDataSetProvider::flagsOf(const QString &field) const
{
    const TField *definition = m_dataSet ? m_dataSet->FindField(field) : nullptr;
    // A column the query does not define is not written.
    if (!definition)
        return ProviderFlags();
    // An empty column set (no table name, or a table the database does not know) turns this check
    // off, and the field's own flags decide alone. Otherwise a field whose upper-cased name is not
    // a table column, such as a computed one, gets no flags.
    const QSet<QString> &columns = tableColumns();
    if (!columns.isEmpty() && !columns.contains(field.toUpper()))
        return ProviderFlags();
    return definition->providerFlags();
}

const QSet<QString> &TDataSetProvider::tableColumns() const
{
    const QString table = tableName();
    // The table name is the cache key: a repeated call for the same table returns the stored set
    // without querying.
    if (table != m_columnsTable) {
        m_columns.clear();
        m_columnsTable = table;
        if (table.isEmpty())
            return m_columns;
        // to_regclass yields null for an unknown name, so no attribute matches and the set stays
        // empty. attnum > 0 drops system columns, and attisdropped drops removed ones.
        SqlStatement statement(connection(), QStringLiteral(
            "SELECT upper(attname) FROM pg_attribute WHERE attrelid = to_regclass(:tabela) AND attnum > 0 AND NOT attisdropped"));
        statement.bind(QStringLiteral("tabela"), table);
        statement.exec();
        while (statement.next())
            m_columns.insert(statement.value(0).toString());
    }
    return m_columns;
}

void TDataSetProvider::apply(const RowChange &change, bool keyOnly)
{
    const QString table = tableName();
    if (table.isEmpty())
        throw Error(QStringLiteral("%1: tabela de atualização não informada").arg(objectName()));
    // The delete refusal is checked before any SQL is built.
    if (change.kind == UpdateKind::Delete && m_deletesDisabled)
        throw Error(QStringLiteral("Exclusão de registro não permitida."));

    QStringList columns;
    QStringList placeholders;
    QStringList conditions;
    QList<QPair<QString, QVariant>> binds;
    const int count = change.fieldNames.size();

    // Insert writes only fields that are both flagged InUpdate and marked assigned; a field
    // assigned null is still listed and bound as null. Placeholders carry the field index (field 2
    // binds as :v2), so names stay unique even when fields are skipped.
    if (change.kind == UpdateKind::Insert) {
        for (int i = 0; i < count; ++i) {
            if (!(flagsOf(change.fieldNames.at(i)) & ProviderFlag::InUpdate) || !change.assigned.testBit(i))
                continue;
            columns << change.fieldNames.at(i);
            placeholders << QStringLiteral(":v%1").arg(i);
            binds.append({QStringLiteral("v%1").arg(i), change.newValues.at(i)});
        }
        // With no written column, the row is inserted with the table's defaults. Inserts are not
        // checked for affected rows.
        const QString sql = columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")),
                                                                  placeholders.join(QStringLiteral(", ")));
        SqlStatement statement(connection(), sql);
        for (const auto &[name, value] : binds)
            statement.bind(name, value);
        statement.exec();
        return;
    }

    // Modify sets only written fields whose new value differs from the old one by sameValue. If
    // none differ, no statement runs and nothing is thrown.
    if (change.kind == UpdateKind::Modify) {
        for (int i = 0; i < count; ++i) {
            if (!(flagsOf(change.fieldNames.at(i)) & ProviderFlag::InUpdate))
                continue;
            if (sameValue(change.newValues.at(i), change.oldValues.at(i)))
                continue;
            columns << QStringLiteral("%1 = :v%2").arg(change.fieldNames.at(i)).arg(i);
            binds.append({QStringLiteral("v%1").arg(i), change.newValues.at(i)});
        }
        if (columns.isEmpty())
            return; // nothing written changed
    }

    // Rows are located by the InWhere fields, or by the InKey fields alone when keyOnly is set. A
    // field's default flags are InUpdate|InWhere, so unless they are changed, every table column
    // takes part in the WHERE.
    const ProviderFlag locating = keyOnly ? ProviderFlag::InKey : ProviderFlag::InWhere;
    for (int i = 0; i < count; ++i) {
        if (!(flagsOf(change.fieldNames.at(i)) & locating))
            continue;
        const QVariant &old = change.oldValues.at(i);
        // A null old value is matched with IS NULL, because "= NULL" is never true in SQL; such a
        // condition binds nothing.
        if (old.isNull()) {
            conditions << QStringLiteral("%1 IS NULL").arg(change.fieldNames.at(i));
        } else {
            conditions << QStringLiteral("%1 = :w%2").arg(change.fieldNames.at(i)).arg(i);
            binds.append({QStringLiteral("w%1").arg(i), old});
        }
    }
    // With no locating condition, the statement would touch every row of the table, so it is
    // refused here.
    if (conditions.isEmpty())
        throw Error(QStringLiteral("%1: nenhum campo localiza o registro").arg(objectName()));

    const QString where = conditions.join(QStringLiteral(" AND "));
    // Only Modify and Delete reach this point, since Insert returned above.
    const QString sql = change.kind == UpdateKind::Modify
        ? QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, columns.join(QStringLiteral(", ")), where)
        : QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where);
    SqlStatement statement(connection(), sql);
    for (const auto &[name, value] : binds)
        statement.bind(name, value);
    statement.exec();
    // Zero affected rows means no row matched the old values, because it was deleted or changed
    // since it was read. Update and delete report this with the same error.
    if (statement.rowsAffected() == 0)
        throw Error(rowNotFound());
}

// Selects every field flagged InUpdate or InKey, located by the InKey fields, with the given
// values bound as :kN.
std::optional<QVector<QVariant>> TDataSetProvider::currentValues(const QStringList &fieldNames,
                                                                 const QVector<QVariant> &values)
{
    QStringList columns;
    QStringList conditions;
    QList<QPair<QString, QVariant>> binds;
    for (int i = 0; i < fieldNames.size(); ++i) {
        const ProviderFlags flags = flagsOf(fieldNames.at(i));
        if (flags & (ProviderFlag::InUpdate | ProviderFlag::InKey))
            columns << fieldNames.at(i);
        if (flags & ProviderFlag::InKey) {
            conditions << QStringLiteral("%1 = :k%2").arg(fieldNames.at(i)).arg(i);
            binds.append({QStringLiteral("k%1").arg(i), values.at(i)});
        }
    }
    // Without a key field the row cannot be identified, so nothing is returned; the same happens
    // when no field would be read.
    if (conditions.isEmpty() || columns.isEmpty())
        return std::nullopt;
    SqlStatement statement(connection(), QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                             .arg(columns.join(QStringLiteral(", ")), tableName(),
                                                  conditions.join(QStringLiteral(" AND "))));
    for (const auto &[name, value] : binds)
        statement.bind(name, value);
    statement.exec();
    // Only the first matching row is read; no row gives nullopt.
    if (!statement.next())
        return std::nullopt;
    // Columns the table does not hold keep the client's value.
    QVector<QVariant> current = values;
    // column advances only for selected fields, following the order in which they were added
    // above. With fields A (InUpdate), B (no flags) and C (InKey), result column 0 fills index 0
    // and column 1 fills index 2, while B keeps the client's value.
    for (int i = 0, column = 0; i < fieldNames.size(); ++i)
        if (flagsOf(fieldNames.at(i)) & (ProviderFlag::InUpdate | ProviderFlag::InKey))
            current[i] = statement.value(column++);
    return current;
}

} // namespace vorix

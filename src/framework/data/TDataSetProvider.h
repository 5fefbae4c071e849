#pragma once

#include "framework/data/TDataSet.h"

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <functional>
#include <optional>

namespace vorix {

class TSQLQuery;

// The columns and rows a provider hands to a client dataset.
struct DataPacket {
    struct Column {
        QString name;
        QMetaType type;
        bool required = false;
    };
    QVector<Column> columns;
    std::vector<QVector<QVariant>> rows;
};

// One posted change as the provider writes it.
struct RowChange {
    UpdateKind kind = UpdateKind::Modify;
    QStringList fieldNames;
    QVector<QVariant> newValues;
    QVector<QVariant> oldValues;
    QBitArray assigned; // inserts: the columns given a value
};

// Packs a query's rows (DSP_ objects) and writes posted changes back to one
// table: an insert lists the written columns given a value (a given null
// counts), an update sets the written columns that changed, and updates and
// deletes locate the row by the fields marked for it (after SetFlagKey, the
// key alone). Which fields are written and used comes from the query's fields;
// fields that are not columns of the table (computed or joined ones) are
// neither written nor used to locate rows.
class TDataSetProvider : public QObject {
    Q_OBJECT
public:
    explicit TDataSetProvider(QObject *parent = nullptr);

    TSQLQuery *DataSet() const { return m_dataSet; }
    void setDataSet(TSQLQuery *query) { m_dataSet = query; }
    // The table written (answered by the table-name request when set).
    std::function<QString()> OnGetTableName;
    void setTableName(const QString &table) { m_tableName = table; }
    QString tableName() const;
    QSqlDatabase connection() const;
    // Refuses every delete (for rows that stand for more than one row of the
    // table, such as the items of one order keyed by the order).
    void setDeletesDisabled(bool disabled) { m_deletesDisabled = disabled; }

    // Opens the query with the client's parameters and takes its rows.
    DataPacket fetch(const TParams &params);

    // Writes one change; throws when the database refuses it or when the row
    // is no longer there as it was read. keyOnly locates the row by its key
    // fields alone (merging a change into a row changed meanwhile).
    void apply(const RowChange &change, bool keyOnly = false);

    // The row as the table holds it now, found by the key fields of values;
    // nothing when it has no key or the row is gone.
    std::optional<QVector<QVariant>> currentValues(const QStringList &fieldNames, const QVector<QVariant> &values);

private:
    ProviderFlags flagsOf(const QString &field) const;
    // The written table's column names in upper case, read once per table;
    // empty when the database does not know the table.
    const QSet<QString> &tableColumns() const;

    TSQLQuery *m_dataSet = nullptr;
    QString m_tableName;
    bool m_deletesDisabled = false;
    mutable QString m_columnsTable;
    mutable QSet<QString> m_columns;
};

} // namespace vorix

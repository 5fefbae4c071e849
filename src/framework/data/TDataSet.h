#pragma once

#include "framework/data/TField.h"

#include <QBitArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace vorix {

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
enum class RowStatus { Unmodified, Modified, Inserted, Deleted };

// Parameters bound by name (letter case ignored) when a dataset opens.
// Numbers are bound as doubles, dates as dates.
class TParams {
public:
    QVariant &ParamByName(const QString &name) { return m_values[name.toUpper()]; }
    QVariant value(const QString &name) const { return m_values.value(name.toUpper()); }
    bool contains(const QString &name) const { return m_values.contains(name.toUpper()); }
    QStringList names() const { return m_values.keys(); }
    void clear() { m_values.clear(); }

private:
    QHash<QString, QVariant> m_values;
};

// A row held in memory, with the values it had when it was read (for locating
// it when changes are written back) and its place in the change log.
struct TRow {
    qint64 id = 0;
    QVector<QVariant> values;
    QVector<QVariant> original;
    QBitArray assigned; // columns given a value while inserting
    RowStatus status = RowStatus::Unmodified;
    int deletedAt = -1; // storage position a deleted row is restored to
};

// Read access to one row, for in-memory filters.
class TRowView {
public:
    TRowView(const TDataSet &dataSet, const TRow &row)
        : m_dataSet(dataSet)
        , m_row(row)
    {
    }
    QVariant value(int field) const { return m_row.values.at(field); }
    QVariant value(const QString &fieldName) const;

private:
    const TDataSet &m_dataSet;
    const TRow &m_row;
};

// An in-memory dataset: fields, rows, a cursor, browse/edit/insert states, a
// change log, an in-memory filter and the events screens hang their rules on.
// An event handler that throws stops the operation that fired it (a
// BeforePost that throws leaves the record being edited).
class TDataSet : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(TDataSet &)>;

    explicit TDataSet(QObject *parent = nullptr);
    ~TDataSet() override;

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return m_state; }
    TParams &Params() { return m_params; }

    // Fields.
    int FieldCount() const { return int(m_fields.size()); }
    TField &Fields(int index) const { return *m_fields.at(index); }
    TField &FieldByName(const QString &name) const; // throws when missing
    TField *FindField(const QString &name) const;
    QStringList fieldNames() const;

    // Cursor over the rows that pass the filter.
    int RecordCount() const { return int(m_visible.size()); }
    bool IsEmpty() const { return m_visible.isEmpty(); }
    int RecNo() const { return m_cursor + 1; } // 1-based; 0 when empty
    void setRecNo(int recNo);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves to the first row whose fields (names separated by ';') equal the
    // values; text compared without case when caseInsensitive.
    bool Locate(const QString &fieldNames, const QVariantList &values, bool caseInsensitive = false);

    // Editing. Values are set through the fields.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert (what moving the cursor does first).
    void CheckBrowseMode();
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The change log (rows changed since they were read or last applied).
    int ChangeCount() const { return int(m_log.size()); }
    void CancelUpdates();

    // In-memory filter over the rows (never re-queries).
    using Filter = std::function<bool(const TRowView &)>;
    void setFilter(Filter filter);
    const Filter &filter() const { return m_filter; }
    void setFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }
    void refilter();

    // What the rowsReset being emitted stands for: rows reloaded, added or
    // removed (Reloaded); the same rows shown again after a filter change
    // (Filtered, announced by rowsAboutToBeFiltered); or the visible rows
    // unchanged, their values posted or their changes applied (Unchanged).
    enum class ResetCause { Reloaded, Filtered, Unchanged };
    ResetCause resetCause() const { return m_resetCause; }
    // The stored row of a visible row (0-based), -1 when there is none.
    int storageRowOf(int visibleRow) const;

    // Every row, whatever the filter (0-based, stored order).
    int allRowCount() const { return int(m_rows.size()); }
    QVariant allRowValue(int row, int field) const { return m_rows[row].values.at(field); }

    // Visible row access for views (0-based, filtered order).
    QVariant visibleValue(int visibleRow, int field) const;
    void setVisibleRow(int visibleRow) { setRecNo(visibleRow + 1); }
    RowStatus visibleRowStatus(int visibleRow) const;

    // Used by TField.
    QVariant fieldValue(int field) const;
    void setFieldValue(int field, const QVariant &value);

    // Events.
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, AfterScroll;

signals:
    void stateChanged();
    // Rows were added, removed, filtered or reloaded (see resetCause).
    void rowsReset();
    // The filter is about to change which rows are visible; rowsReset with
    // the cause Filtered follows.
    void rowsAboutToBeFiltered();
    // Values of one row changed.
    void rowChanged(int visibleRow);
    void scrolled();
    void fieldChanged(int field);

protected:
    // Fills the fields and rows; run by Open.
    virtual void doOpen() = 0;

    void setFields(std::vector<std::unique_ptr<TField>> fields);
public:
    // Hands the rows over (to a provider packing them for a client dataset).
    std::vector<QVector<QVariant>> takeRowValues();
protected:
    TField &addField(const QString &name, QMetaType type);
    void appendRow(QVector<QVariant> values);
    void clearData();
    TRow *currentRow();
    const TRow *currentRow() const;
    TRow *rowById(qint64 id);
    // Rows whose changes are in the log, in log order.
    const QVector<qint64> &changeLog() const { return m_log; }
    const TRow *deletedRow(qint64 id) const;
    // The row's change is written: it becomes an unchanged row.
    void mergeChange(qint64 id);
    // The row's change is undone.
    void revertChange(qint64 id);
    void replaceRowValues(qint64 id, const QVector<QVariant> &values);
    // Emits rowsReset for the cause.
    void emitReset(ResetCause cause);

private:
    void fire(const Event &event);
    void setState(DataSetState state);
    void scrollTo(int visibleRow);
    void rebuildVisible();
    bool accepts(const TRow &row) const;
    int storageIndexOf(qint64 id) const;
    int visibleIndexOfStorage(int storageIndex) const;
    void startRecord(bool append);
    void removeFromLog(qint64 id);
    QString name() const;

    std::vector<std::unique_ptr<TField>> m_fields;
    QHash<QString, int> m_fieldIndex;
    std::vector<TRow> m_rows;
    std::vector<TRow> m_deleted;
    QVector<int> m_visible;
    QVector<qint64> m_log;
    int m_cursor = -1;
    bool m_eof = true;
    bool m_bof = true;
    DataSetState m_state = DataSetState::Inactive;
    TParams m_params;
    bool m_readOnly = false;
    Filter m_filter;
    bool m_filtered = false;
    qint64 m_nextId = 1;
    ResetCause m_resetCause = ResetCause::Reloaded;

    // The record being edited or inserted lives in its row; editing keeps the
    // values it had so that Cancel can put them back.
    qint64 m_editId = 0;
    QVector<QVariant> m_backup;
    RowStatus m_statusBeforeEdit = RowStatus::Unmodified;
};

// Key marking: the named fields get exactly written, used to locate the row
// and key; every other field only loses "used to locate the row".
void SetFlagKey(TDataSet &dataSet, const QStringList &keyFields);
// Field exclusion: the named fields get the given flags (the module passes
// none, keeping them out of every write) and lose their required mark. A name
// the dataset does not have is an error.
void SetFlagField(TDataSet &dataSet, const QStringList &fieldNames, ProviderFlags flags);

} // namespace vorix

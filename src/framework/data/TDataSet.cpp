/*
 * Holds rows in storage order in m_rows, each with an id from m_nextId. m_visible maps visible
 * positions (cursor, RecNo - 1, grid rows) to storage indexes of rows the filter accepts. Deleted
 * rows that were already stored move to m_deleted, and m_log lists changed ids in order for
 * ApplyUpdates. Edit and Insert put one row under m_editId with a backup until Post or Cancel.
 * Navigation, Locate and refilter post a pending edit first. The rowsReset and scrolled signals
 * and the event callbacks keep views informed.
 */
#include "framework/data/TDataSet.h"

#include "session/DatabaseError.h"

#include <QDateTime>
#include <algorithm>

namespace vorix {

QVariant TRowView::value(const QString &fieldName) const
{
    // Throws through FieldByName for an unknown field name.
    return m_row.values.at(m_dataSet.FieldByName(fieldName).Index());
}

TDataSet::TDataSet(QObject *parent)
    : QObject(parent)
{
}

TDataSet::~TDataSet() = default;

QString TDataSet::name() const
{
    return objectName().isEmpty() ? QStringLiteral("dataset") : objectName();
}

void TDataSet::fire(const Event &event)
{
    if (event)
        event(*this);
}

void TDataSet::emitReset(ResetCause cause)
{
    // The cause can be read only during this emission. It then returns to Reloaded, the cause seen
    // by rowsReset emitted directly.
    m_resetCause = cause;
    emit rowsReset();
    m_resetCause = ResetCause::Reloaded;
}

void TDataSet::setState(DataSetState state)
{
    // No stateChanged is emitted when the state does not change.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

// Opening and closing --------------------------------------------------------

void TDataSet::Open()
{
    if (Active())
        return;
    fire(BeforeOpen);
    // m_nextId is not reset, so row ids stay unique across reopens.
    clearData();
    // Fields are made anew by each open; they outlive Close (a provider reads
    // the flags set on them after the rows were taken).
    setFields({});
    // The subclass adds fields and rows here. If it throws, the state never becomes Browse.
    doOpen();
    setState(DataSetState::Browse);
    rebuildVisible();
    m_cursor = m_visible.isEmpty() ? -1 : 0;
    m_bof = true;
    // An open dataset starts at BOF on its first row and is at EOF only when it has no rows.
    m_eof = m_visible.isEmpty();
    emit rowsReset();
    fire(AfterOpen);
    emit scrolled();
    fire(AfterScroll);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    fire(BeforeClose);
    // An unposted edit or insert is dropped with the rows, without Post.
    clearData();
    m_editId = 0;
    setState(DataSetState::Inactive);
    emit rowsReset();
    fire(AfterClose);
}

void TDataSet::clearData()
{
    m_rows.clear();
    m_deleted.clear();
    m_visible.clear();
    m_log.clear();
    m_cursor = -1;
    m_eof = m_bof = true;
}

void TDataSet::setFields(std::vector<std::unique_ptr<TField>> fields)
{
    m_fields = std::move(fields);
    m_fieldIndex.clear();
    // FindField looks up name.toUpper(), so only fields whose FieldName is in upper case can be
    // found.
    for (const auto &field : m_fields)
        m_fieldIndex.insert(field->FieldName(), field->Index());
}

TField &TDataSet::addField(const QString &name, QMetaType type)
{
    // The new field's index is the current field count, which is the position its values must take
    // in each row.
    auto field = std::make_unique<TField>(this, int(m_fields.size()), name, type);
    m_fieldIndex.insert(field->FieldName(), field->Index());
    m_fields.push_back(std::move(field));
    return *m_fields.back();
}

void TDataSet::appendRow(QVector<QVariant> values)
{
    TRow row;
    row.id = m_nextId++;
    row.values = std::move(values);
    // Neither the visible list nor the change log changes; Open rebuilds the visible list after
    // doOpen.
    m_rows.push_back(std::move(row));
}

// Moves every row's values out and leaves no rows, no visible list and no cursor. The state,
// change log and deleted rows are untouched.
std::vector<QVector<QVariant>> TDataSet::takeRowValues()
{
    std::vector<QVector<QVariant>> values;
    values.reserve(m_rows.size());
    for (TRow &row : m_rows)
        values.push_back(std::move(row.values));
    m_rows.clear();
    m_visible.clear();
    m_cursor = -1;
    return values;
}

// Fields ---------------------------------------------------------------------

TField *TDataSet::FindField(const QString &name) const
{
    const auto it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.cend() ? nullptr : m_fields.at(*it).get();
}

TField &TDataSet::FieldByName(const QString &fieldName) const
{
    TField *field = FindField(fieldName);
    if (!field)
        throw Error(QStringLiteral("%1: Campo '%2' não encontrado").arg(name(), fieldName.toUpper()));
    return *field;
}

QStringList TDataSet::fieldNames() const
{
    QStringList names;
    for (const auto &field : m_fields)
        names << field->FieldName();
    return names;
}

// Rows and cursor ------------------------------------------------------------

TRow *TDataSet::currentRow()
{
    // The cursor is a visible position, mapped here to storage.
    return m_cursor < 0 ? nullptr : &m_rows[m_visible.at(m_cursor)];
}

const TRow *TDataSet::currentRow() const
{
    return m_cursor < 0 ? nullptr : &m_rows[m_visible.at(m_cursor)];
}

int TDataSet::storageIndexOf(qint64 id) const
{
    // A linear search over storage.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

TRow *TDataSet::rowById(qint64 id)
{
    const int index = storageIndexOf(id);
    return index < 0 ? nullptr : &m_rows[index];
}

const TRow *TDataSet::deletedRow(qint64 id) const
{
    for (const TRow &row : m_deleted)
        if (row.id == id)
            return &row;
    return nullptr;
}

int TDataSet::visibleIndexOfStorage(int storageIndex) const
{
    const auto it = std::find(m_visible.cbegin(), m_visible.cend(), storageIndex);
    return it == m_visible.cend() ? -1 : int(it - m_visible.cbegin());
}

bool TDataSet::accepts(const TRow &row) const
{
    // The record being edited or inserted stays in view until it is posted.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        if (row.id == m_editId)
            return true;
    // The filter applies only when filtering is on and a filter is set.
    return !m_filtered || !m_filter || m_filter(TRowView(*this, row));
}

void TDataSet::rebuildVisible()
{
    m_visible.clear();
    m_visible.reserve(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (accepts(m_rows[i]))
            m_visible.append(i);
}

void TDataSet::scrollTo(int visibleRow)
{
    if (m_visible.isEmpty()) {
        m_cursor = -1;
        m_eof = m_bof = true;
    } else {
        // Out-of-range targets are clamped: with 5 visible rows, 9 becomes 4 and -1 becomes 0.
        // scrolled is emitted even when the position is unchanged.
        m_cursor = std::clamp(visibleRow, 0, int(m_visible.size()) - 1);
    }
    emit scrolled();
    fire(AfterScroll);
}

void TDataSet::setRecNo(int recNo)
{
    CheckBrowseMode();
    m_bof = m_eof = false;
    // RecNo is 1-based, so 3 selects visible row 2.
    scrollTo(recNo - 1);
}

void TDataSet::First()
{
    CheckBrowseMode();
    m_bof = true;
    m_eof = m_visible.isEmpty();
    scrollTo(0);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    m_eof = true;
    m_bof = m_visible.isEmpty();
    scrollTo(int(m_visible.size()) - 1);
}

void TDataSet::Next()
{
    CheckBrowseMode();
    // At the last row only EOF is set; the cursor stays and no scroll is signalled, which ends a
    // while-not-EOF loop.
    if (m_cursor + 1 >= int(m_visible.size())) {
        m_eof = true;
        return;
    }
    m_bof = false;
    m_eof = false;
    scrollTo(m_cursor + 1);
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    if (m_cursor <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    m_eof = false;
    scrollTo(m_cursor - 1);
}

namespace {
bool sameValue(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    // Null matches only null.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText && bText)
        return a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    // Numbers compare as doubles, so the integer 5 matches the text "5.0".
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}
} // namespace

bool TDataSet::Locate(const QString &fieldNames, const QVariantList &values, bool caseInsensitive)
{
    CheckBrowseMode();
    // Field names are separated by ';' and trimmed; an unknown name throws before any search.
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVector<int> fields;
    for (const QString &fieldName : names)
        fields.append(FieldByName(fieldName.trimmed()).Index());
    for (int visible = 0; visible < int(m_visible.size()); ++visible) {
        const TRow &row = m_rows[m_visible.at(visible)];
        bool match = true;
        for (int i = 0; i < fields.size() && match; ++i)
            match = sameValue(row.values.at(fields.at(i)), values.value(i), caseInsensitive);
        if (match) {
            m_bof = m_eof = false;
            scrollTo(visible);
            return true;
        }
    }
    // The search covers visible rows from the top. When nothing matches, the cursor stays where it
    // was.
    return false;
}

// Values ---------------------------------------------------------------------

QVariant TDataSet::fieldValue(int field) const
{
    const TRow *row = currentRow();
    // With no current row, the result is a null of the field's type.
    return row ? row->values.at(field) : QVariant(m_fields.at(field)->DataType());
}

void TDataSet::setFieldValue(int field, const QVariant &value)
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw Error(QStringLiteral("%1: o registro não está em edição ou inclusão").arg(name()));
    const TField &definition = *m_fields.at(field);
    QVariant stored = value;
    // An empty text is kept as null, as the ERP does.
    if (stored.isNull() || (stored.typeId() == QMetaType::QString && stored.toString().isEmpty()))
        stored = QVariant(definition.DataType());
    else if (stored.metaType() != definition.DataType() && definition.DataType().isValid()) {
        QVariant converted = stored;
        // Text for a numeric field is trimmed and its comma read as the decimal point: "1,5"
        // becomes 1.5. "1.234,5" becomes "1.234.5", fails to parse and throws.
        if (definition.isNumeric() && stored.typeId() == QMetaType::QString) {
            bool ok = false;
            const double number = stored.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            converted = ok ? QVariant(number) : QVariant();
        }
        // A failed conversion throws with the text as given, and the row is left unchanged.
        if (converted.isNull() || !converted.convert(definition.DataType()))
            throw Error(QStringLiteral("'%1' não é um valor válido para o campo %2")
                            .arg(value.toString(), definition.FieldName()));
        stored = converted;
    }
    TRow &row = *currentRow();
    row.values[field] = stored;
    if (m_state == DataSetState::Insert || row.status == RowStatus::Inserted)
        row.assigned.setBit(field);
    emit fieldChanged(field);
    emit rowChanged(m_cursor);
}

// Editing --------------------------------------------------------------------

void TDataSet::Edit()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (!Active())
        throw Error(QStringLiteral("%1: o dataset está fechado").arg(name()));
    if (m_readOnly)
        throw Error(QStringLiteral("%1: o dataset é somente leitura").arg(name()));
    // Editing an empty dataset starts an insert instead.
    if (m_visible.isEmpty()) {
        Insert();
        return;
    }
    fire(BeforeEdit);
    TRow &row = *currentRow();
    m_editId = row.id;
    // The backup and the status before the edit let Post detect a change and Cancel undo it.
    m_backup = row.values;
    m_statusBeforeEdit = row.status;
    setState(DataSetState::Edit);
    fire(AfterEdit);
}

void TDataSet::Insert()
{
    startRecord(false);
}

void TDataSet::Append()
{
    startRecord(true);
}

void TDataSet::startRecord(bool append)
{
    if (!Active())
        throw Error(QStringLiteral("%1: o dataset está fechado").arg(name()));
    if (m_readOnly)
        throw Error(QStringLiteral("%1: o dataset é somente leitura").arg(name()));
    // Posts another pending edit before the new record starts.
    CheckBrowseMode();
    fire(BeforeInsert);
    TRow row;
    row.id = m_nextId++;
    for (const auto &field : m_fields)
        row.values.append(QVariant(field->DataType()));
    row.assigned.resize(int(m_fields.size()));
    row.status = RowStatus::Inserted;
    // Insert places the new row before the current row in storage. Append, or an empty dataset,
    // puts it at the end.
    const int at = (append || m_cursor < 0) ? int(m_rows.size()) : m_visible.at(m_cursor);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_editId = m_rows[at].id;
    setState(DataSetState::Insert);
    // The state is Insert by now, so accepts() keeps the new row visible even if the filter would
    // reject it.
    rebuildVisible();
    m_cursor = visibleIndexOfStorage(at);
    m_bof = m_eof = false;
    emit rowsReset();
    emit scrolled();
    try {
        fire(OnNewRecord);
    } catch (...) {
        // A failing OnNewRecord removes the new row again before the exception goes on.
        Cancel();
        throw;
    }
    fire(AfterInsert);
}

void TDataSet::Post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(BeforePost);
    TRow &row = *currentRow();
    // A missing required value throws and leaves the record in Edit or Insert.
    for (const auto &field : m_fields)
        if (field->Required() && row.values.at(field->Index()).isNull())
            throw Error(QStringLiteral("Campo '%1' deve ter um valor").arg(field->DisplayLabel()));

    if (m_state == DataSetState::Insert) {
        if (!m_log.contains(row.id))
            m_log.append(row.id);
    } else if (row.values != m_backup && m_statusBeforeEdit == RowStatus::Unmodified) {
        row.original = m_backup;
        row.status = RowStatus::Modified;
        m_log.append(row.id);
    }
    const qint64 posted = row.id;
    m_editId = 0;
    m_backup.clear();
    setState(DataSetState::Browse);
    // A posted row that no longer passes the filter leaves the view.
    const QVector<int> before = m_visible;
    rebuildVisible();
    const int storage = storageIndexOf(posted);
    const int visible = visibleIndexOfStorage(storage);
    // A posted row that left the view leaves the cursor at its old index, clamped, so the next row
    // takes its place.
    m_cursor = visible >= 0 ? visible : std::min(m_cursor, int(m_visible.size()) - 1);
    emitReset(m_visible == before ? ResetCause::Unchanged : ResetCause::Reloaded);
    fire(AfterPost);
}

void TDataSet::Cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(BeforeCancel);
    if (m_state == DataSetState::Insert) {
        const int storage = storageIndexOf(m_editId);
        if (storage >= 0)
            m_rows.erase(m_rows.begin() + storage);
    } else if (TRow *row = rowById(m_editId)) {
        row->values = m_backup;
    }
    m_editId = 0;
    m_backup.clear();
    setState(DataSetState::Browse);
    rebuildVisible();
    // With no rows left, the cursor becomes -1.
    m_cursor = std::min(m_cursor, int(m_visible.size()) - 1);
    emit rowsReset();
    emit scrolled();
    fire(AfterCancel);
}

void TDataSet::CheckBrowseMode()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        Post();
}

void TDataSet::Delete()
{
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    // An edit in progress is discarded, not posted, before its row is deleted.
    if (m_state == DataSetState::Edit)
        Cancel();
    if (!Active() || m_visible.isEmpty())
        throw Error(QStringLiteral("%1: não há registro para excluir").arg(name()));
    if (m_readOnly)
        throw Error(QStringLiteral("%1: o dataset é somente leitura").arg(name()));
    fire(BeforeDelete);
    const int storage = m_visible.at(m_cursor);
    TRow row = std::move(m_rows[storage]);
    m_rows.erase(m_rows.begin() + storage);
    // Only inserted rows vanish for good.
    if (row.status == RowStatus::Inserted) {
        removeFromLog(row.id); // never written: nothing to undo in the database
    } else {
        // A Modified row keeps its first original, which is the database state a delete must
        // match.
        if (row.status == RowStatus::Unmodified)
            row.original = row.values;
        row.status = RowStatus::Deleted;
        // The storage position lets revertChange put the row back where it was.
        row.deletedAt = storage;
        if (!m_log.contains(row.id))
            m_log.append(row.id);
        m_deleted.push_back(std::move(row));
    }
    rebuildVisible();
    // The cursor stays at the same index, so it lands on the next row, or on the new last row when
    // the last row was deleted.
    m_cursor = std::min(m_cursor, int(m_visible.size()) - 1);
    m_eof = m_visible.isEmpty();
    emit rowsReset();
    emit scrolled();
    fire(AfterDelete);
    fire(AfterScroll);
}

// Change log -------------------------------------------------------------------

void TDataSet::removeFromLog(qint64 id)
{
    m_log.removeAll(id);
}

// A live row becomes Unmodified with no original; a deleted row is dropped for good.
void TDataSet::mergeChange(qint64 id)
{
    removeFromLog(id);
    if (TRow *row = rowById(id)) {
        row->status = RowStatus::Unmodified;
        row->original.clear();
        row->assigned.fill(false);
        return;
    }
    m_deleted.erase(std::remove_if(m_deleted.begin(), m_deleted.end(), [id](const TRow &row) { return row.id == id; }),
                    m_deleted.end());
}

// An inserted row is removed, a modified row gets its original back, and a deleted row is
// reinserted as Unmodified. A live Unmodified row only leaves the log.
void TDataSet::revertChange(qint64 id)
{
    removeFromLog(id);
    if (TRow *row = rowById(id)) {
        if (row->status == RowStatus::Inserted) {
            m_rows.erase(m_rows.begin() + storageIndexOf(id));
        } else if (row->status == RowStatus::Modified) {
            row->values = row->original;
            row->original.clear();
            row->status = RowStatus::Unmodified;
        }
    } else {
        const auto it = std::find_if(m_deleted.begin(), m_deleted.end(), [id](const TRow &row) { return row.id == id; });
        if (it != m_deleted.end()) {
            TRow restored = std::move(*it);
            m_deleted.erase(it);
            restored.values = restored.original;
            restored.original.clear();
            restored.status = RowStatus::Unmodified;
            // Clamped because storage may have shrunk since the delete.
            const int at = std::clamp(restored.deletedAt, 0, int(m_rows.size()));
            m_rows.insert(m_rows.begin() + at, std::move(restored));
        }
    }
    rebuildVisible();
    m_cursor = m_visible.isEmpty() ? -1 : std::clamp(m_cursor, 0, int(m_visible.size()) - 1);
    emit rowsReset();
}

void TDataSet::replaceRowValues(qint64 id, const QVector<QVariant> &values)
{
    // The id leaves the log even when the row is not live; only a live row gets the values.
    removeFromLog(id);
    if (TRow *row = rowById(id)) {
        row->values = values;
        row->original.clear();
        row->status = RowStatus::Unmodified;
        emit rowsReset();
    }
}

void TDataSet::CancelUpdates()
{
    // A pending edit is discarded, not posted.
    Cancel();
    const QVector<qint64> log = m_log;
    // Reverse order puts deleted rows back in their old places. Deleting storage 2 twice records
    // deletedAt 2 for both; reinserting the second and then the first at 2 restores the old order.
    for (auto it = log.crbegin(); it != log.crend(); ++it)
        revertChange(*it);
}

// Filter ---------------------------------------------------------------------

void TDataSet::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    // A new filter takes effect at once only while filtering is on.
    if (m_filtered)
        refilter();
}

void TDataSet::setFiltered(bool filtered)
{
    if (m_filtered == filtered)
        return;
    m_filtered = filtered;
    refilter();
}

void TDataSet::refilter()
{
    if (!Active())
        return;
    CheckBrowseMode();
    const qint64 current = currentRow() ? currentRow()->id : 0;
    // Emitted before the visible list changes, so views can prepare for the new rows.
    emit rowsAboutToBeFiltered();
    rebuildVisible();
    const int visible = current ? visibleIndexOfStorage(storageIndexOf(current)) : -1;
    // The cursor stays on the same row if it is still visible, and otherwise moves to the first
    // row. An id of 0 counts as no row.
    m_cursor = visible >= 0 ? visible : (m_visible.isEmpty() ? -1 : 0);
    m_bof = m_cursor <= 0;
    m_eof = m_visible.isEmpty();
    emitReset(ResetCause::Filtered);
    emit scrolled();
    fire(AfterScroll);
}

int TDataSet::storageRowOf(int visibleRow) const
{
    // Returns -1 out of range. visibleValue and visibleRowStatus below expect an in-range row.
    return visibleRow >= 0 && visibleRow < m_visible.size() ? m_visible.at(visibleRow) : -1;
}

QVariant TDataSet::visibleValue(int visibleRow, int field) const
{
    return m_rows[m_visible.at(visibleRow)].values.at(field);
}

RowStatus TDataSet::visibleRowStatus(int visibleRow) const
{
    return m_rows[m_visible.at(visibleRow)].status;
}

// Provider flags -------------------------------------------------------------

void SetFlagKey(TDataSet &dataSet, const QStringList &keyFields)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField &field = dataSet.Fields(i);
        for (const QString &key : keyFields) {
            // Field names match keys case-insensitively. A match replaces the field's flags with
            // update, where and key.
            if (field.FieldName().compare(key, Qt::CaseInsensitive) == 0)
                field.setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey);
            else
                field.setProviderFlags(field.providerFlags() & ~ProviderFlags(ProviderFlag::InWhere));
        }
    }
}

void SetFlagField(TDataSet &dataSet, const QStringList &fieldNames, ProviderFlags flags)
{
    for (const QString &name : fieldNames) {
        // An unknown name throws. The flags are replaced, not added to, and the field is no longer
        // required, so Post accepts it empty.
        TField &field = dataSet.FieldByName(name);
        field.setProviderFlags(flags);
        field.setRequired(false);
    }
}

} // namespace vorix

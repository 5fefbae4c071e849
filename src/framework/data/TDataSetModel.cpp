/*
 * Presents a TDataSet's visible rows as a Qt table model with one column per field. The row count
 * follows the dataset's filtered rows. The column count is taken at construction and refreshed
 * only by a full model reset. The dataset's rowsReset is handled by its cause: a filter change
 * becomes a layout change that re-points persistent indexes through stored row positions, an
 * Unchanged reset becomes dataChanged over every cell, and anything else resets the model. Edits
 * from a view move the dataset's cursor, then go through Edit and the field's setter.
 */
#include "framework/data/TDataSetModel.h"

#include "framework/core/UiGuard.h"
#include "framework/data/TDataSet.h"
#include "framework/grid/ModelRoles.h"

namespace vorix {

TDataSetModel::TDataSetModel(TDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataSet(dataSet)
    , m_columns(dataSet->FieldCount())
{
    // Must run before the dataset rebuilds its visible rows, so the stored rows recorded for
    // persistent indexes are still those of the old filter.
    connect(dataSet, &TDataSet::rowsAboutToBeFiltered, this, &TDataSetModel::filterAboutToChange);
    connect(dataSet, &TDataSet::rowsReset, this, &TDataSetModel::rowsReset);
    connect(dataSet, &TDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void TDataSetModel::filterAboutToChange()
{
    // When the field count has changed, m_filtering stays false, so the Filtered reset that
    // follows falls through to a full model reset.
    if (m_filtering || !m_dataSet || m_dataSet->FieldCount() != m_columns)
        return;
    m_filtering = true;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_kept = persistentIndexList();
    m_keptStorage.clear();
    m_keptStorage.reserve(m_kept.size());
    // Each kept index is paired with the stored row it shows, which survives the filter when
    // visible positions do not.
    for (const QModelIndex &kept : std::as_const(m_kept))
        m_keptStorage.append(m_dataSet->storageRowOf(kept.row()));
}

void TDataSetModel::filterChanged()
{
    m_filtering = false;
    // Where each stored row shows now.
    QVector<int> shownAt(m_dataSet->allRowCount(), -1);
    for (int row = 0; row < m_dataSet->RecordCount(); ++row) {
        const int storage = m_dataSet->storageRowOf(row);
        if (storage >= 0 && storage < shownAt.size())
            shownAt[storage] = row;
    }
    QModelIndexList now;
    now.reserve(m_kept.size());
    for (int i = 0; i < m_kept.size(); ++i) {
        const int storage = m_keptStorage.at(i);
        const int row = storage >= 0 && storage < shownAt.size() ? shownAt.at(storage) : -1;
        // An index whose stored row is now hidden, or was not found, becomes invalid.
        now.append(row < 0 ? QModelIndex() : index(row, m_kept.at(i).column()));
    }
    changePersistentIndexList(m_kept, now);
    m_kept.clear();
    m_keptStorage.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TDataSetModel::rowsReset()
{
    const TDataSet::ResetCause cause = m_dataSet ? m_dataSet->resetCause() : TDataSet::ResetCause::Reloaded;
    if (cause == TDataSet::ResetCause::Filtered && m_filtering) {
        filterChanged();
        return;
    }
    if (cause == TDataSet::ResetCause::Unchanged && !m_filtering && m_dataSet->FieldCount() == m_columns) {
        // The same rows in the same places; some values may differ.
        if (rowCount() > 0 && m_columns > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1));
        return;
    }
    // The earlier layoutAboutToBeChanged has to be closed by layoutChanged before the model reset
    // can begin.
    if (m_filtering) {
        // A filter change that turned into something else: let go of it.
        m_filtering = false;
        m_kept.clear();
        m_keptStorage.clear();
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    beginResetModel();
    // Read between beginResetModel and endResetModel so views learn the new column count together
    // with the new rows.
    m_columns = m_dataSet ? m_dataSet->FieldCount() : 0;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex &parent) const
{
    // An inactive dataset shows no rows, whatever it still holds.
    return parent.isValid() || !m_dataSet || !m_dataSet->Active() ? 0 : m_dataSet->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TDataSetModel::data(const QModelIndex &index, int role) const
{
    // The column is checked against the current field count because m_columns changes only on a
    // full reset.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_dataSet->FieldCount())
        return QVariant();
    const QVariant value = m_dataSet->visibleValue(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return m_dataSet->Fields(index.column()).formatValue(value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        return m_dataSet->Fields(index.column()).isNumeric() ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                             : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !m_dataSet || section >= m_dataSet->FieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == FieldNameRole)
        return m_dataSet->Fields(section).FieldName();
    if (role == Qt::DisplayRole)
        return m_dataSet->Fields(section).DisplayLabel();
    return QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_dataSet && !m_dataSet->ReadOnly() && !m_dataSet->Fields(index.column()).ReadOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TDataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_dataSet)
        return false;
    return guarded([&] {
        // Moving the cursor posts any pending edit first, so the cursor moves only when the edited
        // cell is on another row.
        if (m_dataSet->RecNo() != index.row() + 1)
            m_dataSet->setVisibleRow(index.row());
        m_dataSet->Edit();
        m_dataSet->Fields(index.column()).setValue(value);
    });
}

} // namespace vorix

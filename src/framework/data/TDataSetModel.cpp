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
    connect(dataSet, &TDataSet::rowsReset, this, [this] {
        beginResetModel();
        m_columns = m_dataSet ? m_dataSet->FieldCount() : 0;
        endResetModel();
    });
    connect(dataSet, &TDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int TDataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet || !m_dataSet->Active() ? 0 : m_dataSet->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TDataSetModel::data(const QModelIndex &index, int role) const
{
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
        if (m_dataSet->RecNo() != index.row() + 1)
            m_dataSet->setVisibleRow(index.row());
        m_dataSet->Edit();
        m_dataSet->Fields(index.column()).setValue(value);
    });
}

} // namespace vorix

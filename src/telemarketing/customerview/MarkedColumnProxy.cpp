/*
 * Turns the named 0/1 fields of a source model into check states. findColumns marks each source
 * column whose field-name header is one of the names, and data() answers check state, no text and
 * centring for marked columns while everything else goes to QIdentityProxyModel. The marks are
 * rebuilt when the source model changes and on reset and column changes passed on from the source.
 */
#include "telemarketing/customerview/MarkedColumnProxy.h"

#include "framework/grid/ModelRoles.h"

namespace vorix {

MarkedColumnProxy::MarkedColumnProxy(const QStringList &fields, QObject *parent)
    : QIdentityProxyModel(parent)
{
    // Names are kept upper-cased and headers compared upper-cased, so "telemarketing" and
    // "TELEMARKETING" mark the same column.
    for (const QString &field : fields)
        m_fields.insert(field.toUpper());
    connect(this, &QAbstractItemModel::modelReset, this, &MarkedColumnProxy::findColumns);
    connect(this, &QAbstractItemModel::columnsInserted, this, &MarkedColumnProxy::findColumns);
    connect(this, &QAbstractItemModel::columnsRemoved, this, &MarkedColumnProxy::findColumns);
}

void MarkedColumnProxy::setSourceModel(QAbstractItemModel *model)
{
    QIdentityProxyModel::setSourceModel(model);
    // Rebuilt right after the switch so the marks follow the new model's columns; with no model
    // there are 0 columns and nothing is marked.
    findColumns();
}

void MarkedColumnProxy::findColumns()
{
    const QAbstractItemModel *model = sourceModel();
    const int columns = model ? model->columnCount() : 0;
    m_marked.fill(false, columns);
    for (int column = 0; column < columns; ++column)
        m_marked[column] =
            m_fields.contains(model->headerData(column, Qt::Horizontal, FieldNameRole).toString().toUpper());
}

bool MarkedColumnProxy::isMarkedColumn(int column) const
{
    // Out-of-range columns, including -1 from an invalid index, count as unmarked instead of
    // reading past m_marked.
    return column >= 0 && column < m_marked.size() && m_marked.at(column);
}

QVariant MarkedColumnProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isMarkedColumn(index.column()))
        return QIdentityProxyModel::data(index, role);
    switch (role) {
    case Qt::DisplayRole:
        return QVariant();
    case Qt::CheckStateRole: {
        bool ok = false;
        // The check comes from the edit value: 1 or "1" gives Checked; 0, a null or text that is
        // not an integer gives Unchecked.
        const int value = QIdentityProxyModel::data(index, Qt::EditRole).toInt(&ok);
        return ok && value == 1 ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

} // namespace vorix

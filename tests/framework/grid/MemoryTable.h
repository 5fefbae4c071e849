/*
 * Keeps a dataset in memory as a flat Qt table model. A list of field names gives the columns, and
 * each row holds one value per field, in field order. data returns the raw value for EditRole and
 * formatted text for DisplayRole. headerData gives each field's name, and setData writes a cell in
 * place and signals the change. reset swaps the whole content between beginResetModel and
 * endResetModel.
 */
#pragma once

#include "framework/core/DisplayMask.h"
#include "framework/grid/ModelRoles.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

// A dataset as the grid sees it: columns named by FieldNameRole, raw values
// under EditRole and their text under DisplayRole.
class MemoryTable : public QAbstractTableModel {
public:
    // Each row must have as many values as there are fields, in field order, because data and
    // setData index a row by column directly.
    MemoryTable(QStringList fields, QList<QVariantList> rows, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_fields(std::move(fields)), m_rows(std::move(rows))
    {
    }

    // Reopened with other rows, or the same fields in another order.
    void reset(QStringList fields, QList<QVariantList> rows)
    {
        // The reset notifications make attached views drop their indexes and read everything
        // again, so no view keeps indexes into the old rows.
        beginResetModel();
        m_fields = std::move(fields);
        m_rows = std::move(rows);
        endResetModel();
    }

    // The model is a flat table, so a valid parent has no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_fields.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant &value = m_rows[index.row()][index.column()];
        if (role == Qt::EditRole)
            return value;
        // Any other role asked of a cell, FieldNameRole included, gives an invalid QVariant.
        if (role != Qt::DisplayRole)
            return {};
        if (value.isNull())
            return QString();
        // Doubles get a mask with a thousands separator and two decimals; the exact text comes
        // from formatWithMask.
        if (value.typeId() == QMetaType::Double)
            return vorix::formatWithMask(value.toDouble(), QStringLiteral("#,##0.00"));
        // Dates are shown day first; for example, 5 March 2020 becomes 05/03/2020.
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        return value.toString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
            return {};
        // FieldNameRole gives the stored name, such as CODIGO, while DisplayRole gives it
        // lower-cased, codigo.
        if (role == vorix::FieldNameRole)
            return m_fields[section];
        if (role == Qt::DisplayRole)
            return m_fields[section].toLower();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // Only EditRole writes, and the new value then feeds both the EditRole value and the
        // DisplayRole text.
        if (role != Qt::EditRole)
            return false;
        m_rows[index.row()][index.column()] = value;
        emit dataChanged(index, index);
        return true;
    }

    // The field must be one of the table's fields, because the column comes from indexOf on the
    // name.
    QVariant value(int row, const QString &field) const { return m_rows[row][m_fields.indexOf(field)]; }

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

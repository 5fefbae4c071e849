#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace vorix {

class TDataSet;

// The rows a dataset shows (after its filter), as a table for grids. Column c
// is field c; FieldNameRole gives its name, DisplayRole the text with the
// field's display format, EditRole the value. Editing a cell puts the dataset
// in edit mode on that row and sets the field; moving to another row posts.
//
// Only a reload resets the model. A filter change is a layout change (rows
// kept in view keep their indexes, so a view keeps its current row and
// selection), and posting a row that stays where it was changes data only.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet *dataSet, QObject *parent = nullptr);

    TDataSet *dataSet() const { return m_dataSet; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void filterAboutToChange();
    void filterChanged();
    void rowsReset();

    QPointer<TDataSet> m_dataSet;
    int m_columns = 0;
    // Across a filter change: the persistent indexes and their stored rows.
    bool m_filtering = false;
    QModelIndexList m_kept;
    QVector<int> m_keptStorage;
};

} // namespace vorix

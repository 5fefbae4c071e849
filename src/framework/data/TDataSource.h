#pragma once

#include "framework/data/TDataSet.h"

#include <QObject>
#include <QPointer>

namespace vorix {

// Binds controls and grids to a dataset's current row (DTS_/DS_ objects):
// they follow its signals and write through its fields.
class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject *parent = nullptr);

    TDataSet *DataSet() const { return m_dataSet; }
    void setDataSet(TDataSet *dataSet);

signals:
    // The current row or the rows changed: bound controls show them again.
    void dataChanged();
    // The dataset's state changed (browse, edit, insert, closed).
    void stateChanged();
    void dataSetChanged();

private:
    QPointer<TDataSet> m_dataSet;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace vorix

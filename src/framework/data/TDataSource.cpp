/*
 * Relays a dataset's signals to bound controls: scrolling, row resets and field changes all become
 * dataChanged, and state changes become stateChanged.
 */
#include "framework/data/TDataSource.h"

namespace vorix {

TDataSource::TDataSource(QObject *parent)
    : QObject(parent)
{
}

void TDataSource::setDataSet(TDataSet *dataSet)
{
    // Connections to the previous dataset are dropped first, so its signals stop reaching this
    // source.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_dataSet = dataSet;
    if (dataSet) {
        m_connections << connect(dataSet, &TDataSet::scrolled, this, &TDataSource::dataChanged)
                      << connect(dataSet, &TDataSet::rowsReset, this, &TDataSource::dataChanged)
                      << connect(dataSet, &TDataSet::fieldChanged, this, &TDataSource::dataChanged)
                      << connect(dataSet, &TDataSet::stateChanged, this, &TDataSource::stateChanged);
    }
    emit dataSetChanged();
    // Both signals fire even for a null or unchanged dataset, so bound controls redraw after every
    // call.
    emit dataChanged();
}

} // namespace vorix

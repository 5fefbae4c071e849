/*
 * Ties one widget to one field of a data source. setDataSource swaps the dataChanged connection,
 * publishes the dataset and field name as the widget's dataSet and dataField properties, and
 * refreshes. field() resolves the bound field only while the dataset is open. write() puts a
 * browsing dataset into edit mode, sets the value, and holds back the refresh that this change
 * would echo into the widget.
 */
#include "framework/controls/DataLink.h"

#include <QVariant>
#include <QWidget>

namespace vorix {

// The widget is the QObject parent, so the link is destroyed with its control.
DataLink::DataLink(QWidget *control, std::function<void()> refresh)
    : QObject(control)
    , m_control(control)
    , m_refresh(std::move(refresh))
{
}

void DataLink::setDataSource(TDataSource *source)
{
    // Drops the old source's connection first, so a previous data source can no longer refresh
    // this control.
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &TDataSource::dataChanged, this, &DataLink::refresh);
    // The lookup button writes into the bound field of a data-aware edit.
    m_control->setProperty("dataSet", QVariant::fromValue<QObject *>(source ? source->DataSet() : nullptr));
    refresh();
}

void DataLink::setDataField(const QString &field)
{
    m_field = field;
    m_control->setProperty("dataField", field);
    refresh();
}

TField *DataLink::field() const
{
    // Null for no source, no dataset, a closed dataset or an empty field name; FindField also
    // returns null for an unknown name.
    if (!m_source || !m_source->DataSet() || !m_source->DataSet()->Active() || m_field.isEmpty())
        return nullptr;
    return m_source->DataSet()->FindField(m_field);
}

bool DataLink::canModify() const
{
    TField *bound = field();
    // DataSet() is non-null here because field() returned a field.
    return bound && !bound->ReadOnly() && !m_source->DataSet()->ReadOnly();
}

void DataLink::write(const QVariant &value)
{
    TField *bound = field();
    if (!bound)
        return;
    // While set, refresh() ignores the dataChanged caused by this write, so the widget's text is
    // not overwritten as the user types. It is cleared before rethrowing, or every later refresh
    // would be suppressed.
    m_writing = true;
    try {
        TDataSet *dataSet = m_source->DataSet();
        // In Edit or Insert state the value goes straight into the record being edited.
        if (dataSet->State() == DataSetState::Browse)
            dataSet->Edit();
        bound->setValue(value);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void DataLink::refresh()
{
    if (!m_writing && m_refresh)
        m_refresh();
}

} // namespace vorix

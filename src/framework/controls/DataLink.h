#pragma once

#include "framework/data/TDataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vorix {

// What a data-aware control shares: the data source and field it shows, a
// refresh whenever the current row or the field changes, and the write of a
// typed value (putting the dataset in edit mode first, as typing does).
class DataLink : public QObject {
    Q_OBJECT
public:
    DataLink(QWidget *control, std::function<void()> refresh);

    TDataSource *DataSource() const { return m_source; }
    void setDataSource(TDataSource *source);
    QString DataField() const { return m_field; }
    void setDataField(const QString &field);

    // The bound field of the current row, or null when there is none.
    TField *field() const;
    bool canModify() const;
    // Writes the value typed by the user; refreshes are not echoed back while
    // it is being written. Throws what the dataset throws.
    void write(const QVariant &value);
    void refresh();

private:
    QWidget *m_control;
    std::function<void()> m_refresh;
    QPointer<TDataSource> m_source;
    QString m_field;
    QMetaObject::Connection m_connection;
    bool m_writing = false;
};

} // namespace vorix

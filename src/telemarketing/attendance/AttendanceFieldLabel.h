#pragma once

#include <QLabel>

namespace vorix {

class DataLink;
class TDataSource;

// A read-only value of the attendance's panels: shows a field of its data
// source's current row as the field formats it (its display mask), or an
// empty text without a row. Unbound, it shows whatever text it is given.
class AttendanceFieldLabel : public QLabel {
    Q_OBJECT
public:
    explicit AttendanceFieldLabel(QWidget *parent = nullptr);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source);
    void setDataField(const QString &field);
    // Unbinds it and shows the text.
    void showUnbound(const QString &text);
    TDataSource *dataSource() const;

private:
    DataLink *m_link;
};

} // namespace vorix

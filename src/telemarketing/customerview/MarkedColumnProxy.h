#pragma once

#include <QIdentityProxyModel>
#include <QSet>
#include <QString>
#include <QVector>

namespace vorix {

// Shows 0/1 columns of a dataset model as check boxes that cannot be
// clicked: the named fields give a check state (1 checked, anything else
// unchecked) and no text. Every other role and column passes through, so a
// grid's filter, footer and row binding work on it as on the model below.
class MarkedColumnProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    MarkedColumnProxy(const QStringList &fields, QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    bool isMarkedColumn(int column) const;

private:
    void findColumns();

    QSet<QString> m_fields; // upper case
    QVector<bool> m_marked; // per source column
};

} // namespace vorix

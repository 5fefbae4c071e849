#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace vorix {
class TDataSet;
}

// How the attendance's files read and reopen the data module's datasets.
namespace vorix::AttendanceData {

// A number as the rules read it: null is 0.
inline double numero(const QVariant &valor)
{
    return valor.isNull() ? 0 : valor.toDouble();
}

// A column of a dataset's current row; null while it is closed or empty, or
// when it has no such column.
QVariant atual(const TDataSet &dataSet, const QString &campo);
inline QVariant atual(const TDataSet &dataSet, const char *campo)
{
    return atual(dataSet, QString::fromLatin1(campo));
}

// The dataset is being edited or inserted into.
bool emEdicao(const TDataSet &dataSet);

// Drops the dataset's edit, when it has one.
void cancelaEdicao(TDataSet &dataSet);

// Sets a column of the row being edited.
void define(TDataSet &dataSet, const char *campo, const QVariant &valor);

// A transaction of the attendance's writes on the session's connection: one
// left open by anything else is undone first, and it is undone when the work
// does not commit it.
class TransacaoItem {
public:
    TransacaoItem();
    ~TransacaoItem();
    void commit();
    void rollback();
    TransacaoItem(const TransacaoItem &) = delete;
    TransacaoItem &operator=(const TransacaoItem &) = delete;

private:
    bool m_fechada = false;
};

// Closes the dataset, gives its parameters the values and opens it again.
void reabre(TDataSet &dataSet, std::initializer_list<std::pair<const char *, QVariant>> params = {});

} // namespace vorix::AttendanceData

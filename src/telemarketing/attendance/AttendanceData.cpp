/*
 * Helpers shared by the attendance files for reading and reopening the data module's datasets, and
 * a guard for their write transactions. The read helpers return a null value or false on a closed
 * or empty dataset instead of failing. reabre closes the dataset before it sets the parameters, so
 * the new values apply when it opens again. TransacaoItem starts a transaction when it is built,
 * after rolling back one already open on the same connection. If neither commit nor rollback was
 * called, its destructor rolls the transaction back.
 */
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/data/TDataSet.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"

namespace vorix::AttendanceData {

QVariant atual(const TDataSet &dataSet, const QString &campo)
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return {};
    const TField *field = dataSet.FindField(campo);
    return field ? field->Value() : QVariant();
}

bool emEdicao(const TDataSet &dataSet)
{
    return dataSet.State() == DataSetState::Edit || dataSet.State() == DataSetState::Insert;
}

void cancelaEdicao(TDataSet &dataSet)
{
    if (dataSet.Active() && emEdicao(dataSet))
        dataSet.Cancel();
}

void define(TDataSet &dataSet, const char *campo, const QVariant &valor)
{
    dataSet.FieldByName(QString::fromLatin1(campo)).setValue(valor);
}

namespace {
QSqlDatabase conexao()
{
    return TGlobal_Library::connection();
}
} // namespace

TransacaoItem::TransacaoItem()
{
    if (Transaction::isOpen(conexao()))
        Transaction::rollback(conexao());
    Transaction::start(conexao());
}

TransacaoItem::~TransacaoItem()
{
    if (!m_fechada)
        try {
            Transaction::rollback(conexao());
        } catch (const std::exception &) {
            // A destructor hands nothing on: the server undoes a lost transaction.
        }
}

void TransacaoItem::commit()
{
    // The flag is set before the commit, so the destructor does not also try a rollback after a
    // commit that throws.
    m_fechada = true;
    Transaction::commit(conexao());
}

void TransacaoItem::rollback()
{
    m_fechada = true;
    Transaction::rollback(conexao());
}

void reabre(TDataSet &dataSet, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    dataSet.Close();
    for (const auto &[name, value] : params)
        dataSet.Params().ParamByName(QString::fromLatin1(name)) = value;
    dataSet.Open();
}

} // namespace vorix::AttendanceData

#include "telemarketing/attendance/AttendanceData.h"

#include "framework/data/TDataSet.h"

namespace vorix::AttendanceData {

QVariant atual(const TDataSet &dataSet, const QString &campo)
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return {};
    const TField *field = dataSet.FindField(campo);
    return field ? field->Value() : QVariant();
}

void reabre(TDataSet &dataSet, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    dataSet.Close();
    for (const auto &[name, value] : params)
        dataSet.Params().ParamByName(QString::fromLatin1(name)) = value;
    dataSet.Open();
}

} // namespace vorix::AttendanceData

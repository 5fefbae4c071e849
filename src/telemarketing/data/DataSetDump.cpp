#include "telemarketing/data/DataSetDump.h"

#include "framework/data/TDataSet.h"

#include <QStringList>

namespace vorix {

namespace {
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

void dumpDataSet(const TDataSet &dataSet, QTextStream &out)
{
    // Semicolons separate the fields: the numbers carry decimal commas.
    out << dataSet.fieldNames().join(QLatin1Char(';')) << '\n';
    for (int row = 0; row < dataSet.RecordCount(); ++row) {
        QStringList fields;
        for (int field = 0; field < dataSet.FieldCount(); ++field)
            fields << csvField(dataSet.Fields(field).formatValue(dataSet.visibleValue(row, field)));
        out << fields.join(QLatin1Char(';')) << '\n';
    }
}

} // namespace vorix

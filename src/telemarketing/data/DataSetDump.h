#pragma once

#include <QString>
#include <QTextStream>

namespace vorix {

class TDataSet;

// Writes the rows of an open dataset as CSV: a header line of field names,
// then one line per row with each field's display text (masks applied).
// Fields holding the separator, a quote or a line break are quoted.
void dumpDataSet(const TDataSet &dataSet, QTextStream &out);

} // namespace vorix

#pragma once

#include <QString>
#include <QTextStream>

namespace vorix {

class TDataSet;

// Writes the rows of an open dataset as CSV: a header line of field names,
// then one line per row with each field's display text (masks applied).
// Fields holding the separator, a quote or a line break are quoted.
void dumpDataSet(const TDataSet &dataSet, QTextStream &out);

// Parameter values that make any dataset of the data module show one
// customer: its latest order in the company and that order's choices, its
// first agent and a product it bought. For looking at datasets by hand and for
// checking that each of them opens.
struct CustomerSample {
    double customer = 0;
    double company = 0;
    double order = 0;
    double priceTable = 0;
    QString tableNumber;
    double category = 0;
    double condition = 0;
    double species = 0;
    double region = 0;
    double representative = 0;
    double product = 0;
    QString productCode;
    QString cgc;
    QString cgcMatriz;

    // Reads the values from the database on the session's connection.
    static CustomerSample read(double customer, double company);
};

// Binds every parameter of the dataset's statement from the sample; names the
// sample does not know get 0.
void bindSampleParameters(TDataSet &dataSet, const CustomerSample &sample);

} // namespace vorix

#pragma once

#include "framework/data/TDataSet.h"
#include "framework/lookup/TQuorvant.h"

#include <QString>
#include <QStringList>

namespace vorix {

// A lookup's list SQL taken apart: the display names are its double-quoted
// aliases, and the statement is the SQL without them (an "AS" before an alias
// goes too), so the columns keep their own names.
struct LookupList {
    QString statement;
    QStringList displayNames; // in order of appearance, each once

    static LookupList parse(const QString &sql);

    QString wholeList() const;
    // Reads no row; gives the columns' names and types.
    QString noRows() const;
    // The rows whose column equals the parameter.
    QString rowsWithCode(const QString &column, const QString &parameter) const;
};

// The search of the lookup dialog on one column, as an in-memory filter.
// Iniciado/Finalizado/Contendo: the column's text starts with, ends with or
// contains the value, with case (a numeric column must equal the number).
// The other operators compare numbers as numbers and dates (dd/MM/yyyy) as
// days when the column is of that kind and the value reads as one, otherwise
// the texts. A null column matches nothing.
TDataSet::Filter lookupSearch(const TField &field, TOperador op, const QString &value);

} // namespace vorix

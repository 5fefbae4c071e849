#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QObject;

namespace vorix {

class TClientDataSet;
class TDataSet;
class TDataSetProvider;
class TDataSource;
class TSQLQuery;

// The four objects of a dataset chain: query, provider, client dataset and
// data source, with the names screens find them by.
struct DataChain {
    TSQLQuery &query;
    TDataSetProvider &provider;
    TClientDataSet &clientDataSet;
    TDataSource &source;
};

// Names and links a read-only chain; its objects become children of owner.
void makeReadOnlyChain(QObject *owner, const DataChain &chain, const QString &queryName, const QString &providerName,
                       const QString &clientName, const QString &sourceName);

// A read-only chain named Q_name, DSP_name, CDS_name and sourceName, on sql.
void makeReadOnlyChain(QObject *owner, const DataChain &chain, const QString &name, const QString &sourceName,
                       const QString &sql);

// Names and links an updatable chain (Q_name, DSP_name, CDS_name, the source
// named sourceName) writing back to table: on open of the query the key field
// alone locates rows and the neverWritten fields are left out; every post and
// delete is applied at once; refused rows go to the reconcile dialog. An empty
// key marks no key.
void makeUpdatableChain(QObject *owner, const DataChain &chain, const QString &name, const QString &sourceName,
                        const QString &table, const QString &key, const QStringList &neverWritten);

// A single query object of the module.
void makeQuery(QObject *owner, TSQLQuery &query, const QString &name, const QString &sql);

// Gives each named field of an open dataset the display mask.
void setDisplayFormats(TDataSet &dataSet, std::initializer_list<const char *> fields, const QString &mask);

} // namespace vorix

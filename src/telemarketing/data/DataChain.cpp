/*
 * Builds the module's dataset chains: a query feeds a provider, the provider feeds a client
 * dataset, and that feeds a data source. Every object is named and parented to the module. The
 * updatable variant also marks key and never-written fields when the query opens, names the table
 * to write to, and applies each post or delete at once.
 */
#include "telemarketing/data/DataChain.h"

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/dialogs/TReconcileErrorForm.h"

namespace vorix {

// The links point downstream only: the provider reads the query, the client reads the provider,
// and the source shows the client.
void makeReadOnlyChain(QObject *owner, const DataChain &chain, const QString &queryName, const QString &providerName,
                       const QString &clientName, const QString &sourceName)
{
    chain.query.setObjectName(queryName);
    chain.provider.setObjectName(providerName);
    chain.provider.setDataSet(&chain.query);
    chain.clientDataSet.setObjectName(clientName);
    chain.clientDataSet.setProvider(&chain.provider);
    chain.source.setObjectName(sourceName);
    chain.source.setDataSet(&chain.clientDataSet);
    // The chain's objects are the module's children, so they can be found by name.
    for (QObject *member : std::initializer_list<QObject *>{&chain.query, &chain.provider, &chain.clientDataSet, &chain.source})
        member->setParent(owner);
}

void makeReadOnlyChain(QObject *owner, const DataChain &chain, const QString &name, const QString &sourceName,
                       const QString &sql)
{
    makeReadOnlyChain(owner, chain, QStringLiteral("Q_") + name, QStringLiteral("DSP_") + name,
                      QStringLiteral("CDS_") + name, sourceName);
    chain.query.setSQL(sql);
}

void makeUpdatableChain(QObject *owner, const DataChain &chain, const QString &name, const QString &sourceName,
                        const QString &table, const QString &key, const QStringList &neverWritten)
{
    makeReadOnlyChain(owner, chain, QStringLiteral("Q_") + name, QStringLiteral("DSP_") + name,
                      QStringLiteral("CDS_") + name, sourceName);
    // key and neverWritten are captured by value because the handler runs long after this call's
    // arguments are gone. The handler sits on the query, so a later assignment to the query's
    // AfterOpen drops this marking.
    chain.query.AfterOpen = [key, neverWritten](TDataSet &dataSet) {
        if (!key.isEmpty())
            SetFlagKey(dataSet, {key});
        if (!neverWritten.isEmpty())
            SetFlagField(dataSet, neverWritten, {});
    };
    // The provider asks for its table through this callback; table is copied in for the same
    // reason as the key.
    chain.provider.OnGetTableName = [table] { return table; };
    TClientDataSet &cds = chain.clientDataSet;
    // cds is captured by reference. This holds because the client dataset stores these handlers
    // itself and so outlives them.
    cds.AfterPost = [&cds](TDataSet &) { cds.ApplyUpdates(-1); };
    cds.AfterDelete = [&cds](TDataSet &) { cds.ApplyUpdates(-1); };
    cds.OnReconcileError = &TReconcileErrorForm::handle;
}

void makeQuery(QObject *owner, TSQLQuery &query, const QString &name, const QString &sql)
{
    query.setObjectName(name);
    query.setSQL(sql);
    query.setParent(owner);
}

// Each name is looked up on the open dataset, so every name must match one of its columns.
void setDisplayFormats(TDataSet &dataSet, std::initializer_list<const char *> fields, const QString &mask)
{
    for (const char *field : fields)
        dataSet.FieldByName(QString::fromLatin1(field)).setDisplayFormat(mask);
}

} // namespace vorix

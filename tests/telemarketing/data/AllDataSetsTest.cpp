// Every dataset of the data module opens against the demo database for a demo
// customer with a year of history, each parameter bound as the dump tool binds it.
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "support/ReconcileDialogs.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/DataSetDump.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QSqlQuery>
#include <QSet>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// The customer of MCOSTA with the most orders in company 1.
double busiestCustomer()
{
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT p.codigo_cliente FROM vorix_ven.pedido p"
                              " JOIN vorix_fin.cliente_representante cr ON cr.codigo_cliente = p.codigo_cliente"
                              " WHERE p.codigo_empresa = 1 AND cr.codigo_representante = 101"
                              " GROUP BY p.codigo_cliente ORDER BY count(*) DESC, 1 LIMIT 1"));
    return query.next() ? query.value(0).toDouble() : 0;
}
} // namespace

TEST(AllDataSets, EveryDataSetOpensForADemoCustomer)
{
    AgentSession session;
    TDMTelemarketing module;
    FailOnReconcileDialog noWriteErrors;
    const double customer = busiestCustomer();
    ASSERT_GT(customer, 0);
    const CustomerSample sample = CustomerSample::read(customer, 1);
    ASSERT_GT(sample.order, 0);

    // The key lists the customer panels and the charts read, as the screens fill them.
    for (int key : {1, 19}) {
        LimpaClausulaIn(key);
        InsereClausulaIn(key, customer);
    }
    module.Q_ClausulaInGraficos.ExecSQL();

    const QList<TDataSet *> dataSets = module.findChildren<TDataSet *>(QString(), Qt::FindDirectChildrenOnly);
    QSet<const TDataSet *> chained;
    for (const TDataSet *dataSet : dataSets)
        if (const auto *client = qobject_cast<const TClientDataSet *>(dataSet); client && client->Provider())
            chained.insert(client->Provider()->DataSet());

    int opened = 0;
    QStringList empty;
    for (TDataSet *dataSet : dataSets) {
        if (chained.contains(dataSet))
            continue; // opened through its client dataset
        const QString name = dataSet->objectName();
        bindSampleParameters(*dataSet, sample);
        if (dataSet == &module.Q_ClausulaInGraficos)
            continue; // a statement, run above
        try {
            dataSet->Open();
            ++opened;
            if (dataSet->IsEmpty())
                empty << name;
            dataSet->Close();
        } catch (const std::exception &error) {
            ADD_FAILURE() << name.toStdString() << ": " << error.what();
        }
    }
    EXPECT_GT(opened, 50);
    // A new session has no staged items and the order is not split over
    // stores; the customer is no agent and has no call-centre price table.
    // Everything else shows the demo's history.
    const QStringList expectedEmpty{QStringLiteral("Q_LocalizaColuna"), QStringLiteral("CDS_TempItemPedido"),
                                    QStringLiteral("Q_TabelaCliente"), QStringLiteral("Q_ClienteSintegra")};
    for (const QString &name : empty)
        EXPECT_TRUE(expectedEmpty.contains(name)) << name.toStdString() << " shows nothing for customer " << customer;
}

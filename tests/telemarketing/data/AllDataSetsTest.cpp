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
    // Orders of company 1 are joined to representative 101's customer links and grouped by
    // customer. Ordering by count descending and then by code breaks ties toward the lowest
    // customer code.
    QSqlQuery query(erpTestDatabase().superuser());
    query.exec(QStringLiteral("SELECT p.codigo_cliente FROM vorix_ven.pedido p"
                              " JOIN vorix_fin.cliente_representante cr ON cr.codigo_cliente = p.codigo_cliente"
                              " WHERE p.codigo_empresa = 1 AND cr.codigo_representante = 101"
                              " GROUP BY p.codigo_cliente ORDER BY count(*) DESC, 1 LIMIT 1"));
    // No row gives 0, which the caller's ASSERT_GT turns into a failure instead of running every
    // dataset for customer 0.
    return query.next() ? query.value(0).toDouble() : 0;
}
} // namespace

TEST(AllDataSets, EveryDataSetOpensForADemoCustomer)
{
    // The session, the module and the reconcile-dialog guard live for the whole test, so any write
    // error raised while opening datasets fails it.
    AgentSession session;
    TDMTelemarketing module;
    FailOnReconcileDialog noWriteErrors;
    const double customer = busiestCustomer();
    ASSERT_GT(customer, 0);
    // The sample for the chosen customer in company 1 supplies the values that
    // bindSampleParameters binds. It must hold an order.
    const CustomerSample sample = CustomerSample::read(customer, 1);
    ASSERT_GT(sample.order, 0);

    // The key lists the customer panels and the charts read, as the screens fill them.
    for (int key : {1, 19}) {
        // Each key list is cleared before the customer is inserted, so lists 1 and 19 hold only
        // this customer when the charts statement runs once afterwards.
        LimpaClausulaIn(key);
        InsereClausulaIn(key, customer);
    }
    module.Q_ClausulaInGraficos.ExecSQL();

    // Only the module's direct children are visited. A dataset that serves as a provider's source
    // for a client dataset goes into chained and is skipped below, because opening the client
    // opens it.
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
        // Parameters are bound before the statement check, so Q_ClausulaInGraficos is bound as
        // well but not opened a second time.
        bindSampleParameters(*dataSet, sample);
        if (dataSet == &module.Q_ClausulaInGraficos)
            continue; // a statement, run above
        // A failing open is reported with the dataset's name and the loop goes on, so one broken
        // dataset does not hide the others.
        try {
            dataSet->Open();
            ++opened;
            // Empty datasets are only collected here. They are checked against the allowed list
            // after every dataset has been tried.
            if (dataSet->IsEmpty())
                empty << name;
            dataSet->Close();
        } catch (const std::exception &error) {
            ADD_FAILURE() << name.toStdString() << ": " << error.what();
        }
    }
    // More than 50 opened datasets guards against a loop that tries almost nothing, for instance
    // when findChildren finds no datasets.
    EXPECT_GT(opened, 50);
    // A new session has no staged items and the order is not split over
    // stores; the customer is no agent and has no call-centre price table.
    // Everything else shows the demo's history.
    const QStringList expectedEmpty{QStringLiteral("Q_LocalizaColuna"), QStringLiteral("CDS_TempItemPedido"),
                                    QStringLiteral("Q_TabelaCliente"), QStringLiteral("Q_ClienteSintegra")};
    // An empty dataset that is not on the expected list fails, naming both the dataset and the
    // customer.
    for (const QString &name : empty)
        EXPECT_TRUE(expectedEmpty.contains(name)) << name.toStdString() << " shows nothing for customer " << customer;
}

TEST(AllDataSets, ScreensFindEveryObjectByItsName)
{
    AgentSession session;
    TDMTelemarketing module;
    const char *names[] = {
        // orders and items
        "Q_Pedido", "DSP_Pedido", "CDS_Pedido", "DTS_Pedido", "Q_TempItemPedido", "DSP_TempItemPedido",
        "CDS_TempItemPedido", "DTS_TempItemPedido", "Q_ItemPedidoEdicao", "DSP_ItemPedidoEdicao", "CDS_ItemPedidoEdicao",
        "DTS_ItemPedidoEdicao", "Q_ItemPedido", "Q_ValorTotalPedido", "Q_ItemDistribuicaoRede", "DSP_ItemDistribuicaoRede",
        "CDS_ItemDistribuicaoRede", "DTS_ItemDistribuicaoRede", "Q_LocalizaColuna",
        // prices and commercial lookups
        "Q_ConsultaPrecos", "DSP_ConsultaPrecos", "CDS_ConsultaPrecos", "DTS_ConsultaPrecos", "Q_PPL_TABELA_PRECO",
        "Q_Disponibilidade", "Q_TabelaPreco", "DTS_TabelaPreco", "cds_tabelapreco", "DS_TabelaPreco",
        "Q_VerificaTabelaPrecoCliente", "Q_TabelaCliente", "Q_UltimoPedido", "Q_CondicaoPagamento",
        "DSP_CondicaoPagamento", "CDS_CondicaoPagamento", "DS_CondicaoPagamento", "Q_Categoria", "DSP_Categoria",
        "CDS_Categoria", "DTS_Categoria", "Q_Categoria_Limite", "Q_Cobranca", "DSP_Cobranca", "CDS_Cobranca",
        "DTS_Cobranca", "Q_EspecieCobranca", "Q_ModalidadePadrao", "DSP_ModalidadePadrao", "CDS_ModalidadePadrao",
        "DTS_ModalidadePadrao", "Q_Campanha", "DTS_Campanha", "CDS_Campanha", "DS_Campanha", "Q_AcordoComercial",
        "DSP_AcordoComercial", "CDS_AcordoComercial", "Q_ParametrosVendas", "Q_ParametroVenda", "Q_Parametros",
        "Q_ParametrosCallCenter", "Q_ParametroCallcenter", "Q_Parametro", "DSP_Parametro", "cds_parametro",
        "DS_Parametro", "Q_PercentualAgente", "Q_Representante", "Q_ClienteSintegra", "Q_Linha", "Q_ItensComprados",
        // the customer
        "Q_Cliente", "DSP_Cliente", "CDS_Cliente", "DsCliente", "Q_Financeiro", "DSP_Financeiro", "CDS_Financeiro",
        "DTS_Financeiro", "Q_FinanceiroRede", "DSP_FinanceiroRede", "CDS_FinanceiroRede", "DTS_FinanceiroRede",
        "Q_Credito_Cliente", "DSP_Credito_Cliente", "CDS_Credito_Cliente", "DTS_Credito_Cliente", "Q_Credito_Rede",
        "DSP_Credito_Rede", "CDS_Credito_Rede", "DTS_Credito_Rede", "Q_LimiteCliente", "Q_DadosCredito",
        "DSP_DadosCredito", "CDS_DadosCredito", "DsDadosCredito", "Q_MatrizFilial", "Q_Bloqueio", "DSP_Bloqueio",
        "CDS_Bloqueio", "DS_Bloqueio", "Q_Ocorrencias", "DSP_Ocorrencias", "CDS_Ocorrencias", "DS_Ocorrencias",
        "Q_TitulosReceber", "DSP_TitulosReceber", "CDS_TitulosReceber", "DTS_TitulosReceber", "Q_BO", "DSP_BO",
        "CDS_BO", "DS_BO", "Q_logoTipoAnaliseCredito", "DTS_logoTipoAnaliseCredito", "CDS_logoTipoAnaliseCredito",
        "DS_logoTipoAnaliseCredito", "Q_UltimasCompras", "DSP_UltimasCompras", "CDS_UltimasCompras",
        "DST_UltimasCompras", "Q_UltimasComprasProduto", "DTS_UltimasComprasProduto", "CDS_UltimasComprasProduto",
        "DS_UltimasComprasProduto", "Q_Agente", "DSP_Agente", "CDS_Agente", "DTS_Agente", "Q_ClientePedido",
        "DSP_ClientePedido", "CDS_ClientePedido", "DTS_ClientePedido", "Q_LocalEntrega", "DSP_LocalEntrega",
        "CDS_LocalEntrega", "DTS_LocalEntrega", "Q_GraficoFaturamento", "Q_GraficoProdutos", "Q_GraficoProdutoMes",
        "Q_ClausulaInGraficos"};
    // QObject::findChild matches the object name exactly and, with FindDirectChildrenOnly, only
    // among the module's own children. Each name here, letter case included as in cds_tabelapreco
    // and DsCliente, must therefore be spelled as the lookups spell it.
    for (const char *name : names)
        EXPECT_NE(module.findChild<QObject *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly), nullptr) << name;
}

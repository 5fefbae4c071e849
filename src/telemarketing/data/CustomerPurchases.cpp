/*
 * Configures the customer-purchase datasets of the telemarketing data module. Each setup step
 * names a query, provider, client dataset and data source, links them into a chain parented to the
 * module, gives the query its SQL from PurchaseStatements, and hooks field formats or events. Only
 * the latest-purchases chain writes back; the other chains are read-only. The four chart queries
 * are bare queries with no provider or client dataset.
 */
#include "telemarketing/data/CustomerPurchases.h"

#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/PurchaseStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

// The three parts work on separate members, and the only thing they share is the module they
// parent their objects to.
void CustomerPurchases::setupCustomerPurchases(TDMTelemarketing &module)
{
    setupLatestPurchases(module);
    setupCustomerLists(module);
    setupCharts(module);
}

void CustomerPurchases::setupLatestPurchases(TDMTelemarketing &module)
{
    // The rows are order items, so several rows share one order: a change is
    // written to the order its row belongs to, found by its number alone, and
    // the item and computed columns are never written.
    makeUpdatableChain(&module, {Q_UltimasCompras, DSP_UltimasCompras, CDS_UltimasCompras, DST_UltimasCompras},
                       QStringLiteral("UltimasCompras"), QStringLiteral("DST_UltimasCompras"),
                       QStringLiteral("VORIX_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                       PurchaseStatements::ultimasComprasNeverWritten());
    // Deleting a row would delete its whole order.
    DSP_UltimasCompras.setDeletesDisabled(true);
    // The updatable-chain helper takes no SQL, so the statement is set here, after the chain is
    // built.
    Q_UltimasCompras.setSQL(PurchaseStatements::ultimasCompras());
    // The formats go on the client dataset's AfterOpen because the query's AfterOpen already holds
    // the key and never-written marking from makeUpdatableChain. Assigning
    // Q_UltimasCompras.AfterOpen here would replace that marking.
    CDS_UltimasCompras.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"Valor"}, QStringLiteral("#,###,###,##0.00"));
        setDisplayFormats(dataSet, {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_UNITARIO",
                                    "VALOR_TOTAL"},
                          QStringLiteral(",0.00"));
        setDisplayFormats(dataSet, {"PESO_EXIBICAO", "QUANTIDADE_ORIGINAL", "PESO_CORTE"}, QStringLiteral(",0.000"));
        setDisplayFormats(dataSet, {"QTDE_CORTE"}, QStringLiteral(",0"));
    };
    // Each post is routed through the module to ProfileDataHandlers::CDS_UltimasComprasBeforePost,
    // whose default does nothing. The write-back itself runs later, from the AfterPost that
    // makeUpdatableChain installed.
    CDS_UltimasCompras.BeforePost = module.forwarder(&ProfileDataHandlers::CDS_UltimasComprasBeforePost);

    // The names are given one by one because the provider here is DTS_ and the source DS_, which
    // the Q_/DSP_/CDS_ overload would not produce.
    makeReadOnlyChain(&module,
                      {Q_UltimasComprasProduto, DTS_UltimasComprasProduto, CDS_UltimasComprasProduto,
                       DS_UltimasComprasProduto},
                      QStringLiteral("Q_UltimasComprasProduto"), QStringLiteral("DTS_UltimasComprasProduto"),
                      QStringLiteral("CDS_UltimasComprasProduto"), QStringLiteral("DS_UltimasComprasProduto"));
    Q_UltimasComprasProduto.setSQL(PurchaseStatements::ultimasComprasProduto());
    CDS_UltimasComprasProduto.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"Total", "valor"}, QStringLiteral("#,###,###,##0.00"));
        setDisplayFormats(dataSet, {"peso_exibicao"}, QStringLiteral("#,###0.000"));
    };
}

void CustomerPurchases::setupCustomerLists(TDMTelemarketing &module)
{
    makeReadOnlyChain(&module, {Q_Agente, DSP_Agente, CDS_Agente, DTS_Agente},
                      QStringLiteral("Agente"), QStringLiteral("DTS_Agente"), PurchaseStatements::agente());

    makeReadOnlyChain(&module, {Q_ClientePedido, DSP_ClientePedido, CDS_ClientePedido, DTS_ClientePedido},
                      QStringLiteral("ClientePedido"), QStringLiteral("DTS_ClientePedido"),
                      PurchaseStatements::clientePedido());

    makeReadOnlyChain(&module, {Q_LocalEntrega, DSP_LocalEntrega, CDS_LocalEntrega, DTS_LocalEntrega},
                      QStringLiteral("LocalEntrega"), QStringLiteral("DTS_LocalEntrega"),
                      PurchaseStatements::localEntrega());
    // A place chosen on the order must be one of the list.
    Q_LocalEntrega.AfterOpen = [](TDataSet &dataSet) {
        dataSet.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setRequired(true);
    };
}

void CustomerPurchases::setupCharts(TDMTelemarketing &module)
{
    // These four are only named, given SQL and parented. Nothing is linked to them, so whoever
    // uses them opens or executes the query object itself.
    makeQuery(&module, Q_GraficoFaturamento, QStringLiteral("Q_GraficoFaturamento"),
              PurchaseStatements::graficoFaturamento());
    makeQuery(&module, Q_GraficoProdutos, QStringLiteral("Q_GraficoProdutos"), PurchaseStatements::graficoProdutos());
    makeQuery(&module, Q_GraficoProdutoMes, QStringLiteral("Q_GraficoProdutoMes"),
              PurchaseStatements::graficoProdutoMes());
    makeQuery(&module, Q_ClausulaInGraficos, QStringLiteral("Q_ClausulaInGraficos"),
              PurchaseStatements::clausulaInGraficos());
}

} // namespace vorix

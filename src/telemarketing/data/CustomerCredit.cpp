/*
 * Wires the credit part of the telemarketing data module. Each query gets its statement from
 * CreditStatements, and most of them are built by makeReadOnlyChain as a chain of query, provider,
 * client dataset and data source. AfterOpen handlers on the client datasets set display masks on
 * money, amount and count columns. The two Financeiro datasets then hand the dataset on to the
 * module's ProfileDataHandlers handlers. Q_LimiteCliente and Q_MatrizFilial are built as bare
 * queries.
 */
#include "telemarketing/data/CustomerCredit.h"

#include "telemarketing/data/CreditStatements.h"
#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

namespace {
// kMoney is used for the limit columns, and kAmount for the credit history and receivable values
// and their totals.
const QString kMoney = QStringLiteral("#,###,###,##0.00");
const QString kAmount = QStringLiteral("##,###,##0.00");

// Shared AfterOpen body of the four limit datasets; it lists the limit, debit, saldo and pending
// columns that limites and caixaCredito produce.
void setLimitMasks(TDataSet &dataSet)
{
    setDisplayFormats(dataSet, {"LIMITE_CREDITO", "LIMITE_PEDIDO", "LIMITE_DEBITO", "SALDO", "PEDIDOS_PENDENTES"}, kMoney);
}
} // namespace

void CustomerCredit::setupCustomerCredit(TDMTelemarketing &module)
{
    makeReadOnlyChain(&module, {Q_Cliente, DSP_Cliente, CDS_Cliente, DsCliente}, QStringLiteral("Cliente"),
              QStringLiteral("DsCliente"), CreditStatements::cliente());
    CDS_Cliente.AfterOpen = module.forwarder(&ProfileDataHandlers::CDS_ClienteAfterOpen);

    makeReadOnlyChain(&module, {Q_Financeiro, DSP_Financeiro, CDS_Financeiro, DTS_Financeiro}, QStringLiteral("Financeiro"),
              QStringLiteral("DTS_Financeiro"), CreditStatements::financeiro());
    // The masks are set before forwarding, so the profile handler receives a dataset that is
    // already formatted.
    CDS_Financeiro.AfterOpen = [&module](TDataSet &dataSet) {
        setLimitMasks(dataSet);
        module.forward(&ProfileDataHandlers::CDS_FinanceiroAfterOpen, dataSet);
    };

    makeReadOnlyChain(&module, {Q_FinanceiroRede, DSP_FinanceiroRede, CDS_FinanceiroRede, DTS_FinanceiroRede},
              QStringLiteral("FinanceiroRede"), QStringLiteral("DTS_FinanceiroRede"), CreditStatements::financeiroRede());
    CDS_FinanceiroRede.AfterOpen = [&module](TDataSet &dataSet) {
        setLimitMasks(dataSet);
        module.forward(&ProfileDataHandlers::CDS_FinanceiroRedeAfterOpen, dataSet);
    };

    makeReadOnlyChain(&module, {Q_Credito_Cliente, DSP_Credito_Cliente, CDS_Credito_Cliente, DTS_Credito_Cliente},
              QStringLiteral("Credito_Cliente"), QStringLiteral("DTS_Credito_Cliente"), CreditStatements::creditoCliente());
    // The credit box datasets only need the masks, so the plain function serves as their handler.
    CDS_Credito_Cliente.AfterOpen = setLimitMasks;
    makeReadOnlyChain(&module, {Q_Credito_Rede, DSP_Credito_Rede, CDS_Credito_Rede, DTS_Credito_Rede}, QStringLiteral("Credito_Rede"),
              QStringLiteral("DTS_Credito_Rede"), CreditStatements::creditoRede());
    CDS_Credito_Rede.AfterOpen = setLimitMasks;

    // No provider, client dataset or data source is built for these two queries.
    makeQuery(&module, Q_LimiteCliente, QStringLiteral("Q_LimiteCliente"), CreditStatements::limiteCliente());
    makeQuery(&module, Q_MatrizFilial, QStringLiteral("Q_MatrizFilial"), CreditStatements::matrizFilial());

    makeReadOnlyChain(&module, {Q_DadosCredito, DSP_DadosCredito, CDS_DadosCredito, DsDadosCredito}, QStringLiteral("DadosCredito"),
              QStringLiteral("DsDadosCredito"), CreditStatements::dadosCredito());
    // The credit history uses kAmount; MEDIA_DIAS_ATRASO shows up to two optional decimals.
    CDS_DadosCredito.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"LIMITE_CREDITO", "VENCIDO", "VINCENDO", "A_VENCER", "LIMITE_DISPONIVEL", "ULTIMA_COMPRA",
                                    "MAIOR_ACUMULO", "MAIOR_COMPRA"},
                          kAmount);
        setDisplayFormats(dataSet, {"MEDIA_DIAS_ATRASO"}, QStringLiteral("##,###,##0.##"));
    };

    makeReadOnlyChain(&module, {Q_Bloqueio, DSP_Bloqueio, CDS_Bloqueio, DS_Bloqueio}, QStringLiteral("Bloqueio"),
              QStringLiteral("DS_Bloqueio"), CreditStatements::bloqueio());
    makeReadOnlyChain(&module, {Q_Ocorrencias, DSP_Ocorrencias, CDS_Ocorrencias, DS_Ocorrencias}, QStringLiteral("Ocorrencias"),
              QStringLiteral("DS_Ocorrencias"), CreditStatements::ocorrencias());

    makeReadOnlyChain(&module, {Q_TitulosReceber, DSP_TitulosReceber, CDS_TitulosReceber, DTS_TitulosReceber},
              QStringLiteral("TitulosReceber"), QStringLiteral("DTS_TitulosReceber"), CreditStatements::titulosReceber());
    // Receivable values use kAmount, and the title count is shown without decimals.
    CDS_TitulosReceber.AfterOpen = [](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"VALOR", "VALOR_TOTAL_TITULO", "VALOR_RECEBIDO", "VALOR_ATUALIZADO", "TOTAL_ABERTO"},
                          kAmount);
        setDisplayFormats(dataSet, {"QUANTIDADE_TITULO"}, QStringLiteral("##,###,##0"));
    };

    makeReadOnlyChain(&module, {Q_BO, DSP_BO, CDS_BO, DS_BO}, QStringLiteral("BO"), QStringLiteral("DS_BO"), CreditStatements::bo());
    // Return weight is shown with one decimal.
    CDS_BO.AfterOpen = [](TDataSet &dataSet) { setDisplayFormats(dataSet, {"PESO"}, QStringLiteral("###,###0.0")); };

    // This chain's provider carries the DTS_ prefix.
    makeReadOnlyChain(&module, {Q_logoTipoAnaliseCredito, DTS_logoTipoAnaliseCredito, CDS_logoTipoAnaliseCredito,
                                DS_logoTipoAnaliseCredito},
                      QStringLiteral("Q_logoTipoAnaliseCredito"), QStringLiteral("DTS_logoTipoAnaliseCredito"),
                      QStringLiteral("CDS_logoTipoAnaliseCredito"), QStringLiteral("DS_logoTipoAnaliseCredito"));
    // This overload receives only component names, so the statement is assigned to the query
    // afterwards.
    Q_logoTipoAnaliseCredito.setSQL(CreditStatements::logoTipoAnaliseCredito());
}

} // namespace vorix

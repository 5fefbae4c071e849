// The end of an attendance: the order's delivery data is checked, the order is
// finalised (stock under automatic cut, planned mix quantity, credit, card
// payment link, the ERP's validation and closing, the stores' orders of a
// distributed order, rescued cuts) or discarded when it has no items, and a new
// attendance records its occurrence and end time.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "integration/TF_HistoricoTransacaoPagamentoCRM.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/AttendanceScreenStatements.h"
#include "telemarketing/attendance/ItemRules.h"
#include "telemarketing/attendance/OrderFinishRules.h"
#include "telemarketing/attendance/OrderFinishStatements.h"
#include "telemarketing/attendance/PaymentLink.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include <QCheckBox>
#include <QTabWidget>

namespace vorix {

using namespace OrderFinishRules;
namespace St = OrderFinishStatements;
using AttendanceData::atual;
using AttendanceData::cancelaEdicao;
using AttendanceData::define;
using AttendanceData::emEdicao;
using AttendanceData::numero;
using AttendanceData::reabre;
using AttendanceData::TransacaoItem;

namespace {
// Passed to LimpaClausulaIn by both descartaPedido and resgataCortes, so discarding an order and
// rescuing cuts clear the same list.
constexpr int kChaveCortesResgatados = 91;

// TOTAL_QUANTIDADE_ITEM of an item list; 0 when it is closed or empty.
double totalQuantidadeItem(const TDataSet &itens)
{
    return numero(atual(itens, "TOTAL_QUANTIDADE_ITEM"));
}

// Every row of the dataset that is edited or inserted is posted.
void postaEmEdicao(TDataSet *dataSet)
{
    // A null dataset, a closed one, or one in browse state is left untouched, so the calls at the
    // end of finalizarPedido can be made without checks.
    if (dataSet && dataSet->Active() && emEdicao(*dataSet))
        dataSet->Post();
}
} // namespace

// Ending the attendance ----------------------------------------------------------------------------------

bool TF_TelemarketingAtendimento::encerraAtendimento()
{
    // An Abort ends the attendance with false and no message; any other std::exception is shown as
    // a failure to finalise and also returns false, leaving the attendance open.
    try {
        TF_TelemarketingFinalizar &ocorrencia = workspace().ocorrencia();
        // With items the order is finalised. A false result asks the agent whether to end anyway
        // despite typing errors. Without items the agent confirms and the order is discarded.
        if (itemSourceHasRows()) {
            m_pedidoDescartado = false;
            const bool finalizado = encerraPedidoComItens();
            if (finalizado) {
                ocorrencia.sequencial_pedido = sequencial_pedido;
                ocorrencia.finalizar = true;
            } else {
                // A refused credit deleted the order a reopened one was:
                // there is nothing left to stay with.
                const bool semPedidoParaAlterar = m_pedidoDescartado && isEdit();
                // Declining keeps the attendance open. When a refused credit had already deleted
                // the order, a fresh header is started so the agent has an order to go on with.
                if (!semPedidoParaAlterar && !Messages::confirm(errosDigitacaoMessage(), QString(), true)) {
                    if (m_pedidoDescartado)
                        recomecaPedido();
                    return false;
                }
                // Ending anyway records an occurrence with no order number and with finalizar
                // cleared.
                ocorrencia.sequencial_pedido = 0;
                ocorrencia.finalizar = false;
            }
        } else {
            if (!Messages::confirm(semItensMessage(), Messages::avisoTitle(), true))
                return false;
            descartaPedido();
            ocorrencia.sequencial_pedido = 0;
            ocorrencia.finalizar = false;
        }
        // An edited order returns to its caller here, with no occurrence dialog and no end time
        // written.
        if (isEdit())
            return true;

        ocorrencia.setTipoOcorrenciaVisivel(true);
        ocorrencia.exec();
        // If the agent leaves the occurrence dialog without confirming, the attendance stays open
        // and the clock keeps running.
        if (!ocorrencia.finalizar)
            return false;
        // The end time is written for this call-center attendance, and the clock stopped, only
        // after the occurrence is confirmed.
        SqlStatement fim(AttendanceScreenStatements::finalAtendimento());
        fim.bind(QStringLiteral("ID_ATENDIMENTO_CALLCENTER"), contexto().id_atendimento_callcenter).exec();
        TimerRelogio.stop();
        return true;
    } catch (const Abort &) {
        return false;
    } catch (const std::exception &error) {
        Messages::error(falhaFinalizarMessage(errorText(error)), Messages::erroTitle(), true);
        return false;
    }
}

bool TF_TelemarketingAtendimento::encerraPedidoComItens()
{
    TClientDataSet &cabecalho = m_dm->CDS_Pedido;
    // Any pending header change is posted and the header put back into edit, so the delivery check
    // reads posted values.
    if (emEdicao(cabecalho))
        cabecalho.Post();
    cabecalho.Edit();

    TSQLQuery &parametros = m_dm->Q_ParametrosVendas;
    // Sales parameters are loaded for the company only when the query is closed; an open query is
    // reused as it stands.
    if (!parametros.Active())
        reabre(parametros, {{"CODIGO_EMPRESA", empresa()}});
    DeliveryData entrega;
    entrega.layoutExportacaoDados = int(numero(atual(parametros, "LAYOUT_EXPORTACAO_DADOS")));
    entrega.diasMaximoEntrega = int(numero(atual(parametros, "DIAS_MAXIMO_ENTREGA")));
    entrega.dataEmissao = pedido(QStringLiteral("DATA_EMISSAO")).toDateTime();
    entrega.dataEntrega = pedido(QStringLiteral("DATA_ENTREGA")).toDateTime();
    entrega.remessaVisivel = m_detalhesResumo->isTabVisible(m_detalhesResumo->indexOf(m_tsRemessa));
    entrega.codigoClienteRemessa = numero(pedido(QStringLiteral("CODIGO_CLIENTE_REMESSA")));
    // deliveryRefusal gets the export layout, the maximum delivery days, both dates, the shipment
    // tab's visibility and the shipment client. Any refusal text is thrown as an Error before
    // anything is finalised.
    if (const std::optional<QString> recusa = deliveryRefusal(entrega))
        throw Error(*recusa);
    return finalizarPedido();
}

// Finalising the order --------------------------------------------------------------------------------------

bool TF_TelemarketingAtendimento::finalizarPedido()
{
    // An item list with no rows is discarded rather than finalised, and the result still counts as
    // finished.
    if (!itemSourceHasRows()) {
        descartaPedido();
        return true;
    }
    TClientDataSet &cabecalho = m_dm->CDS_Pedido;
    // A card order (TIPO "CT") cannot be finalised while it is being changed.
    if (isEdit() && pedido(QStringLiteral("TIPO")).toString() == QLatin1String("CT")) {
        Messages::warning(cartaoEmEdicaoMessage(), Messages::avisoTitle());
        return false;
    }
    const TDataSet &itens = *itemSource().DataSet();
    // The total is read before the header is posted and refreshed; under the mix option it later
    // becomes the planned quantity.
    const double quantidadeAtingida = totalQuantidadeItem(itens);

    if (!emEdicao(cabecalho))
        cabecalho.Edit();
    // FECHADO 0 is posted first so that the order exists, open, with its SEQUENCIAL_PEDIDO. Every
    // later statement binds that number, and the header then goes back into edit.
    define(cabecalho, "FECHADO", 0);
    cabecalho.Post();
    sequencial_pedido = numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO")));
    cabecalho.Edit();

    // Stock under automatic cut.
    if ((vQtdeNegociadaPorItem || vExibirQtdeNegociadaMixProduto) && corteAutomaticoPedido() > 0
        && !estoqueDosItensSuficiente()) {
        // Under network distribution the shortage is reported and the finishing aborted. Otherwise
        // verificaEstoqueCorte has already warned about the product, and false lets the agent
        // choose in encerraAtendimento.
        if (m_ckbDistribuicaoRede->isChecked()) {
            Messages::warning(semSaldoDistribuicaoMessage(), Messages::avisoTitle());
            abortSilently();
        }
        return false;
    }
    // The planned quantity of the mix.
    if (vExibirQtdeNegociadaMixProduto && itens.Active() && !itens.IsEmpty()
        && numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA"))) > totalQuantidadeItem(itens)) {
        Messages::warning(quantidadePrevistaMessage(), Messages::avisoTitle());
        abortSilently();
    }
    // Credit.
    const QVariant categoria = pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // Credit is read for the client, order, company and category, together with the category's
    // tolerance. A refusal, judged with the charge type and the order's total, discards the order
    // and sets the flag, so encerraAtendimento knows no order is left.
    const ItemRules::CreditSituation credito = leCredito({pedido(QStringLiteral("CODIGO_CLIENTE")), sequencial_pedido,
                                                          pedido(QStringLiteral("CODIGO_EMPRESA")), categoria,
                                                          toleranciaCategoria(categoria)});
    if (const std::optional<QString> recusa = ItemRules::creditRefusal(
            credito, atual(m_dm->CDS_Cobranca, "TIPO").toString(), numero(atual(itens, "VALOR_TOTAL_PEDIDO")))) {
        Messages::warning(*recusa, Messages::avisoTitle());
        descartaPedido();
        m_pedidoDescartado = true;
        return false;
    }

    // The order as the database holds it.
    reabre(m_dm->Q_ItemPedido, {{"p_sequencial_pedido", sequencial_pedido}});
    if (m_dm->Q_ItemPedido.IsEmpty()) {
        descartaPedido();
        return false;
    }
    if (vExibirQtdeNegociadaMixProduto)
        define(cabecalho, "QUANTIDADE_PREVISTA", quantidadeAtingida);
    else
        cabecalho.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).Clear();

    // The card payment link comes before the ERP validation, so a failing link throws and skips
    // the closing. The closing is skipped only when the workspace setting is 1.
    geraLinkPagamentoCartao();
    if (workspace().permiteFinalizarVendaSemFecharPedido() != 1)
        validaEFechaPedido();

    // A new order keeps the closing the ERP wrote (or left); a changed one
    // stays open while some item is below its minimum price.
    if (isEdit()) {
        if (!emEdicao(cabecalho))
            cabecalho.Edit();
        // verificaPrecoMinimo is called before existeValorAbaixoMinimo is read, so FECHADO follows
        // the minimum-price check just made.
        verificaPrecoMinimo();
        define(cabecalho, "FECHADO", existeValorAbaixoMinimo() ? 0 : 1);
    }
    // The header, the item list and the edition items are posted in that order, each only if it is
    // being edited.
    postaEmEdicao(&cabecalho);
    postaEmEdicao(itemSource().DataSet());
    postaEmEdicao(&m_dm->CDS_ItemPedidoEdicao);

    // A changed distributed order regenerates the stores' orders in its own committed transaction;
    // the same statement also runs inside validaEFechaPedido.
    if (isEdit() && numero(pedido(QStringLiteral("DISTRIBUICAO_REDE"))) == 1) {
        TransacaoItem transacao;
        SqlStatement(St::geraPedidoDistribuicaoRede()).bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial_pedido).exec();
        transacao.commit();
    }
    // The planned quantity is checked again after posting, against the item list as it now reads.
    if (vExibirQtdeNegociadaMixProduto && numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA"))) > totalQuantidadeItem(itens)) {
        Messages::warning(quantidadePrevistaMessage(), Messages::avisoTitle());
        abortSilently();
    }
    reabreUltimasCompras();
    resgataCortes();
    return true;
}

void TF_TelemarketingAtendimento::validaEFechaPedido()
{
    // The header's changes are written first: the ERP judges the order as the agent left it.
    TClientDataSet &cabecalho = m_dm->CDS_Pedido;
    postaEmEdicao(&cabecalho);
    {
        TransacaoItem transacao;
        SqlStatement valida(St::validarPedido());
        valida.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial_pedido).exec();
        // The validation's first row, first column holds the ERP's rejection text. A non-empty
        // text is thrown with an ORA-20001 prefix before the closing runs or commit is reached.
        const QString erro = valida.next() ? valida.value(0).toString() : QString();
        if (!erro.isEmpty())
            throw Error(QStringLiteral("ORA-20001: ") + erro);
        SqlStatement(St::fechaPedido()).bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial_pedido).exec();
        SqlStatement(St::geraPedidoDistribuicaoRede()).bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencial_pedido).exec();
        transacao.commit();
    }
    // The header takes the closing as written, so that what is posted next
    // neither reopens the order nor misses its row.
    cabecalho.Refresh();
    cabecalho.Edit();
}

bool TF_TelemarketingAtendimento::estoqueDosItensSuficiente()
{
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    // Staged items are checked when there are any, and otherwise the edition list. A closed list
    // passes.
    TDataSet &itens = preparados.Active() && !preparados.IsEmpty() ? static_cast<TDataSet &>(preparados)
                                                                  : m_dm->CDS_ItemPedidoEdicao;
    if (!itens.Active())
        return true;
    const int codigo = itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Index();
    const int descricao = itens.FieldByName(QStringLiteral("DESCRICAO")).Index();
    const int produto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    const int unidades = itens.FieldByName(QStringLiteral("QTDE_UN")).Index();
    // The first product short of stock ends the walk with false, after its warning has been shown.
    // The product text joins code and description; code 123 with description X gives "123-X".
    for (int linha = 0; linha < itens.allRowCount(); ++linha) {
        const QString texto = itens.allRowValue(linha, codigo).toString() + QLatin1Char('-')
                              + itens.allRowValue(linha, descricao).toString();
        if (!verificaEstoqueCorte(texto, sequencial_pedido, itens.allRowValue(linha, produto),
                                  numero(itens.allRowValue(linha, unidades))))
            return false;
    }
    return true;
}

bool TF_TelemarketingAtendimento::verificaEstoqueDistribuicao()
{
    // Without negotiated quantities or an automatic cut, every order passes. Otherwise
    // sequencial_pedido is refreshed from the header before the stock walk binds it.
    if (!(vQtdeNegociadaPorItem || vExibirQtdeNegociadaMixProduto) || corteAutomaticoPedido() <= 0)
        return true;
    sequencial_pedido = numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO")));
    if (estoqueDosItensSuficiente())
        return true;
    if (m_ckbDistribuicaoRede->isChecked())
        Messages::warning(semSaldoDistribuicaoMessage(), Messages::avisoTitle());
    return false;
}

bool TF_TelemarketingAtendimento::verificaEstoqueCorte(const QString &produto, double sequencialPedido,
                                                       const QVariant &sequencialProduto, double quantidade)
{
    TSQLQuery &parametros = m_dm->Q_ParametrosVendas;
    if (!parametros.Active())
        reabre(parametros, {{"CODIGO_EMPRESA", empresa()}});
    SqlStatement estoque(St::disponivelCaixa());
    estoque.bind(QStringLiteral("CODIGO_EMPRESA"), empresa())
        .bind(QStringLiteral("CODIGO_ALMOXARIFADO"), atual(parametros, "ALMOXARIFADO_PADRAO"))
        .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
        .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto)
        .exec();
    // A product with no row counts as 0 available, so any positive quantity is judged against
    // zero.
    const double disponivel = estoque.next() ? numero(estoque.value(0)) : 0;
    if (estoqueSuficiente(disponivel, quantidade))
        return true;
    Messages::warning(estoqueCorteMessage(produto, quantidade, disponivel), Messages::erroTitle(), true);
    return false;
}

void TF_TelemarketingAtendimento::geraLinkPagamentoCartao()
{
    try {
        SqlStatement especie(St::especieCobranca());
        especie.bind(QStringLiteral("ID_ESPECIE_COBRANCA"), pedido(QStringLiteral("ID_ESPECIE_COBRANCA"))).exec();
        ChargeSpecies lida;
        // Columns 0 and 2 give the charge type and its API integration type; an unknown species
        // leaves ChargeSpecies at its defaults.
        if (especie.next()) {
            lida.tipo = especie.value(0).toString();
            lida.tipoIntegracaoApi = int(numero(especie.value(2)));
        }
        if (!pedeLinkPagamento(lida, pedido(QStringLiteral("CARTAO_SITUACAO"))))
            return;
        const std::unique_ptr<PaymentLinkClient> cliente = paymentLinkFactory()();
        // The order number is sent as a whole number; 4521.0 becomes "4521".
        const QString resultado = cliente->CriarLinkPagamento(QString::number(sequencial_pedido, 'f', 0));
        if (resultado != QLatin1String("OK"))
            throw Error(resultado);
    } catch (const std::exception &erro) {
        // Any result other than "OK", and any exception from the client, is rethrown wrapped in
        // erroCieloMessage, which stops finalizarPedido before the ERP closing.
        throw Error(erroCieloMessage(errorText(erro)));
    }
}

// Discarding the order, rescuing cuts ---------------------------------------------------------------------

void TF_TelemarketingAtendimento::descartaPedido()
{
    // The key is taken from the header before any edit is cancelled; both deletes bind it.
    const QVariant chave = pedido(QStringLiteral("SEQUENCIAL_PEDIDO"));
    TDataSet *fonte = itemSource().DataSet();
    if (fonte)
        cancelaEdicao(*fonte);
    cancelaEdicao(m_dm->CDS_ItemPedidoEdicao);
    // The staged items, the order's items and its header go in one transaction.
    {
        TransacaoItem transacao;
        // The staged items are deleted without an order key.
        SqlStatement(St::excluiPreparados()).exec();
        SqlStatement(St::excluiItensPedido()).bind(QStringLiteral("sequencial_pedido"), chave).exec();
        SqlStatement(St::excluiPedido()).bind(QStringLiteral("sequencial_pedido"), chave).exec();
        transacao.commit();
    }
    // Both item lists are refreshed after the commit so that they show the deletions.
    for (TClientDataSet *lista : {&m_dm->CDS_TempItemPedido, &m_dm->CDS_ItemPedidoEdicao})
        if (lista->Active())
            lista->Refresh();
    reabreUltimasCompras();
    LimpaClausulaIn(kChaveCortesResgatados);

    // The price list shows nothing of the order any more.
    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (precos.Active()) {
        const int quantidade = precos.FieldByName(QStringLiteral("QUANTIDADE")).Index();
        const int codigo = precos.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Index();
        // The codes of the products carrying a quantity are collected before any row is edited.
        QList<QVariant> noPedido;
        for (int linha = 0; linha < precos.allRowCount(); ++linha)
            if (!precos.allRowValue(linha, quantidade).isNull())
                noPedido << precos.allRowValue(linha, codigo);
        const TDataSet::Filter filtro = precos.filter();
        const bool filtrado = precos.Filtered();
        // The filter is saved and switched off so that Locate can reach rows it hides; it is
        // restored afterwards.
        precos.setFiltered(false);
        for (const QVariant &produto : std::as_const(noPedido))
            if (precos.Locate(QStringLiteral("CODIGO_PRODUTO"), {produto})) {
                precos.Edit();
                for (const char *nome : {"QUANTIDADE", "VALOR_TOTAL", "VALOR_UNITARIO"})
                    precos.FieldByName(QString::fromLatin1(nome)).Clear();
                precos.Post();
            }
        // Merging the change log keeps the cleared values from standing as pending changes.
        precos.MergeChangeLog();
        precos.setFilter(filtro);
        precos.setFiltered(filtrado);
    }
}

void TF_TelemarketingAtendimento::resgataCortes()
{
    try {
        TransacaoItem transacao;
        // Replication mode is switched on only around the rescue statement, in the same
        // transaction.
        SqlStatement(St::ativaModoReplicacao()).exec();
        SqlStatement(St::resgataCortes()).exec();
        transacao.commit();
    } catch (const std::exception &erro) {
        // The order is finalised all the same; the agent learns that the cuts
        // will be offered again.
        Messages::warning(cortesNaoMarcadosMessage(errorText(erro)), Messages::avisoTitle(), true);
    }
    try {
        // Replication mode is switched off even when the rescue failed; a failure here is ignored.
        SqlStatement(St::desativaModoReplicacao()).exec();
    } catch (const std::exception &) {
        // The mode belongs to this session only and ends with it.
    }
    // The rescued-cut list is cleared whether or not the rescue succeeded.
    LimpaClausulaIn(kChaveCortesResgatados);
}

void TF_TelemarketingAtendimento::mostraHistoricoPagamento()
{
    TF_HistoricoTransacaoPagamentoCRM historico(this);
    historico.SetSequencialPedido(numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO"))));
    historico.exec();
}

void TF_TelemarketingAtendimento::reabreUltimasCompras()
{
    TClientDataSet &compras = m_dm->CDS_UltimasCompras;
    if (compras.Active())
        compras.Refresh();
}

void TF_TelemarketingAtendimento::recomecaPedido()
{
    // Clearing the flag, cancelling the header's edits and starting a new header give the agent an
    // empty order to continue the attendance with.
    m_pedidoDescartado = false;
    cancelaEdicao(m_dm->CDS_Pedido);
    iniciaCabecalhoPedido();
}

} // namespace vorix

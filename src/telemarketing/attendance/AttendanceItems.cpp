// The attendance screen's item entry: an item enters the order from the price
// list or from the item buttons of "Resumo do Pedido" through the item dialog,
// is staged in VORIX_CRM.TEMP_ITEM_PEDIDO and written into the order through
// the ERP's package; deleting an item takes it out of both.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/widgets/TNumEdit.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"
#include "telemarketing/attendance/ItemEntryStatements.h"
#include "telemarketing/attendance/ItemPricing.h"
#include "telemarketing/attendance/MixStatements.h"
#include "telemarketing/attendance/ItemRulesStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace vorix {

using namespace ItemEntry;
namespace St = ItemEntryStatements;

namespace {
QString campo(const char *nome)
{
    return QString::fromLatin1(nome);
}

using AttendanceData::cancelaEdicao;
using AttendanceData::define;
using AttendanceData::emEdicao;
using AttendanceData::numero;
using AttendanceData::reabre;
using AttendanceData::TransacaoItem;

// A column of a dataset's current row; null while it is closed, empty or has no such column.
QVariant valor(const TDataSet &dataSet, const char *nome)
{
    return AttendanceData::atual(dataSet, nome);
}


// The edit and the changes not yet written are dropped.
void cancelaPendentes(TClientDataSet &dataSet)
{
    // The open edit is cancelled first, so CancelUpdates only has posted but unapplied changes
    // left to drop; a closed dataset is left as it is.
    cancelaEdicao(dataSet);
    if (dataSet.Active() && dataSet.ChangeCount() > 0)
        dataSet.CancelUpdates();
}

// The ERP refused the quantity of a product: its staged row goes, and the
// staged items are read again. False for any other error.
bool descartaRecusado(const std::exception &erro, TDataSet &preparados)
{
    // produtoRecusadoPorQuantidade reads the refused product's code out of the error text; any
    // other text gives nothing, and the caller keeps its own handling.
    const std::optional<QString> recusado = ItemEntry::produtoRecusadoPorQuantidade(errorText(erro));
    if (!recusado)
        return false;
    // The staged row is removed by product code rather than by sequence, and the dataset is read
    // again so the grid no longer shows it.
    SqlStatement exclui(ItemEntryStatements::excluiPreparadoDoCodigo());
    exclui.bind(QStringLiteral("codigo_produto"), *recusado).exec();
    reabre(preparados);
    return true;
}

// Changes in place the order's item of the staged row's product; false when
// the order has none.
bool atualizaNoPedido(const TDataSet &preparados, const QVariant &sequencialPedido)
{
    // The staged row's quantity, unit price, unit type and item note are bound to the order's
    // item, which is found by order and product sequence.
    SqlStatement atualiza(ItemEntryStatements::atualizaItemPedido());
    atualiza.bind(QStringLiteral("QUANTIDADE"), valor(preparados, "QUANTIDADE"))
        .bind(QStringLiteral("VALOR_UNITARIO"), valor(preparados, "VALOR_UNITARIO"))
        .bind(QStringLiteral("TIPO_UNIDADE_MEDIDA"), valor(preparados, "TIPO_UNIDADE_MEDIDA"))
        .bind(QStringLiteral("OBSERVACAO"), valor(preparados, "OBSERVACAO_ITEM"))
        .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
        .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), valor(preparados, "SEQUENCIAL_PRODUTO"))
        .exec();
    // next() tells whether the statement gave back a row. InsereItemPedido takes a false result to
    // mean the order lacks the product, and then inserts it.
    return atualiza.next();
}



// The price list's filter switched off while a product is found in it, and put back.
class ListaSemFiltro {
public:
    // Keeps the filter text and the on/off flag before switching filtering off, so Locate can
    // reach rows the agent's filter hides. The destructor puts both back even when the lookup
    // throws.
    explicit ListaSemFiltro(TDataSet &lista)
        : m_lista(lista)
        , m_filtro(lista.filter())
        , m_filtrado(lista.Filtered())
    {
        m_lista.setFiltered(false);
    }
    ~ListaSemFiltro()
    {
        // The filter is restored before the flag, so switching filtering back on applies the saved
        // filter and not an empty one.
        m_lista.setFilter(m_filtro);
        m_lista.setFiltered(m_filtrado);
    }
    // A copy would restore the same filter a second time when it is destroyed.
    ListaSemFiltro(const ListaSemFiltro &) = delete;
    ListaSemFiltro &operator=(const ListaSemFiltro &) = delete;

private:
    TDataSet &m_lista;
    TDataSet::Filter m_filtro;
    bool m_filtrado;
};

// The item dialog of the screen over the price list's current row.
class DialogoPedidoItem : public DialogoItem {
public:
    // The dialog edits the price list's current row. Its quantity editor is handed back through
    // the caller's pointer, which adicionaProduto's end guard clears.
    DialogoPedidoItem(PedidoItemContexto &contexto, QWidget *dono, TDataSource &linha, bool produtoEditavel,
                      QPointer<QWidget> &quantidade)
        : m_dialogo(new TF_TelemarketingPedidoItem(contexto, dono))
    {
        m_dialogo->editaLinhaPrecos(linha);
        m_dialogo->setProdutoEditavel(produtoEditavel);
        quantidade = m_dialogo->findChild<QWidget *>(QStringLiteral("edtQuantidade"));
    }
    // Deleting through the guarded pointer does nothing once the dialog has already been
    // destroyed.
    ~DialogoPedidoItem() override { delete m_dialogo.data(); }

    bool executa() override
    {
        m_dialogo->exec();
        // The guarded pointer is tested after exec because the dialog may be gone by then. Only a
        // living dialog with gravar set counts as confirmed.
        return m_dialogo && m_dialogo->gravar;
    }
    Estoque estoqueVendas() override
    {
        // Stock is read again first, so the available production quantity and weight reflect the
        // entry just made.
        m_dialogo->AtualizarEstoqueVendas();
        const TDataSet &estoque = m_dialogo->Q_EstoqueVendas;
        return {valor(estoque, "QTDE_DISPONIVEL_PRODUCAO"), valor(estoque, "PESO_DISPONIVEL_PRODUCAO")};
    }

private:
    QPointer<TF_TelemarketingPedidoItem> m_dialogo;
};
} // namespace

// What the item dialog reads ------------------------------------------------------------------------------

double TF_TelemarketingAtendimento::empresa()
{
    // The company picked in the workspace's combo. repreciaItemMix passes it as the price query's
    // company.
    return workspace().empresaSelecionadaCombo();
}

bool TF_TelemarketingAtendimento::acordoAcrescido()
{
    // True only when a discount value is set and marked to be added. For example, value 5 with
    // acrescer 1 gives true, while value 0, or acrescer 0, gives false.
    return vCondicaoDescontoValor != 0 && vCondicaoDescontoAcrescer == 1;
}

std::unique_ptr<DialogoItem> TF_TelemarketingAtendimento::dialogoPadrao(bool produtoEditavel)
{
    // The dialog works on the price list's current row, and m_editQuantidadeItem receives its
    // quantity editor until the entry ends.
    return std::make_unique<DialogoPedidoItem>(*this, this, m_dm->DTS_ConsultaPrecos, produtoEditavel,
                                               m_editQuantidadeItem);
}

// Starting item entry --------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::entradaDeItem(const std::function<void()> &passos)
{
    // Runs one entry's steps, and nothing escapes to the caller. Abort is caught ahead of
    // std::exception: the agent was already told, so only the edits are undone. Any other error is
    // shown first and then the edits are undone.
    try {
        passos();
    } catch (const Abort &) {
        desfazEdicoesItem();
    } catch (const std::exception &erro) {
        Messages::error(errorText(erro), Messages::erroTitle());
        desfazEdicoesItem();
    }
}

void TF_TelemarketingAtendimento::iniciaItem(OrigemItem origem)
{
    // The intended quantity is checked first. A missing order has its header posted, so the item
    // has an order to go into. After the product is added, the product filter is applied again
    // only for the include button and new-item entries.
    entradaDeItem([&] {
        exigeQtdePretendida();
        if (!existePedido())
            preparaCabecalhoParaItem();
        adicionaProduto(origem);
        if (origem == OrigemItem::IncluirProduto || origem == OrigemItem::NovoItem)
            aplicaFiltroProdutos();
    });
}

void TF_TelemarketingAtendimento::incluirProdutoClick()
{
    iniciaItem(OrigemItem::IncluirProduto);
}

void TF_TelemarketingAtendimento::desfazEdicoesItem()
{
    // Each on its own: one that cannot be cancelled leaves the others to be.
    const auto cancela = [](TClientDataSet &dataSet) {
        try {
            cancelaEdicao(dataSet);
        } catch (const std::exception &) {
        }
    };
    // The item grid's dataset is cancelled only when it is a client dataset; for any other kind
    // the cast gives null and it is skipped.
    if (auto *itens = qobject_cast<TClientDataSet *>(itemSource().DataSet()))
        cancela(*itens);
    cancela(m_dm->CDS_ItemPedidoEdicao);
    cancela(m_dm->CDS_TempItemPedido);
    cancela(m_dm->CDS_ConsultaPrecos);
}

void TF_TelemarketingAtendimento::exigeQtdePretendida()
{
    // faltaQtdePretendida decides from whether the field is shown, the mix setting and the field's
    // value. When nothing is missing, the entry goes on.
    if (!faltaQtdePretendida(!m_qtdePretendida->isHidden(), vExibirQtdeNegociadaMixProduto, m_qtdePretendida->Value()))
        return;
    Messages::error(qtdePretendidaMessage(), atencaoTitle());
    // The agent is taken to the attendance page and the quantity field, and the entry stops with
    // no second message.
    m_paginas->setCurrentIndex(int(Page::Atendimento));
    m_qtdePretendida->setFocus();
    abortSilently();
}

bool TF_TelemarketingAtendimento::existePedido()
{
    // True when the statement returns a row for the order's sequence.
    SqlStatement existe(St::existePedido());
    existe.bind(QStringLiteral("SEQ_PEDIDO"), pedido(QStringLiteral("SEQUENCIAL_PEDIDO"))).exec();
    return existe.next();
}

void TF_TelemarketingAtendimento::preparaCabecalhoParaItem()
{
    TClientDataSet &pedidos = m_dm->CDS_Pedido;
    // The header is put into edit only when it is not already in edit.
    if (!pedidoEmEdicao())
        pedidos.Edit();
    const double q = m_qtdePretendida->Value();
    // With the mix quantity shown, the order is marked FECHADO 0 and the intended quantity is
    // stored only when it is above zero. Otherwise both fields are cleared.
    if (vExibirQtdeNegociadaMixProduto) {
        define(pedidos, "FECHADO", 0.0);
        if (q > 0)
            define(pedidos, "QUANTIDADE_PREVISTA", q);
    } else {
        pedidos.FieldByName(QStringLiteral("FECHADO")).Clear();
        pedidos.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).Clear();
    }
    // The header's checks run and the data module writes it at once.
    pedidos.Post();
    // Edit is called again right after the post, so the header stays in edit while the item entry
    // goes on.
    pedidos.Edit();
}

// Adding a product ------------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::adicionaProduto(OrigemItem origem)
{
    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    // A closed or empty price list has no product under the cursor, so nothing happens.
    if (!precos.Active() || precos.IsEmpty())
        return;

    SqlStatement embalagem(St::produtoSemEmbalagem());
    embalagem.bind(QStringLiteral("SEQUENCIAL_PRODUTO"), valor(precos, "SEQUENCIAL_PRODUTO")).exec();
    // A row returned for the product stops the entry with the packaging message, which names the
    // product's description.
    if (embalagem.next()) {
        Messages::error(embalagemMessage(valor(precos, "DESCRICAO").toString()), atencaoTitle());
        abortSilently();
    }
    // This check also covers editarItemClick, which reaches here without going through
    // exigeQtdePretendida: with the mix shown, a quantity of zero or less stops the entry.
    if (vExibirQtdeNegociadaMixProduto && m_qtdePretendida->Value() <= 0) {
        Messages::error(qtdePretendidaMessage(), atencaoTitle());
        abortSilently();
    }

    // Records which products the order held before this entry. All rows are read through
    // allRowCount, not only the visible ones. InsereProdutos, P_Incluir_item_Pedido and
    // InsereItemPedido use the set to choose between changing an item in place and removing it.
    // For a new order the set stays empty.
    m_produtosAntesDaEntrada.clear();
    if (isEdit()) {
        const TClientDataSet &itens = m_dm->CDS_ItemPedidoEdicao;
        if (itens.Active()) {
            const int produto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
            for (int linha = 0; linha < itens.allRowCount(); ++linha)
                m_produtosAntesDaEntrada.insert(numero(itens.allRowValue(linha, produto)));
        }
    }

    // A factory set in criaDialogoItem takes precedence over the screen's own dialog.
    std::unique_ptr<DialogoItem> dialogo =
        criaDialogoItem ? criaDialogoItem(produtoEditavel(origem)) : dialogoPadrao(produtoEditavel(origem));
    // However the entry ends, the dialog goes and the search box takes the focus.
    struct Encerra {
        TF_TelemarketingAtendimento &t;
        std::unique_ptr<DialogoItem> &dialogo;
        ~Encerra()
        {
            dialogo.reset();
            t.m_editQuantidadeItem.clear();
            t.m_pesquisaProduto->setFocus();
        }
    } encerra{*this, dialogo};

    // The client check runs only after the guard exists, so even this abort destroys the dialog
    // and gives the focus back to the search box.
    if (clienteBloqueado(contexto().codigo_cliente))
        abortSilently();

    // The list row is put into edit so the dialog writes its quantity and price into it.
    precos.Edit();
    LinhaPreco linha;
    linha.valorUnitario = numero(valor(precos, "VALOR_UNITARIO"));
    linha.preco = numero(valor(precos, "PRECO"));
    // Band n reads the columns numbered n+1. For n = 0 these are PRECO_FAIXA1, FAIXA1 and
    // TITULO_FAIXA1. A null title leaves that band's title as LinhaPreco had it.
    for (int n = 0; n < PriceListRules::kFaixas; ++n) {
        const QByteArray faixa = QByteArray::number(n + 1);
        linha.precoFaixa[n] = numero(valor(precos, ("PRECO_FAIXA" + faixa).constData()));
        linha.faixas.limite[n] = numero(valor(precos, ("FAIXA" + faixa).constData()));
        const QVariant titulo = valor(precos, ("TITULO_FAIXA" + faixa).constData());
        if (!titulo.isNull())
            linha.faixas.titulo[n] = titulo.toString();
    }
    linha.precoPromocional = numero(valor(precos, "PRECO_PROMOCIONAL"));
    // precoProposto may propose a unit price for the intended quantity; when it gives nothing, the
    // row keeps its own price.
    if (const std::optional<double> proposto = precoProposto(linha, vExibirQtdeNegociadaMixProduto, m_qtdePretendida->Value()))
        define(precos, "VALOR_UNITARIO", *proposto);

    // This is read before the dialog runs: a positive quantity means the row already showed an
    // ordered amount.
    const bool jaNoPedido = numero(valor(precos, "QUANTIDADE")) > 0;
    // A confirmed dialog stages the product. When editing an existing order, the product is also
    // written into the order and the order's items are read again; with the mix shown, the header
    // quantity's exit handler runs as well. A new order is only staged.
    if (dialogo->executa()) {
        if (InsereProdutos(precos) && isEdit()) {
            InsereItemPedido();
            reabreItensPedido();
            if (vExibirQtdeNegociadaMixProduto && pedidoEmEdicao())
                edtQuantidadePrevistaExit();
        }
    } else if (!jaNoPedido && emEdicao(precos)) {
        precos.FieldByName(QStringLiteral("VALOR_UNITARIO")).Clear();
        precos.FieldByName(QStringLiteral("QUANTIDADE")).Clear();
    }

    // Stock figures are copied only while the row is still in edit, because InsereProdutos's
    // failure path may already have cancelled or posted it.
    if (emEdicao(precos)) {
        const DialogoItem::Estoque estoque = dialogo->estoqueVendas();
        define(precos, "QTDE_DISPONIVEL_PRODUCAO", estoque.quantidade);
        define(precos, "PESO_DISPONIVEL_PRODUCAO", estoque.peso);
        // The list is never written: its row only shows the order.
        precos.Post();
        // MergeChangeLog makes the posted values the row's base, leaving nothing pending to apply.
        precos.MergeChangeLog();
    }
    // Totals and minimum prices are refreshed whether or not the dialog was confirmed.
    atualizaFinanceiro();
    ItemPreenchePrecoMinimo();
}

bool TF_TelemarketingAtendimento::InsereProdutos(TDataSet &origem)
{
    // The product sequence is read up front, because the failure path needs it after the rows have
    // been cancelled and read again.
    const QVariant produto = valor(origem, "SEQUENCIAL_PRODUTO");
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    try {
        // The staging row is written from the list row. Its unit type is derived from
        // UNIDADE_MEDIDA_PEDIDO by tipoUnidadeMedida.
        SqlStatement grava(St::gravaItemPreparado());
        grava.bind(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)
            .bind(QStringLiteral("QUANTIDADE"), valor(origem, "QUANTIDADE"))
            .bind(QStringLiteral("VALOR_UNITARIO"), valor(origem, "VALOR_UNITARIO"))
            .bind(QStringLiteral("VALOR_TOTAL"), valor(origem, "VALOR_TOTAL"))
            .bind(QStringLiteral("TIPO_UNIDADE_MEDIDA"), tipoUnidadeMedida(valor(origem, "UNIDADE_MEDIDA_PEDIDO")))
            .bind(QStringLiteral("OBSERVACAO"), valor(origem, "OBSERVACAO_ITEM"))
            .bind(QStringLiteral("MODO_EMBARQUE"), valor(origem, "FORMA_EXPEDICAO_PADRAO"))
            .bind(QStringLiteral("ID_CAMPANHA_FIFO"), valor(origem, "ID_CAMPANHA_FIFO"))
            .exec();

        // The staging is read again so the new row can be located. If it is not found, nothing
        // more is done and the call still returns true.
        reabre(preparados);
        if (preparados.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto})) {
            // The item rules run on the post, and the data module writes it.
            preparados.Edit();
            preparados.Post();
            // The row is left in edit, so vinculaItemPedido can set its item sequence without
            // starting a new edit.
            preparados.Edit();
            P_Incluir_item_Pedido();
        }
    } catch (const std::exception &erro) {
        // An Abort means the agent has already been told; it ends in a false return instead of
        // being rethrown.
        const bool silenciosa = dynamic_cast<const Abort *>(&erro) != nullptr;
        cancelaPendentes(preparados);
        TDataSet *itens = itemSource().DataSet();
        if (itens)
            cancelaEdicao(*itens);
        // The product leaves the item lists, each removal written at once; an
        // item the order had before this entry stays in it as it was.
        const bool itemAnterior = m_produtosAntesDaEntrada.contains(numero(produto));
        QList<TClientDataSet *> listas{&preparados};
        if (!itemAnterior)
            listas << &m_dm->CDS_ItemPedidoEdicao;
        for (TClientDataSet *lista : std::as_const(listas))
            if (lista->Active() && lista->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto}))
                lista->Delete();
        // The price list row is cancelled as well. For a product new to the order, its quantity
        // and unit are cleared and posted so the list no longer shows it as ordered.
        cancelaEdicao(origem);
        cancelaPendentes(preparados);
        if (!itemAnterior) {
            origem.Edit();
            origem.FieldByName(QStringLiteral("QUANTIDADE")).Clear();
            origem.FieldByName(QStringLiteral("UNIDADE_MEDIDA_PEDIDO")).Clear();
            origem.Post();
            // Only a client dataset can merge its change log; any other origin keeps the change
            // pending.
            if (auto *lista = qobject_cast<TClientDataSet *>(&origem))
                lista->MergeChangeLog();
        }
        reabre(preparados);
        // Other errors go on to the caller, and under iniciaItem that is entradaDeItem, which
        // shows them.
        if (!silenciosa)
            throw;
        return false;
    }
    // The staged items were read again once the item was written (or found
    // missing): nothing to reopen here.
    return true;
}

void TF_TelemarketingAtendimento::incluiNoPedido(const QVariant &campanha)
{
    const TClientDataSet &item = m_dm->CDS_TempItemPedido;
    // The insert takes the price table, company, client, condition, date, region and
    // representative from the order header, and the product, line, unit, prices and discount from
    // the current staged row. The campaign is passed in: P_Incluir_item_Pedido gives the screen's
    // campaign, and InsereItemPedido gives the row's own.
    SqlStatement inclui(St::incluirItemPedido());
    inclui.bind(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO")))
        .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), valor(item, "SEQUENCIAL_PRODUTO"))
        .bind(QStringLiteral("CODIGO_EMPRESA"), pedido(QStringLiteral("CODIGO_EMPRESA")))
        .bind(QStringLiteral("CODIGO_CLIENTE"), pedido(QStringLiteral("CODIGO_CLIENTE")))
        .bind(QStringLiteral("SEQUENCIAL_CONDICAO_PAG"), pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")))
        .bind(QStringLiteral("DATA"), pedido(QStringLiteral("DATA_EMISSAO")))
        .bind(QStringLiteral("SEQUENCIAL_LINHA"), valor(item, "SEQUENCIAL_LINHA"))
        .bind(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), pedido(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")))
        .bind(QStringLiteral("CODIGO_REPRESENTANTE"), pedido(QStringLiteral("CODIGO_REPRESENTANTE")))
        .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido(QStringLiteral("SEQUENCIAL_PEDIDO")))
        .bind(QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO"), valor(item, "SEQUENCIAL_PRODUTO_FATURAMENTO"))
        .bind(QStringLiteral("TIPO_UNIDADE_MEDIDA"), valor(item, "TIPO_UNIDADE_MEDIDA"))
        .bind(QStringLiteral("MODO_EMBARQUE"), valor(item, "FORMA_EXPEDICAO_PADRAO"))
        .bind(QStringLiteral("VALOR_UNITARIO"), valor(item, "VALOR_UNITARIO"))
        .bind(QStringLiteral("QUANTIDADE"), valor(item, "QUANTIDADE"))
        .bind(QStringLiteral("ACRESCIMO_DESCONTO"), valor(item, "ACRESCIMO_DESCONTO"))
        .bind(QStringLiteral("TIPO_ACRESCIMO_DESCONTO"), valor(item, "TIPO_ACRESCIMO_DESCONTO"))
        .bind(QStringLiteral("PESO_MINIMO_NEGOCIADO"), valor(item, "PESO_MINIMO_NEGOCIADO"))
        .bind(QStringLiteral("VALOR_UNITARIO_MINIMO"), valor(item, "VALOR_UNITARIO_MINIMO"))
        .bind(QStringLiteral("OBSERVACAO"), valor(item, "OBSERVACAO_ITEM"))
        .bind(QStringLiteral("ID_CAMPANHA_FIFO"), campanha)
        .exec();
    // A new item of a distributed order takes the order's stores.
    if (numero(pedido(QStringLiteral("DISTRIBUICAO_REDE"))) == 1 && inclui.next()) {
        // next() is called only for a distributed order, and the first column of the insert's
        // result is taken as the new item's sequence that the stores are linked to.
        SqlStatement distribuicao(ItemRulesStatements::distribuicaoRedeItem());
        distribuicao.bind(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), inclui.value(0))
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido(QStringLiteral("SEQUENCIAL_PEDIDO")))
            .exec();
    }
}

void TF_TelemarketingAtendimento::P_Incluir_item_Pedido()
{
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    // Works on the staged row under the cursor, which is the row InsereProdutos has just located
    // and posted.
    if (!preparados.Active() || preparados.IsEmpty())
        return;
    const QVariant produto = valor(preparados, "SEQUENCIAL_PRODUTO");
    const QVariant sequencialPedido = pedido(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const bool itemAnterior = m_produtosAntesDaEntrada.contains(numero(produto));
    // The order's change and the link share one transaction, which is committed only after both
    // succeed.
    TransacaoItem transacao;
    try {
        // vaiParaPedido decides from the quantity and the table price whether the row is written
        // to the order; when it isn't, only the link is attempted.
        if (vaiParaPedido(valor(preparados, "QUANTIDADE"), valor(preparados, "VALOR_UNITARIO_TABELA"))) {
            if (itemAnterior) {
                // The order's own item is changed in place: it keeps its key,
                // its stores, lots and cut.
                atualizaNoPedido(preparados, sequencialPedido);
            } else {
                // A product new to the order first has any of its items removed, so the insert
                // leaves a single item for it.
                SqlStatement exclui(St::excluiItensDoProduto());
                exclui.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
                    .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)
                    .exec();
                incluiNoPedido(valor(m_dm->CDS_Campanha, "ID_CAMPANHA_FIFO"));
            }
        }
        // The link runs even when the row wasn't written, and then it finds an item only if the
        // order already had one.
        vinculaItemPedido(produto, sequencialPedido);
        transacao.commit();
    } catch (const std::exception &erro) {
        // After the rollback, a quantity refusal drops the staged row and a new product's order
        // items are removed again. The staging is then read again and cleaned before the error
        // goes on to InsereProdutos's failure path.
        transacao.rollback();
        cancelaPendentes(preparados);
        descartaRecusado(erro, preparados);
        if (!itemAnterior) {
            SqlStatement exclui(St::excluiItensDoProduto());
            exclui.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
                .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)
                .exec();
        }
        reabre(preparados);
        cancelaPendentes(preparados);
        throw;
    }
    reabre(preparados);
}

void TF_TelemarketingAtendimento::InsereItemPedido()
{
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    if (!preparados.Active() || preparados.IsEmpty())
        return;
    {
        // Nothing of the order is written while the staged rows go through
        // the item rules again: its credit and conditions are read once.
        m_respostasDoPedido.emplace();
        // The guard resets the answers even when a post throws, so later item-rule runs stop using
        // the answers read here.
        const struct Esquece {
            std::optional<RespostasDoPedido> &respostas;
            ~Esquece() { respostas.reset(); }
        } esquece{m_respostasDoPedido};
        // Each staged row is edited and posted once, which runs the item rules on it again.
        for (preparados.First(); !preparados.Eof(); preparados.Next()) {
            preparados.Edit();
            preparados.Post();
        }
    }
    preparados.First();

    const QVariant sequencialPedido = pedido(QStringLiteral("SEQUENCIAL_PEDIDO"));
    TransacaoItem transacao;
    try {
        // Each eligible row is written as an update when the order already has its product, and
        // otherwise as an insert carrying the row's own campaign.
        for (preparados.First(); !preparados.Eof(); preparados.Next()) {
            if (!vaiParaPedido(valor(preparados, "QUANTIDADE"), valor(preparados, "VALOR_UNITARIO_TABELA")))
                continue;
            if (!atualizaNoPedido(preparados, sequencialPedido))
                incluiNoPedido(valor(preparados, "ID_CAMPANHA_FIFO"));
        }
        // Linking is a second pass, made only after every row is in the order.
        for (preparados.First(); !preparados.Eof(); preparados.Next())
            vinculaItemPedido(valor(preparados, "SEQUENCIAL_PRODUTO"), sequencialPedido);
        transacao.commit();
    } catch (const std::exception &erro) {
        transacao.rollback();
        cancelaPendentes(preparados);
        // A quantity refusal drops the staged row and is rethrown unchanged; entradaDeItem shows
        // it.
        if (descartaRecusado(erro, preparados)) {
            cancelaPendentes(preparados);
            throw;
        }
        // For any other error, the product of the row where the loop stopped is taken out of the
        // order, unless the order held it before this entry.
        const QVariant produto = valor(preparados, "SEQUENCIAL_PRODUTO");
        if (!m_produtosAntesDaEntrada.contains(numero(produto))) {
            SqlStatement exclui(St::excluiItensDoProduto());
            exclui.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
                .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)
                .exec();
        }
        reabre(preparados);
        // Told here, once: what follows ends the entry without a word.
        Messages::error(errorText(erro), Messages::erroTitle());
        cancelaPendentes(preparados);
        abortSilently();
    }
    reabre(preparados);
}

void TF_TelemarketingAtendimento::vinculaItemPedido(const QVariant &produto, const QVariant &sequencialPedido)
{
    // A staged row already linked needs no reading.
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    if (numero(valor(preparados, "SEQUENCIAL_ITEM_PEDIDO")) != 0)
        return;
    // The order's item is looked up by order and product. With no row returned, the staged row
    // stays unlinked.
    SqlStatement item(St::itemDoPedido());
    item.bind(QStringLiteral("sequencial_pedido"), sequencialPedido).bind(QStringLiteral("sequencial_produto"), produto).exec();
    if (!item.next())
        return;
    // An edit left open by InsereProdutos is reused rather than started again.
    if (!emEdicao(preparados))
        preparados.Edit();
    define(preparados, "SEQUENCIAL_ITEM_PEDIDO", item.value(0));
    preparados.Post();
}

void TF_TelemarketingAtendimento::reabreItensPedido()
{
    TClientDataSet &itens = m_dm->CDS_ItemPedidoEdicao;
    itens.Close();
    // The parameter is set while the dataset is closed, as a double, so reopening loads the
    // current order's items.
    itens.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = pedido(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    itens.Open();
}

// The item grid's buttons ------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::editarItemClick()
{
    // A disabled button also blocks calls that do not come from a click.
    if (!m_btnEditarItem->isEnabled())
        return;
    TDataSet *itens = itemSource().DataSet();
    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (!itens || !itens->Active() || itens->IsEmpty() || !precos.Active())
        return;
    // The grid's focused source row is zero-based and RecNo is one-based, so focused row 2 gives
    // RecNo 3. With no focused row (-1), the cursor stays where it is.
    const int focada = m_gradeItens->currentSourceRow();
    if (focada >= 0)
        itens->setRecNo(focada + 1);
    entradaDeItem([&] {
        // The list's filter stays off for the whole entry, so the item's product can be found even
        // when the filter hides it.
        const ListaSemFiltro semFiltro(precos);
        const QVariant campanha = valor(*itens, "ID_CAMPANHA_FIFO");
        // When the item's campaign differs from the list row's, the screen's campaign is switched
        // to it and its close-up handler runs before the product is looked up.
        if (numero(campanha) != numero(valor(precos, "ID_CAMPANHA_FIFO"))) {
            m_dm->CDS_Campanha.Locate(QStringLiteral("ID_CAMPANHA_FIFO"), {campanha});
            defineChave(m_campanha, campanha);
            DBLookupComboBoxCampanhaCloseUp();
        }
        // The dialog opens only for a product found in the list; otherwise the click does nothing.
        if (precos.Locate(QStringLiteral("CODIGO_PRODUTO"), {valor(*itens, "CODIGO_PRODUTO")}))
            adicionaProduto(OrigemItem::EditarItem);
    });
}

void TF_TelemarketingAtendimento::excluirItemClick()
{
    if (!m_btnExcluirItem->isEnabled())
        return;
    TDataSet *itens = itemSource().DataSet();
    if (!itens || !itens->Active() || itens->IsEmpty())
        return;
    MessageRequest pergunta;
    pergunta.kind = MessageKind::Warning;
    pergunta.buttons = MessageButtons::YesNo;
    pergunta.title = Messages::avisoTitle();
    pergunta.text = confirmaExclusaoMessage();
    // Any answer but Yes leaves the item as it is.
    if (Messages::show(pergunta, this) != MessageAnswer::Yes)
        return;

    // The row the agent sees focused, whatever the grid's order or filter.
    const int focada = m_gradeItens->currentSourceRow();
    if (focada >= 0)
        itens->setRecNo(focada + 1);
    // In an existing order, corteImpedeExclusao decides from the cut and the quantity whether a
    // cut blocks the deletion.
    if (isEdit() && corteImpedeExclusao(valor(*itens, "QUANTIDADE_CORTE"), valor(*itens, "QUANTIDADE"))) {
        Messages::warning(corteMessage(), Messages::avisoTitle());
        return;
    }
    // The code is read before the deletion because the item rows are read again afterwards.
    const QVariant codigo = valor(*itens, "CODIGO_PRODUTO");
    // A failed delete has already been reported by excluiItemBanco, and the screen is left as it
    // was.
    if (!excluiItemBanco(valor(*itens, "SEQUENCIAL_ITEM_PEDIDO")))
        return;
    atualizaFinanceiro();

    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (precos.Active()) {
        const ListaSemFiltro semFiltro(precos);
        // The list row's quantity, total and price are cleared and merged, so the list stops
        // showing the item.
        if (precos.Locate(QStringLiteral("CODIGO_PRODUTO"), {codigo})) {
            precos.Edit();
            for (const char *nome : {"QUANTIDADE", "VALOR_TOTAL", "VALOR_UNITARIO"})
                precos.FieldByName(campo(nome)).Clear();
            precos.Post();
            precos.MergeChangeLog();
        }
    }

    // The grid's source is read again: the order's items for an existing order, or the staging for
    // a new one.
    if (isEdit())
        reabreItensPedido();
    else
        reabre(m_dm->CDS_TempItemPedido);
    // When the last item is gone, the header is enabled again and the campaign handler runs if its
    // panel is visible. The order's items are then read again.
    if (!itemSourceHasRows()) {
        habilitaCabecalho();
        if (m_pnlCampanha && !m_pnlCampanha->isHidden())
            DBLookupComboBoxCampanhaCloseUp();
        reabreItensPedido();
    }
    // Switching the All filter off and then on applies the product filter again over the changed
    // list.
    filtroProdutos().clica(FiltroProduto::Todos, false);
    filtroProdutos().clica(FiltroProduto::Todos, true);
    if (m_dm->CDS_TempItemPedido.Active() && !m_dm->CDS_TempItemPedido.IsEmpty())
        ItemPreenchePrecoMinimo();
}

bool TF_TelemarketingAtendimento::excluiItemBanco(const QVariant &sequencialItemPedido)
{
    try {
        TransacaoItem transacao;
        // The staging row and the order's item are removed in one transaction. An error is shown
        // here and the call returns false without a commit.
        SqlStatement(St::excluiItemPreparado()).bind(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), sequencialItemPedido).exec();
        SqlStatement(St::excluiItemPedido()).bind(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), sequencialItemPedido).exec();
        transacao.commit();
        return true;
    } catch (const std::exception &erro) {
        Messages::error(errorText(erro), Messages::erroTitle());
        return false;
    }
}

void TF_TelemarketingAtendimento::limpaTempItem()
{
    // Only a new order's staging is emptied. Rows are deleted from the first one until the dataset
    // is empty or no longer active.
    if (isEdit())
        return;
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    while (preparados.Active() && !preparados.IsEmpty()) {
        preparados.First();
        preparados.Delete();
    }
}

// Repricing the mix at the quantity reached ------------------------------------------------------------------

void TF_TelemarketingAtendimento::recalculaPrecosMix()
{
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    if (!preparados.Active())
        return;
    {
        // The grid is not drawn row by row while the items are repriced; the
        // agent's row stays focused.
        struct Suspensa {
            TcxGridBandedView &grade;
            int focada;
            ~Suspensa()
            {
                grade.setUpdatesEnabled(true);
                if (focada >= 0)
                    grade.setCurrentSourceRow(focada);
            }
        } suspensa{*m_gradeItens, m_gradeItens->currentSourceRow()};
        // Updates are switched off only after the guard exists, so they come back on however the
        // loop ends.
        m_gradeItens->setUpdatesEnabled(false);
        for (preparados.First(); !preparados.Eof(); preparados.Next()) {
            // Each row's pending changes are dropped after its repricing. The first row that fails
            // stops the loop, and the rows after it keep their old price.
            const bool repreciado = repreciaItemMix(preparados);
            cancelaPendentes(preparados);
            if (!repreciado)
                break;
        }
        // The All filter is clicked off and on so the product filter applies again over the new
        // prices.
        filtroProdutos().clica(FiltroProduto::Todos, false);
        filtroProdutos().clica(FiltroProduto::Todos, true);
    }
    if (preparados.Active() && !preparados.IsEmpty())
        ItemPreenchePrecoMinimo();
}

void TF_TelemarketingAtendimento::recalculaPrecosMixEdicao()
{
    TClientDataSet &itens = m_dm->CDS_ItemPedidoEdicao;
    if (!itens.Active())
        return;
    // The same pass runs over the edited order's items, without suspending the grid.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const bool repreciado = repreciaItemMix(itens);
        cancelaPendentes(itens);
        if (!repreciado)
            break;
    }
    if (!itens.IsEmpty())
        ItemPreenchePrecoMinimo();
}

bool TF_TelemarketingAtendimento::repreciaItemMix(TClientDataSet &itens)
{
    // The campaign comes from the item row when it has that column, and otherwise from the
    // screen's campaign.
    const QVariant campanha = itens.FindField(QStringLiteral("ID_CAMPANHA_FIFO"))
                                  ? valor(itens, "ID_CAMPANHA_FIFO")
                                  : valor(m_dm->CDS_Campanha, "ID_CAMPANHA_FIFO");
    std::optional<ItemRules::CashConditionRow> linhaVista;
    SqlStatement vista(MixStatements::condicaoVista());
    vista.bind(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabelaAtual()).exec();
    // The table's cash-condition row, when there is one, goes to cashCondition. A result of zero
    // means none, and the order's own payment condition is used instead.
    if (vista.next())
        linhaVista = ItemRules::CashConditionRow{vista.value(0).toString(), vista.value(1)};
    const double condicaoVista = ItemRules::cashCondition(linhaVista);

    ItemRules::PriceQuery q;
    q.tabela = pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    q.produto = valor(itens, "SEQUENCIAL_PRODUTO");
    q.empresa = empresa();
    q.cliente = pedido(QStringLiteral("CODIGO_CLIENTE"));
    q.condicao = condicaoVista != 0 ? QVariant(condicaoVista) : pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.data = pedido(QStringLiteral("DATA_EMISSAO"));
    q.linha = valor(itens, "SEQUENCIAL_LINHA");
    q.regiao = pedido(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    q.representante = pedido(QStringLiteral("CODIGO_REPRESENTANTE"));
    q.especie = pedido(QStringLiteral("ID_ESPECIE_COBRANCA"));
    q.secaoComercial = pedido(QStringLiteral("ID_SECAO_COMERCIAL"));
    q.peso = 0.0;
    q.quantidadePrevista = pedido(QStringLiteral("QUANTIDADE_PREVISTA"));
    q.itemPedido = valor(itens, "SEQUENCIAL_ITEM_PEDIDO");
    q.campanha = campanha;
    const ItemRules::Prices precos = precosDaVenda(m_dm->Q_PPL_TABELA_PRECO, q);
    // A minimum price of zero or less leaves the item unchanged and still counts as success, so
    // the loop moves on to the next row.
    if (precos.precoMinimo <= 0)
        return true;

    // The order's item and the item's row change together or not at all.
    try {
        TransacaoItem transacao;
        SqlStatement(MixStatements::atualizaPrecoItemPedido())
            .bind(QStringLiteral("VALOR_UNITARIO"), precos.precoMinimo)
            .bind(QStringLiteral("PESO_MINIMO_NEGOCIADO"), precos.pesoMinimoNegociado)
            .bind(QStringLiteral("VALOR_UNITARIO_TABELA"), precos.precoMinimoTabela)
            .bind(QStringLiteral("VALOR_UNITARIO_MINIMO"), precos.precoMinimo)
            .bind(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), valor(itens, "SEQUENCIAL_ITEM_PEDIDO"))
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido(QStringLiteral("SEQUENCIAL_PEDIDO")))
            .exec();
        // The item rules run on the post, and the data module writes it.
        itens.Edit();
        // The minimum price is stored both as the unit price and as the minimum unit price.
        define(itens, "VALOR_UNITARIO", precos.precoMinimo);
        define(itens, "PESO_MINIMO_NEGOCIADO", precos.pesoMinimoNegociado);
        define(itens, "VALOR_UNITARIO_TABELA", precos.precoMinimoTabela);
        define(itens, "VALOR_UNITARIO_MINIMO", precos.precoMinimo);
        itens.Post();
        transacao.commit();
    } catch (const Abort &) {
        // The item rules told the agent already.
        return false;
    } catch (const std::exception &erro) {
        Messages::error(errorText(erro), Messages::erroTitle());
        return false;
    }

    // The list row is touched only after the commit, so its price shows only a repricing that was
    // written.
    TClientDataSet &lista = m_dm->CDS_ConsultaPrecos;
    if (lista.Active()) {
        const ListaSemFiltro semFiltro(lista);
        if (lista.Locate(QStringLiteral("CODIGO_PRODUTO"), {valor(itens, "CODIGO_PRODUTO")})) {
            // The list is never written: its row only shows the order.
            lista.Edit();
            define(lista, "VALOR_UNITARIO", precos.precoMinimo);
            lista.Post();
            lista.MergeChangeLog();
        }
    }
    return true;
}

// The data module's events of the items -----------------------------------------------------------------------

void TF_TelemarketingAtendimento::Q_TempItemPedidoBeforeOpen(TDataSet &preparados)
{
    // The staging query is opened for the current order's price table.
    preparados.Params().ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")) =
        pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
}

void TF_TelemarketingAtendimento::CDS_TempItemPedidoAfterOpen(TDataSet &)
{
    // The negotiated quantity is adjusted whenever the staging is opened and after each staged
    // post.
    ajustaQuantidadeNegociada();
}

void TF_TelemarketingAtendimento::CDS_TempItemPedidoAfterPost(TDataSet &)
{
    ajustaQuantidadeNegociada();
    habilitaCabecalho();
}

void TF_TelemarketingAtendimento::CDS_TempItemPedidoAfterScroll(TDataSet &preparados)
{
    // The staged items are the item grid's only while a new order is taken.
    if (isEdit() || !m_btnEditarItem)
        return;
    // Both item buttons are enabled only while the staging has rows.
    const bool temLinhas = preparados.Active() && !preparados.IsEmpty();
    m_btnEditarItem->setEnabled(temLinhas);
    m_btnExcluirItem->setEnabled(temLinhas);
}

void TF_TelemarketingAtendimento::CDS_ItemPedidoEdicaoBeforeDelete(TDataSet &itens)
{
    // The delete is stopped after the warning only in an existing order, and only when
    // corteImpedeExclusao holds for the row's cut and quantity.
    if (!isEdit() || !corteImpedeExclusao(valor(itens, "QUANTIDADE_CORTE"), valor(itens, "QUANTIDADE")))
        return;
    Messages::warning(corteMessage(), Messages::avisoTitle());
    abortSilently();
}

} // namespace vorix

/*
 * The attendance screen's construction, state, show sequence, toolbar layout, page switches, clock
 * and closing. The constructor gives the screen its own data module, makes it the current one,
 * builds the toolbar, the header strip and three pages, and sends the timer and page-change
 * signals through guarded. setQueryState comes before FormShow. FormShow resets the permission
 * flags, loads the customer and the order header, loads the existing items in "Edit", arranges the
 * toolbar and applies the saved product filters. Every read of the call goes through workspace(),
 * which throws while no Telemarketing workspace is open. Closing runs encerraAtendimento unless
 * finalizarClick already ran it, and refuses to close when it fails.
 */
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/AttendanceScreenStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

using namespace AttendanceRules;

namespace {
QString warningTitle()
{
    return Messages::avisoTitle();
}
} // namespace

// Creation -----------------------------------------------------------------------

TF_TelemarketingAtendimento::TF_TelemarketingAtendimento(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_TelemarketingAtendimento"));
    setWindowTitle(QStringLiteral("Atendimento"));
    setOpensMaximised(true);

    // The screen's own data module: its events come here while it is the one in use.
    m_dm = new TDMTelemarketing(this);
    TDMTelemarketing::setAtual(m_dm);

    // Members, children only to be found by name: each leaves its parent as it goes.
    TimerRelogio.setParent(this);
    TimerRelogio.setObjectName(QStringLiteral("TimerRelogio"));
    // One tick a second, so the clock label shows whole seconds.
    TimerRelogio.setInterval(1000);
    connect(&TimerRelogio, &QTimer::timeout, this, [this] { guarded([this] { tickRelogio(); }); });

    buildToolbar();
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildHeaderStrip());
    // The tabs are added in the order of Page: paginaAtual casts the current index straight to
    // Page, and FormShow selects int(Page::Atendimento), so reordering these calls changes which
    // page each value names.
    m_paginas = new QTabWidget(clientArea());
    m_paginas->setObjectName(QStringLiteral("PageControlAtendimento"));
    m_paginas->addTab(buildPerfilPage(), QStringLiteral("Perfil"));
    m_paginas->addTab(buildAtendimentoPage(), QStringLiteral("Atendimento"));
    m_paginas->addTab(buildResumoPage(), QStringLiteral("Resumo do Pedido"));
    layout->addWidget(m_paginas, 1);
    connect(m_paginas, &QTabWidget::currentChanged, this, [this] { guarded([this] { paginaAlterada(); }); });

    // The occurrence of the call ends the clock.
    if (TF_Telemarketing *ws = TF_Telemarketing::atual())
        connect(&ws->ocorrencia(), &TF_TelemarketingFinalizar::ocorrenciaRegistrada, this, [this] { TimerRelogio.stop(); });
}

TF_TelemarketingAtendimento::~TF_TelemarketingAtendimento()
{
    // The timer stops first so that no tick runs while the screen is being taken apart.
    TimerRelogio.stop();
    // The check boxes go with their page; the data module empties the staged
    // items as it goes and hands no error on.
    listaDeComponentesFiltro.clear();
    delete m_dm;
    m_dm = nullptr;
}

void TF_TelemarketingAtendimento::setQueryState(const QString &state, double pedido)
{
    // With no data module there is nothing to put in a state, so the call does nothing.
    if (!m_dm)
        return;
    // Text that queryStateFromText does not recognise leaves m_estado as it was, yet Query_State
    // below still takes the text.
    const std::optional<QueryState> estado = queryStateFromText(state);
    if (estado)
        m_estado = *estado;
    // The comparison is false for an empty optional. "Edit" with pedido 123 sets the state and
    // SequencialPedidoEdicao to 123; "Insert" leaves SequencialPedidoEdicao as it was.
    if (estado == QueryState::Edit)
        SequencialPedidoEdicao = pedido;
    m_dm->Query_State = state;
}

// Context ------------------------------------------------------------------------

TF_Telemarketing &TF_TelemarketingAtendimento::workspace() const
{
    TF_Telemarketing *ws = TF_Telemarketing::atual();
    // empresa() and contexto() pass this exception on to their callers.
    if (!ws)
        throw std::runtime_error("O atendimento precisa da tela de Telemarketing aberta.");
    return *ws;
}

AttendanceContext &TF_TelemarketingAtendimento::contexto() const
{
    return workspace().contexto();
}

double TF_TelemarketingAtendimento::empresa() const
{
    return workspace().empresaSelecionadaCombo();
}

QVariant TF_TelemarketingAtendimento::pedido(const QString &field) const
{
    const TClientDataSet &pedidos = m_dm->CDS_Pedido;
    // A closed or empty order, or a missing field, gives a null QVariant. For DISTRIBUICAO_REDE
    // that reads as toInt() 0, so distribution shows unchecked.
    if (!pedidos.Active() || pedidos.IsEmpty())
        return {};
    const TField *found = pedidos.FindField(field);
    return found ? found->Value() : QVariant();
}

TDataSource &TF_TelemarketingAtendimento::itemSource() const
{
    return isEdit() ? m_dm->DTS_ItemPedidoEdicao : m_dm->DTS_TempItemPedido;
}

void TF_TelemarketingAtendimento::ligaGradeItens()
{
    TDataSet *items = itemSource().DataSet();
    // When the grid already shows this dataset, it is not rebuilt.
    if (m_modeloItens && m_modeloItens->dataSet() == items)
        return;
    TDataSetModel *anterior = m_modeloItens;
    // The new model is attached before the old one is deleted, so the grid never points at a
    // deleted model.
    m_modeloItens = new TDataSetModel(items, m_gradeItens);
    m_gradeItens->setSourceModel(m_modeloItens);
    delete anterior;
}

bool TF_TelemarketingAtendimento::itemSourceHasRows() const
{
    const TDataSet *items = itemSource().DataSet();
    return items && items->Active() && !items->IsEmpty();
}

// Show sequence ----------------------------------------------------------------------

void TF_TelemarketingAtendimento::FormShow()
{
    AttendanceContext &ctx = contexto();

    // These flags are reset on every show. The permissions stay false when carregaPermissoes finds
    // no row.
    TimerRelogio.start();
    atendimentoFinalizado = false;
    permissao_alterar_pedido = false;
    permissao_alterar_pedido_aprovado = false;
    carregaPermissoes();

    // When the index actually changes, currentChanged runs paginaAlterada here, before the
    // customer and header are loaded.
    m_paginas->setCurrentIndex(int(Page::Atendimento));
    // In "Edit" the workspace's company is switched to the context's first, so every later
    // empresa() query uses the order's company.
    if (isEdit())
        workspace().selecionaEmpresa(ctx.empresa_selecionada);
    carregaDadosCliente();
    iniciaCabecalhoPedido();
    if (isEdit())
        carregaItensEdicao();
    arrumaBarraFerramentas();

    QList<QWidget *> filtros;
    for (const auto &[name, box] : std::as_const(listaDeComponentesFiltro))
        filtros << box;
    // The saved filters are applied only when FiltrosTela reports that it loaded them.
    if (FiltrosTela(QLatin1Char('L'), this, filtros))
        aplicaFiltroProdutos();
    focaPrimeiroCampoVazio();

    // Without an order from "Minhas Vendas", both approval flags are false. They must be set
    // before podeAlterarPedido is asked below.
    const auto minhasVendas = workspace().pedidoMinhasVendas();
    pedido_aprovado = minhasVendas && minhasVendas->situacao == QLatin1String("A");
    pedido_necessita_aprovacao = minhasVendas && minhasVendas->necessitaAprovacao == QLatin1String("S");

    // coalesce turns a missing permission into 0, so only a stored 1 allows releasing the sale
    // price.
    vPERMITE_LIBERAR_PRECO_VENDA =
        BuscaValor("vorix_rh.funcionario", "coalesce(permite_liberar_preco_venda, 0)", "username", UsuarioBanco())
            .toString()
            .toDouble()
        == 1;

    const TClientDataSet &tabelas = m_dm->cds_tabelapreco;
    // The column layout uses table 0 when the price-table list is closed or empty, or has no
    // NUMERO_TABELA.
    const TField *numeroTabela = tabelas.Active() && !tabelas.IsEmpty() ? tabelas.FindField(QStringLiteral("NUMERO_TABELA"))
                                                                      : nullptr;
    ajustaColunasItens(numeroTabela ? numeroTabela->AsFloat() : 0, empresa(), ctx.codigoRepresentante, ctx.codigo_cliente);

    m_pnlAbaixoMinimo->setVisible(false);
    ligaGradeItens();
    ItemPreenchePrecoMinimo();

    const bool distribuido = pedido(QStringLiteral("DISTRIBUICAO_REDE")).toInt() == 1;
    m_ckbDistribuicaoRede->setChecked(distribuido);
    mostraDistribuicao(distribuido);

    m_btnExcluirItem->setVisible(true);
    m_btnEditarItem->setEnabled(podeAlterarPedido());
    m_btnExcluirItem->setEnabled(podeAlterarPedido());

    ajustaObservacoes();
}

void TF_TelemarketingAtendimento::carregaPermissoes()
{
    // Only the first row returned is read.
    SqlStatement direitos(AttendanceScreenStatements::permissoesPedido());
    direitos.bind(QStringLiteral("USUARIO"), UsuarioBanco()).exec();
    if (direitos.next()) {
        permissao_alterar_pedido = direitos.value(QStringLiteral("ALTERAR_PEDIDOS")).toInt() == 1;
        permissao_alterar_pedido_aprovado = direitos.value(QStringLiteral("ALTERA_PEDIDO_APROVADO")).toInt() == 1;
    }
}

bool TF_TelemarketingAtendimento::podeAlterarPedido() const
{
    // mayChangeOrder decides from the two user permissions together with the order's approval
    // state.
    return mayChangeOrder({permissao_alterar_pedido, permissao_alterar_pedido_aprovado, pedido_aprovado,
                           pedido_necessita_aprovacao});
}

// Toolbar, pages, size and clock ------------------------------------------------------------

int TF_TelemarketingAtendimento::corteAutomaticoPedido()
{
    TSQLQuery &parametros = m_dm->Q_ParametroVenda;
    // The sales parameters are opened once, with the company current at the first call. While they
    // stay open, a later company change does not reopen them.
    if (!parametros.Active()) {
        parametros.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresa();
        parametros.Open();
    }
    // No parameter row means no automatic cut (0).
    return parametros.IsEmpty() ? 0 : parametros.FieldByName(QStringLiteral("CORTE_AUTOMATICO_PEDIDO")).AsInteger();
}

TF_TelemarketingAtendimento::Page TF_TelemarketingAtendimento::paginaAtual() const
{
    return Page(m_paginas->currentIndex());
}

void TF_TelemarketingAtendimento::arrumaBarraFerramentas()
{
    // These three buttons are hidden first; toolbarItems then makes visible only those that the
    // page and the cut setting list.
    m_btnCortes->setVisible(false);
    m_btnUltimasCompras->setVisible(false);
    m_btnRegistrarOcorrencia->setVisible(false);
    m_btnRegistrarOcorrencia->setEnabled(registrarOcorrenciaEnabled(m_estado));

    const QList<ToolbarItem> items = toolbarItems(paginaAtual(), corteAutomaticoPedido());
    // Before the toolbar has been laid out, its height is 0, so 30 pixels is used instead.
    const int height = ToolBar1()->height() > 0 ? ToolBar1()->height() : 30;
    int left = 0;
    for (ToolbarItem item : items) {
        QWidget *widget = toolbarWidget(item);
        int width = widget->width();
        // The flexible spacer takes what remains. With widgets of 100 and 60 placed before it,
        // left is 160, and flexibleSpacerWidth works from the window width, that 160 and the order
        // panel's width.
        if (item == ToolbarItem::EspacoFlexivel)
            width = flexibleSpacerWidth(this->width(), left, toolbarWidget(ToolbarItem::PainelPedido)->width());
        widget->setGeometry(left, 0, width, height);
        widget->setVisible(true);
        left += width;
    }
}

void TF_TelemarketingAtendimento::paginaAlterada()
{
    arrumaBarraFerramentas();
    switch (paginaAtual()) {
    case Page::ResumoPedido:
        resumoPedidoMostrado();
        break;
    case Page::Atendimento:
        aplicaFiltroProdutos();
        break;
    case Page::Perfil:
        break;
    }
}

void TF_TelemarketingAtendimento::resumoPedidoMostrado()
{
    const double sequencialPedido = pedido(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    // Reopens the edited-order items for the sequence of the order's current row; in "Edit" it
    // runs a second time after the payment and delivery adjustments.
    auto reabreItensPedido = [this, sequencialPedido] {
        TClientDataSet &itens = m_dm->CDS_ItemPedidoEdicao;
        itens.Close();
        itens.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = sequencialPedido;
        itens.Open();
    };
    m_detalhesResumo->setCurrentIndex(0);
    reabreItensPedido();

    SqlStatement frete(AttendanceScreenStatements::visualizaFretePedido());
    frete.exec();
    // The freight panel shows only when the query returns a row whose first column is non-zero.
    m_pnlFrete->setVisible(frete.next() && frete.value(0).toDouble() != 0);

    ajustaLocalEntrega();
    ajustaSituacaoPagamento();

    if (isEdit()) {
        reabreItensPedido();
        ItemPreenchePrecoMinimo();
        const TClientDataSet &compras = m_dm->CDS_UltimasCompras;
        const bool temCompra = compras.Active() && !compras.IsEmpty();
        // Both credit boxes are reopened with the latest purchase's customer and company, or 0 for
        // each when there is no purchase. The order sequence is always 0.
        for (TClientDataSet *credito : {&m_dm->CDS_Credito_Cliente, &m_dm->CDS_Credito_Rede}) {
            credito->Close();
            TParams &params = credito->Params();
            params.ParamByName(QStringLiteral("CODIGO_CLIENTE")) =
                temCompra ? compras.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat() : 0.0;
            params.ParamByName(QStringLiteral("CODIGO_EMPRESA")) =
                temCompra ? compras.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : 0.0;
            params.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = 0.0;
            credito->Open();
        }
        ajustaModosQuantidadePedido();
    }

    ligaGradeItens();
    ajustaQuantidadeNegociada();

    // On this page, the edit and delete buttons follow the edited-order items in either state.
    const bool itensExistentes = m_dm->CDS_ItemPedidoEdicao.Active() && !m_dm->CDS_ItemPedidoEdicao.IsEmpty();
    m_btnEditarItem->setEnabled(itensExistentes && podeAlterarPedido());
    m_btnExcluirItem->setEnabled(itensExistentes && podeAlterarPedido());

    const TClientDataSet &categorias = m_dm->CDS_Categoria;
    const TField *remessa = categorias.Active() && !categorias.IsEmpty()
                                ? categorias.FindField(QStringLiteral("GERAR_NOTA_REMESSA"))
                                : nullptr;
    // The shipment tab shows only when the category list has a row whose GERAR_NOTA_REMESSA is 1.
    m_detalhesResumo->setTabVisible(m_detalhesResumo->indexOf(m_tsRemessa), remessa && remessa->AsInteger() == 1);
}

void TF_TelemarketingAtendimento::resizeEvent(QResizeEvent *event)
{
    TCF_Single_Form7::resizeEvent(event);
    // The window keeps the size it opened with; the first size it takes once
    // the sales parameters are known arranges the toolbar.
    if (permiteResize && m_dm && m_dm->Q_ParametroVenda.Active()) {
        // One-shot: cleared before arranging, so later resizes leave the toolbar as it is.
        permiteResize = false;
        guarded([this] { arrumaBarraFerramentas(); });
    }
}

void TF_TelemarketingAtendimento::tickRelogio()
{
    try {
        m_lblTempo->setText(clockText(DataHoraServidor(), contexto().inicio_atendimento));
    } catch (...) {
        // One message for a clock that cannot read the server, not one a second.
        TimerRelogio.stop();
        // The error is rethrown so that the guarded wrapper of the timer slot still receives it.
        throw;
    }
}

// Buttons and links ---------------------------------------------------------------------

void TF_TelemarketingAtendimento::registrarOcorrenciaClick()
{
    TF_TelemarketingFinalizar &ocorrencia = workspace().ocorrencia();
    // The dialog is reset for an occurrence that does not finish the call and belongs to no order.
    ocorrencia.finalizar = false;
    ocorrencia.sequencial_pedido = 0;
    ocorrencia.setTipoOcorrenciaVisivel(true);
    // Without waiting: the agent goes on with the order while it is open.
    ocorrencia.mostrarSemEsperar(this);
}

void TF_TelemarketingAtendimento::ultimasComprasClick()
{
    const TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    // The price list's current row is the product whose purchases are listed.
    if (!precos.Active() || precos.IsEmpty()) {
        Messages::error(QStringLiteral("Operação não permitida! É necessário selecionar um produto antes de listar as "
                                       "últimas compras. Por favor verifique."),
                        Messages::erroTitle(), true);
        return;
    }
    mostraUltimasComprasProduto();
}

void TF_TelemarketingAtendimento::enderecosClick()
{
    mostraDetalhesCliente(podeAlterarPedido());
}

void TF_TelemarketingAtendimento::contatosClick()
{
    // The telephones are the entity's: the attendance's customer's own.
    if (contexto().id_entidade <= 0) {
        Messages::warning(QStringLiteral("É necessário que o Cliente seja também uma Entidade! "), warningTitle(), true);
        return;
    }
    mostraTelefones(podeAlterarPedido());
}

void TF_TelemarketingAtendimento::finalizarClick()
{
    // When the order cannot be closed, the screen stays open and nothing below runs.
    if (!encerraAtendimento())
        return;
    limpaTempItem();
    workspace().atualizaFila();
    // Set before close() so that closeEvent accepts without running encerraAtendimento a second
    // time.
    atendimentoFinalizado = true;
    close();
}

// Closing ---------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::closeEvent(QCloseEvent *event)
{
    if (atendimentoFinalizado) {
        TimerRelogio.stop();
        event->accept();
        return;
    }
    if (!encerraAtendimento()) {
        event->ignore();
        return;
    }
    QList<QWidget *> filtros;
    for (const auto &[name, box] : std::as_const(listaDeComponentesFiltro))
        filtros << box;
    // Saving the filters ('E') happens only on a close that did not come through finalizarClick.
    FiltrosTela(QLatin1Char('E'), this, filtros);
    TimerRelogio.stop();
    event->accept();
}

} // namespace vorix

// The attendance screen's page "Resumo do Pedido": totals, billing, credit,
// delivery and freight, the order's items, network distribution and
// consignment, and the observation boxes.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/controls/DataControls.h"
#include "framework/core/UiGuard.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/AttendanceGrids.h"
#include "telemarketing/attendance/MixRules.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

namespace {
// The source is passed by reference, so every label made here is bound to a field, unlike
// valueLabel's null case.
AttendanceFieldLabel *orderText(const char *objectName, TDataSource &source, const char *field, QWidget *parent)
{
    auto *label = new AttendanceFieldLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setDataSource(&source);
    label->setDataField(QString::fromLatin1(field));
    return label;
}

// NoFocus stops a click on these small buttons from pulling keyboard focus away from the grid or
// edits.
QToolButton *itemButton(const char *objectName, const QString &caption, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(caption);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

// Stacks the sections top to bottom: totals, then billing/credit/logo, then delivery, then the
// details tabs, then the observations. Only the details tabs get spare height.
QWidget *TF_TelemarketingAtendimento::buildResumoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsResumoPedido"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto *totais = new QHBoxLayout;
    // The leading stretch pushes all three totals to the right edge.
    totais->addStretch();
    // Pairs of object name and caption. The names end in "Resumo", so they stay distinct from the
    // Atendimento page's total labels.
    for (const auto &[name, caption] : {std::pair{"lblTotalPedidoResumo", "Total Pedido"}, std::pair{"lblPesoResumo", "Peso"},
                                        std::pair{"lblVolumesResumo", "Volumes"}}) {
        totais->addWidget(new QLabel(QString::fromUtf8(caption), page));
        // Created unbound, like the totals on the Atendimento page.
        auto *value = new AttendanceFieldLabel(page);
        value->setObjectName(QString::fromLatin1(name));
        value->setMinimumWidth(100);
        totais->addWidget(value);
    }
    layout->addLayout(totais);

    auto *dados = new QHBoxLayout;
    dados->addWidget(buildResumoDados(), 1);
    dados->addWidget(buildCaixaCreditoResumo());
    // Hidden from the start. A fixed 120x60 box with scaled contents stretches any pixmap set
    // later to exactly that size.
    m_logoAnaliseCredito = new QLabel(page);
    m_logoAnaliseCredito->setObjectName(QStringLiteral("imgLogoAnaliseCredito"));
    m_logoAnaliseCredito->setFixedSize(120, 60);
    m_logoAnaliseCredito->setScaledContents(true);
    m_logoAnaliseCredito->hide();
    // Top alignment keeps the logo from centring against the taller credit box.
    dados->addWidget(m_logoAnaliseCredito, 0, Qt::AlignTop);
    layout->addLayout(dados);

    layout->addWidget(buildEntrega());
    layout->addWidget(buildDetalhesResumo(), 1);
    layout->addWidget(buildObservacoes());
    return page;
}

// The caption rows are bound to DTS_Pedido. The espécie combo gets no source or field here.
QWidget *TF_TelemarketingAtendimento::buildResumoDados()
{
    auto *box = new QGroupBox(QStringLiteral("Dados de Cobrança"));
    box->setObjectName(QStringLiteral("gbDadosCobranca"));
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Endereço"), orderText("lblCobranca", m_dm->DTS_Pedido, "COBRANCA", box));
    auto *especie = new TDBLookupComboBox(box);
    especie->setObjectName(QStringLiteral("DBLookupComboBoxEspecieCobranca"));
    form->addRow(QStringLiteral("Espécie Cobrança"), especie);
    form->addRow(QStringLiteral("Categoria"),
                 orderText("lblDescricaoCategoria", m_dm->DTS_Pedido, "PED_DESCRICAO_CATEGORIA", box));
    form->addRow(QStringLiteral("Tabela de Preço"),
                 orderText("lblDescricaoTabelaPreco", m_dm->DTS_Pedido, "PED_DESCRICAO_TABELA_PRECO", box));
    form->addRow(QStringLiteral("Condição de Pagamento"),
                 orderText("lblDescricaoCondicao", m_dm->DTS_Pedido, "PED_DESCRICAO_COND_PGTO", box));
    return box;
}

// Grid row 0 holds the Cliente and Rede headers in columns 1 and 2. Data rows start at 1, with
// captions in column 0.
QWidget *TF_TelemarketingAtendimento::buildCaixaCreditoResumo()
{
    // Customer and network columns; ajustaLimiteCredito leaves the column
    // not in use at "0,00".
    auto *box = new QGroupBox(QStringLiteral("Limite de Crédito"));
    box->setObjectName(QStringLiteral("gbLimiteCreditoResumo"));
    m_caixasCredito << box;
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Cliente"), box), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Rede"), box), 0, 2, Qt::AlignRight);
    struct Linha {
        const char *caption;
        const char *field;
        const char *cliente;
        const char *rede;
    };
    const Linha linhas[] = {
        {"Limite de Crédito", "LIMITE_CREDITO", "lblLimiteCreditoCliente", "lblLimiteCreditoRede"},
        {"Limite p/ Pedido", "LIMITE_PEDIDO", "lblLimitePedidoCliente", "lblLimitePedidoRede"},
        {"Pedidos a Faturar", "PEDIDOS_PENDENTES", "lblPedidosFaturarCliente", "lblPedidosFaturarRede"},
        {"Disponível p/ Compra", "SALDO", "lblDisponivelCliente", "lblDisponivelRede"},
        {"Débito", "LIMITE_DEBITO", "lblDebitoCliente", "lblDebitoRede"},
    };
    // Starts at 1 because row 0 holds the headers.
    int row = 1;
    for (const Linha &linha : linhas) {
        auto *cliente = new AttendanceFieldLabel(box);
        cliente->setObjectName(QString::fromLatin1(linha.cliente));
        cliente->setMinimumWidth(100);
        cliente->setProperty("campo", QString::fromLatin1(linha.field));
        auto *rede = new AttendanceFieldLabel(box);
        rede->setObjectName(QString::fromLatin1(linha.rede));
        rede->setMinimumWidth(100);
        rede->setProperty("campo", QString::fromLatin1(linha.field));
        // qstrcmp compares text, not pointers. Only the pending-orders pair is bound in this
        // method; the other four pairs go to the customer and network lists unbound.
        if (qstrcmp(linha.field, "PEDIDOS_PENDENTES") == 0) {
            m_resumoPendentes << cliente << rede;
        } else {
            m_resumoCliente << cliente;
            m_resumoRede << rede;
        }
        grid->addWidget(new QLabel(QString::fromUtf8(linha.caption), box), row, 0);
        grid->addWidget(cliente, row, 1);
        grid->addWidget(rede, row, 2);
        ++row;
    }
    // The source is chosen by name suffix. For example, "lblPedidosFaturarRede" ends in "Rede" and
    // gets DTS_Credito_Rede, while "lblPedidosFaturarCliente" gets DTS_Credito_Cliente. Both loops
    // walk the whole member list.
    for (AttendanceFieldLabel *label : m_resumoPendentes)
        label->setDataSource(label->objectName().endsWith(QLatin1String("Rede")) ? &m_dm->DTS_Credito_Rede
                                                                                 : &m_dm->DTS_Credito_Cliente);
    // The field is set after the source, using the name stored in "campo".
    for (AttendanceFieldLabel *label : m_resumoPendentes)
        label->setDataField(label->property("campo").toString());
    layout->addLayout(grid);

    // "Situação Pagamento" shows for card orders only, "Último Bloqueio  " below it.
    m_linhaSituacaoPagamento = new QWidget(box);
    m_linhaSituacaoPagamento->setObjectName(QStringLiteral("pnlSituacaoPagamento"));
    auto *situacao = new QHBoxLayout(m_linhaSituacaoPagamento);
    situacao->setContentsMargins(0, 0, 0, 0);
    situacao->addWidget(new QLabel(QStringLiteral("Situação Pagamento"), m_linhaSituacaoPagamento));
    m_situacaoPagamento = orderText("lblSituacaoPagamento", m_dm->DTS_Pedido, "DESCRICAO_CARTAO_SITUACAO",
                                    m_linhaSituacaoPagamento);
    situacao->addWidget(m_situacaoPagamento, 1);
    // The "..." button opens the payment's transaction history. Its click is connected at the end
    // of this method.
    auto *historico = itemButton("btnHistoricoPagamento", QStringLiteral("..."),
                                 QStringLiteral("Histórico de Transações do Pagamento"), m_linhaSituacaoPagamento);
    situacao->addWidget(historico);
    layout->addWidget(m_linhaSituacaoPagamento);

    m_linhaUltimoBloqueio = new QWidget(box);
    m_linhaUltimoBloqueio->setObjectName(QStringLiteral("pnlUltimoBloqueio"));
    auto *bloqueio = new QHBoxLayout(m_linhaUltimoBloqueio);
    bloqueio->setContentsMargins(0, 0, 0, 0);
    bloqueio->addWidget(new QLabel(QStringLiteral("Último Bloqueio  "), m_linhaUltimoBloqueio));
    // Unbound, with its field kept in "campo". It joins m_valoresCredito next to the Créditos
    // page's limit labels, so code walking that list reaches both pages.
    auto *ultimoBloqueio = new AttendanceFieldLabel(m_linhaUltimoBloqueio);
    ultimoBloqueio->setObjectName(QStringLiteral("lblUltimoBloqueioResumo"));
    ultimoBloqueio->setProperty("campo", QStringLiteral("ULTIMO_BLOQUIEO"));
    m_valoresCredito << ultimoBloqueio;
    bloqueio->addWidget(ultimoBloqueio, 1);
    layout->addWidget(m_linhaUltimoBloqueio);
    // Keeps the rows packed at the top when the box is taller than its contents.
    layout->addStretch();

    connect(historico, &QToolButton::clicked, this, [this] { guarded([this] { mostraHistoricoPagamento(); }); });
    return box;
}

// Location, delivery and freight boxes use stretch 2, 1 and 1. Freight starts hidden, so until it
// is shown the first two split the width 2 to 1.
QWidget *TF_TelemarketingAtendimento::buildEntrega()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *local = new QGroupBox(QStringLiteral("Local de Entrega"), row);
    local->setObjectName(QStringLiteral("gbLocalEntrega"));
    auto *localLayout = new QGridLayout(local);
    // The two check boxes are kept as members, and their states are left to other code.
    m_ckbEnderecoPrincipal = new QCheckBox(QStringLiteral("Endereço Principal"), local);
    m_ckbEnderecoPrincipal->setObjectName(QStringLiteral("ckbEnderecoPrincipal"));
    m_ckbOutroLocal = new QCheckBox(QStringLiteral("Outro"), local);
    m_ckbOutroLocal->setObjectName(QStringLiteral("ckbOutro"));
    m_localEntrega = new TDBLookupComboBox(local);
    m_localEntrega->setObjectName(QStringLiteral("DBLookupComboBoxLocalEntrega"));
    localLayout->addWidget(m_ckbEnderecoPrincipal, 0, 0);
    // Shows the order's LOCAL_ENTREGA next to the "Endereço Principal" box.
    localLayout->addWidget(orderText("lblLocalEntrega", m_dm->DTS_Pedido, "LOCAL_ENTREGA", local), 0, 1);
    localLayout->addWidget(m_ckbOutroLocal, 1, 0);
    localLayout->addWidget(m_localEntrega, 1, 1);
    localLayout->setColumnStretch(1, 1);
    layout->addWidget(local, 2);

    auto *entrega = new QGroupBox(QStringLiteral("Entrega"), row);
    entrega->setObjectName(QStringLiteral("gbEntrega"));
    auto *entregaForm = new QFormLayout(entrega);
    // Delivery date, order number and the "Filial Cliente" edit all write to DTS_Pedido. The last
    // one uses the field OBS_CONT.
    auto *data = new TDBDateEdit(entrega);
    data->setObjectName(QStringLiteral("edtDataEntrega"));
    data->setDataSource(&m_dm->DTS_Pedido);
    data->setDataField(QStringLiteral("DATA_ENTREGA"));
    auto *pedidoCliente = new TDBEdit(entrega);
    pedidoCliente->setObjectName(QStringLiteral("edtPedidoCliente"));
    pedidoCliente->setDataSource(&m_dm->DTS_Pedido);
    pedidoCliente->setDataField(QStringLiteral("PEDIDO_CLIENTE"));
    auto *filial = new TDBEdit(entrega);
    filial->setObjectName(QStringLiteral("edtFilialCliente"));
    filial->setDataSource(&m_dm->DTS_Pedido);
    filial->setDataField(QStringLiteral("OBS_CONT"));
    // A plain check box, not bound to any field.
    m_ckbDistribuicaoRede = new QCheckBox(QStringLiteral("Distribuição Rede"), entrega);
    m_ckbDistribuicaoRede->setObjectName(QStringLiteral("ckbDistribuicaoRede"));
    entregaForm->addRow(QStringLiteral("Data Entrega"), data);
    entregaForm->addRow(QStringLiteral("Pedido Cliente"), pedidoCliente);
    entregaForm->addRow(QStringLiteral("Filial Cliente"), filial);
    entregaForm->addRow(m_ckbDistribuicaoRede);
    layout->addWidget(entrega, 1);

    // The freight controls get no data source here, and the whole group is hidden until other code
    // shows it.
    m_pnlFrete = new QGroupBox(QStringLiteral("Frete"), row);
    m_pnlFrete->setObjectName(QStringLiteral("pnlFrete"));
    auto *freteForm = new QFormLayout(m_pnlFrete);
    auto *modalidade = new TDBLookupComboBox(m_pnlFrete);
    modalidade->setObjectName(QStringLiteral("DBLookupComboBoxModalidadeFrete"));
    auto *cobrar = new TDBCheckBox(m_pnlFrete);
    cobrar->setObjectName(QStringLiteral("ckbCobrarFrete"));
    cobrar->setText(QStringLiteral("Cobrar Frete do Cliente"));
    auto *valor = new TDBEdit(m_pnlFrete);
    valor->setObjectName(QStringLiteral("edtValorFrete"));
    freteForm->addRow(QStringLiteral("Modalidade Frete"), modalidade);
    freteForm->addRow(cobrar);
    freteForm->addRow(QStringLiteral("Valor do Frete "), valor);
    m_pnlFrete->hide();
    layout->addWidget(m_pnlFrete, 1);
    return row;
}

// Builds three tabs: Produtos, Distribuição Rede and Remessa. Remessa is hidden at build time.
QWidget *TF_TelemarketingAtendimento::buildDetalhesResumo()
{
    m_detalhesResumo = new QTabWidget;
    m_detalhesResumo->setObjectName(QStringLiteral("PageControlDetalhes"));

    auto *produtos = new QWidget(m_detalhesResumo);
    produtos->setObjectName(QStringLiteral("tsProdutos"));
    auto *produtosLayout = new QHBoxLayout(produtos);
    produtosLayout->setContentsMargins(0, 0, 0, 0);
    auto *itens = new QVBoxLayout;
    auto *mix = new QGroupBox(QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"), produtos);
    mix->setObjectName(QStringLiteral("gbQuantidadeNegociada"));
    // Hidden at build, kept in m_gbQuantidadeNegociada, and filled by montaGrupoMix.
    mix->hide();
    m_gbQuantidadeNegociada = mix;
    montaGrupoMix(mix);
    itens->addWidget(mix);
    // Built by hand rather than with makeGrid, so no source model is attached here. It still takes
    // the banded style, by the same fallback makeGrid uses.
    m_gradeItens = new TcxGridBandedView(produtos);
    m_gradeItens->setObjectName(QStringLiteral("cxGridItens"));
    if (const TGlobal_Library *library = TGlobal_Library::instance())
        m_gradeItens->setGridStyleSheet(library->Default2);
    else
        m_gradeItens->setGridStyleSheet(standardBandedGridStyleSheet());
    m_gradeItens->setReadOnly(true);
    m_gradeItens->setColumns(AttendanceGrids::itens());
    m_gradeItens->setFooterVisible(true);
    m_gradeItens->setFooterSummaries(AttendanceGrids::itensRodape());
    // Each cell's style comes from estiloCelulaItem with that cell's row and field.
    m_gradeItens->setCellStyler([this](int row, const QString &field) { return estiloCelulaItem(row, field); });
    itens->addWidget(m_gradeItens, 1);
    // The warning text comes from MixRules and is shown in red. It starts hidden under the grid.
    auto *abaixoMinimo = new QLabel(MixRules::abaixoMinimoText(), produtos);
    abaixoMinimo->setObjectName(QStringLiteral("pnlAbaixoMinimo"));
    abaixoMinimo->setStyleSheet(QStringLiteral("color: red;"));
    m_pnlAbaixoMinimo = abaixoMinimo;
    m_pnlAbaixoMinimo->hide();
    itens->addWidget(m_pnlAbaixoMinimo);
    produtosLayout->addLayout(itens, 1);
    auto *botoes = new QVBoxLayout;
    m_btnEditarItem = itemButton("btnEditarItem", QStringLiteral("Editar"), QStringLiteral("Editar Registro"), produtos);
    m_btnExcluirItem = itemButton("btnExcluirItem", QStringLiteral("Excluir"), QStringLiteral("Excluir Registro"), produtos);
    m_btnIncluirItem = itemButton("btnIncluirItem", QStringLiteral("Incluir"), QStringLiteral("Incluir Novo Registro"), produtos);
    botoes->addWidget(m_btnEditarItem);
    botoes->addWidget(m_btnExcluirItem);
    botoes->addWidget(m_btnIncluirItem);
    botoes->addStretch();
    produtosLayout->addLayout(botoes);
    // The "&" makes Alt+P a mnemonic for the tab.
    m_detalhesResumo->addTab(produtos, QStringLiteral("&Produtos"));

    m_detalhesResumo->addTab(buildDistribuicaoRede(m_detalhesResumo), QStringLiteral("Distribuição Rede"));

    m_tsRemessa = new QWidget(m_detalhesResumo);
    m_tsRemessa->setObjectName(QStringLiteral("tsRemessa"));
    auto *remessa = new QGridLayout(m_tsRemessa);
    auto *cliente = new TDBEdit(m_tsRemessa);
    cliente->setObjectName(QStringLiteral("edtClienteRemessa"));
    auto *pesquisa = itemButton("btnPesquisaClienteRemessa", QStringLiteral("..."), QStringLiteral("Pesquisar Cliente"),
                                m_tsRemessa);
    auto *adicionais = new QPlainTextEdit(m_tsRemessa);
    adicionais->setObjectName(QStringLiteral("mmDadosAdicionais"));
    remessa->addWidget(new QLabel(QStringLiteral("Cliente"), m_tsRemessa), 0, 0);
    remessa->addWidget(cliente, 0, 1);
    remessa->addWidget(pesquisa, 0, 2);
    remessa->addWidget(new QLabel(QStringLiteral("Dados Adicionais"), m_tsRemessa), 1, 0, Qt::AlignTop);
    // The memo spans both the edit column and the button column.
    remessa->addWidget(adicionais, 1, 1, 1, 2);
    m_detalhesResumo->addTab(m_tsRemessa, QStringLiteral("Remessa por Conta e Ordem"));
    // Hiding the tab keeps it in the tab widget, so the tab indexes stay the same.
    m_detalhesResumo->setTabVisible(m_detalhesResumo->indexOf(m_tsRemessa), false);

    connect(m_btnEditarItem, &QToolButton::clicked, this, [this] { guarded([this] { editarItemClick(); }); });
    // A double-click on a row edits the item, just as the Editar button does.
    connect(m_gradeItens, &TcxGridBandedView::rowDoubleClicked, this, [this] { guarded([this] { editarItemClick(); }); });
    connect(m_btnExcluirItem, &QToolButton::clicked, this, [this] { guarded([this] { excluirItemClick(); }); });
    // Incluir starts a new item with OrigemItem::NovoItem.
    connect(m_btnIncluirItem, &QToolButton::clicked, this, [this] { guarded([this] { iniciaItem(OrigemItem::NovoItem); }); });
    // Connected after all three tabs are added, so building the tabs never calls
    // detalheResumoAlterado.
    connect(m_detalhesResumo, &QTabWidget::currentChanged, this, [this] { guarded([this] { detalheResumoAlterado(); }); });
    return m_detalhesResumo;
}

// Builds four memo boxes bound to fields of DTS_Pedido. Each box is stored in the member named in
// its table entry.
QWidget *TF_TelemarketingAtendimento::buildObservacoes()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("pnlObservacoes"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    struct Observacao {
        const char *objectName;
        const char *caption;
        const char *field;
        const char *memoName;
        // Points at the member that will receive this box.
        QGroupBox **box;
    };
    const Observacao observacoes[] = {
        {"gbObservacaoPedido", " Observações do Pedido ", "OBSERVACAO_PEDIDO", "mmObservacaoPedido", &m_obsPedido},
        {"gbObservacaoExpedicao", " Observações de Expedição ", "OBSERVACAO", "mmObservacaoExpedicao", &m_obsExpedicao},
        {"gbObservacaoCorpoNota", " Observações do Corpo da Nota", "OBSERVACAO_CORPO_NOTA", "mmObservacaoCorpoNota", &m_obsCorpoNota},
        {"gbObservacaoFaturamento", " Observações Faturamento", "OBSERVACAO_NOTA", "mmObservacaoFaturamento", &m_obsFaturamento},
    };
    for (const Observacao &observacao : observacoes) {
        auto *box = new QGroupBox(QString::fromUtf8(observacao.caption), row);
        box->setObjectName(QString::fromLatin1(observacao.objectName));
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(2, 2, 2, 2);
        auto *memo = new TDBMemo(box);
        memo->setObjectName(QString::fromLatin1(observacao.memoName));
        memo->setDataSource(&m_dm->DTS_Pedido);
        memo->setDataField(QString::fromLatin1(observacao.field));
        // A cap of 70 keeps the four memos to a short strip under the details tabs.
        memo->setMaximumHeight(70);
        boxLayout->addWidget(memo);
        layout->addWidget(box);
        *observacao.box = box;
    }
    // The stretch keeps the boxes at their natural widths, packed to the left.
    layout->addStretch();
    return row;
}

} // namespace vorix

#pragma once

#include "framework/forms/TCF_Single_Form7.h"
#include "telemarketing/attendance/AttendanceRules.h"
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/ItemRules.h"
#include "telemarketing/attendance/OrderHeaderRules.h"
#include "telemarketing/attendance/PriceListParameters.h"
#include "telemarketing/attendance/ProductFilter.h"
#include "telemarketing/attendance/TF_TelemarketingPedidoItem.h"
#include "telemarketing/data/DataModuleScreens.h"

#include <QHash>
#include <QMap>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemDelegate;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace vorix {

struct AttendanceContext;
class AttendanceFieldLabel;
class CustomerCharts;
class TcxGridBandedView;
class TDataSetModel;
class TDataSource;
class TClientDataSet;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDMTelemarketing;
class TF_Telemarketing;
class TNumEdit;
class UltimasComprasPanel;

// The attendance: the screen on which an agent serves one customer during one
// call and takes a new order ("Insert") or changes an existing one ("Edit").
// The customer's credit, receivables, registration, blocks, occurrences,
// latest purchases and charts surround the order; the price list, the order's
// header and items and the end of the call are worked on its pages.
//
// The workspace creates it, puts it in its state with setQueryState, shows it
// modally and deletes it when it closes. It reads the call from the
// workspace's attendance context while it is open, and owns its own
// telemarketing data module, whose dataset events it answers.
class TF_TelemarketingAtendimento : public TCF_Single_Form7, public AttendanceDataHandlers, public PedidoItemContexto {
    Q_OBJECT
public:
    explicit TF_TelemarketingAtendimento(QWidget *parent = nullptr);
    ~TF_TelemarketingAtendimento() override;

    // "Insert" for a new order; "Edit" for the existing order `pedido`
    // (SequencialPedidoEdicao). Set before the screen is shown; the state
    // then stays for the screen's life. The data module's Query_State takes
    // the text.
    void setQueryState(const QString &state, double pedido);

    TDMTelemarketing &dataModule() const { return *m_dm; }

    // What the item dialog reads of the screen.
    TDMTelemarketing &dataModule() override { return *m_dm; }
    double empresa() override;
    bool modoMix() override { return vExibirQtdeNegociadaMixProduto; }
    bool acordoAcrescido() override;
    void dialogoFechado() override { ItemPreenchePrecoMinimo(); }

    // The data module's events while this screen's module is the one in use.
    void CDS_PedidoAfterInsert(TDataSet &) override;               // a new order's defaults
    void CDS_PedidoBeforePost(TDataSet &) override;                // the header's checks before it is written
    void Q_TempItemPedidoBeforeOpen(TDataSet &) override;          // the staged items' price table
    void Q_TempItemPedidoAfterScroll(TDataSet &) override {}       // follows the current staged item
    void CDS_TempItemPedidoAfterOpen(TDataSet &) override;         // the staged items' remainder of the mix
    void CDS_TempItemPedidoBeforePost(TDataSet &) override;        // price and discount rules of a staged item
    void CDS_TempItemPedidoAfterPost(TDataSet &) override;         // the remainder and the header's lock
    void CDS_TempItemPedidoAfterScroll(TDataSet &) override;       // the item buttons follow the staged items
    void CDS_ItemPedidoEdicaoBeforePost(TDataSet &) override;      // price and discount rules of an order's item
    void CDS_ItemPedidoEdicaoBeforeDelete(TDataSet &) override;    // refuses removing an item cut whole
    void CDS_ItemDistribuicaoRedeBeforePost(TDataSet &linha) override; // the stores' shares within the item

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using Page = AttendanceRules::Page;
    using QueryState = AttendanceRules::QueryState;
    using ToolbarItem = AttendanceRules::ToolbarItem;

    // The workspace that opened the screen and its attendance context.
    TF_Telemarketing &workspace() const;
    AttendanceContext &contexto() const;
    // The company of every query of the screen: the workspace's company list.
    double empresa() const;
    bool isEdit() const { return m_estado == QueryState::Edit; }
    // A value of the order's current row; null while the order is not open.
    QVariant pedido(const QString &field) const;
    // The item source of the state: staged items, or the existing order's.
    TDataSource &itemSource() const;
    bool itemSourceHasRows() const;
    // Shows the item source in the item grid.
    void ligaGradeItens();

    // Building (AttendanceLayout*.cpp).
    void buildToolbar();
    QWidget *buildHeaderStrip();
    QWidget *buildPerfilPage();
    QWidget *buildCreditosPage();
    QWidget *buildTitulosReceberPage();
    QWidget *buildDadosCadastraisPage();
    QWidget *buildAtendimentoPage();
    QWidget *buildProdutosColumn();
    QWidget *buildResumoPage();
    QWidget *buildResumoDados();
    QWidget *buildCaixaCreditoResumo();
    QWidget *buildEntrega();
    QWidget *buildDetalhesResumo();
    QWidget *buildObservacoes();
    TcxGridBandedView *makeGrid(const QString &objectName, TDataSource &source, bool banded, QWidget *parent);
    QWidget *toolbarWidget(ToolbarItem item) const { return m_toolbar.value(item); }

    // The show sequence, closing and the end of the call.
    void carregaPermissoes();
    bool podeAlterarPedido() const;
    bool encerraAtendimento();
    void finalizarClick();

    // The category's tolerance over the credit limit (percent), and the
    // customer's credit for the order, its boxes reopened (AttendanceItemRules.cpp).
    double toleranciaCategoria(const QVariant &categoria);
    ItemRules::CreditSituation leCredito(const ItemRules::CreditQuery &consulta);

    // The order's finalisation (AttendanceFinish.cpp).
    bool encerraPedidoComItens();            // delivery checks and finalizarPedido of an order with items
    bool finalizarPedido();                  // finalises the order, or discards it without items
    // Enough stock of the product for the quantity under automatic cut; false
    // after telling the agent.
    bool verificaEstoqueCorte(const QString &produto, double sequencialPedido, const QVariant &sequencialProduto,
                              double quantidade);
    // The first item of the order whose stock falls short, told; true when none.
    bool estoqueDosItensSuficiente();
    void geraLinkPagamentoCartao();          // the card order's payment link; throws what it could not do
    void validaEFechaPedido();               // the ERP's validation and closing, with the stores' orders
    void descartaPedido();                   // deletes the order, its items and the staged items
    void resgataCortes();                    // marks the cut items chosen to be rescued
    void reabreUltimasCompras();
    // After a refused credit deleted the order and the agent stayed: a new
    // order for the customer.
    void recomecaPedido();
    // The key of the order being finalised, taken right after its header was written.
    double sequencial_pedido = 0;
    bool m_pedidoDescartado = false;

    // Customer panels (AttendanceCustomerPanels.cpp).
    void carregaDadosCliente();
    void ajustaLimiteCredito();
    void atualizaFinanceiro();
    void leIgnorarLimiteCreditoMatriz();
    void aplicaEscopoCredito(AttendanceRules::CreditScope scope);
    void abreTitulosReceber();
    void mostraLogoAnaliseCredito();
    void ajustaObservacoes();
    void ajustaSituacaoPagamento();
    void ajustaLocalEntrega();

    // Toolbar, pages and clock.
    void arrumaBarraFerramentas();
    int corteAutomaticoPedido();
    Page paginaAtual() const;
    void paginaAlterada();
    void resumoPedidoMostrado();
    void detalheResumoAlterado();
    void tickRelogio();

    // Buttons and links.
    void registrarOcorrenciaClick();
    void ultimasComprasClick();
    void enderecosClick();
    void contatosClick();

    // Routines of the order's header, price list, items and finalisation.
    void iniciaCabecalhoPedido();            // proposes the header's choices and opens the order
    void focaPrimeiroCampoVazio();           // focuses the first header combo box without text
    void ajustaColunasItens(double numeroTabela, double empresa, double representante,
                            double cliente); // item-count and minimum-price columns for the price table
    void ItemPreenchePrecoMinimo();          // fills the item grid's minimum prices
    void limpaTempItem();                    // empties the staged items of the attendance
    void edtQuantidadePrevistaExit();        // the remainder of the mix's planned quantity
    void ajustaModosQuantidadePedido();     // per-item and mix modes from the reopened order itself
    void ajustaQuantidadeNegociada();        // the mix group "Quantidade Negociada Por Pedido" and its remainder
    void montaGradeDistribuicao();           // builds the network distribution grid
    bool verificaEstoqueDistribuicao();      // the items' stock under automatic cut before distributing
    void mostraCortes() {}                   // the cut-products list
    void mostraUltimasComprasProduto() {}    // the purchases of the price list's current product
    void mostraDetalhesCliente(bool /*podeAlterar*/) {} // the customer details screen (addresses)
    void mostraTelefones(bool /*podeAlterar*/) {}       // the customer's telephones screen
    void mostraHistoricoPagamento();         // the payment-transaction history of the order
    void mostraDestinos();                   // "Destinos": the stores the order is shared out among

    TDMTelemarketing *m_dm = nullptr;

    // State of the attendance.
    QueryState m_estado = QueryState::Insert;
    double SequencialPedidoEdicao = 0;
    bool atendimentoFinalizado = false;
    bool permissao_alterar_pedido = false;
    bool permissao_alterar_pedido_aprovado = false;
    bool pedido_aprovado = false;
    bool pedido_necessita_aprovacao = false;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    int IgnorarLimiteCreditoMatriz = 0;
    bool permiteResize = true;
    // The seven product filters by component name, in their order.
    QList<QPair<QString, QCheckBox *>> listaDeComponentesFiltro;

    QTimer TimerRelogio;

    // Toolbar.
    QMap<ToolbarItem, QWidget *> m_toolbar;
    QLabel *m_lblTempo = nullptr;
    QToolButton *m_btnRegistrarOcorrencia = nullptr;
    QToolButton *m_btnCortes = nullptr;
    QToolButton *m_btnUltimasCompras = nullptr;
    QToolButton *m_btnFinalizar = nullptr;

    // Header strip.
    QLabel *m_lblNomeCliente = nullptr;

    // Pages.
    QTabWidget *m_paginas = nullptr;
    QTabWidget *m_paginasPerfil = nullptr;
    QTabWidget *m_paginasPerfilInferior = nullptr;
    QTabWidget *m_detalhesResumo = nullptr;
    QWidget *m_tsDistribuicaoRede = nullptr;
    QWidget *m_tsRemessa = nullptr;

    // Credit boxes: the six values of "Créditos" and the summary's columns.
    QList<QGroupBox *> m_caixasCredito;
    QList<AttendanceFieldLabel *> m_valoresCredito;
    QList<AttendanceFieldLabel *> m_resumoCliente; // credit, per order, debit, available
    QList<AttendanceFieldLabel *> m_resumoRede;
    QList<AttendanceFieldLabel *> m_resumoPendentes; // customer, network
    QWidget *m_linhaSituacaoPagamento = nullptr;
    QWidget *m_linhaUltimoBloqueio = nullptr;
    AttendanceFieldLabel *m_situacaoPagamento = nullptr;
    QLabel *m_logoAnaliseCredito = nullptr;

    // Receivables filters.
    QCheckBox *m_ckbLiquidados = nullptr;
    QCheckBox *m_ckbEmAberto = nullptr;

    // Latest purchases and charts of the profile.
    UltimasComprasPanel *m_ultimasCompras = nullptr;
    CustomerCharts *m_graficos = nullptr;

    // Summary page.
    QWidget *m_pnlFrete = nullptr;
    QCheckBox *m_ckbEnderecoPrincipal = nullptr;
    QCheckBox *m_ckbOutroLocal = nullptr;
    TDBLookupComboBox *m_localEntrega = nullptr;
    QCheckBox *m_ckbDistribuicaoRede = nullptr;
    TcxGridBandedView *m_gradeItens = nullptr;
    TDataSetModel *m_modeloItens = nullptr;
    QWidget *m_pnlAbaixoMinimo = nullptr;
    QToolButton *m_btnEditarItem = nullptr;
    QToolButton *m_btnExcluirItem = nullptr;
    QToolButton *m_btnIncluirItem = nullptr;
    QGroupBox *m_obsPedido = nullptr;
    QGroupBox *m_obsExpedicao = nullptr;
    QGroupBox *m_obsCorpoNota = nullptr;
    QGroupBox *m_obsFaturamento = nullptr;

    // Order header (AttendanceHeader.cpp) -----------------------------------------------
    // Mix mode: the whole order negotiates one planned quantity and unit
    // prices follow quantity bands (set with the header's quantity modes).
    bool vExibirQtdeNegociadaMixProduto = false;
    // Per-item mode: each item negotiates its own quantity.
    bool vQtdeNegociadaPorItem = false;
    // The commercial agreement the price list was loaded with (0 without one):
    // its percentage, whether it is added to the prices (1) and whether to
    // the campaign prices.
    double vCondicaoDescontoValor = 0;
    double vCondicaoDescontoAcrescer = 0;
    double vCondicaoDescontoAcrescerFifo = 0;

private:
    // A header combo box over its list: the list's current row follows the
    // key, and the key stays when the list is read again.
    struct HeaderCombo {
        TDBLookupComboBox *combo = nullptr;
        TClientDataSet *lista = nullptr;
        QString campoChave;
        QVariant guardada; // the key last set or chosen
    };

    // Finds the header's controls and wires their events (once, before the first use).
    void ligaCabecalho();
    void iniciaCabecalho();
    // Opens the order and the header's lists.
    void abreQuerys();
    // Reloads the charge species and chooses the species of the order.
    void carregaEspecieCobranca();
    // The species carregaEspecieCobranca chooses, with the species list reloaded.
    double especieProposta();
    // The species the agreement of the price list is read for.
    double especieDoAcordo();
    // Reloads the freight modalities and sets the freight controls.
    void carregaModalidadeFrete();
    // Reloads the campaigns and shows or hides the campaign panel.
    void carregaCampanhas();
    // The agreement, category and parameters of the price list, then its load.
    void carregaConsultaPrecos();
    // Agent, category, price table and condition are free while no item is staged.
    void habilitaCabecalho();
    // True, after telling the agent, when items may not be added for the customer.
    bool clienteBloqueado(double codigoCliente);
    void ajustaModosQuantidade(const QVariant &variacaoUnidadeVendida, const QVariant &tipoQtdeNegociada);
    // The price grid hidden behind the text of what is missing.
    void escondeGradeSemEscolha();

    // The header's events.
    void DBLookupComboBoxAgenteCloseUp();
    void DBLookupComboBoxCategoriaCloseUp();
    void DBLookupComboBoxCategoriaExit();
    void DBLookupComboBoxTabelaPrecoDropDown();
    void DBLookupComboBoxTabelaPrecoCloseUp();
    void DBLookupComboBoxTabelaPrecoExit();
    void DBLookupComboBoxTabelaPrecoDragDrop();
    void DBLookupComboBoxCondicaoPagamentoDropDown();
    void DBLookupComboBoxCondicaoPagamentoCloseUp();
    void DBLookupComboBoxCampanhaDropDown();
    void DBLookupComboBoxCampanhaCloseUp();
    void DBLookupComboBoxEspecieCobrancaCloseUp();
    void DBLookupComboBoxModalidadeFreteCloseUp();
    void ckbCobrarFreteClick();
    void ckbOutroClick();
    void ckbEnderecoPrincipalClick();

    // Keys of the header combo boxes and their lists.
    static QVariant chave(const HeaderCombo &combo);
    void defineChave(HeaderCombo &combo, const QVariant &valor);
    void sincronizaLista(HeaderCombo &combo);
    // After the list was read again: the key it had, when the list still holds it.
    void reaplicaChave(HeaderCombo &combo);
    // A column of a list's current row; null while it is closed or empty.
    static QVariant atual(const TDataSet &lista, const QString &campo);
    // The reopened order's row of the latest purchases; null without one.
    QVariant ultimaCompra(const QString &campo) const;
    // The reopened order's condition (the attendance's when it has none), fixed.
    void mostraCondicaoDoPedidoReaberto();
    double tabelaAtual() const;
    double condicaoAtual() const;
    double campanhaAtual() const;
    double agenteDaLista() const;
    double clienteDoPedido() const;
    bool pedidoEmEdicao() const;
    // Writes a column of the order while it is being inserted or edited.
    void gravaPedido(const QString &campo, const QVariant &valor);
    OrderHeaderRules::PostParameters parametrosVenda();

    // The choices last accepted.
    double ultimaTabelaSelecionada = 0;
    double ultimaCategoriaSelecionada = 0;
    double ultimaCondicaoPagamentoSelecionada = 0;
    double ultimaCampanhaSelecionada = 0;
    // The header has been initialised.
    bool TelemarketingPedidoAtendimento = false;
    // The working values of the state registration lookup made before the header is written.
    OrderHeaderRules::StateRegistrationValues vConsultaSintegra;
    // DATA_ENTREGA as the database holds it, to see whether the agent changed it.
    QVariant m_dataEntregaGravada;
    // The parameters the price list was last loaded with.
    ParametrosConsultaPrecos m_precosCarregados;

    bool m_cabecalhoLigado = false;
    bool m_cabecalhoOcupado = false; // a header event is running: others wait for none
    HeaderCombo m_agente;
    HeaderCombo m_categoria;
    HeaderCombo m_tabela;
    HeaderCombo m_condicao;
    HeaderCombo m_campanha;
    QWidget *m_pnlCampanha = nullptr;
    TDBLookupComboBox *m_especie = nullptr;
    TDBLookupComboBox *m_modalidadeFrete = nullptr;
    TDBCheckBox *m_ckbCobrarFrete = nullptr;
    TDBEdit *m_valorFrete = nullptr;
    QWidget *m_lblValorFrete = nullptr;

    // Price list (AttendancePriceList.cpp) ---------------------------------------------
public:
    // Loads the price list with the header's choices: keeps and clears its
    // filter, closes it, shows "Aguarde carregando dados..." in place of the
    // grid, opens it with the parameters, fills key list 12 with its products,
    // restores the filter and shows the grid again. Errors of the statement
    // propagate and leave the waiting text.
    void carregaListaPrecos(const ParametrosConsultaPrecos &p);
    // Shows the price grid, or in its place the panel behind it with the text.
    void mostraGradePrecos(bool mostra, const QString &textoPainel = QString());
    // Applies the filter check boxes to the price list.
    void aplicaFiltroProdutos();
    // Shows "Quantidade Pretendida" in mix mode; otherwise hides it, removes
    // the band highlight and clears the order's FECHADO and QUANTIDADE_PREVISTA.
    void ajustaQtdePretendida();
    // Copies the items' values into the price list (after a campaign change);
    // products whose campaign differs from the item's leave the list.
    void sincronizaConsultaComItens();
    // "Edit" state: copies the reopened order's items into the price list.
    void carregaItensEdicao();
    // The price grid's bands for the table just loaded.
    void CDS_ConsultaPrecosAfterOpen(TDataSet &dataSet) override;
    // The product filters and the search of the price list.
    ProductFilter &filtroProdutos();

private:
    // Building and wiring of the price list's part of "Atendimento".
    QWidget *buildPainelPrecos(QWidget *parent);
    void ligaQtdePretendida(TNumEdit *edit, QLabel *label);
    void ligaFiltroProdutos(FiltroProduto filtro, QCheckBox *box);
    // The check boxes follow the filter's state, without their click logic.
    void mostraFiltrosMarcados();
    FiltrosMarcados filtrosDasCaixas() const;
    // The products the customer has had invoiced (Q_ItensComprados).
    QList<double> produtosComprados();
    // The search of the grid: the criterion of the option and text, or none.
    void filtraGrade();
    std::optional<CellStyle> estiloCelulaPreco(int row, const QString &field) const;
    // Leaving "Quantidade Pretendida".
    void qtdePretendidaExit();
    void destacaFaixa(int faixa);
    // The item-entry routines the grid's keys and clicks start.
    void incluirProdutoClick();    // "  &Incluir Produto": adds a product chosen by code

    ProductFilter *m_filtroProdutos = nullptr;
    QList<QCheckBox *> m_caixasFiltro; // by FiltroProduto
    TcxGridBandedView *m_gradePrecos = nullptr;
    QStackedWidget *m_pilhaPrecos = nullptr;
    QLabel *m_pnlConsultaPrecos = nullptr;
    QComboBox *m_opcaoPesquisa = nullptr;
    QLineEdit *m_pesquisaProduto = nullptr;
    TNumEdit *m_qtdePretendida = nullptr;
    QLabel *m_lblQtdePretendida = nullptr;
    QStringList m_camposPedido; // the fields of the band "Pedido"
    int m_faixaDestacada = 0;

    // Item rules (AttendanceItemRules.cpp) --------------------------------------------
private:
    // The price and discount rules of the item being posted, in the state's chain.
    void regrasItem(TDataSet &itens, QueryState estado);
    // Focus hooks of a refusal: the item dialog's quantity, the item grid's unit price.
    void focaQuantidadeItem();
    void focaValorUnitarioItem();

    // The net weight of the last item checked (CalculaMedia), the order's value
    // with it and its product line.
    double xPeso = 0;
    double valor_total_pedido = 0;
    QVariant sequencial_linha;
    // The quantity field of the item dialog while one is open.
    QPointer<QWidget> m_editQuantidadeItem;

    // Item entry (AttendanceItems.cpp) ------------------------------------------------------------
public:
    // Makes the item dialog for item entry, the product choice enabled or not.
    // The screen's own shows TF_TelemarketingPedidoItem over the price list;
    // tests put theirs in its place.
    std::function<std::unique_ptr<ItemEntry::DialogoItem>(bool produtoEditavel)> criaDialogoItem;

private:
    using OrigemItem = ItemEntry::Origem;
    // Starts item entry and answers its errors: the message of any but a
    // silent abort, then the pending item edits cancelled.
    void iniciaItem(OrigemItem origem);
    // Runs steps of item entry: a refusal undoes the edits, an error is also shown.
    void entradaDeItem(const std::function<void()> &passos);
    void editarItemClick();
    void excluirItemClick();
    void desfazEdicoesItem();
    void exigeQtdePretendida();
    bool existePedido();
    void preparaCabecalhoParaItem();
    // Adds or changes the price list's current product in the order.
    void adicionaProduto(OrigemItem origem);
    // Writes the price row as the product's staged item and into the order;
    // false when an item rule refused it (everything of it undone).
    bool InsereProdutos(TDataSet &origem);
    void P_Incluir_item_Pedido();
    void InsereItemPedido();
    void vinculaItemPedido(const QVariant &produto, const QVariant &pedido);
    // Writes the current staged item into the order through the ERP's package, in the campaign.
    void incluiNoPedido(const QVariant &campanha);
    void reabreItensPedido();
    // Deletes the item in one transaction; false, after telling, when refused.
    bool excluiItemBanco(const QVariant &sequencialItemPedido);
    std::unique_ptr<ItemEntry::DialogoItem> dialogoPadrao(bool produtoEditavel);
    // Products of the order before the entry running ("Edit"): they keep their items.
    QSet<double> m_produtosAntesDaEntrada;
    // While the staged items are posted again before they are written, the
    // rules' answers that depend only on the order (nothing of which is
    // written meanwhile) are read once, keyed by what they were asked with.
    struct RespostasDoPedido {
        QHash<QString, ItemRules::CreditSituation> credito;
        QHash<QString, double> tolerancia;
        QHash<QString, std::optional<ItemRules::CashConditionRow>> condicaoVista;
        std::optional<QVariant> utilizaTabelaPreco;
    };
    std::optional<RespostasDoPedido> m_respostasDoPedido;
    // "&Calcular"'s repricing at the minimum price of the quantity reached:
    // the staged items ("Insert") or the order's items ("Edit").
    void recalculaPrecosMix();
    void recalculaPrecosMixEdicao();
    // Reprices the current row of `itens` at the minimum price of the
    // order's planned quantity: its order item and the row itself (under the
    // item rules) in one transaction, then the price list's row. False,
    // after the agent was told, when that was refused: nothing of it changed.
    bool repreciaItemMix(TClientDataSet &itens);

    // Negotiated mix and minimum prices (AttendanceMix.cpp) -----------------------------------------------
public:
    // Some item's unit price is below its minimum price (verificaPrecoMinimo).
    bool existeValorAbaixoMinimo() const { return vExisteValorAbaixoMinimo; }

private:
    // The controls of "Quantidade Negociada Por Pedido (Mix de Produtos)".
    void montaGrupoMix(QGroupBox *grupo);
    void calcularClick();
    // RESTANTE_MIX_PRODUTO over the items of `itens`.
    void gravaRestante(const TDataSet &itens);
    void verificaPrecoMinimo();
    std::optional<CellStyle> estiloCelulaItem(int row, const QString &field);

    bool vExisteValorAbaixoMinimo = false;
    QGroupBox *m_gbQuantidadeNegociada = nullptr;
    TDBEdit *m_edtQuantidadePrevista = nullptr;
    QPushButton *m_btnCalcular = nullptr;

    // Network distribution (AttendanceDistribution.cpp) --------------------------------------------------
private:
    // The page "Distribuição Rede": "Destinos" and the grid of the stores' shares.
    QWidget *buildDistribuicaoRede(QWidget *parent);
    // "Distribuição Rede" clicked: the order's flag, the page and the distribution rows follow it.
    void ckbDistribuicaoRedeClick();
    // Shows the page with the order's distribution rows open, or hides it with them closed.
    void mostraDistribuicao(bool distribuido);
    void abreDistribuicao();
    // A share typed in the quantity column `campo` of row `linha`: false, after
    // telling the agent, when the item's quantity cannot hold it.
    bool quantidadeLojaAceita(int linha, const QString &campo, const QVariant &digitado);
    // Writes the distribution row being edited.
    void gravaLinhaDistribuicao();

    TcxGridBandedView *m_gradeDistribuicao = nullptr;
    TDataSetModel *m_modeloDistribuicao = nullptr;
    QAbstractItemDelegate *m_quantidadeLoja = nullptr;
    bool m_gravandoDistribuicao = false;
    // The order detail page shown before the current one.
    int m_detalheAnterior = 0;
};

} // namespace vorix

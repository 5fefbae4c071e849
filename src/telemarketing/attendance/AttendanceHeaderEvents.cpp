// The attendance's order header on screen: its combo boxes wired to their
// lists, the chains each choice sets off, the freight and delivery-place
// controls, the header lock and the first empty field.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/OrderHeaderStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace vorix {

using namespace OrderHeaderRules;

namespace {
using AttendanceData::numero;

// The events of a combo box the header answers: its list opening (drop-down),
// the list closing, whether something was chosen or not (close-up, once the
// choice is made), the focus leaving it (exit) and something dropped on it.
class EventosCombo : public QObject {
public:
    // Four callbacks, one per event. An empty callback is passed to `executa` as it is; the
    // executa built in ligaCabecalho returns on an empty action.
    struct Acoes {
        std::function<void()> dropDown;
        std::function<void()> closeUp;
        std::function<void()> exit;
        std::function<void()> drop;
    };
    using Executa = std::function<void(const std::function<void()> &)>;

    // Parented to the combo box. The popup is the parent widget of the combo box's view, the
    // window that shows and hides with the list.
    EventosCombo(QComboBox *combo, Acoes acoes, Executa executa)
        : QObject(combo)
        , m_combo(combo)
        , m_popup(combo->view()->parentWidget())
        , m_acoes(std::move(acoes))
        , m_executa(std::move(executa))
    {
        // Filtering the popup as well gives drop-down (popup shown) and close-up (popup hidden).
        // The combo box itself gives focus and drop events.
        combo->installEventFilter(this);
        if (m_popup)
            m_popup->installEventFilter(this);
        // Drops are accepted only when a drop action was given, so the combo box gets Drop events
        // only in that case.
        if (m_acoes.drop)
            combo->setAcceptDrops(true);
    }

protected:
    // Always returns false: every event still reaches the combo box or popup, so the filter only
    // observes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_popup) {
            if (event->type() == QEvent::Show) {
                // Runs the drop-down action when the popup is shown, before the user chooses
                // anything.
                m_executa(m_acoes.dropDown);
            } else if (event->type() == QEvent::Hide) {
                // The combo box takes the choice after its list closes.
                QTimer::singleShot(0, this, [this] { m_executa(m_acoes.closeUp); });
            }
            // Popup events stop here; the switch below sees only the combo box's own events.
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusOut: {
            // Its own list or another window taking the focus is not leaving it.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Any other reason, such as a Tab press or a click on another control, counts as
            // leaving the box and runs the exit action.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason)
                m_executa(m_acoes.exit);
            break;
        }
        case QEvent::DragEnter:
            // Accepting the drag enter is what lets the later Drop event arrive; without a drop
            // action the drag is never accepted.
            if (m_acoes.drop)
                static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
            break;
        case QEvent::Drop:
            m_executa(m_acoes.drop);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QComboBox *m_combo;
    // Null when the view has no parent widget. In that case no drop-down or close-up is ever
    // raised.
    QWidget *m_popup;
    Acoes m_acoes;
    Executa m_executa;
};
} // namespace

// Wiring ----------------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::ligaCabecalho()
{
    // Wiring runs only once: a second call returns here, so the event filters and connections are
    // never installed twice on the same combo boxes.
    if (m_cabecalhoLigado)
        return;
    m_cabecalhoLigado = true;

    // Throws std::logic_error when the named combo box is not a child of the screen, so wiring
    // fails at once rather than on a later null pointer.
    auto combo = [this](const char *name) {
        auto *found = findChild<TDBLookupComboBox *>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("combo box ") + name + " not found");
        return found;
    };
    // Keeps the combo box, its list's data set and its key field in the HeaderCombo, and gives the
    // list to the combo box. `header` is captured by reference and is a member of the screen, so
    // it outlives the connection. Each reset of the list's rows calls reaplicaChave with that
    // header.
    auto liga = [&](HeaderCombo &header, const char *name, TDataSource &fonte, const char *chave, const char *texto) {
        header.combo = combo(name);
        header.lista = static_cast<TClientDataSet *>(fonte.DataSet());
        header.campoChave = QString::fromLatin1(chave);
        header.combo->setList(&fonte, header.campoChave, QString::fromLatin1(texto));
        connect(header.lista, &TDataSet::rowsReset, this, [this, &header] { reaplicaChave(header); });
    };
    // These five header combo boxes get a list but no data source or field. Their value is read
    // with chave(), and it reaches the order only through gravaPedido in the handlers below.
    liga(m_agente, "DBLookupComboBoxAgente", m_dm->DTS_Agente, "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL");
    liga(m_categoria, "DBLookupComboBoxCategoria", m_dm->DTS_Categoria, "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO");
    liga(m_tabela, "DBLookupComboBoxTabelaPreco", m_dm->DS_TabelaPreco, "SEQUENCIAL_TABELA_PRECO", "DESCRICAO");
    liga(m_condicao, "DBLookupComboBoxCondicaoPagamento", m_dm->DS_CondicaoPagamento, "SEQUENCIAL_CONDICAO_PAGAMENTO",
         "DESCRICAO");
    liga(m_campanha, "DBLookupComboBoxCampanha", m_dm->DS_Campanha, "ID_CAMPANHA_FIFO", "DESCRICAO");
    m_pnlCampanha = findChild<QWidget *>(QStringLiteral("pnlCampanha"));

    // The summary's controls of the order.
    m_especie = combo("DBLookupComboBoxEspecieCobranca");
    // Unlike the header combo boxes, the species, freight modality and delivery place are bound to
    // fields of DTS_Pedido, so a choice lands straight in the order's row.
    m_especie->setDataSource(&m_dm->DTS_Pedido);
    m_especie->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
    m_especie->setList(&m_dm->DTS_Cobranca, QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"));
    m_modalidadeFrete = combo("DBLookupComboBoxModalidadeFrete");
    m_modalidadeFrete->setDataSource(&m_dm->DTS_Pedido);
    m_modalidadeFrete->setDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    m_modalidadeFrete->setList(&m_dm->DTS_ModalidadePadrao, QStringLiteral("CODIGO_MODALIDADE_FRETE"),
                               QStringLiteral("DESC_MODALIDADE"));
    m_localEntrega->setDataSource(&m_dm->DTS_Pedido);
    m_localEntrega->setDataField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    m_localEntrega->setList(&m_dm->DTS_LocalEntrega, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"),
                            QStringLiteral("LOCAL_ENTREGA"));
    m_ckbCobrarFrete = findChild<TDBCheckBox *>(QStringLiteral("ckbCobrarFrete"));
    m_ckbCobrarFrete->setDataSource(&m_dm->DTS_Pedido);
    m_ckbCobrarFrete->setDataField(QStringLiteral("COBRAR_FRETE_VENDA"));
    m_valorFrete = findChild<TDBEdit *>(QStringLiteral("edtValorFrete"));
    m_valorFrete->setDataSource(&m_dm->DTS_Pedido);
    m_valorFrete->setDataField(QStringLiteral("VALOR_FRETE"));
    // The label of the freight value is the form layout's label for the edit. When the panel has
    // no QFormLayout, or the edit has no label, the edit itself stands in, so m_lblValorFrete is
    // never null.
    auto *frete = qobject_cast<QFormLayout *>(m_pnlFrete->layout());
    m_lblValorFrete = frete ? frete->labelForField(m_valorFrete) : nullptr;
    if (!m_lblValorFrete)
        m_lblValorFrete = m_valorFrete;

    // One header event at a time: a message box of one does not set off another.
    const EventosCombo::Executa executa = [this](const std::function<void()> &acao) {
        // Empty actions are skipped. While one action runs, m_cabecalhoOcupado is set, so an event
        // that action raises (such as a focus-out caused by its message box) is dropped, not
        // queued.
        if (!acao || m_cabecalhoOcupado)
            return;
        m_cabecalhoOcupado = true;
        guarded(acao);
        m_cabecalhoOcupado = false;
    };
    // Each EventosCombo is a child QObject of its combo box, so it is deleted with the combo box.
    auto eventos = [&](TDBLookupComboBox *alvo, EventosCombo::Acoes acoes) { new EventosCombo(alvo, std::move(acoes), executa); };
    // For the agent, close-up and exit both run the close-up handler. There is no drop-down or
    // drop action.
    eventos(m_agente.combo, {{}, [this] { DBLookupComboBoxAgenteCloseUp(); }, [this] { DBLookupComboBoxAgenteCloseUp(); }, {}});
    eventos(m_categoria.combo,
            {{}, [this] { DBLookupComboBoxCategoriaCloseUp(); }, [this] { DBLookupComboBoxCategoriaExit(); }, {}});
    // The price table is the only combo box given a drop action, so it is the only one that
    // accepts drops.
    eventos(m_tabela.combo, {[this] { DBLookupComboBoxTabelaPrecoDropDown(); }, [this] { DBLookupComboBoxTabelaPrecoCloseUp(); },
                             [this] { DBLookupComboBoxTabelaPrecoExit(); }, [this] { DBLookupComboBoxTabelaPrecoDragDrop(); }});
    eventos(m_condicao.combo,
            {[this] { DBLookupComboBoxCondicaoPagamentoDropDown(); }, [this] { DBLookupComboBoxCondicaoPagamentoCloseUp(); },
             [this] { DBLookupComboBoxCondicaoPagamentoCloseUp(); }, {}});
    eventos(m_campanha.combo, {[this] { DBLookupComboBoxCampanhaDropDown(); }, [this] { DBLookupComboBoxCampanhaCloseUp(); },
                               [this] { DBLookupComboBoxCampanhaCloseUp(); }, {}});
    // The species and freight modality answer only to close-up. They have no exit action, so
    // leaving them runs nothing.
    eventos(m_especie, {{}, [this] { DBLookupComboBoxEspecieCobrancaCloseUp(); }, {}, {}});
    eventos(m_modalidadeFrete, {{}, [this] { DBLookupComboBoxModalidadeFreteCloseUp(); }, {}, {}});

    // Connected to clicked rather than toggled, so a checkbox set from code fires none of these
    // handlers.
    connect(m_ckbCobrarFrete, &QCheckBox::clicked, this, [executa, this] { executa([this] { ckbCobrarFreteClick(); }); });
    connect(m_ckbOutroLocal, &QCheckBox::clicked, this, [executa, this] { executa([this] { ckbOutroClick(); }); });
    connect(m_ckbEnderecoPrincipal, &QCheckBox::clicked, this,
            [executa, this] { executa([this] { ckbEnderecoPrincipalClick(); }); });
}

// Agent and category -------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::DBLookupComboBoxAgenteCloseUp()
{
    // The list is synced first so that chave() reads the row just chosen.
    sincronizaLista(m_agente);
    const QVariant agente = chave(m_agente);
    // A null, zero or negative agent key stops here, with nothing written.
    if (numero(agente) <= 0)
        return;
    const bool mudou = agentChanges(agente, contexto().codigoRepresentante);
    if (mudou) {
        // The context is updated before the order is written, so later steps see the new
        // representative.
        contexto().codigoRepresentante = agente.toDouble();
        // The order is the new agent's.
        gravaPedido(QStringLiteral("CODIGO_REPRESENTANTE"), agente);
    }
    // Campaigns are reloaded on every agent close-up, even when the agent did not change.
    carregaCampanhas();
    // The agent's promotions, lines and cuts and the campaign shown make the
    // prices: the list follows them.
    if ((mudou || campaignReloadsPrices(chave(m_campanha), m_precosCarregados.id_campanha_fifo)) &&
        !chave(m_tabela).isNull() && !chave(m_condicao).isNull()) {
        // Prices are reloaded only when both a price table and a payment condition are chosen.
        // Otherwise the grid is left as it stands.
        carregaConsultaPrecos();
        mostraGradePrecos(true);
        aplicaFiltroProdutos();
    }
}

void TF_TelemarketingAtendimento::DBLookupComboBoxCategoriaCloseUp()
{
    sincronizaLista(m_categoria);
    const QVariant categoria = chave(m_categoria);
    // With no category chosen, nothing is written and the last category is not updated.
    if (categoria.isNull())
        return;
    // The category key is written only while the order is being edited and differs from the one
    // chosen. The description is written in any case.
    if (pedidoEmEdicao() && numero(pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))) != categoria.toDouble())
        gravaPedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria);
    gravaPedido(QStringLiteral("PED_DESCRICAO_CATEGORIA"), m_categoria.combo->currentText());
    // The default species is looked up only when the sales parameter equals exactly 1.
    if (parametrosVenda().buscaEspecieCobrancaVenda == 1) {
        const double cliente = clienteDoPedido();
        const double condicao = condicaoAtual();
        // The lookup uses the category just written to the order, so the write above must come
        // first.
        const double especie = m_dm->buscaEspecieCobrancaPadrao(
            empresa(), cliente, numero(pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))), condicao);
        // The species list is reopened with this customer, agent and condition, so that it holds
        // the species these allow.
        TClientDataSet &especies = m_dm->CDS_Cobranca;
        especies.Close();
        especies.Params().ParamByName(QStringLiteral("codigo_cliente")) = cliente;
        especies.Params().ParamByName(QStringLiteral("codigo_representante")) = agenteDaLista();
        especies.Params().ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")) = condicao;
        especies.Params().ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")) = especie;
        especies.Open();
        // A species of 0 clears the order's field to null and leaves the list where it opened. Any
        // other value is written and then located in the list.
        gravaPedido(QStringLiteral("ID_ESPECIE_COBRANCA"), especie != 0 ? QVariant(especie) : QVariant());
        if (especie != 0)
            especies.Locate(QStringLiteral("ID_ESPECIE_COBRANCA"), {especie});
    }
    // Remembered so that DBLookupComboBoxCategoriaExit can tell whether leaving the box needs the
    // close-up again.
    ultimaCategoriaSelecionada = wholeNumber(categoria);
}

void TF_TelemarketingAtendimento::DBLookupComboBoxCategoriaExit()
{
    // The exit runs the close-up only when categoryExitRunsCloseUp decides so from the current key
    // and the last category.
    if (!categoryExitRunsCloseUp(chave(m_categoria), ultimaCategoriaSelecionada))
        return;
    try {
        DBLookupComboBoxCategoriaCloseUp();
    } catch (const std::exception &) {
        // Leaving the box is never refused.
    }
}

// Price table ---------------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::DBLookupComboBoxTabelaPrecoDropDown()
{
    // Opening the list shows the panel's text instead of the price grid (false); the grid comes
    // back on close-up.
    mostraGradePrecos(false, priceTablePanelText());
}

void TF_TelemarketingAtendimento::DBLookupComboBoxTabelaPrecoDragDrop()
{
    // A drop on the price table shows the price grid again.
    mostraGradePrecos(true);
}

void TF_TelemarketingAtendimento::DBLookupComboBoxTabelaPrecoCloseUp()
{
    const AttendanceContext &ctx = contexto();
    TClientDataSet &tabelas = m_dm->cds_tabelapreco;
    TClientDataSet &condicoes = m_dm->CDS_CondicaoPagamento;
    sincronizaLista(m_tabela);
    // Puts the table back to the last one whose prices were shown, or to no choice when none was
    // (0).
    auto voltaParaUltima = [this] {
        defineChave(m_tabela, ultimaTabelaSelecionada != 0 ? QVariant(ultimaTabelaSelecionada) : QVariant());
    };
    // The conditions are reopened for company, customer and table number, the number being read
    // from the table list's current row. For example, a table numbered 12 is passed as "12". With
    // no table, or table number 0, an empty string is passed.
    auto abreCondicoes = [&] {
        condicoes.Close();
        condicoes.Params().ParamByName(QStringLiteral("codigo_empresa")) = empresa();
        condicoes.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = ctx.codigo_cliente;
        const double numeroTabela = chave(m_tabela).isNull() ? 0 : numero(atual(tabelas, QStringLiteral("NUMERO_TABELA")));
        condicoes.Params().ParamByName(QStringLiteral("numero_tabela")) =
            numeroTabela == 0 ? QString() : QString::number(numeroTabela, 'f', 0);
        condicoes.Open();
    };
    // Read before anything changes, so the species reload and the "keep the same condition" case
    // below compare against it.
    const QVariant condicaoAnterior = chave(m_condicao);

    condicoes.Close();
    // A blocked table brings up a warning and falls back to the last table. The conditions are
    // then opened for the table that now stands.
    if (!chave(m_tabela).isNull() &&
        tableSituation(atual(tabelas, QStringLiteral("SITUACAO")).toString()) == TableSituation::Bloqueada) {
        Messages::warning(blockedTableMessage(atual(tabelas, QStringLiteral("DESCRICAO")).toString()), Messages::avisoTitle(),
                          true);
        voltaParaUltima();
    }
    abreCondicoes();
    // A table without payment conditions prices nothing: the one whose prices
    // are shown comes back.
    if (condicoes.IsEmpty() && !chave(m_tabela).isNull() && ultimaTabelaSelecionada != 0 &&
        wholeNumber(chave(m_tabela)) != ultimaTabelaSelecionada) {
        Messages::warning(noConditionMessage(), noConditionTitle());
        voltaParaUltima();
        abreCondicoes();
    }

    if (!condicoes.IsEmpty()) {
        // An order opened again shows its own condition and does not pick one from the list.
        if (isEdit()) {
            mostraCondicaoDoPedidoReaberto();
        } else {
            // The table taken again (chosen again, or back after a refusal)
            // keeps the condition chosen under it.
            const bool mesmaTabela = wholeNumber(chave(m_tabela)) == ultimaTabelaSelecionada;
            // For example, choosing table 5 again while condition 7 is still in its list keeps 7.
            // A new table, or a condition no longer listed, takes the list's first row.
            if (!mesmaTabela || condicaoAnterior.isNull() ||
                !condicoes.Locate(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), {condicaoAnterior}))
                condicoes.First();
            defineChave(m_condicao, atual(condicoes, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
            m_condicao.combo->setEnabled(true);
        }
        const QVariant condicao = chave(m_condicao);
        // The condition and its description are written only while the order is being edited and
        // the key differs from the order's.
        if (pedidoEmEdicao() && !condicao.isNull() &&
            numero(pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))) != condicao.toDouble()) {
            gravaPedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao);
            gravaPedido(QStringLiteral("PED_DESCRICAO_COND_PGTO"), m_condicao.combo->currentText());
        }
        // The species allowed follow the condition.
        if (!condicaoAnterior.isNull() && condicao.toDouble() != condicaoAnterior.toDouble())
            carregaEspecieCobranca();
    }

    // The list follows the table and the condition it brings.
    const QVariant tabela = chave(m_tabela);
    // The reload runs when either the table or the condition differs from what the loaded prices
    // were built with. Each check is told whether the other choice is present.
    if (choiceReloadsPrices(tabela, m_precosCarregados.sequencial_tabela_preco, !chave(m_condicao).isNull()) ||
        choiceReloadsPrices(chave(m_condicao), m_precosCarregados.sequencial_condicao_pagamento, !tabela.isNull())) {
        // The quantity modes come from the current table row. They are adjusted before campaigns,
        // intended quantity and prices, which depend on them.
        ajustaModosQuantidade(atual(tabelas, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")),
                              atual(tabelas, QStringLiteral("TIPO_QTDE_NEGOCIADA")));
        carregaCampanhas();
        ajustaQtdePretendida();
        carregaConsultaPrecos();
        if (pedidoEmEdicao() && numero(pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))) != tabela.toDouble())
            gravaPedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela);
        gravaPedido(QStringLiteral("PED_DESCRICAO_TABELA_PRECO"), m_tabela.combo->currentText());
        ajustaColunasItens(numero(atual(tabelas, QStringLiteral("NUMERO_TABELA"))), empresa(), ctx.codigoRepresentante,
                           ctx.codigo_cliente);
        // The panel for prices below the minimum is hidden after a reload, since it belonged to
        // the old prices.
        m_pnlAbaixoMinimo->setVisible(false);
    }

    // Only a full pair is remembered as the last table and condition. Without it the grid is
    // hidden, and the last choices keep their old values.
    const bool escolhidas = !chave(m_tabela).isNull() && !chave(m_condicao).isNull();
    if (escolhidas) {
        ultimaTabelaSelecionada = wholeNumber(chave(m_tabela));
        ultimaCondicaoPagamentoSelecionada = wholeNumber(chave(m_condicao));
        mostraGradePrecos(true);
        aplicaFiltroProdutos();
    } else {
        escondeGradeSemEscolha();
    }
}

void TF_TelemarketingAtendimento::DBLookupComboBoxTabelaPrecoExit()
{
    // Leaving the box with the table last shown does nothing; any other value runs the full
    // close-up.
    if (wholeNumber(chave(m_tabela)) == ultimaTabelaSelecionada)
        return;
    DBLookupComboBoxTabelaPrecoCloseUp();
}

// Payment condition ----------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::DBLookupComboBoxCondicaoPagamentoDropDown()
{
    // Shows the condition panel's text instead of the grid while the list is open.
    mostraGradePrecos(false, conditionPanelText());
}

void TF_TelemarketingAtendimento::DBLookupComboBoxCondicaoPagamentoCloseUp()
{
    sincronizaLista(m_condicao);
    const QVariant condicao = chave(m_condicao);
    // Species, campaigns and prices are reloaded only on a change that matters. The last condition
    // is remembered only in that case.
    if (choiceReloadsPrices(condicao, m_precosCarregados.sequencial_condicao_pagamento, !chave(m_tabela).isNull())) {
        carregaEspecieCobranca();
        carregaCampanhas();
        carregaConsultaPrecos();
        if (pedidoEmEdicao() && numero(pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))) != condicao.toDouble()) {
            gravaPedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao);
            gravaPedido(QStringLiteral("PED_DESCRICAO_COND_PGTO"), m_condicao.combo->currentText());
        }
        ultimaCondicaoPagamentoSelecionada = wholeNumber(condicao);
    }
    // The grid is shown whenever both are chosen, even when nothing was reloaded.
    if (!chave(m_tabela).isNull() && !condicao.isNull()) {
        mostraGradePrecos(true);
        aplicaFiltroProdutos();
    } else {
        escondeGradeSemEscolha();
    }
}

// Campaign -----------------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::DBLookupComboBoxCampanhaDropDown()
{
    // Shows the campaign panel's text instead of the grid while the list is open.
    mostraGradePrecos(false, campaignPanelText());
}

void TF_TelemarketingAtendimento::DBLookupComboBoxCampanhaCloseUp()
{
    sincronizaLista(m_campanha);
    const QVariant campanha = chave(m_campanha);
    // Prices reload only when the campaign differs from the one they were loaded with.
    if (campaignReloadsPrices(campanha, m_precosCarregados.id_campanha_fifo))
        carregaConsultaPrecos();
    // The campaign is always remembered, and the grid is shown and filtered with no check for a
    // table or condition.
    ultimaCampanhaSelecionada = wholeNumber(campanha);
    sincronizaConsultaComItens();
    mostraGradePrecos(true);
    aplicaFiltroProdutos();
}

// Charge species and freight ----------------------------------------------------------------------------

void TF_TelemarketingAtendimento::DBLookupComboBoxEspecieCobrancaCloseUp()
{
    // The species is read from the order's row, where the bound combo box wrote it. The species
    // list is moved to that row so that its current TIPO matches the choice.
    const double especie = numero(pedido(QStringLiteral("ID_ESPECIE_COBRANCA")));
    if (especie != 0 && m_dm->CDS_Cobranca.Active())
        m_dm->CDS_Cobranca.Locate(QStringLiteral("ID_ESPECIE_COBRANCA"), {especie});
    ajustaSituacaoPagamento();
}

void TF_TelemarketingAtendimento::DBLookupComboBoxModalidadeFreteCloseUp()
{
    // A modality that allows charging only enables the checkbox; the flag and value already in the
    // order stay as they are.
    if (freightMayBeCharged(pedido(QStringLiteral("CODIGO_MODALIDADE_FRETE")))) {
        m_ckbCobrarFrete->setEnabled(true);
        return;
    }
    // Otherwise the flag and value are zeroed, and the box is unchecked and disabled. Running the
    // click handler then locks the value field.
    gravaPedido(QStringLiteral("COBRAR_FRETE_VENDA"), 0);
    gravaPedido(QStringLiteral("VALOR_FRETE"), 0);
    MarcaCheckBox(false, m_ckbCobrarFrete);
    m_ckbCobrarFrete->setEnabled(false);
    // Nothing charged, nothing to type.
    ckbCobrarFreteClick();
}

void TF_TelemarketingAtendimento::ckbCobrarFreteClick()
{
    // freightValue takes the checkbox state and the order's value and gives whether the value may
    // be typed and whether it is zeroed.
    const FreightValue valor = freightValue(m_ckbCobrarFrete->isChecked(), pedido(QStringLiteral("VALOR_FRETE")));
    // The field is made read-only only when the order's data set is active and has a VALOR_FRETE
    // field.
    if (TField *campo = m_dm->CDS_Pedido.Active() ? m_dm->CDS_Pedido.FindField(QStringLiteral("VALOR_FRETE")) : nullptr)
        campo->setReadOnly(!valor.editable);
    if (valor.zeraValor)
        gravaPedido(QStringLiteral("VALOR_FRETE"), 0);
    QPalette cores = m_valorFrete->palette();
    // An editable value is shown white; a locked one takes the screen's button colour.
    cores.setColor(QPalette::Base, valor.editable ? QColor(Qt::white) : palette().color(QPalette::Button));
    m_valorFrete->setPalette(cores);
    // Refreshing the link makes the edit show a value just zeroed in the order.
    m_valorFrete->link().refresh();
}

// Delivery place ------------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::ckbOutroClick()
{
    // Unchecking only disables the place combo box; the place in the order is not cleared.
    if (!m_ckbOutroLocal->isChecked()) {
        m_localEntrega->setEnabled(false);
        return;
    }
    // The places are reopened for the order's customer. Another place and the main address are
    // mutually exclusive, so the main address is unchecked.
    TClientDataSet &locais = m_dm->CDS_LocalEntrega;
    locais.Close();
    locais.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = clienteDoPedido();
    locais.Open();
    m_localEntrega->setEnabled(true);
    MarcaCheckBox(false, m_ckbEnderecoPrincipal);
}

void TF_TelemarketingAtendimento::ckbEnderecoPrincipalClick()
{
    // Acts only when the box is checked, and never on an order opened again.
    if (!m_ckbEnderecoPrincipal->isChecked() || isEdit())
        return;
    MarcaCheckBox(false, m_ckbOutroLocal);
    m_localEntrega->setEnabled(false);
    TClientDataSet &pedidos = m_dm->CDS_Pedido;
    // With no active or non-empty order, only the controls change.
    if (!pedidos.Active() || pedidos.IsEmpty())
        return;
    // A row in Browse is put into Edit so that Clear can write. A row already being inserted or
    // edited keeps its state.
    if (pedidos.State() == DataSetState::Browse)
        pedidos.Edit();
    pedidos.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Clear();
}

// Header lock, focus and blocked customer -----------------------------------------------------------------

void TF_TelemarketingAtendimento::habilitaCabecalho()
{
    const TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    // headerEnabled is given whether the items data set is active and whether it has rows. Its
    // answer enables or disables these four combo boxes; the campaign box is not among them.
    const bool livre = headerEnabled(preparados.Active(), preparados.Active() && !preparados.IsEmpty());
    for (HeaderCombo *header : {&m_condicao, &m_tabela, &m_agente, &m_categoria})
        header->combo->setEnabled(livre);
}

void TF_TelemarketingAtendimento::focaPrimeiroCampoVazio()
{
    // For each combo box, in the order agent, category, table, condition: whether it shows text,
    // and whether it could take the focus. firstEmptyCombo returns an index into `ordem`.
    QList<ComboState> combos;
    const QList<HeaderCombo *> ordem{&m_agente, &m_categoria, &m_tabela, &m_condicao};
    for (const HeaderCombo *header : ordem)
        combos.append({!header->combo->currentText().isEmpty(),
                       header->combo->isEnabled() && header->combo->isVisible() &&
                           header->combo->focusPolicy() != Qt::NoFocus});
    if (const auto vazio = firstEmptyCombo(combos)) {
        ordem.at(*vazio)->combo->setFocus();
        return;
    }
    // When all are filled, the price grid gets the focus, but only on the attendance page and only
    // when the grid is found.
    if (paginaAtual() == Page::Atendimento)
        if (auto *grade = findChild<QWidget *>(QStringLiteral("cxGridConsultaPrecos")))
            grade->setFocus();
}

bool TF_TelemarketingAtendimento::clienteBloqueado(double codigoCliente)
{
    SqlStatement bloqueio(OrderHeaderStatements::ultimoBloqueioCliente());
    bloqueio.bind(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).exec();
    // The customer's latest block type, or an empty string when the query returns no row.
    const QString tipoBloqueio = bloqueio.next() ? bloqueio.value(0).toString() : QString();
    // The check also uses the TIPO of the species list's current row. A blocked customer gets an
    // error message and true.
    if (!customerBlocked(atual(m_dm->CDS_Cobranca, QStringLiteral("TIPO")).toString(), tipoBloqueio))
        return false;
    Messages::error(blockedCustomerMessage(), Messages::erroTitle(), true);
    return true;
}

} // namespace vorix

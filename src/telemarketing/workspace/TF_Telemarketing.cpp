/*
 * The telemarketing workspace window. Its Clientes tab shows one week of the customer queue in a
 * banded grid, beside a filter column, counter cards, a search row and a week strip. FormShow
 * loads the companies and parameters, restores the saved filter boxes and loads the queue. After
 * that, category boxes, chosen day and search text filter the loaded rows locally. Only a week
 * change, an own/all change or an attendance reloads from the server. Attendances start through
 * AttendanceStart plus an opener set from outside, while occurrences go through the owned
 * TF_TelemarketingFinalizar dialog inside a transaction. File-scope pointers hold the current
 * workspace and that opener.
 */
#include "telemarketing/workspace/TF_Telemarketing.h"

#include "framework/controls/GridBinding.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/DatabaseError.h"
#include "session/ModuleFormats.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/U_VORIX7.h"
#include "session/Transaction.h"
#include "telemarketing/workspace/AttendanceStart.h"
#include "telemarketing/workspace/AttendanceStatements.h"
#include "telemarketing/workspace/OrderSituation.h"
#include "telemarketing/workspace/QueueRules.h"
#include "telemarketing/workspace/QueueStatements.h"
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"
#include "telemarketing/workspace/WeekStrip.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

namespace {
// Changed only through setAtual; the destructor clears it when it still points at the workspace
// being destroyed.
TF_Telemarketing *g_atual = nullptr;
// Shared by every workspace; while empty, iniciaAtendimento records the attendance but opens no
// screen.
TF_Telemarketing::AttendanceOpener g_attendanceOpener;

using QueueRules::SearchMode;

// The frame is a QLabel styled through its object name plus "Card". The figure label gets the bare
// objectName and is handed back through `number`, so the caller can later set its text.
QLabel *card(const QString &objectName, const QString &caption, const QString &background, const QString &text,
             QWidget *parent, QLabel **number)
{
    auto *frame = new QLabel(parent);
    frame->setObjectName(objectName + QStringLiteral("Card"));
    frame->setStyleSheet(QStringLiteral("QLabel#%1Card { background: %2; border: 1px solid #808080; }")
                             .arg(objectName, background));
    frame->setFixedSize(118, 52);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    auto *title = new QLabel(caption, frame);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(text));
    // No figure until the queue is loaded.
    *number = new QLabel(frame);
    (*number)->setObjectName(objectName);
    (*number)->setStyleSheet(QStringLiteral("color: %1; font-size: 16pt; font-weight: bold;").arg(text));
    layout->addWidget(title);
    layout->addWidget(*number, 0, Qt::AlignRight);
    return frame;
}

QCheckBox *filterBox(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}
} // namespace

TF_Telemarketing::TF_Telemarketing(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_Telemarketing"));
    setWindowTitle(QStringLiteral("Telemarketing"));
    // Enter starts an attendance on this screen.
    setEnterMovesFocus(false);

    Q_Telemarketing.setObjectName(QStringLiteral("Q_Telemarketing"));
    Q_Telemarketing.setSQL(QueueStatements::telemarketing());
    DSP_Telemarketing.setDataSet(&Q_Telemarketing);
    CDS_Telemarketing.setObjectName(QStringLiteral("CDS_Telemarketing"));
    CDS_Telemarketing.setProvider(&DSP_Telemarketing);
    CDS_Telemarketing.setReadOnly(true);
    // Runs after every open of the queue, so the formats survive each Reload. It expects these
    // three fields in the result.
    CDS_Telemarketing.AfterOpen = [](TDataSet &dataSet) {
        dataSet.FieldByName(QStringLiteral("LIMITE_CREDITO")).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        dataSet.FieldByName(QStringLiteral("DATA_AGENDA")).setDisplayFormat(shortDateFormat());
        dataSet.FieldByName(QStringLiteral("ULTIMA_COMPRA")).setDisplayFormat(shortDateFormat());
    };
    Q_Empresa.setSQL(QueueStatements::empresa());
    DSP_Empresa.setDataSet(&Q_Empresa);
    CDS_Empresa.setObjectName(QStringLiteral("CDS_Empresa"));
    CDS_Empresa.setProvider(&DSP_Empresa);
    DTS_Empresa.setDataSet(&CDS_Empresa);
    Q_parametroCRM.setObjectName(QStringLiteral("Q_parametroCRM"));
    Q_parametroCRM.setSQL(QueueStatements::parametroCRM());

    buildToolbar();
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(clientArea());
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    auto *clientes = new QWidget(m_tabs);
    clientes->setObjectName(QStringLiteral("tsClientes"));
    auto *minhasVendas = new QWidget(m_tabs);
    minhasVendas->setObjectName(QStringLiteral("tsMinhasVendas"));
    m_tabs->addTab(clientes, QStringLiteral("&Clientes"));
    m_tabs->addTab(minhasVendas, QStringLiteral("&Minhas Vendas"));
    layout->addWidget(m_tabs);

    auto *page = new QHBoxLayout(clientes);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildFilterColumn());
    auto *right = new QVBoxLayout;
    right->addWidget(buildDashboard());
    right->addWidget(buildSearchRow());
    buildGrid();
    right->addWidget(m_gridStack, 1);
    auto *legend = new QLabel(
        QStringLiteral("<span style='color:#8000FF'>■ Agendamento Atrasado</span>&nbsp;&nbsp;"
                       "<span style='color:#006200'>■ Agendados</span>&nbsp;&nbsp;"
                       "<span style='color:blue'>■ Venda Realizada</span>&nbsp;&nbsp;"
                       "<span style='color:#C09601'>■ Atendimento SEM VENDA</span>&nbsp;&nbsp;"
                       "<span style='color:red'>■ Clientes Bloqueados</span>&nbsp;&nbsp;(F5) Alterar Dia de Compra"),
        clientes);
    legend->setObjectName(QStringLiteral("pnlLegenda"));
    right->addWidget(legend);
    page->addLayout(right, 1);

    // Several quick clicks on the category boxes filter once.
    TimerConsulta.setObjectName(QStringLiteral("TimerConsulta"));
    TimerConsulta.setSingleShot(true);
    TimerConsulta.setInterval(500);
    // start() on a running single-shot timer restarts it, so the filter runs 500 ms after the last
    // click, on the day last chosen.
    connect(&TimerConsulta, &QTimer::timeout, this, [this] { guarded([this] { aplicaFiltroFila(selectedDay()); }); });

    // Kept for the life of the workspace; not its child, so that it stays a
    // window of its own.
    m_ocorrencia = new TF_TelemarketingFinalizar(*this);

    LimpaClausulaIn(91);
    // The five category boxes, which FiltrosTela restores on show and stores on close.
    m_listaDeComponentesFiltro = {m_agendados, m_atrasados, m_semAgenda, m_vendas, m_semVendas};
    resize(1280, 760);
    setOpensMaximised(true);
}

TF_Telemarketing::~TF_Telemarketing()
{
    // The dialog has no parent, so it is deleted here explicitly.
    delete m_ocorrencia;
    if (g_atual == this)
        g_atual = nullptr;
}

TF_Telemarketing *TF_Telemarketing::atual()
{
    return g_atual;
}

void TF_Telemarketing::setAtual(TF_Telemarketing *workspace)
{
    g_atual = workspace;
}

void TF_Telemarketing::setAttendanceOpener(AttendanceOpener opener)
{
    g_attendanceOpener = std::move(opener);
}

// Building ---------------------------------------------------------------------

void TF_Telemarketing::buildToolbar()
{
    // The Sair button is widened to the 140 px of the tool buttons added below.
    B_Sair()->setFixedWidth(140);
    struct Button {
        const char *name;
        const char *caption;
        const char *hint;
    };
    const Button buttons[] = {
        {"btnIniciarAtendimento", "&Iniciar Atendimento", "Iniciar Atendimento"},
        {"btnRegistrarOcorrencia", "&Registar Ocorrência", "Registar Ocorrência"},
        {"btnNovoAgendamento", "&Novo Agendamento", "Novo Agendamento"},
        {"btnPerfilCliente", "&Perfil do Cliente", "Perfil do Cliente"},
        {"btnAgendaSemanal", "&Agenda Semanal", "Agenda Semanal"},
        {"btnSolicitarCredito", "Solicitar &Crédito", "Criar Solicitação de Crédito"},
        {"btnConsultaAgendamentos", "Consulta A&gendamentos", "Consulta Agendamentos Futuros"},
    };
    // The context menu: the first item as the button; the other two belong to
    // screens that give them their action.
    QAction *iniciar = Main_PopupMenu()->addAction(QStringLiteral("&Iniciar Atendimento"));
    iniciar->setObjectName(QStringLiteral("IniciarAtendimento1"));
    connect(iniciar, &QAction::triggered, this, [this] { guarded([this] { startAttendanceOnCurrentRow(); }); });
    // Agendamento and Alterar Dia de Compra get no triggered handler here. They are added to the
    // window with WindowShortcut so that F4 and F5 reach them from any widget of the window.
    QAction *agendamento = Main_PopupMenu()->addAction(QStringLiteral("&Agendamento"));
    agendamento->setObjectName(QStringLiteral("Agendamento1"));
    agendamento->setShortcut(Qt::Key_F4);
    QAction *diaCompra = Main_PopupMenu()->addAction(QStringLiteral("&Alterar Dia de Compra"));
    diaCompra->setObjectName(QStringLiteral("AlterarDiaCompra1"));
    diaCompra->setShortcut(Qt::Key_F5);
    for (QAction *action : {agendamento, diaCompra}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    // Buttons are told apart by name. Only Iniciar and Registrar get a click handler here; Novo
    // Agendamento, Agenda Semanal and Consulta Agendamentos get none.
    for (const Button &button : buttons) {
        QToolButton *tool = addToolButton(QString::fromLatin1(button.name), QString::fromUtf8(button.caption),
                                          QString::fromUtf8(button.hint));
        tool->setFixedWidth(140);
        if (qstrcmp(button.name, "btnIniciarAtendimento") == 0) {
            m_iniciar = tool;
            tool->setStyleSheet(QStringLiteral("QToolButton { background: #FFFF80; }"));
            connect(tool, &QToolButton::clicked, this, [this] { guarded([this] { startAttendanceOnCurrentRow(); }); });
        } else if (qstrcmp(button.name, "btnRegistrarOcorrencia") == 0) {
            connect(tool, &QToolButton::clicked, this, [this] { guarded([this] { registraOcorrenciaDaLinha(); }); });
        } else if (qstrcmp(button.name, "btnPerfilCliente") == 0) {
            m_perfil = tool;
        } else if (qstrcmp(button.name, "btnSolicitarCredito") == 0) {
            m_credito = tool;
            // Hidden and disabled until FormShow checks the company's credit control.
            tool->setVisible(false);
            tool->setEnabled(false);
        }
    }
}

QWidget *TF_Telemarketing::buildFilterColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("pnlFiltros"));
    column->setAutoFillBackground(true);
    column->setStyleSheet(QStringLiteral("QWidget#pnlFiltros { background: #9A9A9A; }"));
    column->setFixedWidth(150);
    auto *layout = new QVBoxLayout(column);

    auto *empresa = new QLabel(QStringLiteral("Empresa"), column);
    m_company = new QComboBox(column);
    m_company->setObjectName(QStringLiteral("DBLookupComboBox1"));
    layout->addWidget(empresa);
    layout->addWidget(m_company);

    auto *clientes = new QGroupBox(QStringLiteral("Clientes"), column);
    auto *clientesLayout = new QVBoxLayout(clientes);
    m_meusClientes = filterBox(QStringLiteral("ckbMeusClientes"), QStringLiteral("Meus Clientes"), clientes);
    // The defaults before the saved filters are restored: own customers, scheduled rows.
    m_meusClientes->setChecked(true);
    m_todos = filterBox(QStringLiteral("ckbTodos"), QStringLiteral("Todos"), clientes);
    clientesLayout->addWidget(m_meusClientes);
    clientesLayout->addWidget(m_todos);

    auto *programacao = new QGroupBox(QStringLiteral("Programação"), column);
    auto *programacaoLayout = new QVBoxLayout(programacao);
    m_agendados = filterBox(QStringLiteral("ckbAgendados"), QStringLiteral("Agendados"), programacao);
    m_agendados->setChecked(true);
    m_atrasados = filterBox(QStringLiteral("ckbAtrasados"), QStringLiteral("Atrasados"), programacao);
    m_semAgenda = filterBox(QStringLiteral("ckbSemAgenda"), QStringLiteral("Sem Agenda"), programacao);
    programacaoLayout->addWidget(m_agendados);
    programacaoLayout->addWidget(m_atrasados);
    programacaoLayout->addWidget(m_semAgenda);

    auto *atendidos = new QGroupBox(QStringLiteral("Atendidos"), column);
    auto *atendidosLayout = new QVBoxLayout(atendidos);
    m_vendas = filterBox(QStringLiteral("ckbVendas"), QStringLiteral("Vendas"), atendidos);
    m_semVendas = filterBox(QStringLiteral("ckbSemVendas"), QStringLiteral("Sem Vendas"), atendidos);
    atendidosLayout->addWidget(m_vendas);
    atendidosLayout->addWidget(m_semVendas);

    layout->addWidget(clientes);
    layout->addWidget(programacao);
    layout->addWidget(atendidos);
    layout->addStretch();

    for (QCheckBox *box : {m_meusClientes, m_todos})
        connect(box, &QCheckBox::clicked, this, [this, box] { guarded([&] { meusClientesTodosClicked(box); }); });
    for (QCheckBox *box : {m_agendados, m_atrasados, m_semAgenda, m_vendas, m_semVendas})
        connect(box, &QCheckBox::clicked, this, [this, box] { guarded([&] { categoryClicked(box); }); });
    // Another company is only looked at: the session keeps the host's.
    connect(m_company, &QComboBox::activated, this, [this] {
        guarded([this] {
            aplicaParametros();
            // The parameters can force own-only, so the queue is reloaded only when its loaded
            // kind no longer matches the boxes. The sales card counts per company, so it is always
            // recounted.
            if (CDS_Telemarketing.Active() && QueueRules::mustReload(m_loadedOwnOnly, todos()))
                atualizaFila();
            atualizaCardVendas();
        });
    });
    return column;
}

QWidget *TF_Telemarketing::buildDashboard()
{
    auto *dashboard = new QWidget(this);
    dashboard->setObjectName(QStringLiteral("pnlDashboard"));
    auto *layout = new QHBoxLayout(dashboard);
    layout->addStretch();
    // "Atrasados" stands apart, left of the HOJE caption; the other four cards are today's
    // figures.
    layout->addWidget(card(QStringLiteral("lblAtrasados"), QStringLiteral("Atrasados"), QStringLiteral("#E02020"),
                           QStringLiteral("white"), dashboard, &m_cardAtrasados));
    auto *hoje = new QLabel(QStringLiteral("HOJE"), dashboard);
    hoje->setStyleSheet(QStringLiteral("color: #808080; font-weight: bold; font-size: 12pt;"));
    layout->addSpacing(12);
    layout->addWidget(hoje);
    layout->addWidget(card(QStringLiteral("lblAgendados"), QStringLiteral("Agendados"), QStringLiteral("white"),
                           QStringLiteral("#006200"), dashboard, &m_cardAgendados));
    layout->addWidget(card(QStringLiteral("lblFaltaAtender"), QStringLiteral("Falta Atender"), QStringLiteral("white"),
                           QStringLiteral("#8000FF"), dashboard, &m_cardFaltaAtender));
    layout->addWidget(card(QStringLiteral("lblVendas"), QStringLiteral("Vendas"), QStringLiteral("white"),
                           QStringLiteral("blue"), dashboard, &m_cardVendas));
    layout->addWidget(card(QStringLiteral("lblSemVendas"), QStringLiteral("Sem Vendas"), QStringLiteral("white"),
                           QStringLiteral("#C09601"), dashboard, &m_cardSemVendas));
    return dashboard;
}

QWidget *TF_Telemarketing::buildSearchRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Pesquisar por"), row));
    m_searchMode = new QComboBox(row);
    m_searchMode->setObjectName(QStringLiteral("ComboBoxPesquisa"));
    for (const QueueRules::SearchModeInfo &mode : QueueRules::searchModes())
        m_searchMode->addItem(mode.caption, int(mode.mode));
    // Set before currentIndexChanged is connected, so searchModeChanged cannot run while the week
    // strip and search edit do not exist yet.
    setModoPesquisa(SearchMode::Data);
    layout->addWidget(m_searchMode);

    // The strip sits centred in the space left of the search controls.
    m_weekStrip = new WeekStrip(row);
    layout->addStretch();
    layout->addWidget(m_weekStrip);
    layout->addStretch();

    m_searchPanel = new QWidget(row);
    m_searchPanel->setObjectName(QStringLiteral("pnlPesquisa"));
    auto *searchLayout = new QHBoxLayout(m_searchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(m_searchPanel);
    m_search->setObjectName(QStringLiteral("Edit2"));
    auto *clear = new QToolButton(m_searchPanel);
    clear->setObjectName(QStringLiteral("btnLimparPesquisa"));
    clear->setText(QStringLiteral("Limpar"));
    clear->setToolTip(QStringLiteral("Limpar Pesquisa"));
    auto *back = new QToolButton(m_searchPanel);
    back->setObjectName(QStringLiteral("btnVoltarPesquisa"));
    back->setText(QStringLiteral("Voltar"));
    searchLayout->addWidget(m_search, 1);
    searchLayout->addWidget(clear);
    searchLayout->addWidget(back);
    // Hidden because the starting mode, Data, shows the week strip instead.
    m_searchPanel->setVisible(false);
    layout->addWidget(m_searchPanel, 1);

    connect(m_searchMode, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { searchModeChanged(); }); });
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The edit works in upper case.
        const int cursor = m_search->cursorPosition();
        m_search->setText(text.toUpper());
        m_search->setCursorPosition(cursor);
    });
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { guarded([&] { searchTextChanged(text); }); });
    // Clearing the text runs searchTextChanged with an empty text, which filters today again. The
    // strip is then refilled with the current week (offset 0) and the counters redrawn.
    connect(clear, &QToolButton::clicked, this, [this] {
        guarded([this] {
            m_search->clear();
            m_weekStrip->preencheSemana(0);
            atualizaContadores();
        });
    });
    // Back to Data mode; the index change runs searchModeChanged, which swaps the panels.
    connect(back, &QToolButton::clicked, this, [this] { setModoPesquisa(SearchMode::Data); });
    connect(m_weekStrip, &WeekStrip::filterDay, this, [this](const QDate &day) { guarded([&] { aplicaFiltroFila(day); }); });
    // The queue holds a single week, so a new week needs a reload from the server.
    connect(m_weekStrip, &WeekStrip::weekChanged, this, [this] { guarded([this] { atualizaFila(); }); });
    return row;
}

void TF_Telemarketing::buildGrid()
{
    m_gridStack = new QStackedWidget(this);
    // Page 0 of the stack; atualizaFila shows it while the queue loads.
    auto *waiting = new QLabel(QStringLiteral("Aguarde carregando dados..."), m_gridStack);
    waiting->setObjectName(QStringLiteral("lblAguarde"));
    waiting->setAlignment(Qt::AlignCenter);
    m_gridStack->addWidget(waiting);

    m_model = new TDataSetModel(&CDS_Telemarketing, this);
    m_grid = new TcxGridBandedView(m_gridStack);
    m_grid->setObjectName(QStringLiteral("cxGrid2DBBandedTableView1"));
    m_grid->setGridStyleSheet(TGlobal_Library::instance() ? TGlobal_Library::instance()->Default2
                                                          : standardBandedGridStyleSheet());
    m_grid->setReadOnly(true);
    m_grid->setSourceModel(m_model);
    const CellStyle teal{QColor(0xFA, 0xF5, 0xE4), QColor(0x00, 0x80, 0x80), true, false};
    // The fourth argument of each column below indexes this band list. Band 2, Atendimento, is the
    // one aplicaFiltroFila hides.
    m_grid->setBands({gridBand(QString()), gridBand(QStringLiteral("Agendamento"), teal), gridBand(QStringLiteral("Atendimento")),
                      gridBand(QString()), gridBand(QStringLiteral("Última Compra"), teal), gridBand(QString())});
    m_grid->setColumns({
        gridColumn(QStringLiteral("LEGENDA"), QString(), 24, 0),
        gridColumn(QStringLiteral("DATA_AGENDA"), QStringLiteral("Data"), 75, 1),
        gridColumn(QStringLiteral("HORA_AGENDA"), QStringLiteral("Hora"), 45, 1),
        gridColumn(QStringLiteral("NOME_AGENTE_AGENDA"), QStringLiteral("Agente"), 100, 1),
        gridColumn(QStringLiteral("HORA_ATENDIMENTO"), QStringLiteral("Hora"), 60, 2),
        gridColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 60, 3, false, true),
        gridColumn(QStringLiteral("NOME_FANTASIA"), QStringLiteral("Nome Fantasia"), 200, 3),
        gridColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 220, 3),
        gridColumn(QStringLiteral("CGC"), QStringLiteral("CNPJ"), 120, 3),
        gridColumn(QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 100, 3),
        gridColumn(QStringLiteral("NOME_CONTATO"), QStringLiteral("Contato"), 100, 3),
        gridColumn(QStringLiteral("LIMITE_CREDITO"), QStringLiteral("Limite Crédito"), 100, 3, false, true),
        gridColumn(QStringLiteral("ULTIMA_COMPRA"), QStringLiteral("Data"), 75, 4),
        gridColumn(QStringLiteral("DIAS_ULTIMA_COMPRA"), QStringLiteral("Dias"), 40, 4, false, true),
        gridColumn(QStringLiteral("NOME_AGENTE_ULTIMA_COMPRA"), QStringLiteral("Agente"), 120, 4),
        gridColumn(QStringLiteral("DESC_TIPO_CLIENTE"), QStringLiteral("Tipo Cliente"), 110, 5),
        gridColumn(QStringLiteral("DESC_REGIAO_VENDA"), QStringLiteral("Região Venda"), 110, 5),
        gridColumn(QStringLiteral("DESC_CIDADE"), QStringLiteral("Cidade"), 120, 5),
    });
    m_grid->setFooterVisible(true);
    // The footer counts the customers in both name columns, so a count shows whichever of the two
    // is visible.
    m_grid->setFooterSummaries({footerSummary(QStringLiteral("NOME_FANTASIA"), SummaryKind::Count, QStringLiteral("0")),
                               footerSummary(QStringLiteral("RAZAO_SOCIAL"), SummaryKind::Count, QStringLiteral("0"))});
    // `row` is a visible (filtered) row, so values are read with visibleValue. No style is given
    // when TIPO or STATUS is missing or the row lies beyond the visible count.
    m_grid->setCellStyler([this](int row, const QString &) -> std::optional<CellStyle> {
        const TField *tipo = CDS_Telemarketing.FindField(QStringLiteral("TIPO"));
        const TField *status = CDS_Telemarketing.FindField(QStringLiteral("STATUS"));
        if (!tipo || !status || row >= CDS_Telemarketing.RecordCount())
            return std::nullopt;
        CellStyle style;
        style.text = QueueRules::rowColour(CDS_Telemarketing.visibleValue(row, tipo->Index()).toString(),
                                           CDS_Telemarketing.visibleValue(row, status->Index()).toString());
        return style;
    });
    bindGridToDataSet(m_grid, &CDS_Telemarketing);
    connect(m_grid, &TcxGridBandedView::rowDoubleClicked, this,
            [this] { guarded([this] { startAttendanceOnCurrentRow(); }); });
    m_gridStack->addWidget(m_grid);
    m_gridStack->setCurrentWidget(m_grid);
}

// Showing and closing ------------------------------------------------------------

void TF_Telemarketing::FormShow()
{
    // Credit requests, where the company controls them.
    TSQLQuery validaUsuario;
    validaUsuario.setSQL(QueueStatements::validaUsuario());
    validaUsuario.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = double(EmpresaAtual());
    validaUsuario.Open();
    // An empty result means no credit control. The button is shown only with control set to 1, and
    // enabled only when the user's permission row also has SOLICITAR_CREDITO 1.
    const bool controla = !validaUsuario.IsEmpty()
                          && validaUsuario.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() == 1;
    m_credito->setVisible(controla);
    m_credito->setEnabled(controla && validaUsuario.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() == 1);

    m_meusClientes->setChecked(true);
    m_todos->setChecked(false);
    // Today comes from the server's clock; the strip, counters and day filter all compare against
    // it.
    m_dataAtual = DataHoraServidor().date();
    m_tabs->setCurrentIndex(0);

    // The companies must be loaded before aplicaParametros and updateNameColumns, which both read
    // the combo's company.
    carregaEmpresas();
    setModoPesquisa(SearchMode::Data);
    aplicaParametros();

    FiltrosTela(QLatin1Char('L'), this, m_listaDeComponentesFiltro);
    m_search->setFocus();

    updateNameColumns();
    m_weekStrip->setToday(m_dataAtual);
    // The strip gets today and the current week before the load, because atualizaFila reads its
    // Monday.
    m_weekStrip->preencheSemana(0);
    atualizaFila();
}

// The companies the user may work with, the session's one selected.
void TF_Telemarketing::carregaEmpresas()
{
    CDS_Empresa.Close();
    CDS_Empresa.Open();
    m_company->clear();
    // Column 1 is the caption and column 0, the company code, the item data.
    for (int row = 0; row < CDS_Empresa.RecordCount(); ++row)
        m_company->addItem(CDS_Empresa.visibleValue(row, 1).toString(), CDS_Empresa.visibleValue(row, 0));
    // If the session's company is not among the permitted ones, the combo is left with no
    // selection. empresaSelecionadaCombo then reads 0.
    m_company->setCurrentIndex(m_company->findData(double(EmpresaAtual())));
}

void TF_Telemarketing::closeEvent(QCloseEvent *event)
{
    // The queue is closed before the filters are saved. A failed save is only reported; the window
    // still closes.
    CDS_Telemarketing.Close();
    if (!FiltrosTela(QLatin1Char('E'), this, m_listaDeComponentesFiltro))
        Messages::error(QStringLiteral("Erro ao gravar os filtros padrões do Telemarketing"));
    TCF_Single_Form7::closeEvent(event);
    event->accept();
    emit fechado();
}

// Parameters, reload and counters -----------------------------------------------

double TF_Telemarketing::empresaSelecionadaCombo() const
{
    return m_company->currentData().toDouble();
}

void TF_Telemarketing::aplicaParametros()
{
    Q_parametroCRM.Close();
    Q_parametroCRM.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresaSelecionadaCombo();
    Q_parametroCRM.Open();
    const bool todosPermitido = !Q_parametroCRM.IsEmpty()
                                && Q_parametroCRM.FieldByName(QStringLiteral("VISUALIZAR_TODOS_CLIENTES")).AsInteger() != 0;
    if (!todosPermitido) {
        MarcaCheckBox(false, m_todos);
        MarcaCheckBox(true, m_meusClientes);
        updateAgentColumn();
    }
    m_todos->setVisible(todosPermitido);
    m_meusClientes->setEnabled(todosPermitido);
}

QString TF_Telemarketing::tipoVisualizacao()
{
    // The parameters are read lazily for the combo's company. With no row the view type is T.
    if (!Q_parametroCRM.Active())
        aplicaParametros();
    return Q_parametroCRM.IsEmpty() ? QStringLiteral("T")
                                    : Q_parametroCRM.FieldByName(QStringLiteral("TIPO_VISUALIZACAO")).AsString();
}

bool TF_Telemarketing::todos() const
{
    return m_todos->isChecked();
}

void TF_Telemarketing::atualizaFila()
{
    QDate monday = m_weekStrip->mondayShown();
    // Before the strip has a week, today is sent as the start of the week.
    if (!monday.isValid())
        monday = m_dataAtual;
    m_gridStack->setCurrentIndex(0);
    // repaint paints at once, so the waiting page shows while Reload blocks. Starting attendances
    // stays off until showGrid.
    m_gridStack->repaint();
    m_iniciar->setEnabled(false);
    // A load that fails leaves the rows and counters of the last one.
    const auto showGrid = [this] {
        m_gridStack->setCurrentWidget(m_grid);
        enableRowActions();
    };
    try {
        TParams &params = CDS_Telemarketing.Params();
        params.ParamByName(QStringLiteral("MEUS_CLIENTES")) = m_meusClientes->isChecked() ? 1.0 : 0.0;
        params.ParamByName(QStringLiteral("P_TIPO_VISUALIZACAO")) = tipoVisualizacao();
        params.ParamByName(QStringLiteral("P_DATA_INICIO_SEMANA")) = monday.startOfDay();
        CDS_Telemarketing.Reload();
    } catch (const ConnectionLostError &lost) {
        showGrid();
        // A lost connection is rethrown as its "not done" error, with the reason that the queue
        // was not updated.
        throw lost.naoFeito(QStringLiteral("A fila de clientes não foi atualizada."));
    } catch (...) {
        showGrid();
        throw;
    }
    showGrid();
    // Recorded only after a successful load; mustReload compares the boxes against it.
    m_loadedOwnOnly = m_meusClientes->isChecked();

    // The reloaded rows start without the local category/day filter.
    CDS_Telemarketing.setFiltered(false);
    enableRowActions();
    updateAgentColumn();
    if (m_meusClientes->isChecked())
        m_grid->clearFilterCriteria();
    atualizaContadores();
}

void TF_Telemarketing::atualizaContadores()
{
    const TField *filtro = CDS_Telemarketing.FindField(QStringLiteral("DATA_AGENDA_FILTRO"));
    const QString prefix = todos() ? QStringLiteral("T_") : QString();
    // The counters of a day are on each of its rows; the first one gives them.
    auto firstRowOf = [&](const QDate &day) -> int {
        if (!filtro)
            return -1;
        for (int row = 0; row < CDS_Telemarketing.allRowCount(); ++row)
            if (CDS_Telemarketing.allRowValue(row, filtro->Index()).toDate() == day)
                return row;
        return -1;
    };
    auto counter = [&](int row, const QString &name) {
        if (row < 0)
            return 0;
        return CDS_Telemarketing.allRowValue(row, CDS_Telemarketing.FieldByName(prefix + name).Index()).toInt();
    };
    // Each of the seven panels shows its day's scheduled count; a day without rows shows 0.
    for (int weekday = 1; weekday <= 7; ++weekday)
        m_weekStrip->setCount(weekday, counter(firstRowOf(m_weekStrip->dataDoPainel(weekday)),
                                               QStringLiteral("QTDE_AGENDAMENTO_DATA")));
    // All four cards come from today's first row. If no row falls on today, each card shows 0.
    const int today = firstRowOf(m_dataAtual);
    m_cardAtrasados->setText(QString::number(counter(today, QStringLiteral("QTDE_ATRASADOS_DATA"))));
    m_cardAgendados->setText(QString::number(counter(today, QStringLiteral("QTDE_AGENDAMENTO_DATA"))));
    m_cardSemVendas->setText(QString::number(counter(today, QStringLiteral("QTDE_NEGATIVADOS_DATA"))));
    m_cardFaltaAtender->setText(QString::number(counter(today, QStringLiteral("FALTA_ATENDER"))));
    m_weekStrip->chooseShownDayAgain();
    atualizaCardVendas();
}

void TF_Telemarketing::atualizaCardVendas()
{
    TSQLQuery cardHoje;
    cardHoje.setSQL(OrderSituation::cardHoje());
    // Counted for the combo's company, whatever the loaded queue holds.
    cardHoje.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresaSelecionadaCombo();
    cardHoje.Open();
    m_cardVendas->setText(cardHoje.IsEmpty() ? QStringLiteral("0")
                                             : cardHoje.FieldByName(QStringLiteral("TOTAL_VENDAS_DIA")).AsString());
}

void TF_Telemarketing::aplicaFiltroFila(const QDate &day)
{
    m_filterDay = day;
    // The positional initialisation must follow the field order of Categories: agendados,
    // atrasados, semAgenda, vendas, semVendas.
    const QStringList codes = QueueRules::tipos({m_agendados->isChecked(), m_atrasados->isChecked(),
                                                 m_semAgenda->isChecked(), m_vendas->isChecked(),
                                                 m_semVendas->isChecked()});
    const bool searching = !m_search->text().trimmed().isEmpty();
    const TField *tipo = CDS_Telemarketing.FindField(QStringLiteral("TIPO"));
    const TField *filtro = CDS_Telemarketing.FindField(QStringLiteral("DATA_AGENDA_FILTRO"));
    if (tipo && filtro) {
        const int tipoIndex = tipo->Index();
        const int filtroIndex = filtro->Index();
        // While a search text is present the day is ignored, so the search runs over the whole
        // week. Without the TIPO or DATA_AGENDA_FILTRO columns the filter is left as it was.
        CDS_Telemarketing.setFilter([codes, searching, day, tipoIndex, filtroIndex](const TRowView &row) {
            return codes.contains(row.value(tipoIndex).toString())
                   && (searching || row.value(filtroIndex).toDate() == day);
        });
        CDS_Telemarketing.setFiltered(true);
        CDS_Telemarketing.refilter();
    }
    // The Atendimento band only makes sense for today's rows or a search, so it is hidden
    // otherwise.
    m_grid->setBandVisible(2, searching || day == m_dataAtual);
    enableRowActions();
}

// Filter boxes and search -----------------------------------------------------------

void TF_Telemarketing::meusClientesTodosClicked(QCheckBox *clicked)
{
    QCheckBox *other = clicked == m_todos ? m_meusClientes : m_todos;
    MarcaCheckBox(!clicked->isChecked(), other);
    updateAgentColumn();
    if (m_meusClientes->isChecked())
        m_grid->clearFilterCriteria();
    // No reload when the loaded queue already matches; the counters still change, since own and T_
    // counters differ.
    if (!QueueRules::mustReload(m_loadedOwnOnly, todos())) {
        atualizaContadores();
        return;
    }
    try {
        atualizaFila();
    } catch (...) {
        // The boxes keep telling whose customers the grid holds.
        if (CDS_Telemarketing.Active()) {
            MarcaCheckBox(m_loadedOwnOnly, m_meusClientes);
            MarcaCheckBox(!m_loadedOwnOnly, m_todos);
            updateAgentColumn();
        }
        throw;
    }
}

void TF_Telemarketing::categoryClicked(QCheckBox *clicked)
{
    using QueueRules::ScheduleBox;
    // Read after the click, so `now` already holds the clicked box's new state, which
    // boxToCheckAgain needs.
    const QueueRules::Categories now{m_agendados->isChecked(), m_atrasados->isChecked(), m_semAgenda->isChecked(),
                                     m_vendas->isChecked(), m_semVendas->isChecked()};
    std::optional<ScheduleBox> unchecked;
    if (clicked == m_agendados && !clicked->isChecked())
        unchecked = ScheduleBox::Agendados;
    else if (clicked == m_atrasados && !clicked->isChecked())
        unchecked = ScheduleBox::Atrasados;
    else if (clicked == m_semAgenda && !clicked->isChecked())
        unchecked = ScheduleBox::SemAgenda;
    if (unchecked) {
        if (auto again = QueueRules::boxToCheckAgain(*unchecked, now))
            MarcaCheckBox(true, *again == ScheduleBox::Agendados ? m_agendados : m_semAgenda);
    }
    // Every click, including Vendas and Sem Vendas, restarts the timer; the filter itself runs on
    // its timeout.
    TimerConsulta.start();
}

void TF_Telemarketing::searchModeChanged()
{
    const bool byDate = modoPesquisa() == SearchMode::Data;
    m_weekStrip->setVisible(byDate);
    m_searchPanel->setVisible(!byDate);
    {
        // Blocked so the clearing does not run searchTextChanged and filter in the middle of the
        // mode switch.
        const QSignalBlocker blocker(m_search);
        m_search->clear();
    }
    m_grid->clearFilterCriteria();
    updateNameColumns();
    if (byDate) {
        // Without a loaded queue there is nothing to count or filter; FormShow does that later.
        if (CDS_Telemarketing.Active()) {
            m_weekStrip->preencheSemana(0);
            atualizaContadores();
            aplicaFiltroFila(m_dataAtual);
        }
    } else {
        m_search->setFocus();
    }
}

void TF_Telemarketing::searchTextChanged(const QString &text)
{
    // aplicaFiltroFila reads the new text. Example: the first character switches the base filter
    // to the whole week, and deleting back to empty returns it to today. Longer texts leave the
    // base filter as it is.
    if (text.size() <= 1)
        aplicaFiltroFila(m_dataAtual);
    const QueueRules::SearchModeInfo &mode = QueueRules::searchMode(modoPesquisa());
    // Data mode has no column, so only the base filter applies.
    if (mode.field.isEmpty())
        return;
    const QString value = text.trimmed();
    m_grid->clearFilterCriteria();
    // An empty text or "0" only clears the column criterion.
    if (value.isEmpty() || value == QLatin1String("0"))
        return;
    m_grid->setFilterCriterion(mode.field, mode.equals ? FilterOperator::Equals : FilterOperator::Contains, value);
}

void TF_Telemarketing::updateNameColumns()
{
    QString tipoNomeCliente;
    // When the combo's company is not in CDS_Empresa the choice is empty, which nameColumns reads
    // as the trade name.
    if (CDS_Empresa.Active() && CDS_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), {empresaSelecionadaCombo()}))
        tipoNomeCliente = CDS_Empresa.FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString();
    const QueueRules::NameColumns shown = QueueRules::nameColumns(modoPesquisa(), tipoNomeCliente);
    m_grid->setColumnVisible(QStringLiteral("NOME_FANTASIA"), shown.fantasia);
    m_grid->setColumnVisible(QStringLiteral("RAZAO_SOCIAL"), shown.razao);
}

QueueRules::SearchMode TF_Telemarketing::modoPesquisa() const
{
    // The combo's item data holds int(SearchMode), put there by buildSearchRow.
    return SearchMode(m_searchMode->currentData().toInt());
}

void TF_Telemarketing::setModoPesquisa(QueueRules::SearchMode mode)
{
    m_searchMode->setCurrentIndex(m_searchMode->findData(int(mode)));
}

void TF_Telemarketing::updateAgentColumn()
{
    // The schedule's agent column is shown only with all customers, where rows can belong to
    // several agents.
    m_grid->setColumnVisible(QStringLiteral("NOME_AGENTE_AGENDA"), todos());
}

void TF_Telemarketing::enableRowActions()
{
    const bool rows = CDS_Telemarketing.Active() && CDS_Telemarketing.RecordCount() > 0;
    m_perfil->setEnabled(rows);
    m_iniciar->setEnabled(rows);
}

QDate TF_Telemarketing::selectedDay() const
{
    // The day last filtered, else today; the timer's filter uses it so a category click keeps the
    // chosen day.
    return m_filterDay.isValid() ? m_filterDay : m_dataAtual;
}

bool TF_Telemarketing::temLinhaAtual() const
{
    // Also requires the grid to have a current row; the starting actions do nothing without one.
    return CDS_Telemarketing.Active() && !CDS_Telemarketing.IsEmpty() && m_grid->currentSourceRow() >= 0;
}

void TF_Telemarketing::startAttendanceOnCurrentRow()
{
    if (!temLinhaAtual())
        return;
    const LinhaFila linha = LinhaFila::atual(CDS_Telemarketing);
    // Emitted before the attendance is prepared, so listeners are told even when
    // preparaAtendimento then refuses.
    emit iniciarAtendimento(linha.codigoCliente);
    iniciaAtendimentoDaLinha(linha);
}

void TF_Telemarketing::iniciaAtendimentoDaLinha(const LinhaFila &linha)
{
    // When preparaAtendimento refuses, nothing is recorded and the queue is not reloaded.
    if (!AttendanceStart(m_contexto).preparaAtendimento(linha))
        return;
    iniciaAtendimento(linha.nomeContato, linha.telefone, true, m_contexto.codigoRepresentante, linha.codigoCliente,
                      linha.idAgendaCallcenter);
    localizaCliente(linha.codigoCliente);
    // The reload puts the new attendance on the grid; it needs a loaded queue.
    if (CDS_Telemarketing.Active())
        atualizaFila();
}

void TF_Telemarketing::iniciaAtendimentoCliente(double codigoCliente)
{
    if (!CDS_Empresa.Active())
        carregaEmpresas();
    TSQLQuery cliente;
    cliente.setSQL(AttendanceStatements::linhaDoCliente());
    cliente.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = codigoCliente;
    cliente.Open();
    // The code is shown without decimals, for example 1234.0 as "1234".
    if (cliente.IsEmpty())
        throw Error(QStringLiteral("Cliente %1 não encontrado.").arg(codigoCliente, 0, 'f', 0));
    iniciaAtendimentoDaLinha(LinhaFila::atual(cliente));
}

void TF_Telemarketing::iniciaAtendimento(const QString &nomeContato, const QString &telefone, bool abrirTela,
                                         double agente, double cliente, double idAgenda)
{
    AttendanceStart(m_contexto).registraAtendimento(nomeContato, telefone, agente, cliente, idAgenda);
    // abrirTela is false when recording an occurrence, so no attendance screen opens then.
    if (abrirTela && g_attendanceOpener)
        g_attendanceOpener(*this, QStringLiteral("Insert"), 0);
}

void TF_Telemarketing::registraOcorrenciaDaLinha()
{
    if (!temLinhaAtual())
        return;
    const LinhaFila linha = LinhaFila::atual(CDS_Telemarketing);
    // A row without a schedule cannot take an occurrence; preparaOcorrencia is called only for its
    // message.
    if (linha.dataAgenda.isNull()) {
        AttendanceStart(m_contexto).preparaOcorrencia(linha); // tells why
        return;
    }
    // Everything the registration writes, the dialog's work included, is
    // kept only when the dialog ends with OK.
    const QSqlDatabase db = TGlobal_Library::connection();
    // A transaction is opened only when none is; a caller's transaction is left for the caller to
    // commit or undo.
    const bool propria = !Transaction::isOpen(db);
    if (propria)
        Transaction::start(db);
    bool registrada = false;
    try {
        AttendanceStart inicio(m_contexto);
        if (inicio.preparaOcorrencia(linha)) {
            // The attendance is the row's own agent's; the agent chosen stays
            // in the context for the dialog.
            iniciaAtendimento(linha.nomeContato, linha.telefone, false, linha.idAgenteVendas, linha.codigoCliente,
                              linha.idAgendaCallcenter);
            localizaCliente(linha.codigoCliente);
            // Occurrence mode with order key 0, so the dialog's OK validates no order and closes
            // nothing that this rollback could not undo.
            m_ocorrencia->finalizar = false;
            m_ocorrencia->sequencial_pedido = 0;
            m_ocorrencia->setTipoOcorrenciaVisivel(true);
            // The attendance is closed before the dialog opens, still inside the transaction.
            inicio.encerraAtendimento();
            registrada = m_ocorrencia->exec() == QDialog::Accepted;
        }
    } catch (...) {
        // Any error undoes the own transaction and goes on to the caller; the queue is then not
        // reloaded.
        if (propria)
            Transaction::rollback(db);
        throw;
    }
    if (propria) {
        if (registrada)
            Transaction::commit(db);
        else
            Transaction::rollback(db);
    }
    // Reloaded whether the dialog ended with OK or not.
    atualizaFila();
}

void TF_Telemarketing::localizaCliente(double codigoCliente)
{
    // Moves the queue's current record to the customer; nothing happens when the queue is closed
    // or the customer absent.
    if (CDS_Telemarketing.Active())
        CDS_Telemarketing.Locate(QStringLiteral("CODIGO_CLIENTE"), {codigoCliente});
}

int TF_Telemarketing::F_Busca_Ocorrencia_Cancelamento()
{
    return parametroCRM(QStringLiteral("ID_TIPO_OCORRENCIACANCELAMENTO"));
}

int TF_Telemarketing::permiteFinalizarVendaSemFecharPedido()
{
    return parametroCRM(QStringLiteral("PERMITIR_SALVAR_PED_SEM_FECHAR"));
}

int TF_Telemarketing::parametroCRM(const QString &campo)
{
    if (!Q_parametroCRM.Active())
        aplicaParametros();
    // A company without a parameters row gives 0 for every field.
    return Q_parametroCRM.IsEmpty() ? 0 : Q_parametroCRM.FieldByName(campo).AsInteger();
}

QString TF_Telemarketing::descNomeCliente()
{
    if (CDS_Empresa.Active() && CDS_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), {empresaSelecionadaCombo()}))
        return CDS_Empresa.FieldByName(QStringLiteral("DESC_NOME_CLIENTE")).AsString();
    // The default when the company is unknown, as for a company without parameters.
    return QStringLiteral("Nome Fantasia");
}

void TF_Telemarketing::selecionaEmpresa(double codigoEmpresa)
{
    const int index = m_company->findData(codigoEmpresa);
    // An unknown or already selected company changes nothing and reapplies no parameters.
    if (index < 0 || index == m_company->currentIndex())
        return;
    // setCurrentIndex does not emit activated, so unlike a user's choice this neither reloads the
    // queue nor recounts sales.
    m_company->setCurrentIndex(index);
    aplicaParametros();
}

std::optional<TF_Telemarketing::PedidoMinhasVendas> TF_Telemarketing::pedidoMinhasVendas() const
{
    // The "Minhas Vendas" list is not loaded by this workspace yet.
    return std::nullopt;
}

// Keyboard -------------------------------------------------------------------------

void TF_Telemarketing::keyPressEvent(QKeyEvent *event)
{
    // These keys act only on the Clientes tab; other tabs get the base form's handling.
    if (m_tabs->currentIndex() != 0)
        return TCF_Single_Form7::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One place starts the attendance, so one Enter starts at most one.
        guarded([this] { startAttendanceOnCurrentRow(); });
        return;
    case Qt::Key_Escape:
        // Escape moves to the search edit with its text selected, ready to be typed over.
        m_search->setFocus();
        m_search->selectAll();
        return;
    default:
        TCF_Single_Form7::keyPressEvent(event);
    }
}

// The base form previews every key of the application; Tab between the
// search edit and the grid is taken here.
bool TF_Telemarketing::eventFilter(QObject *watched, QEvent *event)
{
    // m_tabs is tested for null, so key events seen before the tabs exist pass to the base form.
    if (event->type() == QEvent::KeyPress && m_tabs && m_tabs->currentIndex() == 0) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab swaps focus between the search edit and the grid and is consumed. A Tab from any
        // other widget goes on to the base form.
        if (key->key() == Qt::Key_Tab && (watched == m_search || watched == m_grid)) {
            if (watched == m_search)
                m_grid->setFocus();
            else
                m_search->setFocus();
            return true;
        }
    }
    return TCF_Single_Form7::eventFilter(watched, event);
}

} // namespace vorix

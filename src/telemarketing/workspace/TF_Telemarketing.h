#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Single_Form7.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/QueueRules.h"

#include <QDate>
#include <QTimer>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace vorix {

class TcxGridBandedView;
class TDataSetModel;
class TDBLookupComboBox;
class TF_TelemarketingFinalizar;
class WeekStrip;
struct LinhaFila;

// The agent's workspace: the week's customer queue with its filters,
// counters, search and week strip. Each opening of the telemarketing function
// creates one; the latest is the module's current workspace, whose attendance
// context the other screens read.
class TF_Telemarketing : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_Telemarketing(QWidget *parent = nullptr);
    ~TF_Telemarketing() override;

    static TF_Telemarketing *atual();
    static void setAtual(TF_Telemarketing *workspace);

    // Reloads the queue for the week shown and recomputes the counters.
    void atualizaFila();
    // Counts of the day panels and the cards, from the loaded queue.
    void atualizaContadores();
    // Filters the loaded queue in memory for the day (and the category boxes).
    void aplicaFiltroFila(const QDate &day);
    // The "Vendas" card: today's orders of the company typed by the agent.
    void atualizaCardVendas();

    // The call in progress, read by the screens the workspace opens.
    AttendanceContext &contexto() { return m_contexto; }
    // The occurrence dialog, made with the workspace and reused.
    TF_TelemarketingFinalizar &ocorrencia() const { return *m_ocorrencia; }

    // Call-centre parameters of the company of the combo box: the occurrence
    // type that stands for a cancellation, and whether an attendance may end
    // with its order left open (1).
    int F_Busca_Ocorrencia_Cancelamento();
    int permiteFinalizarVendaSemFecharPedido();
    // How the company of the combo box names customers: "Razão Social" or
    // "Nome Fantasia".
    QString descNomeCliente();
    // Moves the company combo box to the company (an order reopened in
    // another company); its parameters are applied.
    void selecionaEmpresa(double codigoEmpresa);
    // The situation ("A" approved...) and approval need ("S") of the order
    // reopened from "Minhas Vendas", when that list is open.
    struct PedidoMinhasVendas {
        QString situacao;
        QString necessitaAprovacao;
    };
    std::optional<PedidoMinhasVendas> pedidoMinhasVendas() const;

    // "&Iniciar Atendimento" for a customer whether or not the queue holds
    // him, as a queue row without a schedule would start it (developer tools).
    void iniciaAtendimentoCliente(double codigoCliente);

    // Inserts the attendance row of the call (the context keeps its key and
    // start) and, with abrirTela, opens the attendance screen for a new order.
    void iniciaAtendimento(const QString &nomeContato, const QString &telefone, bool abrirTela, double agente,
                           double cliente, double idAgenda);

    // Opens the attendance screen in a state ("Insert", or "Edit" with the
    // order) and returns when it closes. The module sets it: the screen lives
    // in a library that builds on this one.
    using AttendanceOpener = std::function<void(TF_Telemarketing &, const QString &estado, double sequencialPedido)>;
    static void setAttendanceOpener(AttendanceOpener opener);

    // "Pesquisar por": what the search box looks for, or "Data".
    QueueRules::SearchMode modoPesquisa() const;
    void setModoPesquisa(QueueRules::SearchMode mode);

    QDate dataAtual() const { return m_dataAtual; }
    // The company of the combo box: the one whose queue parameters, sales
    // card and lists the agent is looking at. Choosing it leaves the
    // session's company (the host's) as it is.
    double empresaSelecionadaCombo() const;
    TClientDataSet &queue() { return CDS_Telemarketing; }
    TcxGridBandedView *grid() const { return m_grid; }
    WeekStrip *weekStrip() const { return m_weekStrip; }

signals:
    // The agent closed the window (closing only hides it).
    void fechado();
    // Enter, a double click or "&Iniciar Atendimento" on a queue row.
    void iniciarAtendimento(double codigoCliente);

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    QWidget *buildFilterColumn();
    QWidget *buildDashboard();
    QWidget *buildSearchRow();
    void buildGrid();
    void aplicaParametros();
    void meusClientesTodosClicked(QCheckBox *clicked);
    void categoryClicked(QCheckBox *clicked);
    void searchModeChanged();
    void searchTextChanged(const QString &text);
    void updateNameColumns();
    void updateAgentColumn();
    void enableRowActions();
    bool temLinhaAtual() const;
    void carregaEmpresas();
    void startAttendanceOnCurrentRow();
    void iniciaAtendimentoDaLinha(const LinhaFila &linha);
    void registraOcorrenciaDaLinha();
    void localizaCliente(double codigoCliente);
    int parametroCRM(const QString &campo);
    QString tipoVisualizacao();
    bool todos() const;
    QDate selectedDay() const;

    TSQLQuery Q_Telemarketing;
    TDataSetProvider DSP_Telemarketing;
    TClientDataSet CDS_Telemarketing;
    TSQLQuery Q_Empresa;
    TDataSetProvider DSP_Empresa;
    TClientDataSet CDS_Empresa;
    TDataSource DTS_Empresa;
    TSQLQuery Q_parametroCRM;

    TDataSetModel *m_model = nullptr;
    TcxGridBandedView *m_grid = nullptr;
    QStackedWidget *m_gridStack = nullptr;
    WeekStrip *m_weekStrip = nullptr;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_company = nullptr;
    QComboBox *m_searchMode = nullptr;
    QLineEdit *m_search = nullptr;
    QWidget *m_searchPanel = nullptr;
    QCheckBox *m_meusClientes = nullptr;
    QCheckBox *m_todos = nullptr;
    QCheckBox *m_agendados = nullptr;
    QCheckBox *m_atrasados = nullptr;
    QCheckBox *m_semAgenda = nullptr;
    QCheckBox *m_vendas = nullptr;
    QCheckBox *m_semVendas = nullptr;
    QList<QWidget *> m_listaDeComponentesFiltro;
    QLabel *m_cardAtrasados = nullptr;
    QLabel *m_cardAgendados = nullptr;
    QLabel *m_cardFaltaAtender = nullptr;
    QLabel *m_cardVendas = nullptr;
    QLabel *m_cardSemVendas = nullptr;
    QToolButton *m_iniciar = nullptr;
    QToolButton *m_perfil = nullptr;
    QToolButton *m_credito = nullptr;
    QTimer TimerConsulta;

    AttendanceContext m_contexto;
    TF_TelemarketingFinalizar *m_ocorrencia = nullptr;
    QDate m_dataAtual;
    QDate m_filterDay;
    bool m_loadedOwnOnly = true;
};

} // namespace vorix

// The attendance screen's page "Perfil": the customer's credit, receivables,
// registration, blocks and occurrences above, latest purchases and charts below.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/controls/GridBinding.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/AttendanceGrids.h"
#include "telemarketing/customerview/CustomerCharts.h"
#include "telemarketing/customerview/UltimasComprasPanel.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorix {

namespace {
// One display row. The caption is read as UTF-8 where used, while the field and object name are
// read as Latin-1.
struct Valor {
    const char *caption;
    const char *field;
    const char *objectName;
};

// With a null source the label stays unbound and field is unused. The limit labels on the Créditos
// page rely on this and keep the field in a "campo" property instead.
AttendanceFieldLabel *valueLabel(const char *objectName, TDataSource *source, const char *field, QWidget *parent)
{
    auto *label = new AttendanceFieldLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setMinimumWidth(110);
    if (source) {
        label->setDataSource(source);
        label->setDataField(QString::fromLatin1(field));
    }
    return label;
}

// Wraps content in a margin-free page, so the tab page carries its own object name while the
// content keeps its own.
QWidget *pageOf(const QString &objectName, QWidget *content, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(objectName);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}
} // namespace

// The style comes from TGlobal_Library when an instance exists, else from the standard sheets.
// banded picks Default2 over Default; for example, banded false with a library present gives
// library->Default.
TcxGridBandedView *TF_TelemarketingAtendimento::makeGrid(const QString &objectName, TDataSource &source, bool banded,
                                                        QWidget *parent)
{
    auto *grid = new TcxGridBandedView(parent);
    grid->setObjectName(objectName);
    const TGlobal_Library *library = TGlobal_Library::instance();
    grid->setGridStyleSheet(banded ? (library ? library->Default2 : standardBandedGridStyleSheet())
                                   : (library ? library->Default : standardGridStyleSheet()));
    grid->setReadOnly(true);
    // The model is parented to the grid, so it is deleted with the grid. It wraps the data set
    // behind source, not the source itself.
    grid->setSourceModel(new TDataSetModel(source.DataSet(), grid));
    bindGridToDataSet(grid, source.DataSet());
    return grid;
}

// The upper tabs and the lower tabs are splitter panes 0 and 1, in creation order.
QWidget *TF_TelemarketingAtendimento::buildPerfilPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsPerfil"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Vertical, page);
    layout->addWidget(splitter);

    // Tabs are added in this order, giving indexes 0 to 4: Créditos, Títulos a Receber, Dados
    // Cadastrais, Crédito/Bloqueio, Ocorrências.
    m_paginasPerfil = new QTabWidget(splitter);
    m_paginasPerfil->setObjectName(QStringLiteral("PageControlPerfil"));
    m_paginasPerfil->addTab(buildCreditosPage(), QStringLiteral("Créditos"));
    m_paginasPerfil->addTab(buildTitulosReceberPage(), QStringLiteral("Títulos a Receber"));
    m_paginasPerfil->addTab(buildDadosCadastraisPage(), QStringLiteral("Dados Cadastrais"));

    auto *bloqueios = makeGrid(QStringLiteral("cxGridBloqueio"), m_dm->DS_Bloqueio, false, m_paginasPerfil);
    bloqueios->setColumns(AttendanceGrids::bloqueios());
    m_paginasPerfil->addTab(bloqueios, QStringLiteral("Crédito/Bloqueio"));
    auto *ocorrencias = makeGrid(QStringLiteral("cxGridOcorrenciasPerfil"), m_dm->DS_Ocorrencias, false, m_paginasPerfil);
    ocorrencias->setColumns(AttendanceGrids::ocorrenciasPerfil());
    m_paginasPerfil->addTab(ocorrencias, QStringLiteral("Ocorrências"));

    m_paginasPerfilInferior = new QTabWidget(splitter);
    m_paginasPerfilInferior->setObjectName(QStringLiteral("PageControlPerfilInferior"));
    // Created without a parent; pageOf's layout adopts it.
    m_ultimasCompras = new UltimasComprasPanel(*m_dm);
    m_paginasPerfilInferior->addTab(pageOf(QStringLiteral("tsUltimasCompras"), m_ultimasCompras, m_paginasPerfilInferior),
                                    QStringLiteral("Últimas Compras"));
    m_graficos = new CustomerCharts(*m_dm);
    QWidget *graficos = pageOf(QStringLiteral("tsGraficos"), m_graficos, m_paginasPerfilInferior);
    m_paginasPerfilInferior->addTab(graficos, QStringLiteral("Gráficos (Últimos 12 meses)"));
    // The chart shown loads as its page comes up.
    connect(m_paginasPerfilInferior, &QTabWidget::currentChanged, this, [this, graficos] {
        // This is connected after both tabs exist, so the currentChanged sent when the first tab
        // was added never reaches it. The charts load only on switching to Gráficos, and again on
        // each return to it.
        if (m_paginasPerfilInferior->currentWidget() == graficos)
            guarded([this] { m_graficos->carregaGraficoVisivel(); });
    });
    return page;
}

// The history and limit boxes sit side by side with equal stretch.
QWidget *TF_TelemarketingAtendimento::buildCreditosPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsCreditos"));
    auto *layout = new QHBoxLayout(page);

    auto *historico = new QGroupBox(QStringLiteral("Histórico de Crédito"), page);
    historico->setObjectName(QStringLiteral("gbHistoricoCredito"));
    auto *form = new QFormLayout(historico);
    const Valor historicoValores[] = {
        {"Cliente desde", "DATA_CADASTRO", "lblClienteDesde"},
        {"Situação do Crédito", "SITUACAO_CLIENTE", "lblSituacaoCliente"},
        {"Vencido", "VENCIDO", "lblVencido"},
        {"A Vencer", "A_VENCER", "lblAVencer"},
        {"Vincendo", "VINCENDO", "lblVincendo"},
        {"Maior Compra", "MAIOR_COMPRA", "lblMaiorCompra"},
        {"Última Compra", "ULTIMA_COMPRA", "lblUltimaCompra"},
        {"Maior Acúmulo", "MAIOR_ACUMULO", "lblMaiorAcumulo"},
        {"Média de Atraso (dias)", "MEDIA_DIAS_ATRASO", "lblMediaDiasAtraso"},
    };
    // These labels bind straight to DsDadosCredito, unlike the limit labels below.
    for (const Valor &valor : historicoValores)
        form->addRow(QString::fromUtf8(valor.caption), valueLabel(valor.objectName, &m_dm->DsDadosCredito, valor.field, historico));
    layout->addWidget(historico, 1);

    // Bound to the customer's or the network's limits by ajustaLimiteCredito.
    auto *limite = new QGroupBox(QStringLiteral("Limite de Crédito"), page);
    limite->setObjectName(QStringLiteral("gbLimiteCredito"));
    // m_caixasCredito also receives the Resumo page's credit box, so both boxes are reachable from
    // one list.
    m_caixasCredito << limite;
    auto *limiteForm = new QFormLayout(limite);
    const Valor limites[] = {
        {"Limite de Crédito", "LIMITE_CREDITO", "lblLimiteCredito"},
        {"Limite p/ Pedido", "LIMITE_PEDIDO", "lblLimitePedido"},
        {"Débito", "LIMITE_DEBITO", "lblDebito"},
        {"Pedidos a Faturar", "PEDIDOS_PENDENTES", "lblPedidosFaturar"},
        {"Disponível p/ Compra", "SALDO", "lblDisponivel"},
        {"Último Bloqueio", "ULTIMO_BLOQUIEO", "lblUltimoBloqueio"},
    };
    // Each limit label is created unbound. It is kept in m_valoresCredito with its field name for
    // later binding.
    for (const Valor &valor : limites) {
        AttendanceFieldLabel *label = valueLabel(valor.objectName, nullptr, valor.field, limite);
        // The "campo" property holds the field name, since the label has no data source to carry
        // it.
        label->setProperty("campo", QString::fromLatin1(valor.field));
        m_valoresCredito << label;
        limiteForm->addRow(QString::fromUtf8(valor.caption), label);
    }
    layout->addWidget(limite, 1);
    return page;
}

QWidget *TF_TelemarketingAtendimento::buildTitulosReceberPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsTitulosReceber"));
    auto *layout = new QVBoxLayout(page);
    auto *filtros = new QHBoxLayout;
    m_ckbLiquidados = new QCheckBox(QStringLiteral("Liquidados"), page);
    m_ckbLiquidados->setObjectName(QStringLiteral("ckbLiquidados"));
    m_ckbEmAberto = new QCheckBox(QStringLiteral("Em Aberto"), page);
    m_ckbEmAberto->setObjectName(QStringLiteral("ckbEmAberto"));
    // Only "Em Aberto" starts checked, so the default shows open titles.
    m_ckbEmAberto->setChecked(true);
    filtros->addWidget(m_ckbLiquidados);
    filtros->addWidget(m_ckbEmAberto);
    filtros->addStretch();
    layout->addLayout(filtros);
    auto *grid = makeGrid(QStringLiteral("cxGridTitulosReceber"), m_dm->DTS_TitulosReceber, false, page);
    grid->setColumns(AttendanceGrids::titulosReceber());
    grid->setFooterVisible(true);
    grid->setFooterSummaries(AttendanceGrids::titulosReceberRodape());
    layout->addWidget(grid, 1);
    // clicked fires on user toggles only, not on setChecked, so the default above does not trigger
    // abreTitulosReceber. Either box reloads the titles.
    for (QCheckBox *box : {m_ckbLiquidados, m_ckbEmAberto})
        connect(box, &QCheckBox::clicked, this, [this] { guarded([this] { abreTitulosReceber(); }); });
    return page;
}

// Lays out caption/value pairs two per grid row.
QWidget *TF_TelemarketingAtendimento::buildDadosCadastraisPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsDadosCadastrais"));
    auto *grid = new QGridLayout(page);
    const Valor cadastro[] = {
        {"CPF/CNPJ", "CPF_CNPJ", "lblCpfCnpj"},
        {"Razão Social", "NOME", "lblRazaoSocial"},
        {"Nome Fantasia", "FANTASIA", "lblFantasia"},
        {"RG/Inscrição", "RG_INSCRICAO", "lblInscricao"},
        {"Inscrição Municipal", "INSCRICAO_MUNICIPAL", "lblInscricaoMunicipal"},
        {"CEP", "CEP", "lblCep"},
        {"Endereço", "ENDERECO", "lblEndereco"},
        {"Número", "NUMERO", "lblNumero"},
        {"Bairro", "BAIRRO", "lblBairro"},
        {"Cidade", "CIDADE", "lblCidade"},
        {"UF", "UF", "lblUf"},
        {"Fone", "FONE", "lblFone"},
        {"Fax", "FAX", "lblFax"},
        {"Celular", "CELULAR", "lblCelular"},
        {"E-mail", "E_MAIL", "lblEmail"},
        {"Contato", "CONTATO", "lblContato"},
        {"Endereço de Cobrança", "COBRANCA", "lblCobrancaCadastro"},
        {"Local de Entrega", "LOCAL_ENTREGA", "lblLocalEntregaCadastro"},
    };
    int row = 0;
    for (const Valor &valor : cadastro) {
        AttendanceFieldLabel *label = valueLabel(valor.objectName, &m_dm->DsCliente, valor.field, page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Even entries go to columns 0–1 and odd ones to 2–3. For example, entry 5 lands in grid
        // row 2, columns 2 and 3.
        const int column = (row % 2) * 2;
        // Captions are UTF-8 for the accented text.
        grid->addWidget(new QLabel(QString::fromUtf8(valor.caption), page), row / 2, column);
        grid->addWidget(label, row / 2, column + 1);
        ++row;
    }
    // Only the two value columns stretch; the caption columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // After 18 entries row is 18, so row 10 takes the spare height. The nine filled rows, 0–8,
    // stay packed at the top.
    grid->setRowStretch(row / 2 + 1, 1);
    return page;
}

} // namespace vorix

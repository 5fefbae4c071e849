// The attendance screen's page "Atendimento": the product filters, the price
// list with the order's totals, and the customer's occurrences and returns.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/grid/TcxGridBandedView.h"
#include "framework/widgets/TNumEdit.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/AttendanceGrids.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

namespace {
// The product filters: component name, caption, checked at design.
struct Filtro {
    const char *name;
    const char *caption;
    bool checked;
};
const Filtro kFiltros[] = {
    {"ckbTodos", "TODOS", false},
    {"ckbPedidoAtual", "Pedido Atual", true},
    {"ckbUltimaCompra", "Ultima Compra", true},
    {"ckbJaComprados", "Já Comprados", false},
    {"ckbNuncaComprados", "Nunca Comprados", false},
    {"ckbPromocoes", "Promoções", false},
    {"ckbCortes", "Cortes", true},
};

AttendanceFieldLabel *total(QHBoxLayout *strip, const char *objectName, const QString &caption, QWidget *parent)
{
    strip->addWidget(new QLabel(caption, parent));
    auto *value = new AttendanceFieldLabel(parent);
    value->setObjectName(QString::fromLatin1(objectName));
    value->setMinimumWidth(100);
    strip->addWidget(value);
    return value;
}
} // namespace

QWidget *TF_TelemarketingAtendimento::buildAtendimentoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsAtendimento"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildProdutosColumn());

    auto *splitter = new QSplitter(Qt::Vertical, page);
    auto *precos = new QWidget(splitter);
    auto *precosLayout = new QVBoxLayout(precos);
    precosLayout->setContentsMargins(0, 0, 0, 0);

    auto *totais = new QHBoxLayout;
    auto *pretendidaLabel = new QLabel(QStringLiteral("Quantidade Pretendida"), precos);
    pretendidaLabel->setObjectName(QStringLiteral("lblQtdePretendida"));
    auto *pretendida = new TNumEdit(precos);
    pretendida->setObjectName(QStringLiteral("EdtQtdePretendida"));
    pretendida->setDecimals(0);
    pretendida->setShowSeparator(false);
    pretendida->setAlignment(Qt::AlignRight);
    pretendida->setMaximumWidth(100);
    totais->addWidget(pretendidaLabel);
    totais->addWidget(pretendida);
    totais->addStretch();
    total(totais, "lblTotalPedidoAtendimento", QStringLiteral("Total Pedido"), precos);
    total(totais, "lblPesoAtendimento", QStringLiteral("Peso"), precos);
    total(totais, "lblVolumesAtendimento", QStringLiteral("Volumes"), precos);
    precosLayout->addLayout(totais);

    auto *pesquisa = new QHBoxLayout;
    auto *opcao = new QComboBox(precos);
    opcao->setObjectName(QStringLiteral("cbOpcaoPesquisa"));
    auto *texto = new QLineEdit(precos);
    texto->setObjectName(QStringLiteral("edtPesquisaProduto"));
    pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisar por"), precos));
    pesquisa->addWidget(opcao);
    pesquisa->addWidget(texto, 1);
    precosLayout->addLayout(pesquisa);

    // The panel behind the price grid tells why the grid is hidden.
    auto *fundo = new QLabel(precos);
    fundo->setObjectName(QStringLiteral("pnlConsultaPrecos"));
    fundo->setAlignment(Qt::AlignCenter);
    auto *grade = makeGrid(QStringLiteral("cxGridConsultaPrecos"), m_dm->DTS_ConsultaPrecos, true, precos);
    precosLayout->addWidget(fundo);
    precosLayout->addWidget(grade, 1);
    fundo->hide();

    auto *legenda = new QLabel(precos);
    legenda->setObjectName(QStringLiteral("pnlLegendaPrecos"));
    precosLayout->addWidget(legenda);

    auto *historico = new QWidget(splitter);
    auto *historicoLayout = new QHBoxLayout(historico);
    historicoLayout->setContentsMargins(0, 0, 0, 0);
    auto *ocorrenciasBox = new QGroupBox(QStringLiteral("Ocorrências"), historico);
    auto *ocorrenciasLayout = new QVBoxLayout(ocorrenciasBox);
    auto *ocorrencias = makeGrid(QStringLiteral("cxGridOcorrencias"), m_dm->DS_Ocorrencias, false, ocorrenciasBox);
    ocorrencias->setColumns(AttendanceGrids::ocorrencias());
    ocorrenciasLayout->addWidget(ocorrencias);
    auto *devolucoesBox = new QGroupBox(QStringLiteral("Devoluções"), historico);
    auto *devolucoesLayout = new QVBoxLayout(devolucoesBox);
    auto *devolucoes = makeGrid(QStringLiteral("cxGridDevolucoes"), m_dm->DS_BO, false, devolucoesBox);
    devolucoes->setColumns(AttendanceGrids::devolucoes());
    devolucoesLayout->addWidget(devolucoes);
    historicoLayout->addWidget(ocorrenciasBox, 1);
    historicoLayout->addWidget(devolucoesBox, 1);

    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget *TF_TelemarketingAtendimento::buildProdutosColumn()
{
    auto *column = new QGroupBox(QStringLiteral("Produtos"));
    column->setObjectName(QStringLiteral("pnlProdutos"));
    column->setFixedWidth(150);
    auto *layout = new QVBoxLayout(column);
    auto *incluir = new QToolButton(column);
    incluir->setObjectName(QStringLiteral("btnIncluirProduto"));
    incluir->setText(QStringLiteral("  &Incluir Produto"));
    incluir->setToolButtonStyle(Qt::ToolButtonTextOnly);
    incluir->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(incluir);
    for (const Filtro &filtro : kFiltros) {
        auto *box = new QCheckBox(QString::fromUtf8(filtro.caption), column);
        box->setObjectName(QString::fromLatin1(filtro.name));
        box->setChecked(filtro.checked);
        listaDeComponentesFiltro.append({box->objectName(), box});
        layout->addWidget(box);
    }
    layout->addStretch();
    return column;
}

} // namespace vorix

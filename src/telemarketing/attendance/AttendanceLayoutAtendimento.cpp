// The attendance screen's page "Atendimento": the product filters, the price
// list with the order's totals, and the customer's occurrences and returns.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/core/UiGuard.h"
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
// Puts a caption and then an empty value label into the strip, so each caption sits left of its
// value. The label gets no data source here, and the callers below drop the returned pointer, so
// the object name is the only handle left on it.
AttendanceFieldLabel *total(QHBoxLayout *strip, const char *objectName, const QString &caption, QWidget *parent)
{
    strip->addWidget(new QLabel(caption, parent));
    auto *value = new AttendanceFieldLabel(parent);
    value->setObjectName(QString::fromLatin1(objectName));
    // A minimum width of 100 keeps an empty total from shrinking to nothing before a value
    // arrives.
    value->setMinimumWidth(100);
    strip->addWidget(value);
    return value;
}
} // namespace

// Builds a page with no parent; the caller adopts it. The product column sits at a fixed width on
// the left, and the splitter on the right takes all spare width.
QWidget *TF_TelemarketingAtendimento::buildAtendimentoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsAtendimento"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildProdutosColumn());

    // Widgets created with the splitter as parent become its panes in creation order. The price
    // pane is therefore index 0 and the history pane index 1, which the stretch factors set at the
    // end rely on.
    auto *splitter = new QSplitter(Qt::Vertical, page);
    auto *precos = new QWidget(splitter);
    auto *precosLayout = new QVBoxLayout(precos);
    precosLayout->setContentsMargins(0, 0, 0, 0);

    auto *totais = new QHBoxLayout;
    auto *pretendidaLabel = new QLabel(QStringLiteral("Quantidade Pretendida"), precos);
    pretendidaLabel->setObjectName(QStringLiteral("lblQtdePretendida"));
    auto *pretendida = new TNumEdit(precos);
    pretendida->setObjectName(QStringLiteral("EdtQtdePretendida"));
    // Whole quantities only, shown without a thousands separator.
    pretendida->setDecimals(0);
    pretendida->setShowSeparator(false);
    pretendida->setAlignment(Qt::AlignRight);
    pretendida->setMaximumWidth(100);
    // The edit and its label are handed over together, before either is placed in the strip.
    ligaQtdePretendida(pretendida, pretendidaLabel);
    totais->addWidget(pretendidaLabel);
    totais->addWidget(pretendida);
    // The stretch pushes the three totals to the right edge, away from the quantity edit.
    totais->addStretch();
    // Each total's value label keeps only its object name as a handle, since the return is
    // ignored.
    total(totais, "lblTotalPedidoAtendimento", QStringLiteral("Total Pedido"), precos);
    total(totais, "lblPesoAtendimento", QStringLiteral("Peso"), precos);
    total(totais, "lblVolumesAtendimento", QStringLiteral("Volumes"), precos);
    precosLayout->addLayout(totais);
    // The price grid with its legend, search option and search box.
    precosLayout->addWidget(buildPainelPrecos(precos), 1);

    // Second splitter pane: occurrences and returns side by side.
    auto *historico = new QWidget(splitter);
    auto *historicoLayout = new QHBoxLayout(historico);
    historicoLayout->setContentsMargins(0, 0, 0, 0);
    auto *ocorrenciasBox = new QGroupBox(QStringLiteral("Ocorrências"), historico);
    auto *ocorrenciasLayout = new QVBoxLayout(ocorrenciasBox);
    // The same DS_Ocorrencias source also feeds cxGridOcorrenciasPerfil on the Perfil page, each
    // grid with its own column set. Passing false picks the non-banded style.
    auto *ocorrencias = makeGrid(QStringLiteral("cxGridOcorrencias"), m_dm->DS_Ocorrencias, false, ocorrenciasBox);
    ocorrencias->setColumns(AttendanceGrids::ocorrencias());
    ocorrenciasLayout->addWidget(ocorrencias);
    auto *devolucoesBox = new QGroupBox(QStringLiteral("Devoluções"), historico);
    auto *devolucoesLayout = new QVBoxLayout(devolucoesBox);
    auto *devolucoes = makeGrid(QStringLiteral("cxGridDevolucoes"), m_dm->DS_BO, false, devolucoesBox);
    devolucoes->setColumns(AttendanceGrids::devolucoes());
    devolucoesLayout->addWidget(devolucoes);
    // Equal stretch of 1 makes the two boxes share the width evenly.
    historicoLayout->addWidget(ocorrenciasBox, 1);
    historicoLayout->addWidget(devolucoesBox, 1);

    // With 3:1, spare height is split 3 to 1. For example, 400 extra pixels give 300 to prices and
    // 100 to history.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // The splitter gets stretch 1 while the product column keeps its fixed 150, so all extra width
    // goes here.
    layout->addWidget(splitter, 1);
    return page;
}

// Built without a parent; the page layout adopts it. A width of 150 holds regardless of how long
// the check box captions are.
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
    // Like every handler wired in these pages, the click runs through guarded.
    connect(incluir, &QToolButton::clicked, this, [this] { guarded([this] { incluirProdutoClick(); }); });
    // Taken once, before the loop, and used for every box's starting state.
    const FiltrosMarcados marcados = FiltrosMarcados::padrao();
    // One check box per entry of checkBoxesFiltro, stacked in that order.
    for (const CheckBoxFiltro &filtro : checkBoxesFiltro()) {
        auto *box = new QCheckBox(filtro.legenda, column);
        box->setObjectName(filtro.componente);
        box->setChecked(marcados.marcado(filtro.filtro));
        // The object name was just set from filtro.componente, so the stored key equals that
        // componente.
        listaDeComponentesFiltro.append({box->objectName(), box});
        // setChecked has already run, so each box's default state is in place before this wiring.
        ligaFiltroProdutos(filtro.filtro, box);
        layout->addWidget(box);
    }
    // Keeps the button and boxes packed at the top of the column.
    layout->addStretch();
    return column;
}

} // namespace vorix

/*
 * Builds the latest-purchases group: a search row, then a read-only banded grid reading the data
 * module's CDS_UltimasCompras through a TDataSetModel and a MarkedColumnProxy that draws
 * TELEMARKETING as check boxes. Every open path writes the dataset's parameters while it is
 * closed, reopens it and emits reaberta; abre alone also sets the customer, which later reopens
 * keep. The search line's text becomes the grid's filter through UltimasCompras::filtroDescricao,
 * the cell styler colours rows by their situation, and an event filter on the grid swallows Delete
 * keys.
 */
#include "telemarketing/customerview/UltimasComprasPanel.h"

#include "framework/controls/GridBinding.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/customerview/MarkedColumnProxy.h"
#include "telemarketing/customerview/UltimasComprasRules.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

namespace {
// Parameter and field names of CDS_UltimasCompras; kSituacao is the field the row colour is read
// from.
const QString kQuantidade = QStringLiteral("QTD");
const QString kPedido = QStringLiteral("SEQUENCIAL_PEDIDO");
const QString kCliente = QStringLiteral("CODIGO_CLIENTE");
const QString kSituacao = QStringLiteral("Situação");

// Casts without checking the type: callers test for ShortcutOverride or KeyPress first.
bool isDeleteKey(const QEvent *event)
{
    return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Delete;
}
} // namespace

UltimasComprasPanel::UltimasComprasPanel(TDMTelemarketing &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("pnlUltimasCompras"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Captioned as for the ten latest orders until abre or listaTodasCompras sets the caption for
    // what was opened.
    m_grupo = new QGroupBox(UltimasCompras::legendaGrupo(10), this);
    m_grupo->setObjectName(QStringLiteral("gbUltimasCompras"));
    layout->addWidget(m_grupo);
    auto *grupo = new QVBoxLayout(m_grupo);

    m_botoes = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Descrição Produto"), m_grupo);
    m_pesquisa = new QLineEdit(m_grupo);
    m_pesquisa->setObjectName(QStringLiteral("edtDescricao"));
    m_pesquisa->setPlaceholderText(QStringLiteral("Descrição Produto"));
    m_pesquisa->setAccessibleName(QStringLiteral("Descrição Produto"));
    rotulo->setBuddy(m_pesquisa);
    m_listarTodas = new QToolButton(m_grupo);
    m_listarTodas->setObjectName(QStringLiteral("b_ultimasCompras"));
    m_listarTodas->setToolTip(QStringLiteral("Listar Todas as Compras"));
    m_listarTodas->setAccessibleName(QStringLiteral("Listar Todas as Compras"));
    m_listarTodas->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_botoes->addWidget(rotulo);
    m_botoes->addWidget(m_pesquisa, 1);
    m_botoes->addWidget(m_listarTodas);
    grupo->addLayout(m_botoes);

    m_model = new TDataSetModel(&m_dm.CDS_UltimasCompras, this);
    // The proxy sits between model and grid, so the grid's columns and filter see the dataset's
    // fields with TELEMARKETING shown as a check box.
    m_marcas = new MarkedColumnProxy({QStringLiteral("TELEMARKETING")}, this);
    m_marcas->setSourceModel(m_model);
    m_grade = new TcxGridBandedView(m_grupo);
    m_grade->setObjectName(QStringLiteral("cxdbUltimasCompras"));
    // The session library's style sheet when a session exists, else the standard banded one.
    m_grade->setGridStyleSheet(TGlobal_Library::instance() ? TGlobal_Library::instance()->Default2
                                                           : standardBandedGridStyleSheet());
    m_grade->setReadOnly(true);
    m_grade->setSourceModel(m_marcas);
    const GridLayoutDefinition definicao = UltimasCompras::layout();
    m_grade->setBands(definicao.bands);
    m_grade->setColumns(definicao.columns);
    m_grade->setFooterVisible(true);
    m_grade->setFooterSummaries(definicao.footer);
    // The styler gets a source row; a row outside the dataset, or a dataset without the Situação
    // field, gets no style. The row's Situação picks the colour, and the grid's current source row
    // is drawn as selected.
    m_grade->setCellStyler([this](int row, const QString &) {
        const TClientDataSet &compras = m_dm.CDS_UltimasCompras;
        const TField *situacao = compras.FindField(kSituacao);
        if (!situacao || row < 0 || row >= compras.RecordCount())
            return std::optional<CellStyle>();
        return UltimasCompras::estiloLinha(compras.visibleValue(row, situacao->Index()).toString(),
                                           row == m_grade->currentSourceRow());
    });
    bindGridToDataSet(m_grade, &m_dm.CDS_UltimasCompras);
    m_grade->installEventFilter(this);
    grupo->addWidget(m_grade, 1);

    connect(m_pesquisa, &QLineEdit::textChanged, this, &UltimasComprasPanel::aplicaFiltro);
    // Enter in the search line hands focus to the grid, leaving the filter as typed.
    connect(m_pesquisa, &QLineEdit::returnPressed, m_grade, [this] { m_grade->setFocus(); });
    connect(m_listarTodas, &QToolButton::clicked, this, [this] { guarded([this] { listaTodasCompras(); }); });
    // The selected row has its own look: both rows change when it moves.
    connect(m_grade, &TcxGridBandedView::currentRowChanged, m_grade->viewport(), qOverload<>(&QWidget::update));
}

UltimasComprasPanel::~UltimasComprasPanel() = default;

void UltimasComprasPanel::abre(double codigoCliente, int quantidadePedidos, double sequencialPedido)
{
    // Set before reopening and untouched by abreComParametros, so listaTodasCompras and reabre
    // stay on this customer.
    m_dm.CDS_UltimasCompras.Params().ParamByName(kCliente) = codigoCliente;
    abreComParametros(quantidadePedidos, sequencialPedido);
    // Captioned after the open, so an open that throws leaves the previous caption.
    m_grupo->setTitle(UltimasCompras::legendaGrupo(quantidadePedidos));
    // Only a positive order number moves the current row; with 0 the dataset stays where Open left
    // it.
    if (sequencialPedido > 0)
        m_dm.CDS_UltimasCompras.Locate(kPedido, {sequencialPedido});
}

void UltimasComprasPanel::listaTodasCompras()
{
    abreComParametros(0, 0);
    m_grupo->setTitle(UltimasCompras::legendaGrupo(0));
}

void UltimasComprasPanel::reabre()
{
    TClientDataSet &compras = m_dm.CDS_UltimasCompras;
    // Closed and opened as is: the parameters of the last abre or listaTodasCompras stay, and the
    // search line is not touched.
    compras.Close();
    compras.Open();
    emit reaberta();
}

void UltimasComprasPanel::abreComParametros(double quantidadePedidos, double sequencialPedido)
{
    // Clearing the search line clears the grid's filter.
    m_pesquisa->clear();
    TClientDataSet &compras = m_dm.CDS_UltimasCompras;
    // Parameters are written while closed, then Open runs the statement with them;
    // listaTodasCompras, for one, passes 0 and 0 for every order.
    compras.Close();
    compras.Params().ParamByName(kQuantidade) = quantidadePedidos;
    compras.Params().ParamByName(kPedido) = sequencialPedido;
    compras.Open();
    emit reaberta();
}

void UltimasComprasPanel::setCortesVisivel(bool visivel)
{
    // Band index 1 from the rules; the cut quantity and weight columns are laid out in it.
    m_grade->setBandVisible(UltimasCompras::kBandaCortes, visivel);
}

void UltimasComprasPanel::adicionaBotao(QAbstractButton *botao)
{
    botao->setParent(m_grupo);
    // Added after the search line and the list button, in the order buttons are handed in.
    m_botoes->addWidget(botao);
}

void UltimasComprasPanel::focaPesquisa()
{
    m_pesquisa->setFocus();
    m_pesquisa->selectAll();
}

QString UltimasComprasPanel::legenda() const
{
    return m_grupo->title();
}

void UltimasComprasPanel::aplicaFiltro(const QString &texto)
{
    const std::optional<FilterCriterion> filtro = UltimasCompras::filtroDescricao(texto);
    // No criterion (empty text or "0") gives an empty list, which drops the filter and shows every
    // row.
    m_grade->setFilterCriteria(filtro ? QList<FilterCriterion>{*filtro} : QList<FilterCriterion>{});
}

bool UltimasComprasPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Delete keys (with any modifier) stop at the grid: neither the grid nor a
    // shortcut of the screen around it may take them as "delete this row".
    if (watched == m_grade) {
        // Accepting the override keeps shortcuts from firing on Delete; the key then arrives as a
        // KeyPress, stopped next.
        if (event->type() == QEvent::ShortcutOverride && isDeleteKey(event)) {
            event->accept();
            return true;
        }
        // Returning true drops the key before the grid sees it.
        if (event->type() == QEvent::KeyPress && isDeleteKey(event))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorix

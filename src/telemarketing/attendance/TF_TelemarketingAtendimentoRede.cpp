/*
 * Lists the stores of the network tied to one order and lets the agent tick which of them take
 * part. Q_RedesLojas holds the rows. The grid reads them through TDataSetModel and then
 * SelecaoProxy, which turns the SELECIONADO column into a check box and sends each click to
 * alteraSelecao. There m_selecao accepts or refuses the change before it is written into the
 * in-memory row. FormShow must run first: it opens the query and seeds m_selecao with the count
 * already added. On confirm, aplicaSelecao compares each row's OLD_SELECAO with SELECIONADO and
 * adds or removes that store in the order's DistribuicaoPedido.
 */
#include "telemarketing/attendance/TF_TelemarketingAtendimentoRede.h"

#include "framework/controls/GridBinding.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/ModelRoles.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/attendance/AttendanceData.h"
#include "telemarketing/attendance/DistributionGrid.h"
#include "telemarketing/attendance/NetworkDistributionStatements.h"

#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace vorix {

using namespace NetworkDistributionRules;
using AttendanceData::numero;
using AttendanceData::reabre;

namespace {

// Field name the proxy matches case-insensitively against each column's FieldNameRole header;
// ajustaLarguras compares it exactly against GridColumn::field.
const QString kSelecionado = DistributionGrid::campoSelecionado();

// Shows the 0/1 column SELECIONADO as a check box and hands its clicks to
// the dialog, which decides whether they count.
class SelecaoProxy : public QIdentityProxyModel {
public:
    using Altera = std::function<bool(int linha, bool marcada)>;

    SelecaoProxy(Altera altera, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_altera(std::move(altera))
    {
        // A reset can reorder or replace the source's columns when the query reopens, so the check
        // column is searched for again each time.
        connect(this, &QAbstractItemModel::modelReset, this, &SelecaoProxy::achaColuna);
    }

    void setSourceModel(QAbstractItemModel *model) override
    {
        QIdentityProxyModel::setSourceModel(model);
        // The base call does not trigger achaColuna, so the search runs explicitly here for the
        // new source.
        achaColuna();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.column() != m_coluna)
            return QIdentityProxyModel::data(index, role);
        switch (role) {
        case Qt::DisplayRole:
            // The raw 0/1 is hidden so that only the box shows in the check column.
            return QVariant();
        case Qt::CheckStateRole:
            // Only a value reading as 1 shows as checked; 0 or any other number shows unchecked.
            return numero(QIdentityProxyModel::data(index, Qt::EditRole)) == 1 ? Qt::Checked : Qt::Unchecked;
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        if (index.isValid() && index.column() == m_coluna)
            flags = (flags & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
        return flags;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole || !index.isValid() || index.column() != m_coluna)
            return QIdentityProxyModel::setData(index, value, role);
        bool aceita = false;
        // aceita starts false, so the click counts as refused unless the dialog's callback returns
        // true.
        guarded([&] { aceita = m_altera(index.row(), value.toInt() == Qt::Checked); });
        // Repaints the cell only when the row really changed; a refused click leaves the view
        // showing the old state.
        if (aceita)
            emit dataChanged(index, index, {Qt::CheckStateRole});
        return aceita;
    }

private:
    void achaColuna()
    {
        m_coluna = -1;
        const QAbstractItemModel *model = sourceModel();
        // Leaves -1 when no column matches, and every role then passes straight through. If names
        // repeat, the last matching column wins.
        for (int column = 0; model && column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal, FieldNameRole).toString().compare(kSelecionado, Qt::CaseInsensitive) == 0)
                m_coluna = column;
    }

    Altera m_altera;
    int m_coluna = -1;
};

} // namespace

// Builds the queries, tool button and grid but opens nothing; the rows arrive in FormShow.
TF_TelemarketingAtendimentoRede::TF_TelemarketingAtendimentoRede(double sequencialPedido, QWidget *parent)
    : TCF_Single_Form7(parent)
    , m_pedido(sequencialPedido)
{
    setObjectName(QStringLiteral("TF_TelemarketingAtendimentoRede"));
    setWindowTitle(QStringLiteral("Rede Lojas"));

    Q_RedesLojas.setObjectName(QStringLiteral("Q_RedesLojas"));
    Q_RedesLojas.setSQL(NetworkDistributionStatements::redesLojas());
    Q_RedesLojas.setParent(this);
    // The checks are the dialog's own: nothing of them is written back.
    Q_RedesLojas.setReadOnly(false);
    DS_RedesLojas.setObjectName(QStringLiteral("DS_RedesLojas"));
    DS_RedesLojas.setDataSet(&Q_RedesLojas);
    DS_RedesLojas.setParent(this);
    Q_LocalizaColuna.setObjectName(QStringLiteral("Q_LocalizaColuna"));
    Q_LocalizaColuna.setSQL(NetworkDistributionStatements::localizaColunaLoja());
    Q_LocalizaColuna.setParent(this);

    m_confirmar = addToolButton(QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"),
                                QStringLiteral("Adicionar Lojas Selecionadas"), style()->standardIcon(QStyle::SP_DialogOkButton));
    // The handler runs inside guarded, the same wrapper the proxy uses for clicks.
    connect(m_confirmar, &QToolButton::clicked, this, [this] { guarded([this] { btnConfirmarClick(); }); });

    m_grade = new TcxGridBandedView(clientArea());
    m_grade->setObjectName(QStringLiteral("cxGridRedesLojas"));
    // Starts from the session library's default sheet when one exists and falls back to the
    // standard sheet otherwise.
    GridStyleSheet sheet = TGlobal_Library::instance() ? TGlobal_Library::instance()->Default : standardGridStyleSheet();
    // Selected and inactive rows get the same colours, so the highlight does not change when the
    // grid loses focus.
    for (GridStyle *selecao : {&sheet.selection, &sheet.inactive}) {
        selecao->background = corFundoSelecao();
        selecao->text = corTextoSelecao();
    }
    m_grade->setGridStyleSheet(sheet);
    // The grid itself is read-only; checks reach the data only through the proxy's CheckStateRole
    // path.
    m_grade->setReadOnly(true);
    m_grade->setColumns(DistributionGrid::colunasLojas());
    // The text colour is decided per row, from the store's situation, and is the same for every
    // column.
    m_grade->setCellStyler([this](int linha, const QString &) { return estiloLinha(linha); });
    auto *modelo = new TDataSetModel(&Q_RedesLojas, m_grade);
    // The proxy belongs to the grid, and its callback reaches back into this dialog to decide each
    // click.
    auto *selecao = new SelecaoProxy([this](int linha, bool marcada) { return alteraSelecao(linha, marcada); }, m_grade);
    selecao->setSourceModel(modelo);
    m_grade->setSourceModel(selecao);
    bindGridToDataSet(m_grade, &Q_RedesLojas);

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_grade);
    resize(760, 420);
}

// Closes both queries the dialog opened.
TF_TelemarketingAtendimentoRede::~TF_TelemarketingAtendimentoRede()
{
    Q_RedesLojas.Close();
    Q_LocalizaColuna.Close();
}

void TF_TelemarketingAtendimentoRede::FormShow()
{
    // "&Confirmar" first, "&Sair" right after it.
    if (auto *barra = qobject_cast<QHBoxLayout *>(ToolBar1()->layout())) {
        barra->removeWidget(m_confirmar);
        // The button is removed first, so the index of B_Sair is read after removal and Confirmar
        // lands directly before it.
        barra->insertWidget(barra->indexOf(B_Sair()), m_confirmar, 0, Qt::AlignVCenter);
        barra->activate();
    }
    // Reopens the store list with this dialog's order number as SEQUENCIAL_PEDIDO.
    reabre(Q_RedesLojas, {{"SEQUENCIAL_PEDIDO", m_pedido}});
    // Runs after the grid has rows and a viewport width to share out.
    ajustaLarguras();
    // Seeds the counter from QTDE_ADICIONADA of the current row, or 0 when the query returns no
    // stores.
    m_selecao = SelecaoLojas(Q_RedesLojas.IsEmpty() ? 0 : Q_RedesLojas.FieldByName(QStringLiteral("QTDE_ADICIONADA")).AsInteger());
}

bool TF_TelemarketingAtendimentoRede::alteraSelecao(int linha, bool marcada)
{
    // Refuses rows outside the open query; linha is 0-based while RecordCount is a count.
    if (!Q_RedesLojas.Active() || linha < 0 || linha >= Q_RedesLojas.RecordCount())
        return false;
    // RecNo is 1-based: grid row 3 is record 4. The cursor is moved only when it sits elsewhere,
    // so FieldByName below reads that store.
    if (Q_RedesLojas.RecNo() != linha + 1)
        Q_RedesLojas.setVisibleRow(linha);
    TField &selecionado = Q_RedesLojas.FieldByName(kSelecionado);
    // A click that matches the current state is accepted without consulting m_selecao, so the
    // counter is never changed twice for the same state.
    if ((numero(selecionado.Value()) == 1) == marcada)
        return true;
    // m_selecao gets the requested state and whether the row's SITUACAO_CLIENTE marks the store
    // blocked, and returns which rule, if any, refuses it.
    switch (m_selecao.altera(marcada, lojaBloqueada(Q_RedesLojas.FieldByName(QStringLiteral("SITUACAO_CLIENTE")).Value()))) {
    case Marcacao::LojaBloqueada:
        Messages::error(clienteBloqueadoMessage());
        return false;
    case Marcacao::LimiteLojas:
        Messages::error(limiteLojasMessage());
        return false;
    case Marcacao::Aceita:
        break;
    }
    // Only after acceptance is the row's 0/1 written and posted, in memory only.
    Q_RedesLojas.Edit();
    selecionado.setValue(marcada ? 1 : 0);
    Q_RedesLojas.Post();
    return true;
}

void TF_TelemarketingAtendimentoRede::btnConfirmarClick()
{
    // If aplicaSelecao throws, accept is never reached and the dialog stays open.
    aplicaSelecao();
    accept();
}

void TF_TelemarketingAtendimentoRede::aplicaSelecao()
{
    DistribuicaoPedido distribuicao(m_pedido);
    // With no store checked, the order's whole distribution is removed and no row is examined.
    if (qtdeAdicionada() <= 0) {
        distribuicao.exclui();
        return;
    }
    // Missing distribution lines are created before any store is added.
    distribuicao.criaLinhasFaltantes();
    const int selecionado = Q_RedesLojas.FieldByName(kSelecionado).Index();
    const int antes = Q_RedesLojas.FieldByName(QStringLiteral("OLD_SELECAO")).Index();
    const int codigo = Q_RedesLojas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Index();
    for (int linha = 0; linha < Q_RedesLojas.RecordCount(); ++linha) {
        // Reads each row by position without moving the cursor the grid shows.
        const QVariant loja = Q_RedesLojas.visibleValue(linha, codigo);
        // mudanca compares the state at load, OLD_SELECAO, with the current check; unchanged rows
        // do nothing.
        switch (mudanca(Q_RedesLojas.visibleValue(linha, antes), Q_RedesLojas.visibleValue(linha, selecionado))) {
        case Mudanca::Adiciona:
            distribuicao.adicionaLoja(loja);
            break;
        case Mudanca::Retira:
            // Looks up the column this store holds in the order, one query per removed store.
            reabre(Q_LocalizaColuna, {{"SEQUENCIAL_PEDIDO", m_pedido}, {"CODIGO_CLIENTE", loja}});
            // A store with no column in the order is skipped.
            if (!Q_LocalizaColuna.IsEmpty())
                distribuicao.retiraColuna(Q_LocalizaColuna.FieldByName(QStringLiteral("COLUNA")).AsInteger());
            break;
        case Mudanca::Nenhuma:
            break;
        }
    }
}

// The store's columns share the grid's width in the proportions of theirs;
// the check keeps its own.
void TF_TelemarketingAtendimentoRede::ajustaLarguras()
{
    // Example: check column 20, two store columns 100 and 300, viewport 820. Then fixa is 20,
    // proporcional is 400 and livre is 800, so the store columns become 100*800/400 = 200 and
    // 300*800/400 = 600. The integer division drops any remainder.
    const QList<GridColumn> colunas = DistributionGrid::colunasLojas();
    int fixa = 0;
    int proporcional = 0;
    for (const GridColumn &coluna : colunas) {
        if (!coluna.visible)
            continue;
        (coluna.field == kSelecionado ? fixa : proporcional) += coluna.width;
    }
    const int livre = m_grade->viewport()->width() - fixa;
    // Nothing is resized when no column is proportional, which also prevents a division by zero,
    // or when the viewport is no wider than the fixed columns.
    if (proporcional <= 0 || livre <= 0)
        return;
    for (const GridColumn &coluna : colunas)
        if (coluna.visible && coluna.field != kSelecionado)
            m_grade->setColumnWidth(coluna.field, coluna.width * livre / proporcional);
}

std::optional<CellStyle> TF_TelemarketingAtendimentoRede::estiloLinha(int linha) const
{
    // Rows outside the open query get no style, so the grid keeps its default.
    if (!Q_RedesLojas.Active() || linha < 0 || linha >= Q_RedesLojas.RecordCount())
        return std::nullopt;
    // FindField can return null, so a query without SITUACAO_CLIENTE leaves every row unstyled.
    const TField *situacao = Q_RedesLojas.FindField(QStringLiteral("SITUACAO_CLIENTE"));
    if (!situacao)
        return std::nullopt;
    // Sets only the text colour, from the blocked state; the invalid QColor leaves the background
    // alone.
    return CellStyle{QColor(), corTextoLoja(lojaBloqueada(Q_RedesLojas.visibleValue(linha, situacao->Index()))), false, false};
}

} // namespace vorix

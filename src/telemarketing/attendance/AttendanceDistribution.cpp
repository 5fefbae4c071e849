// The attendance screen's network distribution: the order's flag "Distribuição
// Rede", the page of the same name with "Destinos" and the grid of the
// stores' shares of the items, and the check of a share before it is written.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/controls/GridBinding.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/widgets/TNumEdit.h"
#include "session/TGlobal_Library.h"
#include "telemarketing/attendance/AttendanceData.h"
#include "telemarketing/attendance/DistributionGrid.h"
#include "telemarketing/attendance/NetworkDistributionRules.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimentoRede.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <utility>

namespace vorix {

using namespace NetworkDistributionRules;
using AttendanceData::emEdicao;
using AttendanceData::numero;
using AttendanceData::reabre;

namespace {

// The editor of a store's share: a number with three decimals, checked before
// it is taken. A refused number keeps the editor open (after the check told
// the agent); Enter takes the number and goes to the next cell; a number
// taken is written at once. The cells look as the grid draws the others.
class QuantidadeLojaDelegate : public QStyledItemDelegate {
public:
    // Whether the number typed (null when empty) may stand in the cell.
    using Confere = std::function<bool(const QModelIndex &, const QVariant &)>;
    using Aceito = std::function<void()>;

    // The delegate's parent is the grid, so it goes when the grid does. The check runs only for
    // numbers that differ from the cell's. aceito runs after the model has taken a number.
    QuantidadeLojaDelegate(TcxGridBandedView *grade, Confere confere, Aceito aceito)
        : QStyledItemDelegate(grade)
        , m_grade(grade)
        , m_confere(std::move(confere))
        , m_aceito(std::move(aceito))
    {
    }

    // Drawing and size are left to the grid's own delegate, so the store columns look like the
    // rest.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_grade->itemDelegate()->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_grade->itemDelegate()->sizeHint(option, index);
    }

    // Remembers the cell, because eventFilter only gets the editor and needs the index to check
    // the number. Each new editor starts with no remembered refusal.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new TNumEdit(parent);
        editor->setDecimals(DistributionGrid::kDecimais);
        editor->setAlignment(Qt::AlignCenter);
        editor->setShowSeparator(false);
        editor->setFrame(false);
        m_indice = index;
        m_recusado.reset();
        return editor;
    }

    // An empty cell opens an empty editor, so digitado gives null again and mudou sees no change.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *numero = static_cast<TNumEdit *>(editor);
        const QVariant valor = index.data(Qt::EditRole);
        if (valor.isNull())
            numero->clear();
        else
            numero->setValue(valor.toDouble());
        numero->selectAll();
    }

    // Skips an unchanged number, the number already refused for this editor and a number refused
    // now. Example: the agent types 12, the focus-out check refuses it and stores 12 in
    // m_recusado; when the grid later commits the editor, 12 returns here and no second message is
    // shown.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QVariant valor = digitado(editor);
        // The number refused as the editor lost the focus is not told twice
        // when the grid takes it on moving away.
        if (!mudou(index, valor) || (m_recusado && *m_recusado == valor) || !confere(index, valor))
            return;
        if (model->setData(index, valor, Qt::EditRole))
            m_aceito();
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<TNumEdit *>(object);
        if (!editor)
            return QStyledItemDelegate::eventFilter(object, event);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *tecla = static_cast<QKeyEvent *>(event);
            switch (tecla->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The key is consumed either way. A refused number keeps the editor open. An
                // accepted one is committed, the editor is closed and the cursor moves to the next
                // column, wrapping to the next row.
                if (!confere(m_indice, digitado(editor)))
                    return true;
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_grade->moveToNextColumnWrapping();
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // Only a refused number stops Tab. An accepted one goes on to the base class,
                // which commits and moves.
                if (!confere(m_indice, digitado(editor)))
                    return true;
                break;
            default:
                break;
            }
            break;
        }
        // Swallowing the event keeps the editor open: while the check's message is up, and when
        // the focus went nowhere or to another window, such as the message box itself.
        case QEvent::FocusOut:
            // The agent is being told, or the screen itself lost the focus.
            if (m_avisando || !QApplication::focusWidget() || QApplication::focusWidget()->window() != m_grade->window())
                return true;
            if (!confere(m_indice, digitado(editor))) {
                // The focus is given back on the next turn of the event loop, after the focus
                // change that is still running.
                QTimer::singleShot(0, editor, [editor] { editor->setFocus(); });
                return true;
            }
            break;
        default:
            break;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // A blank editor gives null, so emptying a cell clears the store's share instead of writing 0.
    static QVariant digitado(QWidget *editor)
    {
        const auto *numero = static_cast<TNumEdit *>(editor);
        return numero->text().trimmed().isEmpty() ? QVariant() : QVariant(numero->Value());
    }

    // Null against a number counts as a change, and two nulls do not. Numbers are compared
    // exactly: 2.5 to empty is a change, empty to empty is not.
    static bool mudou(const QModelIndex &index, const QVariant &valor)
    {
        const QVariant antes = index.data(Qt::EditRole);
        if (antes.isNull() || valor.isNull())
            return antes.isNull() != valor.isNull();
        return antes.toDouble() != valor.toDouble();
    }

    // An unchanged number stands as it is.
    bool confere(const QModelIndex &index, const QVariant &valor) const
    {
        if (!index.isValid())
            return false;
        if (!mudou(index, valor))
            return true;
        // A check asked for while another one's message is open is refused, for example by a
        // focus-out that the message caused.
        if (m_avisando)
            return false;
        m_avisando = true;
        bool aceita = false;
        guarded([&] { aceita = m_confere(index, valor); });
        m_avisando = false;
        // Remembers the refused number, so setModelData does not report it a second time.
        if (aceita)
            m_recusado.reset();
        else
            m_recusado = valor;
        return aceita;
    }

    TcxGridBandedView *m_grade;
    Confere m_confere;
    Aceito m_aceito;
    // Persistent, so it keeps pointing at the same cell if rows move while the editor is open. The
    // three fields are mutable because Qt calls the delegate's methods on a const object.
    mutable QPersistentModelIndex m_indice;
    mutable std::optional<QVariant> m_recusado;
    mutable bool m_avisando = false;
};

} // namespace

// Builds the "Distribuição Rede" page. The grid over CDS_ItemDistribuicaoRede uses the library's
// style when an instance exists and the standard one otherwise. The share delegate is created
// here, but montaGradeDistribuicao is what assigns it to the store columns.
QWidget *TF_TelemarketingAtendimento::buildDistribuicaoRede(QWidget *parent)
{
    m_tsDistribuicaoRede = new QWidget(parent);
    m_tsDistribuicaoRede->setObjectName(QStringLiteral("tabDistribuicaoRede"));
    auto *layout = new QVBoxLayout(m_tsDistribuicaoRede);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto *destinos = new QToolButton(m_tsDistribuicaoRede);
    destinos->setObjectName(QStringLiteral("btnDestinos"));
    destinos->setText(QStringLiteral("Destinos"));
    destinos->setToolTip(QStringLiteral("Adicionar Clientes Distribuição"));
    destinos->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(destinos, 0, Qt::AlignLeft);

    m_gradeDistribuicao = new TcxGridBandedView(m_tsDistribuicaoRede);
    m_gradeDistribuicao->setObjectName(QStringLiteral("cxGridDistribuicaoRede"));
    if (const TGlobal_Library *library = TGlobal_Library::instance())
        m_gradeDistribuicao->setGridStyleSheet(library->Default2);
    else
        m_gradeDistribuicao->setGridStyleSheet(standardBandedGridStyleSheet());
    m_gradeDistribuicao->setBands(DistributionGrid::bandas());
    m_gradeDistribuicao->setColumns(DistributionGrid::colunas());
    // Two lines of caption: a store's code over its name.
    m_gradeDistribuicao->horizontalHeader()->setFixedHeight(DistributionGrid::kAlturaCabecalho);
    m_gradeDistribuicao->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    m_modeloDistribuicao = new TDataSetModel(&m_dm->CDS_ItemDistribuicaoRede, m_gradeDistribuicao);
    m_gradeDistribuicao->setSourceModel(m_modeloDistribuicao);
    bindGridToDataSet(m_gradeDistribuicao, &m_dm->CDS_ItemDistribuicaoRede);
    m_quantidadeLoja = new QuantidadeLojaDelegate(
        m_gradeDistribuicao,
        [this](const QModelIndex &indice, const QVariant &digitado) {
            // The view's index becomes the dataset's row and the column's field before the rules
            // check the number.
            return quantidadeLojaAceita(m_gradeDistribuicao->sourceRow(indice),
                                        m_gradeDistribuicao->fieldAt(indice.column()), digitado);
        },
        [this] { guarded([this] { gravaLinhaDistribuicao(); }); });
    layout->addWidget(m_gradeDistribuicao, 1);

    connect(destinos, &QToolButton::clicked, this, [this] { guarded([this] { mostraDestinos(); }); });
    connect(m_ckbDistribuicaoRede, &QCheckBox::clicked, this, [this] { guarded([this] { ckbDistribuicaoRedeClick(); }); });
    // Leaving the grid for another control of the screen writes the row being edited.
    connect(qApp, &QApplication::focusChanged, m_gradeDistribuicao, [this](QWidget *antes, QWidget *agora) {
        const auto naGrade = [this](const QWidget *widget) {
            return widget && (widget == m_gradeDistribuicao || m_gradeDistribuicao->isAncestorOf(widget));
        };
        if (m_dm && naGrade(antes) && agora && !naGrade(agora) && agora->window() == window())
            guarded([this] { gravaLinhaDistribuicao(); });
    });
    return m_tsDistribuicaoRede;
}

// Clicks are ignored while the box is disabled, which ajustaLimiteCredito does outside the Rede
// scope. The order's DISTRIBUICAO_REDE gets 1 or 0, then the page is shown or hidden to match.
void TF_TelemarketingAtendimento::ckbDistribuicaoRedeClick()
{
    if (!m_ckbDistribuicaoRede->isEnabled())
        return;
    const bool distribuido = m_ckbDistribuicaoRede->isChecked();
    gravaPedido(QStringLiteral("DISTRIBUICAO_REDE"), distribuido ? 1 : 0);
    mostraDistribuicao(distribuido);
}

// Unchecking closes the dataset and hides the page; checking reopens it and shows the page.
void TF_TelemarketingAtendimento::mostraDistribuicao(bool distribuido)
{
    if (distribuido)
        abreDistribuicao();
    else
        m_dm->CDS_ItemDistribuicaoRede.Close();
    m_detalhesResumo->setTabVisible(m_detalhesResumo->indexOf(m_tsDistribuicaoRede), distribuido);
}

// A share still being edited is cancelled before the reopen, so it is never posted. numero turns a
// null SEQUENCIAL_PEDIDO into 0. The display format is set again after each open on all kMaxLojas
// quantity fields, so every one of those fields must exist.
void TF_TelemarketingAtendimento::abreDistribuicao()
{
    TClientDataSet &distribuicao = m_dm->CDS_ItemDistribuicaoRede;
    if (distribuicao.Active() && emEdicao(distribuicao))
        distribuicao.Cancel();
    reabre(distribuicao, {{"SEQUENCIAL_PEDIDO", numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    for (int loja = 1; loja <= kMaxLojas; ++loja)
        distribuicao.FieldByName(DistributionGrid::campoQuantidade(loja)).setDisplayFormat(DistributionGrid::formatoQuantidade());
}

// m_detalheAnterior always holds the page shown last. Example: going from page 0 to the
// distribution page 3 sets anterior to 0 and m_detalheAnterior to 3. If the stock check fails,
// both go back to 0, and the tab is moved back with signals blocked so this method does not run
// again.
void TF_TelemarketingAtendimento::detalheResumoAlterado()
{
    const int anterior = std::exchange(m_detalheAnterior, m_detalhesResumo->currentIndex());
    if (m_detalhesResumo->currentWidget() != m_tsDistribuicaoRede)
        return;
    montaGradeDistribuicao();
    if (verificaEstoqueDistribuicao())
        return;
    // Without stock for the items the page is not entered.
    m_detalheAnterior = anterior;
    const QSignalBlocker semAviso(m_detalhesResumo);
    m_detalhesResumo->setCurrentIndex(anterior);
}

// The order's rows are completed before the dataset is reopened, so the grid reads them. Every
// store column and the band are hidden first. Only the stores that have a code in the first row
// are shown again, each with a caption of its code over its name.
void TF_TelemarketingAtendimento::montaGradeDistribuicao()
{
    using namespace DistributionGrid;
    const QVariant sequencialPedido = pedido(QStringLiteral("SEQUENCIAL_PEDIDO"));
    DistribuicaoPedido(sequencialPedido).completaLinhas();
    abreDistribuicao();

    TcxGridBandedView &grade = *m_gradeDistribuicao;
    for (int loja = 1; loja <= kMaxLojas; ++loja)
        grade.setColumnVisible(campoQuantidade(loja), false);
    grade.setBandVisible(Distribuicao, false);

    // The stores of the order, from its first row: each in its own column.
    const TClientDataSet &distribuicao = m_dm->CDS_ItemDistribuicaoRede;
    QStringList mostradas;
    if (!distribuicao.IsEmpty()) {
        for (int loja = 1; loja <= kMaxLojas; ++loja) {
            const QVariant codigo = distribuicao.visibleValue(0, distribuicao.FieldByName(campoCliente(loja)).Index());
            if (codigo.isNull())
                continue;
            const QVariant nome = distribuicao.visibleValue(0, distribuicao.FieldByName(campoNomeFantasia(loja)).Index());
            grade.setColumnCaption(campoQuantidade(loja), tituloLoja(codigo, nome));
            grade.setColumnVisible(campoQuantidade(loja), true);
            mostradas << campoQuantidade(loja);
        }
    }
    // The delegate goes on every store column the grid has, shown or not.
    for (int loja = 1; loja <= kMaxLojas; ++loja)
        if (const int coluna = grade.columnOf(campoQuantidade(loja)); coluna >= 0)
            grade.setItemDelegateForColumn(coluna, m_quantidadeLoja);
    // The item band keeps its columns' widths.
    for (const GridColumn &coluna : colunas())
        if (const int secao = grade.columnOf(coluna.field); coluna.band == Item && secao >= 0)
            grade.horizontalHeader()->setSectionResizeMode(secao, QHeaderView::Fixed);
    // With no store, the band stays hidden and the column widths are left as they are.
    if (mostradas.isEmpty())
        return;
    grade.setBandVisible(Distribuicao, true);
    for (const QString &campo : std::as_const(mostradas))
        grade.setColumnWidth(campo, larguraColunaLoja(int(mostradas.size())));
}

// A column that is not a store's (loja 0) or a row out of range is accepted. Otherwise
// totalComDigitado gets a total from the row's shares as shown, the store and the typed number.
// The number is refused, with the message, only when ultrapassaItem finds that total over the
// item's QUANTIDADE.
bool TF_TelemarketingAtendimento::quantidadeLojaAceita(int linha, const QString &campo, const QVariant &digitado)
{
    const int loja = DistributionGrid::lojaDoCampo(campo);
    const TClientDataSet &distribuicao = m_dm->CDS_ItemDistribuicaoRede;
    if (loja == 0 || linha < 0 || linha >= distribuicao.RecordCount())
        return true;
    QList<QVariant> quantidades;
    for (int n = 1; n <= kMaxLojas; ++n)
        quantidades << distribuicao.visibleValue(linha, distribuicao.FieldByName(DistributionGrid::campoQuantidade(n)).Index());
    const QVariant item = distribuicao.visibleValue(linha, distribuicao.FieldByName(QStringLiteral("QUANTIDADE")).Index());
    if (!ultrapassaItem(totalComDigitado(quantidades, loja, digitado), item))
        return true;
    Messages::error(quantidadeExcedidaMessage());
    return false;
}

void TF_TelemarketingAtendimento::gravaLinhaDistribuicao()
{
    TClientDataSet &distribuicao = m_dm->CDS_ItemDistribuicaoRede;
    // The flag stops a second post while one is running, for example from the focus change that
    // the BeforePost message causes.
    if (m_gravandoDistribuicao || !distribuicao.Active() || !emEdicao(distribuicao))
        return;
    m_gravandoDistribuicao = true;
    // The flag is cleared when the method leaves, also when Post ends with an exception.
    struct Fim {
        bool &gravando;
        ~Fim() { gravando = false; }
    } fim{m_gravandoDistribuicao};
    distribuicao.Post();
}

// Checks the row again as it is posted, whatever way the shares were entered. All the store
// quantities are summed by totalDistribuido. When the sum is over the item's quantity, the message
// is shown and abortSilently is called before TOTAL_DISTRIBUIDO is set.
void TF_TelemarketingAtendimento::CDS_ItemDistribuicaoRedeBeforePost(TDataSet &linha)
{
    QList<QVariant> quantidades;
    for (int loja = 1; loja <= kMaxLojas; ++loja)
        quantidades << linha.FieldByName(DistributionGrid::campoQuantidade(loja)).Value();
    const double total = totalDistribuido(quantidades);
    if (ultrapassaItem(total, linha.FieldByName(QStringLiteral("QUANTIDADE")).Value())) {
        Messages::error(quantidadeExcedidaMessage());
        abortSilently();
    }
    linha.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setValue(total);
}

// Posts the order's pending edit, then puts a non-empty order back into edit. The dialog runs
// modally for the order's SEQUENCIAL_PEDIDO inside the block, so it is destroyed before the grid
// is rebuilt with the stores it chose.
void TF_TelemarketingAtendimento::mostraDestinos()
{
    TClientDataSet &cabecalho = m_dm->CDS_Pedido;
    if (pedidoEmEdicao())
        cabecalho.Post();
    if (cabecalho.Active() && !cabecalho.IsEmpty())
        cabecalho.Edit();
    {
        TF_TelemarketingAtendimentoRede rede(numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO"))), this);
        rede.exec();
    }
    montaGradeDistribuicao();
}

} // namespace vorix

// The attendance screen's price list: the grid of the products on offer under
// the order's price table, condition and campaign, its bands, colours, search
// and product filters, "Quantidade Pretendida", and the order's items copied
// into it.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/widgets/TNumEdit.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/PriceListGrid.h"
#include "telemarketing/attendance/PriceListLoad.h"
#include "telemarketing/attendance/PriceListRules.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace vorix {

using namespace PriceListRules;

namespace {

// Hands the events of one widget to the screen.
class EventosDe : public QObject {
public:
    using Acao = std::function<bool(QEvent *)>;
    // The filter is a child of its target, so it is deleted with it. Returning true from `acao`
    // swallows the event; returning false lets it through.
    EventosDe(QObject *alvo, Acao acao)
        : QObject(alvo)
        , m_acao(std::move(acao))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_acao(event); }

private:
    Acao m_acao;
};

// The wait cursor while the list loads.
class CursorEspera {
public:
    // The wait cursor is pushed on construction and popped on destruction, so it is restored on
    // every way out of the scope.
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

// The list's filter switched off while its rows are worked on, and put back
// as it was.
class SemFiltro {
public:
    // Saves the filter and the `Filtered` flag, then turns filtering off so that row indexes cover
    // every row. The destructor puts the filter back before the flag.
    explicit SemFiltro(TDataSet &lista)
        : m_lista(lista)
        , m_filtro(lista.filter())
        , m_filtrado(lista.Filtered())
    {
        m_lista.setFiltered(false);
    }
    ~SemFiltro()
    {
        m_lista.setFilter(m_filtro);
        m_lista.setFiltered(m_filtrado);
    }
    SemFiltro(const SemFiltro &) = delete;
    SemFiltro &operator=(const SemFiltro &) = delete;

private:
    TDataSet &m_lista;
    TDataSet::Filter m_filtro;
    bool m_filtrado;
};

// Reads the limits `FAIXA1` to `FAIXAn` and the titles `TITULO_FAIXA1` to `TITULO_FAIXAn` through
// `valor`. A null limit becomes 0. A null title leaves that band's title at its default in
// `Faixas`.
Faixas faixasDe(const std::function<QVariant(const QString &)> &valor)
{
    Faixas faixas;
    for (int n = 0; n < kFaixas; ++n) {
        faixas.limite[n] = valor(QStringLiteral("FAIXA%1").arg(n + 1)).toDouble();
        const QVariant titulo = valor(QStringLiteral("TITULO_FAIXA%1").arg(n + 1));
        if (!titulo.isNull())
            faixas.titulo[n] = titulo.toString();
    }
    return faixas;
}

// The bands of the list's current row.
Faixas faixasDaLinhaAtual(const TDataSet &precos)
{
    return faixasDe([&](const QString &campo) { return precos.FieldByName(campo).Value(); });
}

// The bands of a stored row, whatever the filter shows.
Faixas faixasDaLinha(const TDataSet &precos, int linha)
{
    return faixasDe([&](const QString &campo) { return precos.allRowValue(linha, precos.FieldByName(campo).Index()); });
}

// A product code as the price list holds it: its digits, as a number.
double codigoNumerico(const QVariant &codigo)
{
    if (codigo.typeId() != QMetaType::QString)
        return codigo.toDouble();
    QString digitos;
    for (const QChar c : codigo.toString())
        if (c.isDigit())
            digitos += c;
    bool ok = false;
    const double valor = digitos.toDouble(&ok);
    return ok ? valor : -1;
}

// The visible row of each value of a column (the first one holding it).
QHash<double, int> linhasPor(const TDataSet &lista, int campo, const std::function<double(const QVariant &)> &chave)
{
    QHash<double, int> linhas;
    linhas.reserve(lista.RecordCount());
    for (int linha = 0; linha < lista.RecordCount(); ++linha)
        linhas.insert(chave(lista.visibleValue(linha, campo)), linha);
    return linhas;
}

// The order's row ready to take values: in edit or insert mode.
bool pedidoEditavel(TClientDataSet &pedido)
{
    if (!pedido.Active())
        return false;
    if (pedido.State() == DataSetState::Edit || pedido.State() == DataSetState::Insert)
        return true;
    if (pedido.IsEmpty())
        return false;
    pedido.Edit();
    return true;
}

} // namespace

// Building and wiring ----------------------------------------------------------------

ProductFilter &TF_TelemarketingAtendimento::filtroProdutos()
{
    // The filter is created and wired on first use only, so each signal is connected once.
    if (!m_filtroProdutos) {
        m_filtroProdutos = new ProductFilter(this);
        connect(m_filtroProdutos, &ProductFilter::filtrosAlterados, this, [this] { mostraFiltrosMarcados(); });
        connect(m_filtroProdutos, &ProductFilter::aplicacaoPedida, this,
                [this] { guarded([this] { aplicaFiltroProdutos(); }); });
        connect(m_filtroProdutos, &ProductFilter::pesquisaAlterada, this, [this] { filtraGrade(); });
    }
    return *m_filtroProdutos;
}

void TF_TelemarketingAtendimento::ligaFiltroProdutos(FiltroProduto filtro, QCheckBox *box)
{
    // The list grows to `kFiltrosProduto` slots and is indexed by the filter's enum value. Slots
    // without a box stay null.
    if (m_caixasFiltro.size() < kFiltrosProduto)
        m_caixasFiltro.resize(kFiltrosProduto);
    m_caixasFiltro[int(filtro)] = box;
    filtroProdutos();
    // Only the agent's clicks: states set by program do not come here.
    connect(box, &QCheckBox::clicked, this,
            [this, filtro](bool marcado) { guarded([&] { filtroProdutos().clica(filtro, marcado); }); });
}

void TF_TelemarketingAtendimento::mostraFiltrosMarcados()
{
    // Copies the filter's state onto the boxes, skipping empty slots.
    const FiltrosMarcados filtros = filtroProdutos().filtros();
    for (int filtro = 0; filtro < m_caixasFiltro.size(); ++filtro)
        if (m_caixasFiltro[filtro])
            MarcaCheckBox(filtros.marcado(FiltroProduto(filtro)), m_caixasFiltro[filtro]);
}

FiltrosMarcados TF_TelemarketingAtendimento::filtrosDasCaixas() const
{
    // Reads the state of each box that exists into a fresh set of marks.
    FiltrosMarcados filtros;
    for (int filtro = 0; filtro < m_caixasFiltro.size(); ++filtro)
        if (m_caixasFiltro[filtro])
            filtros.marca(FiltroProduto(filtro), m_caixasFiltro[filtro]->isChecked());
    return filtros;
}

void TF_TelemarketingAtendimento::ligaQtdePretendida(TNumEdit *edit, QLabel *label)
{
    // Both widgets are kept so that `ajustaQtdePretendida` can show them and read the value.
    m_qtdePretendida = edit;
    m_lblQtdePretendida = label;
    // Shown in mix mode only, which the header decides.
    edit->setVisible(false);
    label->setVisible(false);
    // The filter always returns false, so the focus-out still reaches the edit itself.
    new EventosDe(edit, [this](QEvent *event) {
        if (event->type() == QEvent::FocusOut) {
            // A menu or another window taking the focus is not leaving the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                guarded([this] { qtdePretendidaExit(); });
        }
        return false;
    });
}

QWidget *TF_TelemarketingAtendimento::buildPainelPrecos(QWidget *parent)
{
    auto *painel = new QWidget(parent);
    auto *layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);

    // The grid, and behind it the panel that tells why it is not shown.
    m_pilhaPrecos = new QStackedWidget(painel);
    m_pilhaPrecos->setObjectName(QStringLiteral("pnlGradePrecos"));
    m_pnlConsultaPrecos = new QLabel(m_pilhaPrecos);
    m_pnlConsultaPrecos->setObjectName(QStringLiteral("pnlConsultaPrecos"));
    m_pnlConsultaPrecos->setAlignment(Qt::AlignCenter);
    m_pnlConsultaPrecos->setAutoFillBackground(true);
    m_gradePrecos = makeGrid(QStringLiteral("cxGridConsultaPrecos"), m_dm->DTS_ConsultaPrecos, true, m_pilhaPrecos);
    m_gradePrecos->setBands(PriceListGrid::bandas());
    m_gradePrecos->setColumns(PriceListGrid::colunas());
    // Collects the fields of the columns in the `Pedido` band. `estiloCelulaPreco` colours those
    // fields differently.
    for (const GridColumn &coluna : m_gradePrecos->columns())
        if (coluna.band == PriceListGrid::Pedido)
            m_camposPedido << coluna.field;
    m_gradePrecos->setCellStyler([this](int row, const QString &field) { return estiloCelulaPreco(row, field); });
    m_pilhaPrecos->addWidget(m_gradePrecos);
    m_pilhaPrecos->addWidget(m_pnlConsultaPrecos);
    m_pilhaPrecos->setCurrentWidget(m_gradePrecos);
    layout->addWidget(m_pilhaPrecos, 1);

    // Below the grid: the legend, the search option and the search box.
    auto *rodape = new QHBoxLayout;
    auto *legenda = new QWidget(painel);
    legenda->setObjectName(QStringLiteral("pnlLegendaPrecos"));
    auto *itens = new QHBoxLayout(legenda);
    itens->setContentsMargins(0, 0, 0, 0);
    // The legend labels are named `lblLegenda1`, `lblLegenda2` and so on, in legend order.
    int numero = 0;
    for (const ItemLegenda &item : PriceListRules::legenda()) {
        auto *texto = new QLabel(item.texto, legenda);
        texto->setObjectName(QStringLiteral("lblLegenda%1").arg(++numero));
        QPalette cores = texto->palette();
        cores.setColor(QPalette::WindowText, item.cor);
        texto->setPalette(cores);
        QFont fonte = texto->font();
        fonte.setBold(true);
        texto->setFont(fonte);
        itens->addWidget(texto);
    }
    rodape->addWidget(legenda);
    rodape->addStretch();

    m_opcaoPesquisa = new QComboBox(painel);
    m_opcaoPesquisa->setObjectName(QStringLiteral("cbOpcaoPesquisa"));
    for (const ItemOpcaoPesquisa &opcao : opcoesPesquisa())
        m_opcaoPesquisa->addItem(opcao.legenda, int(opcao.opcao));
    // The starting option is found by its stored enum value, not by its position.
    m_opcaoPesquisa->setCurrentIndex(m_opcaoPesquisa->findData(int(opcaoPesquisaInicial())));
    m_pesquisaProduto = new QLineEdit(painel);
    m_pesquisaProduto->setObjectName(QStringLiteral("edtPesquisaProduto"));
    rodape->addWidget(new QLabel(QStringLiteral("Pesquisar por"), painel));
    rodape->addWidget(m_opcaoPesquisa);
    rodape->addWidget(m_pesquisaProduto, 1);
    layout->addLayout(rodape);

    // Keys and clicks of the grid start item entry.
    connect(m_gradePrecos, &TcxGridBandedView::rowDoubleClicked, this,
            [this] { guarded([this] { iniciaItem(OrigemItem::GradePrecos); }); });
    // Enter starts an item when the grid shows rows; when it shows none, it starts adding a
    // product instead.
    connect(m_gradePrecos, &TcxGridBandedView::enterPressed, this, [this] {
        guarded([this] {
            if (m_gradePrecos->visibleRowCount() > 0)
                iniciaItem(OrigemItem::GradePrecos);
            else
                incluirProdutoClick();
        });
    });
    // Escape in the grid moves the focus to the search box and is consumed.
    new EventosDe(m_gradePrecos, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        m_pesquisaProduto->setFocus();
        return true;
    });

    // The search.
    connect(m_opcaoPesquisa, &QComboBox::activated, this, [this](int index) {
        filtroProdutos().setOpcaoPesquisa(OpcaoPesquisa(m_opcaoPesquisa->itemData(index).toInt()));
        m_pesquisaProduto->clear();
        m_pesquisaProduto->setFocus();
    });
    // `textEdited` fires only for the agent's typing, and `setText` does not emit it again, so
    // upper-casing cannot loop. The cursor is put back where it was, because `setText` would move
    // it to the end.
    connect(m_pesquisaProduto, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        const int cursor = m_pesquisaProduto->cursorPosition();
        m_pesquisaProduto->setText(maiusculas);
        m_pesquisaProduto->setCursorPosition(cursor);
    });
    // Typed or programmatic changes alike become the filter's search text. The filter's
    // `pesquisaAlterada` then refilters the grid through `filtraGrade`.
    connect(m_pesquisaProduto, &QLineEdit::textChanged, this,
            [this](const QString &texto) { filtroProdutos().setTextoPesquisa(texto); });
    // Enter in the search box picks the row only when exactly one is visible.
    connect(m_pesquisaProduto, &QLineEdit::returnPressed, this, [this] {
        guarded([this] {
            if (m_gradePrecos->visibleRowCount() != 1)
                return;
            m_gradePrecos->setCurrentSourceRow(m_gradePrecos->sourceRowAt(0));
            iniciaItem(OrigemItem::GradePrecos);
        });
    });
    return painel;
}

// Loading -------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::mostraGradePrecos(bool mostra, const QString &textoPainel)
{
    // The label's text is set even when the grid is shown, so `textPainel` defaults to whatever
    // the header declares.
    m_pnlConsultaPrecos->setText(textoPainel);
    m_pilhaPrecos->setCurrentWidget(mostra ? static_cast<QWidget *>(m_gradePrecos) : m_pnlConsultaPrecos);
}

void TF_TelemarketingAtendimento::carregaListaPrecos(const ParametrosConsultaPrecos &p)
{
    // The current filter is saved and cleared so the new list loads unfiltered. It is put back
    // once the load finishes.
    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    // The filter in force comes back once the new list is in.
    const TDataSet::Filter filtro = precos.filter();
    const bool filtrado = precos.Filtered();
    precos.Close();
    precos.setFiltered(false);
    precos.setFilter({});

    // Painted at once: no pending event runs, so no click or key reaches the
    // screen while the list loads.
    mostraGradePrecos(false, QStringLiteral("Aguarde carregando dados..."));
    // The label is sized to the stack's content area and repainted only when visible, so it shows
    // at full size before the load blocks.
    if (m_pnlConsultaPrecos->isVisible()) {
        m_pnlConsultaPrecos->setGeometry(m_pilhaPrecos->contentsRect());
        m_pnlConsultaPrecos->repaint();
    }
    // The wait cursor lasts until the function returns, which is after the grid is shown again.
    const CursorEspera espera;

    PriceListLoad::abreListaPrecos(precos, p);

    precos.setFilter(filtro);
    precos.setFiltered(filtrado);
    mostraGradePrecos(true);
}

// Decides the band layout from row 0 of all the stored rows. An empty list gives default bands and
// a variation of 0. This does nothing before the grid exists.
void TF_TelemarketingAtendimento::CDS_ConsultaPrecosAfterOpen(TDataSet &precos)
{
    if (!m_gradePrecos)
        return;
    // The table's first row decides, whatever the filter shows.
    const bool temLinhas = precos.allRowCount() > 0;
    const Faixas primeira = temLinhas ? faixasDaLinha(precos, 0) : Faixas{};
    const double variacao =
        temLinhas ? precos.allRowValue(0, precos.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).Index()).toDouble()
                  : 0;
    const LayoutFaixas layout =
        layoutFaixas(variacao, primeira, vExibirQtdeNegociadaMixProduto, m_qtdePretendida->Value());
    m_gradePrecos->setBandVisible(PriceListGrid::PrecosPorVolume, layout.mostraFaixas);
    m_gradePrecos->setColumnVisible(PriceListGrid::campoPreco(), layout.mostraPreco);
    // Bands are numbered from 1 in the field names and from 0 in `layout`.
    for (int n = 0; n < kFaixas; ++n) {
        m_gradePrecos->setColumnVisible(PriceListGrid::campoFaixa(n + 1), layout.colunaVisivel[n]);
        m_gradePrecos->setColumnCaption(PriceListGrid::campoFaixa(n + 1), layout.legenda[n]);
    }
    destacaFaixa(layout.destaque);
}

// Highlights only band `faixa`, counted from 1. A value of 0, or any value outside 1 to `kFaixas`,
// clears every highlight. The choice is kept in `m_faixaDestacada`.
void TF_TelemarketingAtendimento::destacaFaixa(int faixa)
{
    for (int n = 1; n <= kFaixas; ++n)
        m_gradePrecos->setColumnContentStyle(PriceListGrid::campoFaixa(n),
                                             n == faixa ? std::optional<CellStyle>(PriceListGrid::estiloDestaqueFaixa())
                                                        : std::nullopt);
    m_faixaDestacada = faixa;
}

// "Quantidade Pretendida" ------------------------------------------------------------------

void TF_TelemarketingAtendimento::ajustaQtdePretendida()
{
    // In mix mode the field only shows. Outside it, the highlight is cleared, the field is hidden,
    // and `FECHADO` and `QUANTIDADE_PREVISTA` are cleared on an editable order; they are not
    // posted here.
    if (vExibirQtdeNegociadaMixProduto) {
        m_qtdePretendida->setVisible(true);
        m_lblQtdePretendida->setVisible(true);
        return;
    }
    destacaFaixa(0);
    m_qtdePretendida->setVisible(false);
    m_lblQtdePretendida->setVisible(false);
    TClientDataSet &pedido = m_dm->CDS_Pedido;
    if (pedidoEditavel(pedido)) {
        pedido.FieldByName(QStringLiteral("FECHADO")).Clear();
        pedido.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).Clear();
    }
}

void TF_TelemarketingAtendimento::qtdePretendidaExit()
{
    const TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    const double q = m_qtdePretendida->Value();
    // The highlighted band follows the current row's bands, and only while the list has rows.
    if (precos.Active() && !precos.IsEmpty())
        destacaFaixa(faixaDestacada(vExibirQtdeNegociadaMixProduto, q, faixasDaLinhaAtual(precos)));
    TClientDataSet &pedido = m_dm->CDS_Pedido;
    // In mix mode the order row gets `FECHADO` set to 0 and the typed quantity as the planned
    // quantity. Neither is posted here.
    if (vExibirQtdeNegociadaMixProduto && pedidoEditavel(pedido)) {
        pedido.FieldByName(QStringLiteral("FECHADO")).setValue(0.0);
        pedido.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).setValue(q);
    }
}

// Colours and search -------------------------------------------------------------------------

std::optional<CellStyle> TF_TelemarketingAtendimento::estiloCelulaPreco(int row, const QString &field) const
{
    // Returns no style when the list is closed, the row is out of range, or any of the three
    // columns is missing.
    const TDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (!precos.Active() || row < 0 || row >= precos.RecordCount())
        return std::nullopt;
    const TField *quantidade = precos.FindField(QStringLiteral("QUANTIDADE"));
    const TField *peso = precos.FindField(QStringLiteral("PESO_DISPONIVEL_PRODUCAO"));
    const TField *promocional = precos.FindField(QStringLiteral("PRECO_PROMOCIONAL"));
    if (!quantidade || !peso || !promocional)
        return std::nullopt;
    const QVariant promocao = precos.visibleValue(row, promocional->Index());
    LinhaPreco linha;
    linha.quantidadeTexto = quantidade->formatValue(precos.visibleValue(row, quantidade->Index()));
    linha.pesoDisponivel = precos.visibleValue(row, peso->Index()).toDouble();
    // A promotion means a promotional price that is both non-null and non-zero.
    linha.temPromocao = !promocao.isNull() && promocao.toDouble() != 0;
    const bool selecionada = row == m_gradePrecos->currentSourceRow();
    // Whether the cell belongs to the `Pedido` band is checked without regard to case.
    const CoresCelula cores = coresCelula(linha, selecionada, m_camposPedido.contains(field, Qt::CaseInsensitive));
    return CellStyle{cores.fundo, cores.texto, false, selecionada};
}

void TF_TelemarketingAtendimento::filtraGrade()
{
    if (!m_gradePrecos)
        return;
    // The grid is filtered by the search criterion when the filter has one, and cleared otherwise.
    if (const std::optional<FilterCriterion> criterio = filtroProdutos().criterioPesquisa())
        m_gradePrecos->setFilterCriteria({*criterio});
    else
        m_gradePrecos->clearFilterCriteria();
}

// Product filters ------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::aplicaFiltroProdutos()
{
    // The boxes may have been set from the saved state: the filter takes them.
    filtroProdutos().setFiltros(filtrosDasCaixas());
    // The bought products are fetched only through the callback passed here.
    filtroProdutos().aplicaNaLista(m_dm->CDS_ConsultaPrecos, [this] { return produtosComprados(); });
}

QList<double> TF_TelemarketingAtendimento::produtosComprados()
{
    // The customer and company of the list on offer.
    const TParams &lista = m_dm->CDS_ConsultaPrecos.Params();
    TSQLQuery &comprados = m_dm->Q_ItensComprados;
    comprados.Close();
    comprados.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = lista.value(QStringLiteral("codigo_cliente"));
    comprados.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = lista.value(QStringLiteral("codigo_empresa"));
    comprados.Open();
    QList<double> ids;
    const int campo = comprados.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    // All of the query's rows are read, and the query is closed again before returning.
    ids.reserve(comprados.allRowCount());
    for (int linha = 0; linha < comprados.allRowCount(); ++linha)
        ids << comprados.allRowValue(linha, campo).toDouble();
    comprados.Close();
    return ids;
}

// The order's items in the price list ------------------------------------------------------------

void TF_TelemarketingAtendimento::carregaItensEdicao()
{
    // This only runs in edit mode.
    if (!isEdit())
        return;
    // The header has just read the order's items (nothing wrote any since):
    // they are read again only when the list holds another order's.
    TClientDataSet &itens = m_dm->CDS_ItemPedidoEdicao;
    const double sequencialPedido = pedido(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    // The items are reopened when they are closed or when their order parameter differs from the
    // current order.
    if (!itens.Active() || itens.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble() != sequencialPedido) {
        itens.Close();
        itens.Params().ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")) = sequencialPedido;
        itens.Open();
    }

    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (!precos.Active())
        return;
    // These are the item columns copied onto the matching price list rows, by name.
    static const QStringList kCopiados{QStringLiteral("UNIDADE_MEDIDA_PEDIDO"), QStringLiteral("VALOR_UNITARIO"),
                                       QStringLiteral("VALOR_TOTAL"), QStringLiteral("QUANTIDADE"),
                                       QStringLiteral("OBSERVACAO_ITEM")};
    {
        // Filtering is off inside this block, so the row indexes from `linhasPor` cover every row
        // of the list.
        const SemFiltro semFiltro(precos);
        const int produto = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        const QHash<double, int> linhas = linhasPor(precos, produto, [](const QVariant &id) { return id.toDouble(); });
        const int itemProduto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        QList<QPair<int, TField *>> campos;
        for (const QString &campo : kCopiados)
            campos.append({itens.FieldByName(campo).Index(), &precos.FieldByName(campo)});
        for (int item = 0; item < itens.allRowCount(); ++item) {
            // Items whose product is not on the list are skipped.
            const int linha = linhas.value(itens.allRowValue(item, itemProduto).toDouble(), -1);
            if (linha < 0)
                continue;
            // `RecNo` counts from 1, so list row 0 is record 1.
            precos.setRecNo(linha + 1);
            precos.Edit();
            for (const auto &[origem, destino] : std::as_const(campos))
                destino->setValue(itens.allRowValue(item, origem));
            precos.Post();
        }
        // Values shown, never written anywhere.
        precos.MergeChangeLog();
    }
}

// Copies each item onto the list row with the same numeric product code. It removes list rows
// whose campaign differs from their item's, then moves the cursor to the current item's product.
void TF_TelemarketingAtendimento::sincronizaConsultaComItens()
{
    TDataSet *itens = itemSource().DataSet();
    TClientDataSet &precos = m_dm->CDS_ConsultaPrecos;
    if (!itens || !itens->Active() || itens->IsEmpty() || !precos.Active())
        return;
    // The current item's code, read as a number, is used later to place the cursor.
    const double produtoAtual = codigoNumerico(itens->FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value());
    const int codigo = precos.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Index();
    {
        const SemFiltro semFiltro(precos);
        const int campanha = precos.FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).Index();
        const QHash<double, int> linhas = linhasPor(precos, codigo, codigoNumerico);
        const int itemCodigo = itens->FieldByName(QStringLiteral("CODIGO_PRODUTO")).Index();
        const int itemCampanha = itens->FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).Index();
        // Every column of the item that the price list also has, but the code
        // that found the row.
        QList<QPair<int, TField *>> campos;
        // Matches fields by name.
        for (int campo = 0; campo < itens->FieldCount(); ++campo) {
            TField *destino = precos.FindField(itens->Fields(campo).FieldName());
            if (destino && destino->Index() != codigo)
                campos.append({campo, destino});
        }
        QList<int> fora; // rows of another campaign, left out of the list
        for (int item = 0; item < itens->allRowCount(); ++item) {
            const int linha = linhas.value(codigoNumerico(itens->allRowValue(item, itemCodigo)), -1);
            if (linha < 0)
                continue;
            // A list row whose campaign differs from its item's is marked for removal instead of
            // being updated.
            if (precos.visibleValue(linha, campanha).toDouble() != itens->allRowValue(item, itemCampanha).toDouble()) {
                fora << linha;
                continue;
            }
            precos.setRecNo(linha + 1);
            precos.Edit();
            for (const auto &[origem, destino] : std::as_const(campos))
                destino->setValue(itens->allRowValue(item, origem));
            precos.Post();
        }
        // From the last row up, so that the rows still to go keep their places.
        std::sort(fora.begin(), fora.end(), std::greater<int>());
        fora.erase(std::unique(fora.begin(), fora.end()), fora.end());
        for (int linha : std::as_const(fora)) {
            precos.setRecNo(linha + 1);
            precos.Delete();
        }
        // In memory only: nothing of it is written.
        precos.MergeChangeLog();
    }
    // Runs after the filter is back, so only rows the filter shows are searched. If no row
    // matches, the cursor stays where it is.
    for (int linha = 0; linha < precos.RecordCount(); ++linha)
        if (codigoNumerico(precos.visibleValue(linha, codigo)) == produtoAtual) {
            precos.setRecNo(linha + 1);
            break;
        }
}

} // namespace vorix

/*
 * Edits the quantity, unit price, measure and observation of one item row through data-bound
 * controls. editaLinhaPrecos must run before showing: it sets DS_TempItem and the field names that
 * ligaCampos binds in FormShow. Application-wide focus changes are turned into enter and exit
 * events for the controls. Leaving the quantity asks ItemDialogRules::buscaPrecoMinimo for a
 * price, through an Ambiente that answers from the data module, and recalculaItem refreshes the
 * total and the average weight. Saving validates the row and sets gravar before closing, and done
 * runs aoFechar once per showing so the opener is told.
 */
#include "telemarketing/attendance/TF_TelemarketingPedidoItem.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/controls/DataControls.h"
#include "framework/controls/DataLink.h"
#include "framework/core/DisplayMask.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSource.h"
#include "framework/lookup/TqvPesquisa.h"
#include "framework/widgets/TNumEdit.h"
#include "session/ModuleFormats.h"
#include "session/SqlStatement.h"
#include "telemarketing/attendance/ItemDialogRules.h"
#include "telemarketing/attendance/ItemPricing.h"
#include "telemarketing/attendance/ItemDialogStatements.h"
#include "telemarketing/attendance/ItemRulesStatements.h"
#include "telemarketing/attendance/PriceListLoad.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace vorix {

using namespace ItemDialogRules;

namespace {

using AttendanceData::atual;
using AttendanceData::numero;

// True only when the dataset exists, is open and has the named field.
bool temColuna(const TDataSet *dataSet, const char *campo)
{
    return dataSet && dataSet->Active() && dataSet->FindField(QString::fromLatin1(campo));
}

// True while the dataset has unposted changes, in either Edit or Insert state.
bool editando(const TDataSet *dataSet)
{
    return dataSet && (dataSet->State() == DataSetState::Edit || dataSet->State() == DataSetState::Insert);
}

// Changes one palette role on the widget and keeps the rest of its palette.
void pinta(QWidget *widget, QPalette::ColorRole papel, const QColor &cor)
{
    QPalette palette = widget->palette();
    palette.setColor(papel, cor);
    widget->setPalette(palette);
}

QLabel *rotulo(const QString &texto, QWidget *parent, const QRect &onde, bool negrito = false)
{
    auto *label = new QLabel(texto, parent);
    label->setGeometry(onde);
    // Set either way: a caption inside a bold group stays plain.
    QFont font = label->font();
    font.setBold(negrito);
    label->setFont(font);
    return label;
}

// The numeric edit bound to a column of the row: it shows the column and
// writes what the agent types (an empty edit writes null).
class CampoNumerico : public TNumEdit {
public:
    // The DataLink calls mostra whenever the bound field changes, so the edit follows the current
    // row.
    explicit CampoNumerico(QWidget *parent)
        : TNumEdit(parent)
        , m_link(new DataLink(this, [this] { mostra(); }))
    {
        connect(this, &QLineEdit::textChanged, this, [this] {
            // Text set by mostra also fires textChanged; m_mostrando keeps that echo from being
            // written back into the field.
            if (!m_mostrando)
                guarded([this] { m_link->write(text().trimmed().isEmpty() ? QVariant() : QVariant(Value())); });
        });
    }

    DataLink &link() { return *m_link; }

private:
    void mostra()
    {
        TField *field = m_link->field();
        m_mostrando = true;
        // A missing or null field shows an empty edit rather than 0.
        if (!field || field->IsNull())
            setText(QString());
        else
            setValue(field->AsFloat());
        m_mostrando = false;
    }

    DataLink *m_link;
    bool m_mostrando = false;
};

// The ERP's prices of Q_PPL_TABELA_PRECO's first row; a null price reads 0.
const QColor kAzulMarinho(0, 0, 128);
} // namespace

// What the price proposal reads, answered from the data module.
class TF_TelemarketingPedidoItem::Ambiente : public PriceEnvironment {
public:
    // Holds references only, so it must not outlive the dialog; buscaPrecoMinimo keeps it on the
    // stack for a single call.
    explicit Ambiente(TF_TelemarketingPedidoItem &tela)
        : t(tela)
        , dm(tela.m_contexto.dataModule())
    {
    }

    QVariant pedido(const QString &campo) const override
    {
        // Reads the named column from the current row of CDS_Pedido.
        return atual(dm.CDS_Pedido, campo.toLatin1().constData());
    }
    double empresa() override { return t.m_contexto.empresa(); }
    std::optional<ItemRules::CashConditionRow> condicaoVista(const QVariant &tabela) override
    {
        SqlStatement vista(ItemRulesStatements::condicaoVista());
        vista.bind(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela).exec();
        // When no row matches the price table, there is no cash condition to report.
        if (!vista.next())
            return std::nullopt;
        return ItemRules::CashConditionRow{vista.value(0).toString(), vista.value(1)};
    }
    ChavesProduto produto(double codigo) override
    {
        SqlStatement produto(ItemDialogStatements::chavesProduto());
        // The code is bound as its shortest decimal text, so 1234.0 is sent as "1234".
        produto.bind(QStringLiteral("CODIGO_PRODUTO"), QString::number(codigo, 'f', QLocale::FloatingPointShortest)).exec();
        if (!produto.next())
            return {};
        // An unknown product gives empty keys, and a null second column is read as 0.0.
        return {numero(produto.value(0)), produto.value(1).isNull() ? QVariant(0.0) : produto.value(1)};
    }
    ItemRules::Prices precos(const ItemRules::PriceQuery &consulta) override
    {
        return precosDaVenda(dm.Q_PPL_TABELA_PRECO, consulta);
    }
    void registraPrecoMinimo(double sequencialProduto, double preco) override
    {
        // Stores the minimum unit price against the product's sequential number.
        SqlStatement registro(ItemDialogStatements::registraPrecoMinimo());
        registro.bind(QStringLiteral("VALOR_UNITARIO_MINIMO"), preco)
            .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto)
            .exec();
    }

private:
    TF_TelemarketingPedidoItem &t;
    TDMTelemarketing &dm;
};

TF_TelemarketingPedidoItem::TF_TelemarketingPedidoItem(PedidoItemContexto &contexto, QWidget *parent)
    : TCF_DetailGrid7(parent)
    , m_contexto(contexto)
{
    setObjectName(QStringLiteral("TF_TelemarketingPedidoItem"));
    setWindowTitle(QStringLiteral("Detalhes Itens"));
    // The new-record button is hidden and its action disabled.
    B_Novo()->hide();
    Novo1()->setEnabled(false);
    Q_EstoqueVendas.setObjectName(QStringLiteral("Q_EstoqueVendas"));
    Q_EstoqueVendas.setSQL(ItemDialogStatements::estoqueVendas());
    Q_EstoqueVendas.setParent(this);
    m_estoque = new TDataSource(this);
    m_estoque->setObjectName(QStringLiteral("DS_EstoqueVendas"));
    m_estoque->setDataSet(&Q_EstoqueVendas);
    montaTela();
    // Focus changes across the whole application are watched so focoMudou can emulate entering and
    // leaving the controls; the destructor disconnects the same slot.
    connect(qApp, &QApplication::focusChanged, this, &TF_TelemarketingPedidoItem::focoMudou);
}

// Keeps a pointer to the caller's data source, which must outlive the dialog. Every Field* name
// set here is read by ligaCampos and by the item accessors.
void TF_TelemarketingPedidoItem::editaLinhaPrecos(TDataSource &linha)
{
    DS_TempItem = &linha;
    FieldDescricao = QStringLiteral("DESCRICAO");
    FieldTipoMedida = QStringLiteral("UNIDADE_MEDIDA_PEDIDO");
    FieldCodigoProduto = QStringLiteral("CODIGO_PRODUTO");
    FieldValorUnitario = QStringLiteral("VALOR_UNITARIO");
    FieldValorTotal = QStringLiteral("VALOR_TOTAL");
    FieldQuantidade = QStringLiteral("QUANTIDADE");
    FieldUnidadeEstoque = QStringLiteral("QTDE_DISPONIVEL_PRODUCAO");
    FieldPesoEstoque = QStringLiteral("PESO_DISPONIVEL_PRODUCAO");
    FieldObservacoes = QStringLiteral("OBSERVACAO_ITEM");
}

TF_TelemarketingPedidoItem::~TF_TelemarketingPedidoItem()
{
    disconnect(qApp, &QApplication::focusChanged, this, &TF_TelemarketingPedidoItem::focoMudou);
    Q_EstoqueVendas.Close();
}

void TF_TelemarketingPedidoItem::montaTela()
{
    QWidget *area = clientArea();
    // Every control is placed at fixed coordinates, so the client area is fixed to match.
    area->setFixedSize(474, 294);

    rotulo(QStringLiteral("Produto"), area, {8, 6, 80, 16});
    edtCodigoProduto = new QLineEdit(area);
    edtCodigoProduto->setObjectName(QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->setGeometry(8, 22, 86, 22);
    btnProduto = new TqvPesquisa(area);
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setGeometry(96, 22, 22, 22);
    txtDescricaoProduto = rotulo(QString(), area, {124, 24, 342, 18}, true);
    txtDescricaoProduto->setObjectName(QStringLiteral("txtDescricaoProduto"));
    pinta(txtDescricaoProduto, QPalette::WindowText, kAzulMarinho);

    TQuorvant &pesquisa = btnProduto->QuorvantOptions();
    pesquisa.setSQL(ItemDialogStatements::listaProdutos());
    pesquisa.setResult(1);
    pesquisa.setResultDesc(2);
    pesquisa.setDefault(2);
    pesquisa.setOperator(TOperador::Iniciado);
    pesquisa.setPacketRecords(-1);
    pesquisa.setReturn(edtCodigoProduto);
    pesquisa.setDescription(txtDescricaoProduto);
    pesquisa.setMsgNotFound(produtoNaoLocalizadoMessage());
    // CHAVE is filled with the product-list key each time a search runs.
    btnProduto->OnParam = [](TqvPesquisa &botao) {
        botao.QuorvantOptions().Params().ParamByName(QStringLiteral("CHAVE")) = PriceListLoad::kListaProdutos;
    };
    // After a search returns a code, it is applied exactly as if the agent had typed it and left
    // the field.
    btnProduto->OnExitReturn = [this](TqvPesquisa &) { edtCodigoProdutoExit(); };

    rgTipoDeMedida = new QGroupBox(QStringLiteral("Tipo de Medida"), area);
    rgTipoDeMedida->setObjectName(QStringLiteral("rgTipoDeMedida"));
    rgTipoDeMedida->setGeometry(8, 52, 190, 46);
    auto *colunas = new QHBoxLayout(rgTipoDeMedida);
    colunas->setContentsMargins(8, 2, 8, 4);
    rbUnidade = new QRadioButton(QStringLiteral("Unidade"), rgTipoDeMedida);
    rbUnidade->setObjectName(QStringLiteral("rbUnidade"));
    rbQuilos = new QRadioButton(QStringLiteral("Quilos"), rgTipoDeMedida);
    rbQuilos->setObjectName(QStringLiteral("rbQuilos"));
    colunas->addWidget(rbUnidade, 1);
    colunas->addWidget(rbQuilos, 1);
    rbUnidade->setChecked(true);
    // Only clicked, which fires on user action, writes the measure. Programmatic setChecked calls
    // in FormShow and ligaCampos emit no click.
    connect(rbUnidade, &QRadioButton::clicked, this, [this] { guarded([this] { rgTipoDeMedidaClick(false); }); });
    connect(rbQuilos, &QRadioButton::clicked, this, [this] { guarded([this] { rgTipoDeMedidaClick(true); }); });

    lblPesoMedioDescricao = rotulo(QStringLiteral("Peso Médio"), area, {210, 58, 90, 16}, true);
    lblPesoMedioDescricao->setObjectName(QStringLiteral("lblPesoMedioDescricao"));
    lblPesoMedio = rotulo(QStringLiteral("0.000"), area, {210, 76, 90, 16}, true);
    lblPesoMedio->setObjectName(QStringLiteral("lblPesoMedio"));
    pinta(lblPesoMedio, QPalette::WindowText, Qt::red);

    auto *estoque = new QGroupBox(QStringLiteral("Estoque Vendas"), area);
    estoque->setObjectName(QStringLiteral("gbEstoqueVendas"));
    estoque->setGeometry(306, 52, 160, 92);
    QFont negrito = estoque->font();
    negrito.setBold(true);
    estoque->setFont(negrito);
    rotulo(QStringLiteral("Qtde Unidade"), estoque, {8, 24, 80, 16});
    rotulo(QStringLiteral("Qtde Peso"), estoque, {8, 56, 80, 16});
    lblQtdeUnidade = rotulo(QString(), estoque, {8, 38, 144, 16}, true);
    lblQtdeUnidade->setObjectName(QStringLiteral("lblQtdeUnidade"));
    lblQtdePeso = rotulo(QString(), estoque, {8, 70, 144, 16}, true);
    lblQtdePeso->setObjectName(QStringLiteral("lblQtdePeso"));
    for (QLabel *valor : {lblQtdeUnidade, lblQtdePeso}) {
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pinta(valor, QPalette::WindowText, Qt::red);
    }
    // The stock for sale follows Q_EstoqueVendas.
    const auto ligaEstoque = [this](QLabel *label, const QString &campo, const QString &mascara) {
        auto *link = new DataLink(label, [this, label, campo, mascara] {
            // The label is cleared when the stock query is closed, lacks the field or returned no
            // row.
            const TField *field = Q_EstoqueVendas.Active() ? Q_EstoqueVendas.FindField(campo) : nullptr;
            if (!field || Q_EstoqueVendas.IsEmpty())
                label->clear();
            else if (mascara.isEmpty())
                label->setText(field->DisplayText());
            else
                label->setText(field->IsNull() ? QString() : formatWithMask(field->AsFloat(), mascara));
        });
        link->setDataSource(m_estoque);
        link->setDataField(campo);
    };
    ligaEstoque(lblQtdeUnidade, QStringLiteral("QTDE_DISPONIVEL_PRODUCAO"), QString());
    // The weight is shown with the mask; the unit count uses the field's own display text.
    ligaEstoque(lblQtdePeso, QStringLiteral("PESO_DISPONIVEL_PRODUCAO"), QStringLiteral("#,###,###,##0.000"));

    rotulo(QStringLiteral("Quantidade"), area, {8, 104, 96, 16});
    rotulo(QStringLiteral("Valor Unitário"), area, {108, 104, 96, 16});
    rotulo(QStringLiteral("Total do Item"), area, {208, 104, 96, 16}, true);
    auto *quantidade = new CampoNumerico(area);
    edtQuantidade = quantidade;
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->setGeometry(8, 120, 96, 22);
    edtQuantidade->setDecimals(3);
    edtQuantidade->setShowSeparator(true);
    auto *unitario = new CampoNumerico(area);
    edtValorUnitario = unitario;
    edtValorUnitario->setObjectName(QStringLiteral("edtValorUnitario"));
    edtValorUnitario->setGeometry(108, 120, 96, 22);
    edtValorUnitario->setDecimals(4);
    edtValorUnitario->setShowSeparator(true);
    auto *total = new CampoNumerico(area);
    edtValorTotal = total;
    edtValorTotal->setObjectName(QStringLiteral("edtValorTotal"));
    edtValorTotal->setGeometry(208, 120, 92, 22);
    edtValorTotal->setDecimals(2);
    edtValorTotal->setShowSeparator(true);
    edtValorTotal->setReadOnly(true);
    // Click-only focus keeps the read-only total out of the Tab chain, although it is listed last
    // in the tab order.
    edtValorTotal->setFocusPolicy(Qt::ClickFocus);
    QFont totalFont = edtValorTotal->font();
    totalFont.setBold(true);
    edtValorTotal->setFont(totalFont);
    // The order matters: ligaCampos binds index 0 to quantity, 1 to unit price and 2 to total.
    m_links = {&quantidade->link(), &unitario->link(), &total->link()};

    rotulo(QStringLiteral("Observações"), area, {8, 150, 120, 16});
    dbmObservacoes = new TDBMemo(area);
    dbmObservacoes->setObjectName(QStringLiteral("dbmObservacoes"));
    dbmObservacoes->setGeometry(8, 166, 458, 120);

    // Typing order: product, measure, quantity, unit price, observation.
    setTabOrder(edtCodigoProduto, rbUnidade);
    setTabOrder(rbUnidade, rbQuilos);
    setTabOrder(rbQuilos, edtQuantidade);
    setTabOrder(edtQuantidade, edtValorUnitario);
    setTabOrder(edtValorUnitario, dbmObservacoes);
    setTabOrder(dbmObservacoes, edtValorTotal);
    // The product code starts read-only, and its search button disabled.
    setProdutoEditavel(false);
}

void TF_TelemarketingPedidoItem::setProdutoEditavel(bool editavel)
{
    edtCodigoProduto->setReadOnly(!editavel);
    pinta(edtCodigoProduto, QPalette::Base, editavel ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    btnProduto->setEnabled(editavel);
}

// The row and its columns -------------------------------------------------------------------------------

TDataSet *TF_TelemarketingPedidoItem::item() const
{
    return DS_TempItem ? DS_TempItem->DataSet() : nullptr;
}

TField *TF_TelemarketingPedidoItem::campo(const QString &nome) const
{
    TDataSet *dataSet = item();
    // An empty name gives null, so an unset Field* name leaves its control unbound.
    return dataSet && dataSet->Active() && !nome.isEmpty() ? dataSet->FindField(nome) : nullptr;
}

QVariant TF_TelemarketingPedidoItem::valorItem(const QString &nome) const
{
    const TField *field = campo(nome);
    // An empty dataset reads as a null value, the same as a missing column.
    return field && !item()->IsEmpty() ? field->Value() : QVariant();
}

double TF_TelemarketingPedidoItem::numeroItem(const QString &nome) const
{
    return numero(valorItem(nome));
}

// Ignores a missing column or an empty dataset. A browsing row is put into Edit, but nothing is
// posted here.
void TF_TelemarketingPedidoItem::defineItem(const QString &nome, const QVariant &valor)
{
    TField *field = campo(nome);
    if (!field || item()->IsEmpty())
        return;
    if (item()->State() == DataSetState::Browse)
        item()->Edit();
    field->setValue(valor);
}

bool TF_TelemarketingPedidoItem::medidaQuilos() const
{
    return rbQuilos->isChecked();
}

void TF_TelemarketingPedidoItem::ligaCampos()
{
    const auto liga = [this](DataLink &link, const QString &nome) {
        link.setDataSource(DS_TempItem);
        link.setDataField(nome);
    };
    // The description label shows the row's description.
    if (m_links.size() == 3) {
        auto *descricao = new DataLink(txtDescricaoProduto, [this] {
            const TField *field = campo(FieldDescricao);
            txtDescricaoProduto->setText(field && !item()->IsEmpty() ? field->DisplayText() : QString());
        });
        // The radio group shows the row's measure; only a click writes it.
        auto *medida = new DataLink(rgTipoDeMedida, [this] {
            // Signals are blocked while the button is set, so showing the row's measure fires no
            // button signal.
            const bool quilos = medidaDaColuna(valorItem(FieldTipoMedida)) == Medida::Quilos;
            const QSignalBlocker unidade(rbUnidade);
            const QSignalBlocker kilos(rbQuilos);
            (quilos ? rbQuilos : rbUnidade)->setChecked(true);
        });
        m_links << descricao << medida;
    }
    liga(*m_links[0], FieldQuantidade);
    liga(*m_links[1], FieldValorUnitario);
    liga(*m_links[2], FieldValorTotal);
    liga(*m_links[3], FieldDescricao);
    liga(*m_links[4], FieldTipoMedida);
    dbmObservacoes->setDataSource(DS_TempItem);
    dbmObservacoes->setDataField(FieldObservacoes);
}

// Show ---------------------------------------------------------------------------------------------------

void TF_TelemarketingPedidoItem::FormShow()
{
    raise();
    activateWindow();
    TDMTelemarketing &dm = m_contexto.dataModule();
    // The product code comes from the current row of CDS_ConsultaPrecos, not from the edited item.
    edtCodigoProduto->setText(valueAsText(atual(dm.CDS_ConsultaPrecos, "CODIGO_PRODUTO")));
    ligaCampos();
    // Both flags are reset so that a dialog shown again saves only on a new confirmation and runs
    // aoFechar again.
    gravar = false;
    m_fechado = false;
    (medidaDaColuna(valorItem(FieldTipoMedida)) == Medida::Quilos ? rbQuilos : rbUnidade)->setChecked(true);
    // The total and average weight are recomputed before the agent types anything.
    recalculaItem();
    // With a product already known, the cursor starts in the quantity; otherwise it starts in the
    // empty code field.
    if (!edtCodigoProduto->text().trimmed().isEmpty()) {
        edtQuantidade->setFocus();
        edtQuantidade->selectAll();
    } else {
        edtCodigoProduto->clear();
        edtCodigoProduto->setFocus();
    }
    // Under an agreement reported by the context, the unit price cannot be typed.
    const bool acordo = m_contexto.acordoAcrescido();
    edtValorUnitario->setReadOnly(acordo);
    pinta(edtValorUnitario, QPalette::Base, acordo ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    AtualizarEstoqueVendas();
    // Sets the starting quantity that edtQuantidadeExit compares against.
    FQuantidadeOLD = numeroItem(FieldQuantidade);
}

// Rules ----------------------------------------------------------------------------------------------------

void TF_TelemarketingPedidoItem::recalculaItem()
{
    // FPesoMedio is reset first, so a failed recalculation leaves 0 for the price lookup.
    FPesoMedio = 0;
    TDMTelemarketing &dm = m_contexto.dataModule();
    const double empresa = m_contexto.empresa();

    SqlStatement almoxarifado(ItemDialogStatements::almoxarifadoPadrao());
    almoxarifado.bind(QStringLiteral("CODIGO_EMPRESA"), empresa).exec();
    // Uses warehouse 0 when the company has no default warehouse.
    const double padrao = almoxarifado.next() ? numero(almoxarifado.value(0)) : 0;

    TSQLQuery &parametros = dm.Q_ParametrosVendas;
    // The sales parameters are opened only when closed; an already open query keeps whatever
    // company it was opened with.
    if (!parametros.Active()) {
        parametros.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresa;
        parametros.Open();
    }
    SqlStatement peso(ItemDialogStatements::pesoProduto());
    peso.bind(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO"), numero(atual(parametros, "UTILIZA_ESTOQUE_RESERVADO")))
        .bind(QStringLiteral("CODIGO_EMPRESA"), empresa)
        .bind(QStringLiteral("CODIGO_ALMOXARIFADO"), padrao)
        .bind(QStringLiteral("SEQUENCIAL_PRODUTO"), valorItem(QStringLiteral("SEQUENCIAL_PRODUTO")))
        .exec();
    std::optional<PesoProduto> produto;
    // A product without a weight row passes an empty optional to recalcula.
    if (peso.next())
        produto = PesoProduto{peso.value(QStringLiteral("CODIGO_UNIDADE_FATURAMENTO")).toString(),
                              peso.value(QStringLiteral("QUANTIDADE_EMBALAGEM")), peso.value(QStringLiteral("PESO_LIQUIDO"))};

    const Medida medida = medidaQuilos() ? Medida::Quilos : Medida::Unidade;
    const ItemRecalculado r = recalcula(medida, valorItem(QStringLiteral("CODIGO_UNIDADE_MEDIDA")), produto,
                                        numeroItem(FieldQuantidade), numeroItem(FieldValorUnitario));
    lblPesoMedio->setText(textoPeso(r.peso));
    lblPesoMedio->setVisible(r.pesoVisivel);
    lblPesoMedioDescricao->setVisible(r.pesoVisivel);
    // Only the total is written back to the row; the weight values go to the label and to
    // FPesoMedio.
    defineItem(FieldValorTotal, r.valorTotal);
    FPesoMedio = r.pesoMedio;
}

double TF_TelemarketingPedidoItem::buscaPrecoMinimo()
{
    // Recalculates first so FPesoMedio matches the current quantity and measure.
    recalculaItem();
    TDMTelemarketing &dm = m_contexto.dataModule();
    ItemPreco preco;
    preco.codigo = edtCodigoProduto->text();
    preco.medida = medidaQuilos() ? Medida::Quilos : Medida::Unidade;
    preco.quantidade = numeroItem(FieldQuantidade);
    preco.pesoMedio = FPesoMedio;
    // A row without this column counts as item 0.
    preco.itemPedido = temColuna(item(), "SEQUENCIAL_ITEM_PEDIDO") ? valorItem(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
                                                                   : QVariant(0.0);
    // A row without its own campaign uses the current campaign of CDS_Campanha.
    preco.campanha = temColuna(item(), "ID_CAMPANHA_FIFO") ? valorItem(QStringLiteral("ID_CAMPANHA_FIFO"))
                                                           : atual(dm.CDS_Campanha, "ID_CAMPANHA_FIFO");
    preco.mix = m_contexto.modoMix();
    Ambiente ambiente(*this);
    return ItemDialogRules::buscaPrecoMinimo(ambiente, preco);
}

void TF_TelemarketingPedidoItem::AtualizarEstoqueVendas()
{
    const TDataSet &precos = m_contexto.dataModule().CDS_ConsultaPrecos;
    // The query is closed before its parameters change. Reopening refreshes the stock labels
    // through their DataLinks.
    Q_EstoqueVendas.Close();
    Q_EstoqueVendas.Params().ParamByName(QStringLiteral("codigo_empresa")) = m_contexto.empresa();
    Q_EstoqueVendas.Params().ParamByName(QStringLiteral("id_campanha_fifo")) = atual(precos, "ID_CAMPANHA_FIFO");
    Q_EstoqueVendas.Params().ParamByName(QStringLiteral("sequencial_produto")) = atual(precos, "SEQUENCIAL_PRODUTO");
    Q_EstoqueVendas.Open();
}

// Events ---------------------------------------------------------------------------------------------------

bool TF_TelemarketingPedidoItem::dentro(const QWidget *widget, const QWidget *controle) const
{
    return widget && controle && (widget == controle || controle->isAncestorOf(widget));
}

// Entering and leaving the controls, within the dialog: a message box or
// another window taking the focus is not leaving.
void TF_TelemarketingPedidoItem::focoMudou(QWidget *antes, QWidget *agora)
{
    // Changes from or to a widget outside the dialog, such as a message box, are ignored.
    if (!isVisible() || !dentro(antes, this) || !dentro(agora, this))
        return;
    const auto saiu = [&](const QWidget *controle) { return dentro(antes, controle) && !dentro(agora, controle); };
    // Only the first control left is handled, in this order of priority.
    if (saiu(edtQuantidade))
        guarded([this] { edtQuantidadeExit(); });
    else if (saiu(edtValorUnitario))
        guarded([this] { edtValorUnitarioExit(); });
    else if (saiu(rgTipoDeMedida))
        guarded([this] { rgTipoDeMedidaExit(); });
    else if (saiu(dbmObservacoes))
        guarded([this] { dbmObservacoesExit(); });
    // Entering is detected only when focus arrives in the quantity edit from another control of
    // the dialog.
    if (isVisible() && agora == edtQuantidade && QApplication::focusWidget() == edtQuantidade && antes != edtQuantidade)
        guarded([this] { edtQuantidadeEnter(); });
}

void TF_TelemarketingPedidoItem::edtQuantidadeEnter()
{
    FQuantidadeOLD = numeroItem(FieldQuantidade);
}

void TF_TelemarketingPedidoItem::edtQuantidadeExit()
{
    const double proposto = buscaPrecoMinimo();
    const double quantidade = numeroItem(FieldQuantidade);
    // The typed unit price is replaced by the proposed one unless mantemValorUnitario says to keep
    // it, based on the new quantity, the old one and the mix mode.
    if (!mantemValorUnitario(numeroItem(FieldValorUnitario), quantidade, FQuantidadeOLD, m_contexto.modoMix()))
        defineItem(FieldValorUnitario, proposto);
    recalculaItem();
    // The new quantity becomes the baseline for the next exit.
    FQuantidadeOLD = numeroItem(FieldQuantidade);
}

void TF_TelemarketingPedidoItem::edtValorUnitarioExit()
{
    recalculaItem();
}

void TF_TelemarketingPedidoItem::rgTipoDeMedidaClick(bool quilos)
{
    const Medida medida = quilos ? Medida::Quilos : Medida::Unidade;
    // Writes the measure code into the row. The description on CDS_ItemPedidoEdicao is set only
    // while that row is being edited.
    defineItem(FieldTipoMedida, codigoMedida(medida));
    TDataSet &itens = m_contexto.dataModule().CDS_ItemPedidoEdicao;
    if (editando(&itens))
        itens.FieldByName(QStringLiteral("DESC_TIPO_UNIDADE_MEDIDA")).setValue(descricaoTipoUnidade(medida));
    // The quantity is cleared, since it was typed in the other measure.
    defineItem(FieldQuantidade, QVariant());
}

void TF_TelemarketingPedidoItem::rgTipoDeMedidaExit()
{
    // Units are counted whole; kilos to the gram.
    const bool unidades = !medidaQuilos();
    edtQuantidade->setShowSeparator(!unidades);
    edtQuantidade->setDecimals(unidades ? 0 : 3);
    // Clears the edit only when the row's quantity is null, so a kept number is re-shown with the
    // new precision.
    if (TField *field = campo(FieldQuantidade); field && field->IsNull())
        edtQuantidade->clear();
}

void TF_TelemarketingPedidoItem::edtCodigoProdutoExit()
{
    const QString codigo = edtCodigoProduto->text().trimmed();
    // Does nothing while the code is locked or blank.
    if (edtCodigoProduto->isReadOnly() || codigo.isEmpty())
        return;
    // Pending changes to the current item are discarded before the price list cursor moves.
    if (editando(item()))
        item()->Cancel();

    TDataSet &precos = m_contexto.dataModule().CDS_ConsultaPrecos;
    const TDataSet::Filter lembrado = precos.filter();
    const bool filtrado = precos.Filtered();
    // The filter is lifted so the search covers every product; on a miss the saved filter and
    // state are restored.
    precos.setFiltered(false);
    precos.setFilter({});
    const QVariantList chave{codigoComoNumero(codigo)};
    if (!precos.Locate(QStringLiteral("CODIGO_PRODUTO"), chave)) {
        edtCodigoProduto->setFocus();
        precos.setFilter(lembrado);
        precos.setFiltered(filtrado);
        return;
    }
    // The product joins the products the list was showing.
    const TField &produto = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The new product is added to the filter that was active, or to an empty one. If no filter
    // results, the list stays unfiltered.
    if (TDataSet::Filter filtro = filtroComProduto(filtrado ? lembrado : TDataSet::Filter(), produto.Index(), produto.AsFloat())) {
        precos.setFilter(filtro);
        precos.setFiltered(true);
    }
    // The second Locate is needed because changing the filter can move the cursor.
    precos.Locate(QStringLiteral("CODIGO_PRODUTO"), chave);
    precos.Edit();
    // A price is proposed only when the row has no positive unit price.
    if (numeroItem(FieldValorUnitario) <= 0)
        defineItem(FieldValorUnitario, buscaPrecoMinimo());
    AtualizarEstoqueVendas();
}

void TF_TelemarketingPedidoItem::dbmObservacoesExit()
{
    // Leaving the observation saves automatically only when quantity and unit price are both
    // positive.
    if (numeroItem(FieldQuantidade) > 0 && numeroItem(FieldValorUnitario) > 0)
        B_GravaClick();
}

void TF_TelemarketingPedidoItem::B_GravaClick()
{
    // A save started while the cursor is still in the quantity edit first applies the quantity's
    // exit rules.
    if (edtQuantidade->hasFocus())
        edtQuantidadeExit();
    TDataSet &precos = m_contexto.dataModule().CDS_ConsultaPrecos;
    if (precos.State() == DataSetState::Browse)
        precos.Edit();
    TField &unidade = precos.FieldByName(QStringLiteral("UNIDADE_MEDIDA_PEDIDO"));
    // A row with no measure gets the one the radio group shows.
    if (unidade.IsNull())
        unidade.setValue(codigoMedida(medidaQuilos() ? Medida::Quilos : Medida::Unidade));
    precos.Post();
    // Post then Edit, so the row stays editable for the recalculation and for any correction after
    // a failed check.
    precos.Edit();
    recalculaItem();
    // Each check returns the cursor to the offending field and leaves the dialog open with gravar
    // false.
    if (numeroItem(FieldQuantidade) <= 0) {
        Messages::warning(quantidadeInvalidaMessage(edtQuantidade->unfocusedText()));
        edtQuantidade->setFocus();
        return;
    }
    if (numeroItem(FieldValorUnitario) <= 0) {
        Messages::error(valorUnitarioZeradoMessage(edtValorUnitario->unfocusedText()));
        edtValorUnitario->setFocus();
        return;
    }
    // gravar becomes true only after every check has passed.
    gravar = true;
    close();
}

void TF_TelemarketingPedidoItem::B_SairClick()
{
    gravar = false;
    close();
}

void TF_TelemarketingPedidoItem::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Escape leaves without saving; other keys and modified Escape go to the base
    // form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        guarded([this] { B_SairClick(); });
        return;
    }
    TCF_DetailGrid7::keyPressEvent(event);
}

// However the dialog closes, the row keeps numbers in its quantity and unit
// price, and the opener hears of it.
void TF_TelemarketingPedidoItem::done(int result)
{
    // done can run more than once per showing; m_fechado, reset in FormShow, limits aoFechar to
    // one run.
    if (!m_fechado) {
        m_fechado = true;
        guarded([this] { aoFechar(); });
    }
    TCF_DetailGrid7::done(result);
}

void TF_TelemarketingPedidoItem::aoFechar()
{
    // Only a row still being edited is touched. Entries reading as zero are written as 0.0, and
    // the row is not posted.
    if (editando(item())) {
        if (numeroItem(FieldQuantidade) == 0)
            defineItem(FieldQuantidade, 0.0);
        if (numeroItem(FieldValorUnitario) == 0)
            defineItem(FieldValorUnitario, 0.0);
    }
    // The context is told of the close in every case, whether the row was edited or not.
    m_contexto.dialogoFechado();
}

} // namespace vorix

/*
 * Builds a screen that puts many of the framework's controls on one customer table. Two chains are
 * wired the same way, from query to provider to CDS to DTS: Q_Cliente through DTS_Cliente for
 * customers, and Q_Estado through DTS_Estado for states. The customer chain feeds three things:
 * the toolbar's record buttons through TqvDataControl, the banded grid through TDataSetModel, and
 * the data-aware editors through DTS_Cliente. The lookup edit and the numeric edit are not bound
 * to it. The constructor builds everything first, then opens both chains, and only then gives the
 * UF combo its list.
 */
#include "framework/gallery/TF_Galeria.h"

#include "framework/controls/DataControls.h"
#include "framework/controls/GridBinding.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/dialogs/TReconcileErrorForm.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/lookup/TqvPesquisa.h"
#include "framework/lookup/TQuorvant.h"
#include "framework/navigation/TqvDataControl.h"
#include "framework/widgets/TNumEdit.h"
#include "session/TGlobal_Library.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorix {

namespace {
// The LEFT JOIN keeps customers that have no matching situation; their descricao_situacao and
// bloqueia_venda come back null.
const QString kCustomers = QStringLiteral(
    "SELECT /*GALERIA*/ c.codigo_cliente, c.razao_social, c.nome_fantazia, c.cidade, c.uf, c.limite_credito,"
    "       c.bloqueio_limite, c.ponto_referencia, c.data_validade_suframa, c.sequencial_situacao_cliente,"
    "       s.descricao AS descricao_situacao, s.bloqueia_venda"
    "  FROM vorix_fin.cliente c"
    "  LEFT JOIN vorix_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente"
    " ORDER BY c.codigo_cliente");
} // namespace

TF_Galeria::TF_Galeria(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_Galeria"));
    setWindowTitle(QStringLiteral("Galeria de controles"));

    Q_Cliente.setObjectName(QStringLiteral("Q_Cliente"));
    Q_Cliente.setSQL(kCustomers);
    // Runs after Q_Cliente opens. CODIGO_CLIENTE is marked as the key, and the two columns that
    // come from situacao_cliente through the join get empty provider flags.
    Q_Cliente.AfterOpen = [](TDataSet &dataSet) {
        SetFlagKey(dataSet, {QStringLiteral("CODIGO_CLIENTE")});
        SetFlagField(dataSet, {QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("BLOQUEIA_VENDA")}, {});
    };
    DSP_Cliente.setObjectName(QStringLiteral("DSP_Cliente"));
    DSP_Cliente.setDataSet(&Q_Cliente);
    // The provider is given VORIX_FIN.CLIENTE as its table name and does not rely on the joined
    // query.
    DSP_Cliente.OnGetTableName = [] { return QStringLiteral("VORIX_FIN.CLIENTE"); };
    CDS_Cliente.setObjectName(QStringLiteral("CDS_Cliente"));
    CDS_Cliente.setProvider(&DSP_Cliente);
    CDS_Cliente.OnReconcileError = &TReconcileErrorForm::handle;
    // Set after CDS_Cliente opens, when the field exists: the limit shows grouped thousands and
    // two decimals.
    CDS_Cliente.AfterOpen = [](TDataSet &dataSet) {
        dataSet.FieldByName(QStringLiteral("LIMITE_CREDITO")).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    };
    DTS_Cliente.setDataSet(&CDS_Cliente);

    // NOME joins the code and the name with " - ", and the list is ordered by uf. This chain is
    // only the source of the UF combo's list.
    Q_Estado.setSQL(QStringLiteral("SELECT uf, uf || ' - ' || nome AS nome FROM vorix_mat.estado ORDER BY uf"));
    DSP_Estado.setDataSet(&Q_Estado);
    CDS_Estado.setProvider(&DSP_Estado);
    DTS_Estado.setDataSet(&CDS_Estado);

    // Toolbar: record buttons over the customers.
    QToolButton *gravar = addToolButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Gravar o registro"));
    // addToolButton inserts before the toolbar's trailing stretch, so these buttons follow the
    // inherited B_Sair from left to right.
    QToolButton *excluir = addToolButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Excluir o registro"));
    // The buttons are handed to the data control; no click handler is connected to them here.
    m_control = new TqvDataControl(this);
    m_control->setMainTable(&CDS_Cliente);
    m_control->setButtonPost(gravar);
    m_control->setButtonDelete(excluir);

    // clientArea has no layout of its own, so this vertical layout places everything below the
    // toolbar.
    auto *layout = new QVBoxLayout(clientArea());

    // Lookup of a customer code and the numeric edit.
    auto *top = new QHBoxLayout;
    auto *codigo = new QLineEdit(clientArea());
    codigo->setObjectName(QStringLiteral("edtCodigoCliente"));
    codigo->setMaximumWidth(90);
    auto *pesquisa = new TqvPesquisa(clientArea());
    pesquisa->setObjectName(QStringLiteral("qvPesquisaCliente"));
    auto *descricao = new QLabel(clientArea());
    descricao->setObjectName(QStringLiteral("lblDescricaoCliente"));
    // The lookup runs its own SQL, separate from the customer chain. It writes its result into
    // codigo and its description into the label, and shows the given message when no customer is
    // found.
    TQuorvant &options = pesquisa->QuorvantOptions();
    options.setSQL(QStringLiteral("SELECT codigo_cliente \"Código\", razao_social \"Razão Social\", "
                                  "nome_fantazia \"Nome Fantasia\", cidade \"Cidade\" FROM vorix_fin.cliente"));
    options.setResult(1);
    options.setResultDesc(2);
    options.setDefault(2);
    options.setReturn(codigo);
    options.setDescription(descricao);
    options.setMsgNotFound(QStringLiteral("Cliente não encontrado"));
    auto *quantidade = new TNumEdit(clientArea());
    quantidade->setObjectName(QStringLiteral("EdtQtdePretendida"));
    // Zero decimals and no separator make the edit show whole quantities only.
    quantidade->setDecimals(0);
    quantidade->setShowSeparator(false);
    quantidade->setMaximumWidth(90);
    top->addWidget(new QLabel(QStringLiteral("Cliente"), clientArea()));
    top->addWidget(codigo);
    top->addWidget(pesquisa);
    top->addWidget(descricao, 1);
    top->addWidget(new QLabel(QStringLiteral("Quantidade Pretendida"), clientArea()));
    top->addWidget(quantidade);
    layout->addLayout(top);

    // Grid with its in-memory filter.
    auto *procurar = new QLineEdit(clientArea());
    procurar->setObjectName(QStringLiteral("edtProcurar"));
    procurar->setPlaceholderText(QStringLiteral("Procurar por nome fantasia..."));
    layout->addWidget(procurar);

    m_model = new TDataSetModel(&CDS_Cliente, this);
    cxGridCliente = new TcxGridBandedView(clientArea());
    cxGridCliente->setObjectName(QStringLiteral("cxGridCliente"));
    // Uses the session library's Default2 sheet when the singleton exists, and the standard banded
    // sheet otherwise, so the screen also opens without a session.
    cxGridCliente->setGridStyleSheet(TGlobal_Library::instance() ? TGlobal_Library::instance()->Default2
                                                                  : standardBandedGridStyleSheet());
    cxGridCliente->setSourceModel(m_model);
    cxGridCliente->setBands({gridBand(QStringLiteral("Cliente")), gridBand(QStringLiteral("Localização")),
                             gridBand(QStringLiteral("Crédito"))});
    // The fourth argument lines up with the three bands above: 0 for the customer's own fields, 1
    // for city and UF, 2 for situation and limit.
    cxGridCliente->setColumns({
        gridColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60, 0, false, true),
        gridColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 230, 0, true),
        gridColumn(QStringLiteral("NOME_FANTAZIA"), QStringLiteral("Nome Fantasia"), 170, 0, true),
        gridColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 130, 1),
        gridColumn(QStringLiteral("UF"), QStringLiteral("UF"), 35, 1),
        gridColumn(QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação"), 120, 2),
        gridColumn(QStringLiteral("LIMITE_CREDITO"), QStringLiteral("Limite"), 100, 2, true, true),
    });
    cxGridCliente->setFooterVisible(true);
    // The footer counts the codes and sums the limits, with the sum in the same format as the
    // field itself.
    cxGridCliente->setFooterSummaries({footerSummary(QStringLiteral("CODIGO_CLIENTE"), SummaryKind::Count, QStringLiteral("0")),
                                       footerSummary(QStringLiteral("LIMITE_CREDITO"), SummaryKind::Sum,
                                               QStringLiteral("#,###,###,##0.00"))});
    // Customers whose situation blocks sales show in red.
    cxGridCliente->setCellStyler([this](int row, const QString &) -> std::optional<CellStyle> {
        // The field is looked up on each call. If it is missing, no cell is styled. The row is
        // used as a row of m_model: BLOQUEIA_VENDA 1 gives a light red background with dark red
        // text, while 0 or null (toInt gives 0) keeps the default look.
        const TField *blocks = CDS_Cliente.FindField(QStringLiteral("BLOQUEIA_VENDA"));
        if (blocks && m_model->index(row, blocks->Index()).data(Qt::EditRole).toInt() == 1)
            return CellStyle{QColor(0xFF, 0xD6, 0xD6), QColor(0xB0, 0x00, 0x00), false, false};
        return std::nullopt;
    });
    layout->addWidget(cxGridCliente, 1);
    // Each change replaces the single criterion on NOME_FANTAZIA. Emptying the box removes the
    // criterion rather than filtering on an empty text.
    connect(procurar, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            cxGridCliente->removeFilterCriterion(QStringLiteral("NOME_FANTAZIA"));
        else
            cxGridCliente->setFilterCriterion(QStringLiteral("NOME_FANTAZIA"), FilterOperator::Contains, text);
    });
    bindGridToDataSet(cxGridCliente, &CDS_Cliente);

    // The current customer in data-aware controls.
    auto *detalhe = new QGroupBox(QStringLiteral("Cliente selecionado"), clientArea());
    auto *form = new QFormLayout(detalhe);
    auto *razao = new TDBEdit(detalhe);
    razao->setObjectName(QStringLiteral("edtRazaoSocial"));
    razao->setDataSource(&DTS_Cliente);
    razao->setDataField(QStringLiteral("RAZAO_SOCIAL"));
    auto *referencia = new TDBMemo(detalhe);
    referencia->setObjectName(QStringLiteral("memPontoReferencia"));
    referencia->setMaximumHeight(48);
    referencia->setDataSource(&DTS_Cliente);
    referencia->setDataField(QStringLiteral("PONTO_REFERENCIA"));
    auto *bloqueio = new TDBCheckBox(detalhe);
    bloqueio->setObjectName(QStringLiteral("ckbBloqueioLimite"));
    bloqueio->setText(QStringLiteral("Bloqueio por limite"));
    bloqueio->setDataSource(&DTS_Cliente);
    bloqueio->setDataField(QStringLiteral("BLOQUEIO_LIMITE"));
    auto *suframa = new TDBDateEdit(detalhe);
    suframa->setObjectName(QStringLiteral("dteValidadeSuframa"));
    suframa->setDataSource(&DTS_Cliente);
    suframa->setDataField(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    auto *uf = new TDBLookupComboBox(detalhe);
    uf->setObjectName(QStringLiteral("DBLookupComboBoxUF"));
    uf->setDataSource(&DTS_Cliente);
    uf->setDataField(QStringLiteral("UF"));
    form->addRow(QStringLiteral("Razão Social"), razao);
    form->addRow(QStringLiteral("Ponto de referência"), referencia);
    // The row gets an empty label because the check box carries its own text.
    form->addRow(QString(), bloqueio);
    form->addRow(QStringLiteral("Validade SUFRAMA"), suframa);
    form->addRow(QStringLiteral("UF"), uf);
    layout->addWidget(detalhe);

    // resize marks the form as resized, so the base setVisible skips adjustSize and locks 980 by
    // 660 when the form is first shown.
    resize(980, 660);
    // Both chains are opened before the UF combo gets its list on the next line.
    openCustomers();
    // The list comes from DTS_Estado, with UF as the stored value and NOME as the text shown.
    uf->setList(&DTS_Estado, QStringLiteral("UF"), QStringLiteral("NOME"));
}

TF_Galeria::~TF_Galeria() = default;

void TF_Galeria::openCustomers()
{
    // If CDS_Estado.Open throws, CDS_Cliente.Open in the same lambda is skipped.
    guarded([this] {
        CDS_Estado.Open();
        CDS_Cliente.Open();
    });
}

} // namespace vorix

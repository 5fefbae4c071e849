// The customer panels of the attendance: what the screen loads about the
// customer, its credit boxes, the observation boxes and the payment and
// delivery rows of the order summary.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/controls/DataControls.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/AttendanceScreenStatements.h"
#include "telemarketing/customerview/ClientesCredito.h"
#include "telemarketing/customerview/UltimasComprasPanel.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace vorix {

using namespace AttendanceRules;

namespace {
// Closes first, so the values given next are the ones the query runs with when it opens again. An
// empty list only closes and reopens the dataset with the values it already had.
void reopen(TDataSet &dataSet, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    dataSet.Close();
    for (const auto &[name, value] : params)
        dataSet.Params().ParamByName(QString::fromLatin1(name)) = value;
    dataSet.Open();
}
} // namespace

// Loads every customer panel for the attendance's customer and the current company. Each logo and
// credit step runs after the dataset it reads has been reopened. The receivables follow the two
// check boxes as they stand now. ajustaLimiteCredito runs only after both financial datasets are
// open, so the credit labels it binds show the new customer.
void TF_TelemarketingAtendimento::carregaDadosCliente()
{
    const AttendanceContext &ctx = contexto();
    const double cliente = ctx.codigo_cliente;
    // Read once, so every dataset below is opened for the same company.
    const double codigoEmpresa = empresa();

    // The ten latest orders, or the one reopened, which becomes the current row.
    m_ultimasCompras->abre(cliente, 10, SequencialPedidoEdicao);

    reopen(m_dm->CDS_Financeiro, {{"CODIGO_EMPRESA", codigoEmpresa}, {"CODIGO_CLIENTE", cliente}});
    reopen(m_dm->CDS_logoTipoAnaliseCredito, {{"CODIGO_CLIENTE", cliente}});
    mostraLogoAnaliseCredito();
    reopen(m_dm->CDS_FinanceiroRede, {{"CODIGO_EMPRESA", codigoEmpresa}, {"CODIGO_CLIENTE", cliente}});
    abreTitulosReceber();

    ajustaLimiteCredito();

    // Key 1: the customer of the credit history; key 19: the customers the
    // charts add up. The network is found from the attendance's own customer.
    preencheClientesCredito(*m_dm, cliente, ctx.cgc, ctx.cgc_matriz, IgnorarLimiteCreditoMatriz);
    // It has no parameter of its own. The empty list only rereads it, and it must come after
    // preencheClientesCredito.
    reopen(m_dm->CDS_DadosCredito, {});

    reopen(m_dm->CDS_Bloqueio, {{"CODIGO_CLIENTE", cliente}});
    reopen(m_dm->CDS_Ocorrencias, {{"CODIGO_CLIENTE", cliente}});
    reopen(m_dm->CDS_BO, {{"CODIGO_CLIENTE", cliente}});
    reopen(m_dm->CDS_Cliente, {{"CODIGO_CLIENTE", cliente}, {"CODIGO_EMPRESA", codigoEmpresa}});

    m_lblNomeCliente->setText(workspace().descNomeCliente());
}

// Each check box becomes 1.0 when checked and 0.0 when not. With both unchecked, LIQUIDADOS and
// ABERTOS are both 0.
void TF_TelemarketingAtendimento::abreTitulosReceber()
{
    reopen(m_dm->CDS_TitulosReceber, {{"CODIGO_EMPRESA", empresa()},
                                      {"CODIGO_CLIENTE", contexto().codigo_cliente},
                                      {"LIQUIDADOS", m_ckbLiquidados->isChecked() ? 1.0 : 0.0},
                                      {"ABERTOS", m_ckbEmAberto->isChecked() ? 1.0 : 0.0}});
}

// Without an open dataset that has a row, the label gets an empty pixmap and is hidden, so the
// previous customer's logo never stays on screen. Bytes that are not an image leave the pixmap
// null, and the label still shows, empty.
void TF_TelemarketingAtendimento::mostraLogoAnaliseCredito()
{
    const TClientDataSet &logo = m_dm->CDS_logoTipoAnaliseCredito;
    const bool temLogo = logo.Active() && !logo.IsEmpty();
    QPixmap imagem;
    if (temLogo)
        imagem.loadFromData(logo.FieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).Value().toByteArray());
    m_logoAnaliseCredito->setPixmap(imagem);
    m_logoAnaliseCredito->setVisible(temLogo);
}

// An open Q_Cliente is read as it stands. It is reopened for the attendance's customer only when
// it is closed. An empty result gives 0.
void TF_TelemarketingAtendimento::leIgnorarLimiteCreditoMatriz()
{
    TSQLQuery &cliente = m_dm->Q_Cliente;
    if (!cliente.Active())
        reopen(cliente, {{"CODIGO_CLIENTE", contexto().codigo_cliente}, {"CODIGO_EMPRESA", empresa()}});
    IgnorarLimiteCreditoMatriz =
        cliente.IsEmpty() ? 0 : cliente.FieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).AsInteger();
}

// Sets up the credit boxes for the scope that creditScope derives from the parent company's CGC
// and the flag. In the Rede scope the labels read DTS_FinanceiroRede, otherwise DTS_Financeiro.
// Each label's field comes from its own "campo" property. The network distribution check box is
// enabled only in the Rede scope, and then the summary columns follow the same scope.
void TF_TelemarketingAtendimento::ajustaLimiteCredito()
{
    leIgnorarLimiteCreditoMatriz();
    const CreditScope scope = creditScope(contexto().cgc_matriz, IgnorarLimiteCreditoMatriz);
    for (QGroupBox *box : std::as_const(m_caixasCredito))
        box->setTitle(creditBoxCaption(scope));
    TDataSource &limites = scope == CreditScope::Rede ? m_dm->DTS_FinanceiroRede : m_dm->DTS_Financeiro;
    for (AttendanceFieldLabel *valor : std::as_const(m_valoresCredito)) {
        valor->setDataSource(&limites);
        // The data source is set first and then the field, whose name each label carries in its
        // dynamic property "campo".
        valor->setDataField(valor->property("campo").toString());
    }
    m_ckbDistribuicaoRede->setEnabled(scope == CreditScope::Rede);
    aplicaEscopoCredito(scope);
}

// Binds the summary column of the scope to its credit dataset and fills each label of the other
// column with unusedCreditValue().
void TF_TelemarketingAtendimento::aplicaEscopoCredito(CreditScope scope)
{
    // The summary's column in use shows its credit box; the other one "0,00".
    const QList<AttendanceFieldLabel *> &emUso = scope == CreditScope::Rede ? m_resumoRede : m_resumoCliente;
    const QList<AttendanceFieldLabel *> &semUso = scope == CreditScope::Rede ? m_resumoCliente : m_resumoRede;
    TDataSource &fonte = scope == CreditScope::Rede ? m_dm->DTS_Credito_Rede : m_dm->DTS_Credito_Cliente;
    for (AttendanceFieldLabel *valor : emUso) {
        // A label already on the right source is not rebound. This matters because
        // atualizaFinanceiro runs this method after each refresh.
        if (valor->dataSource() == &fonte)
            continue;
        valor->setDataSource(&fonte);
        valor->setDataField(valor->property("campo").toString());
    }
    for (AttendanceFieldLabel *valor : semUso)
        valor->showUnbound(unusedCreditValue());
}

// Rereads the flag and both financial datasets, then redoes only the summary columns. The box
// captions, the credit labels' bindings and the distribution check box keep what
// ajustaLimiteCredito last set.
void TF_TelemarketingAtendimento::atualizaFinanceiro()
{
    leIgnorarLimiteCreditoMatriz();
    const AttendanceContext &ctx = contexto();
    reopen(m_dm->CDS_Financeiro, {{"CODIGO_EMPRESA", empresa()}, {"CODIGO_CLIENTE", ctx.codigo_cliente}});
    reopen(m_dm->CDS_FinanceiroRede, {{"CODIGO_EMPRESA", empresa()}, {"CODIGO_CLIENTE", ctx.codigo_cliente}});
    aplicaEscopoCredito(creditScope(ctx.cgc_matriz, IgnorarLimiteCreditoMatriz));
}

// Reads the company's two settings for showing the observation boxes. With no row, both stay 0.
// observationBoxes decides, from the screen width and the two settings, which of the two optional
// boxes show and the one width that all four boxes get.
void TF_TelemarketingAtendimento::ajustaObservacoes()
{
    SqlStatement parametros(AttendanceScreenStatements::exibicaoObservacoes());
    parametros.bind(QStringLiteral("CODIGO_EMPRESA"), empresa()).exec();
    int corpo = 0;
    int faturamento = 0;
    if (parametros.next()) {
        corpo = parametros.value(QStringLiteral("PED_EXIBIR_OBS_CORPO")).toInt();
        faturamento = parametros.value(QStringLiteral("PED_EXIBIR_OBS_FATURAMENTO")).toInt();
    }
    const QScreen *tela = screen();
    // Uses the width of the screen the window is on when there is one, and the widget's own width
    // otherwise.
    const ObservationBoxes boxes = observationBoxes(tela ? tela->geometry().width() : width(), corpo, faturamento);
    m_obsCorpoNota->setVisible(boxes.corpoNotaVisible);
    m_obsFaturamento->setVisible(boxes.faturamentoVisible);
    for (QGroupBox *box : {m_obsPedido, m_obsExpedicao, m_obsCorpoNota, m_obsFaturamento})
        box->setFixedWidth(boxes.width);
}

// Does nothing while CDS_Cobranca is closed. An empty dataset or one without a TIPO column passes
// an empty type to showsPaymentSituation. When the row is shown and the order is being edited or
// inserted, an empty DESCRICAO_CARTAO_SITUACAO is filled with the pending situation. A value
// already there is kept, and an order not in edit is not touched.
void TF_TelemarketingAtendimento::ajustaSituacaoPagamento()
{
    const TClientDataSet &especies = m_dm->CDS_Cobranca;
    if (!especies.Active())
        return;
    const TField *tipo = especies.IsEmpty() ? nullptr : especies.FindField(QStringLiteral("TIPO"));
    const bool cartao = showsPaymentSituation(tipo ? tipo->AsString() : QString());
    // Hidden, the row below takes its place.
    m_linhaSituacaoPagamento->setVisible(cartao);
    if (!cartao)
        return;
    TClientDataSet &pedidos = m_dm->CDS_Pedido;
    const bool editando = pedidos.State() == DataSetState::Edit || pedidos.State() == DataSetState::Insert;
    if (editando && pedidos.FieldByName(QStringLiteral("DESCRICAO_CARTAO_SITUACAO")).IsNull())
        pedidos.FieldByName(QStringLiteral("DESCRICAO_CARTAO_SITUACAO")).setValue(paymentSituationPending());
}

// The current row of the latest purchases decides the delivery place. A non-null
// SEQUENCIAL_LOCAL_ENTREGA checks "other place" and enables its control. A closed or empty
// dataset, or a missing or null field, checks the main address. MarcaCheckBox changes the boxes
// without running their click handlers.
void TF_TelemarketingAtendimento::ajustaLocalEntrega()
{
    const TClientDataSet &compras = m_dm->CDS_UltimasCompras;
    const TField *local = compras.Active() && !compras.IsEmpty()
                              ? compras.FindField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))
                              : nullptr;
    const bool outro = local && !local->IsNull();
    MarcaCheckBox(!outro, m_ckbEnderecoPrincipal);
    MarcaCheckBox(outro, m_ckbOutroLocal);
    m_localEntrega->setEnabled(outro);
}

} // namespace vorix

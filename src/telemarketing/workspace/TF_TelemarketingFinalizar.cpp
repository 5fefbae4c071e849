/*
 * Runs the dialog that ends a call or records an occurrence on it: the agent picks an occurrence
 * type, writes observations and, when the type requires a schedule, the next contact's date,
 * contact and telephone. FormShow reloads the customer's contacts and telephones and the
 * occurrence types, then applies the shown type, which shows or hides the schedule group and
 * resizes the window. OK hands the situation to OccurrenceRules::confirmar, which calls back into
 * the nested Passos for confirmations, closing validation, the call type, registration and
 * cancellation. The finalizar flag picks the mode when the dialog shows; it is left true after a
 * registered OK and false after Cancel. The dialog can also be shown without waiting over a modal
 * screen, taking that screen as its parent until it finishes.
 */
#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/workspace/OccurrenceRules.h"
#include "telemarketing/workspace/OccurrenceStatements.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorix {

using namespace OccurrenceRules;

namespace {

// Fixed width of the dialog; only its height changes, between the heights without and with the
// schedule group.
constexpr int kLargura = 460;

// Key field of the occurrence types, shared by the combo box list, Locate and the parameters of
// the statements.
const QString kIdTipo = QStringLiteral("ID_TIPO_OCORRENCIA");
// Schedule date field of CDS_Ocorrencia; the date edit and the hour edit are both bound to it.
const QString kData = QStringLiteral("DATA");

// The observations are one line of text: Enter moves on (the form's rule)
// and pasted line breaks become blanks.
class MemoSemQuebra : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Ignoring Enter lets the key event travel up to the form instead of inserting a line break.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        // A paste with no text, such as an image, inserts nothing.
        if (!source->hasText())
            return;
        QString text = source->text();
        // "\r\n" is replaced first so that a Windows line break becomes one blank rather than two.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        insertPlainText(text);
    }
};

// Sets the Base role, the colour behind the text of edits and combo boxes, and leaves the other
// roles as they are.
void pintaFundo(QWidget *widget, const QColor &cor)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, cor);
    widget->setPalette(palette);
}

// The window colour of the application palette, used to make the contact and telephone look
// inactive while staying enabled.
QColor corMenu()
{
    return QApplication::palette().color(QPalette::Window);
}

QLabel *rotulo(const QString &texto, QWidget *parent)
{
    // The fixed height of 15 keeps the labels compact in the tight vertical layout.
    auto *label = new QLabel(texto, parent);
    label->setFixedHeight(15);
    return label;
}

} // namespace

// OK's steps on this dialog's controls and the database.
class TF_TelemarketingFinalizar::Passos : public PassosOk {
public:
    // Keeps a reference to the dialog; a Passos lives only for the duration of one B_OKClick.
    explicit Passos(TF_TelemarketingFinalizar &dialog)
        : m_dialog(dialog)
    {
    }

    bool confirmar(const QString &pergunta) override { return Messages::confirm(pergunta); }

    QString validarPedido(double sequencialPedido) override
    {
        // Returns an empty string when the order was closed or needs nothing more, and the error
        // text otherwise.
        return m_dialog.F_Valida_Pedido_Fechamento(sequencialPedido);
    }

    void gravarTipoAtendimento() override
    {
        // The time being typed is taken when its edit loses the focus.
        if (m_dialog.m_hora->hasFocus())
            m_dialog.m_contato->setFocus();
        // Records whether the call was active or passive, keyed by the attendance row the
        // workspace context inserted when the call started.
        SqlStatement(OccurrenceStatements::tipoAtendimento())
            .bind(QStringLiteral("TIPO_ATENDIMENTO"),
                  tipoAtendimento(m_dialog.m_ativa->isChecked() ? Chamada::Ativa : Chamada::Passiva))
            .bind(QStringLiteral("ID_ATENDIMENTO_CALLCENTER"), m_dialog.m_workspace.contexto().id_atendimento_callcenter)
            .exec();
    }

    void registrarOcorrencia(bool confirmaFechamentoPedido) override
    {
        // The flag has to be set before registrar_ocorrencia, which reads it into the data it
        // binds.
        m_dialog.ConfirmaFechamentoPedido = confirmaFechamentoPedido;
        m_dialog.registrar_ocorrencia();
    }

    void cancelarPedido(double sequencialPedido) override
    {
        // Cancels the order with the fixed cancellation reason from OccurrenceRules.
        SqlStatement(OccurrenceStatements::cancelarPedido())
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
            .bind(QStringLiteral("MOTIVO"), double(kMotivoCancelamento))
            .exec();
    }

private:
    TF_TelemarketingFinalizar &m_dialog;
};

// The dialog keeps a reference to the workspace, which must outlive it: the context, company
// parameters and cancellation type are read from it at each use.
TF_TelemarketingFinalizar::TF_TelemarketingFinalizar(TF_Telemarketing &workspace, QWidget *parent)
    : TCF_Dialog_Form7(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("TF_TelemarketingFinalizar"));
    // Starts with the occurrence title; FormShow sets the title for the mode each time it shows.
    setWindowTitle(titulo(Modo::Ocorrencia));
    // No border icons: the dialog ends with OK or Cancel only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The type chain runs Q_Ocorrencia → DSP_Ocorrencia → CDS_Ocorrencia → DS_Ocorrencia; the
    // combo box and the date edits read and write the client dataset.
    Q_Ocorrencia.setObjectName(QStringLiteral("Q_Ocorrencia"));
    Q_Ocorrencia.setSQL(OccurrenceStatements::ocorrencia());
    DSP_Ocorrencia.setObjectName(QStringLiteral("DSP_Ocorrencia"));
    DSP_Ocorrencia.setDataSet(&Q_Ocorrencia);
    CDS_Ocorrencia.setObjectName(QStringLiteral("CDS_Ocorrencia"));
    CDS_Ocorrencia.setProvider(&DSP_Ocorrencia);
    DS_Ocorrencia.setObjectName(QStringLiteral("DS_Ocorrencia"));
    DS_Ocorrencia.setDataSet(&CDS_Ocorrencia);
    Q_Contato.setObjectName(QStringLiteral("Q_Contato"));
    Q_Contato.setSQL(OccurrenceStatements::contato());
    Q_Telefones.setObjectName(QStringLiteral("Q_Telefones"));
    Q_Telefones.setSQL(OccurrenceStatements::telefones());
    DS_Telefones.setObjectName(QStringLiteral("DS_Telefones"));
    DS_Telefones.setDataSet(&Q_Telefones);
    // The data members become children of the dialog, so Qt's object tree covers them as well.
    for (QObject *member : std::initializer_list<QObject *>{&Q_Ocorrencia, &DSP_Ocorrencia, &CDS_Ocorrencia,
                                                             &DS_Ocorrencia, &Q_Contato, &Q_Telefones, &DS_Telefones})
        member->setParent(this);

    buildForm();
    // The window opens without the schedule group; mostraAgendamento fixes its height later.
    resize(kLargura, kAlturaSemAgendamento);
    // Accept and reject both emit finished, so a dialog lent to a modal screen goes back to its
    // owner however it ends.
    connect(this, &QDialog::finished, this, [this] { devolveAoDono(); });
}

TF_TelemarketingFinalizar::~TF_TelemarketingFinalizar() = default;

void TF_TelemarketingFinalizar::buildForm()
{
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(3);

    auto *chamada = new QGroupBox(QStringLiteral("Chamada"), clientArea());
    chamada->setObjectName(QStringLiteral("rgChamada"));
    chamada->setFixedHeight(38);
    auto *chamadaLayout = new QHBoxLayout(chamada);
    chamadaLayout->setContentsMargins(8, 0, 8, 0);
    m_ativa = new QRadioButton(QStringLiteral("Ativa"), chamada);
    m_ativa->setObjectName(QStringLiteral("rbAtiva"));
    m_passiva = new QRadioButton(QStringLiteral("Passiva"), chamada);
    m_passiva->setObjectName(QStringLiteral("rbPassiva"));
    // Passive is the default call type; gravarTipoAtendimento reads only the Ativa button.
    m_passiva->setChecked(true);
    chamadaLayout->addWidget(m_ativa);
    chamadaLayout->addWidget(m_passiva);
    chamadaLayout->addStretch();
    layout->addWidget(chamada);

    m_labelTipo = rotulo(QStringLiteral("Ocorrência"), clientArea());
    m_labelTipo->setObjectName(QStringLiteral("Label1"));
    m_tipo = new TDBLookupComboBox(clientArea());
    m_tipo->setObjectName(QStringLiteral("DBLookupComboBox1"));
    m_tipo->setFixedHeight(24);
    // The list shows DESCRICAO and uses ID_TIPO_OCORRENCIA as item data, which mostraTipoAtual and
    // tipoEscolhido match against.
    m_tipo->setList(&DS_Ocorrencia, kIdTipo, QStringLiteral("DESCRICAO"));
    m_labelTipo->setBuddy(m_tipo);
    layout->addWidget(m_labelTipo);
    layout->addWidget(m_tipo);

    auto *labelObservacoes = rotulo(QStringLiteral("Observações"), clientArea());
    m_observacoes = new MemoSemQuebra(clientArea());
    m_observacoes->setObjectName(QStringLiteral("Memo1"));
    m_observacoes->setFixedHeight(48);
    // Tab moves the focus on instead of inserting a tab into the one-line text.
    m_observacoes->setTabChangesFocus(true);
    labelObservacoes->setBuddy(m_observacoes);
    layout->addWidget(labelObservacoes);
    layout->addWidget(m_observacoes);

    m_agendamento = new QGroupBox(QStringLiteral("Agendamento"), clientArea());
    m_agendamento->setObjectName(QStringLiteral("GroupBox1"));
    // With the spacing above it, the group takes the 100 pixels the window
    // grows by when it shows.
    m_agendamento->setFixedHeight(kAlturaComAgendamento - kAlturaSemAgendamento - layout->spacing());
    auto *grade = new QGridLayout(m_agendamento);
    grade->setContentsMargins(8, 2, 8, 4);
    grade->setVerticalSpacing(2);
    m_data = new TDBDateEdit(m_agendamento);
    m_data->setObjectName(QStringLiteral("edtDataAgenda"));
    m_data->setDataSource(&DS_Ocorrencia);
    m_data->setDataField(kData);
    // Both edits write the same DATA field: this one shows only hours and minutes, with no
    // calendar popup.
    m_hora = new TDBDateEdit(m_agendamento, true);
    m_hora->setObjectName(QStringLiteral("edtHoraAgenda"));
    m_hora->setDisplayFormat(QStringLiteral("HH:mm"));
    m_hora->setCalendarPopup(false);
    m_hora->setDataSource(&DS_Ocorrencia);
    m_hora->setDataField(kData);
    m_contato = new QComboBox(m_agendamento);
    m_contato->setObjectName(QStringLiteral("cbContato"));
    m_contato->setEditable(true);
    // Typed contacts are not added to the list; the current text is what registrar_ocorrencia
    // records.
    m_contato->setInsertPolicy(QComboBox::NoInsert);
    // Two columns, telephone and type; only column 0 goes into the edit field.
    m_telefones = new QStandardItemModel(0, 2, this);
    m_telefones->setHorizontalHeaderLabels({QStringLiteral("Telefone"), QStringLiteral("Tipo")});
    m_telefone = new QComboBox(m_agendamento);
    m_telefone->setObjectName(QStringLiteral("cbTelefone"));
    m_telefone->setEditable(true);
    m_telefone->setInsertPolicy(QComboBox::NoInsert);
    // The tree view popup shows both columns with a header, so the agent sees each telephone's
    // type.
    auto *lista = new QTreeView(m_telefone);
    lista->setRootIsDecorated(false);
    lista->setHeaderHidden(false);
    lista->header()->setStretchLastSection(true);
    m_telefone->setView(lista);
    m_telefone->setModel(m_telefones);
    m_telefone->setModelColumn(0);
    auto *labelData = new QLabel(QStringLiteral("Data"), m_agendamento);
    labelData->setBuddy(m_data);
    auto *labelContato = new QLabel(QStringLiteral("Contato"), m_agendamento);
    labelContato->setBuddy(m_contato);
    auto *labelTelefone = new QLabel(QStringLiteral("Telefone"), m_agendamento);
    labelTelefone->setBuddy(m_telefone);
    grade->addWidget(labelData, 0, 0);
    grade->addWidget(m_data, 0, 1);
    grade->addWidget(m_hora, 0, 2);
    grade->addWidget(labelContato, 1, 0);
    grade->addWidget(m_contato, 1, 1, 1, 2);
    grade->addWidget(labelTelefone, 2, 0);
    grade->addWidget(m_telefone, 2, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    layout->addWidget(m_agendamento);
    // The group stays hidden until a type that requires a schedule is shown or chosen.
    m_agendamento->setVisible(false);

    m_painelSemFechar = new QWidget(clientArea());
    m_painelSemFechar->setObjectName(QStringLiteral("pnlFinalizarVendaSemFecharPedido"));
    m_painelSemFechar->setFixedHeight(22);
    auto *painelLayout = new QHBoxLayout(m_painelSemFechar);
    painelLayout->setContentsMargins(0, 0, 0, 0);
    m_semFechar = new QCheckBox(QStringLiteral("Finalizar Venda sem Fechar Pedido"), m_painelSemFechar);
    m_semFechar->setObjectName(QStringLiteral("ckbFinalizarVendaSemFecharPedido"));
    painelLayout->addWidget(m_semFechar);
    layout->addWidget(m_painelSemFechar);
    // Hidden by default; FormShow shows it only in finalize mode and when the company parameter
    // allows it.
    m_painelSemFechar->setVisible(false);
    layout->addStretch(1);

    // The contact is written in upper case.
    connect(m_contato->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        // setText would move the cursor to the end, so its position is restored after the text is
        // made upper case; textEdited fires only on the user's typing, never on setText.
        QLineEdit *edit = m_contato->lineEdit();
        const int cursor = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(cursor);
    });
    // activated fires only on the user's choice, not when mostraTipoAtual sets the index.
    connect(m_tipo, &QComboBox::activated, this, [this](int index) { guarded([&] { tipoEscolhido(index); }); });
    // The combo box shows the current type: the row of CDS_Ocorrencia the
    // cursor is on, also after the list is read again or a row is posted.
    connect(&CDS_Ocorrencia, &TDataSet::rowsReset, this, [this] { mostraTipoAtual(); });
    // Posting the proposed date moves the cursor too, so the combo box keeps showing the same
    // type.
    connect(&CDS_Ocorrencia, &TDataSet::scrolled, this, [this] { mostraTipoAtual(); });
}

void TF_TelemarketingFinalizar::setTipoOcorrenciaVisivel(bool visivel)
{
    m_labelTipo->setVisible(visivel);
    m_tipo->setVisible(visivel);
}

// Showing ------------------------------------------------------------------------

void TF_TelemarketingFinalizar::FormShow()
{
    // The mode is read from finalizar as the caller left it before showing.
    const Modo modo = finalizar ? Modo::Finalizar : Modo::Ocorrencia;
    // The contacts and telephones are reloaded for the customer of the current call before the
    // type is applied.
    inicializa_formulario();
    // Hidden first so that occurrence mode never keeps the panel from an earlier finalize.
    m_painelSemFechar->setVisible(false);
    setWindowTitle(titulo(modo));
    if (modo == Modo::Finalizar)
        m_painelSemFechar->setVisible(
            ofereceSemFecharPedido(modo, m_workspace.permiteFinalizarVendaSemFecharPedido()));
    for (QWidget *control : std::initializer_list<QWidget *>{m_tipo, m_observacoes}) {
        control->setEnabled(true);
        // Both controls are made enabled and white again in case they were changed before this
        // showing.
        pintaFundo(control, Qt::white);
    }

    // The cancellation type is read before the types are opened, because it is a parameter of
    // their statement.
    V_Ocorrencia_Cancelamento = m_workspace.F_Busca_Ocorrencia_Cancelamento();
    abreTiposOcorrencia();
    mostraTipoAtual();
    // The type choice shows the schedule group for the type shown and
    // proposes the next contact when the type requires one; the other types
    // get the ERP's proposal too (recorded even when the group is hidden).
    if (aplicaEscolhaTipo() != EscolhaTipo::ComAgendamento)
        propoeDataAgendamento();
    // The type combo box gets the focus only when the agent can use it.
    if (m_tipo->isVisible() && m_tipo->isEnabled())
        m_tipo->setFocus();
}

void TF_TelemarketingFinalizar::abreTiposOcorrencia()
{
    // Closing first makes the new parameters take effect on reopening.
    CDS_Ocorrencia.Close();
    TParams &params = CDS_Ocorrencia.Params();
    params.ParamByName(QStringLiteral("FINALIZAR")) = finalizar ? 1.0 : 0.0;
    params.ParamByName(QStringLiteral("ID_TIPO_OCORRENCIACANCELAMENTO")) = V_Ocorrencia_Cancelamento;
    CDS_Ocorrencia.Open();
    // In finalize mode the cursor starts on the first type, so the combo box opens showing it.
    if (finalizar)
        CDS_Ocorrencia.First();
}

void TF_TelemarketingFinalizar::mostraTipoAtual()
{
    // With no open or non-empty list the combo box shows no selection (index -1).
    const bool vazio = !CDS_Ocorrencia.Active() || CDS_Ocorrencia.IsEmpty();
    m_tipo->setCurrentIndex(vazio ? -1 : m_tipo->findData(CDS_Ocorrencia.FieldByName(kIdTipo).Value()));
}

bool TF_TelemarketingFinalizar::haTipo() const
{
    // A type counts only when the combo box shows one and the list has a current row to read
    // fields from.
    return m_tipo->currentIndex() >= 0 && CDS_Ocorrencia.Active() && !CDS_Ocorrencia.IsEmpty();
}

bool TF_TelemarketingFinalizar::ocorrenciaVenda() const
{
    // Reads OCORRENCIA_DE_VENDA of the type under the cursor; the value 1 marks a sale occurrence.
    return haTipo() && CDS_Ocorrencia.FieldByName(QStringLiteral("OCORRENCIA_DE_VENDA")).AsInteger() == 1;
}

// The type choice ------------------------------------------------------------------

void TF_TelemarketingFinalizar::tipoEscolhido(int index)
{
    // Moves the dataset cursor to the chosen type, so the field reads that follow concern that
    // row; with index -1 the cursor stays where it is.
    if (index >= 0)
        CDS_Ocorrencia.Locate(kIdTipo, {m_tipo->itemData(index)});
    aplicaEscolhaTipo();
}

OccurrenceRules::EscolhaTipo TF_TelemarketingFinalizar::aplicaEscolhaTipo()
{
    // Without a type the requirement is taken as 0, so nothing is asked of the agent.
    const int exige = haTipo() ? CDS_Ocorrencia.FieldByName(QStringLiteral("EXIGE_AGENDAMENTO")).AsInteger() : 0;
    const EscolhaTipo escolha = escolhaTipo(haTipo(), m_tipo->isEnabled(), exige);
    switch (escolha) {
    case EscolhaTipo::SemTipo:
        corContatoTelefone(false);
        break;
    case EscolhaTipo::SemAgendamento:
        // A type without a schedule resets the form, which clears the typed contact, telephone,
        // observations and the "without closing" box.
        inicializa_formulario();
        corContatoTelefone(false);
        break;
    case EscolhaTipo::ComAgendamento:
        // A type that requires a schedule gets the proposed date, and the contact and telephone
        // are painted white as fields to fill.
        propoeDataAgendamento();
        corContatoTelefone(true);
        break;
    }
    // Shows or hides the group as the rules say for this choice, then resizes the window to match.
    mostraAgendamento(OccurrenceRules::mostraAgendamento(escolha));
    return escolha;
}

void TF_TelemarketingFinalizar::mostraAgendamento(bool visivel)
{
    m_agendamento->setVisible(visivel);
    // Fixing the size also keeps the agent from resizing the dialog; the width stays as it is.
    setFixedSize(width(), altura(visivel));
}

void TF_TelemarketingFinalizar::corContatoTelefone(bool branco)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_contato, m_telefone}) {
        // The fields stay enabled in every case; only their background shows whether they are
        // expected.
        control->setEnabled(true);
        pintaFundo(control, branco ? QColor(Qt::white) : corMenu());
    }
}

void TF_TelemarketingFinalizar::propoeDataAgendamento()
{
    // With no type there is no row of CDS_Ocorrencia to write the proposal to.
    if (!haTipo())
        return;
    SqlStatement data(OccurrenceStatements::dataAgendamento());
    data.bind(kIdTipo, CDS_Ocorrencia.FieldByName(kIdTipo).AsFloat())
        .bind(QStringLiteral("CODIGO_CLIENTE"), m_workspace.contexto().codigo_cliente)
        .exec();
    // With no row returned the proposal is a null value, which clears the date already in DATA.
    const QVariant proposta = data.next() ? data.value(0) : QVariant();
    CDS_Ocorrencia.Edit();
    CDS_Ocorrencia.FieldByName(kData).setValue(proposta);
    // The post moves the cursor signal, so mostraTipoAtual runs again and keeps the type shown.
    CDS_Ocorrencia.Post();
}

// The form's contents ------------------------------------------------------------------

void TF_TelemarketingFinalizar::inicializa_formulario()
{
    // The customer is read from the workspace context at each call, so the lists always follow the
    // call in progress.
    const double cliente = m_workspace.contexto().codigo_cliente;
    Q_Contato.Close();
    Q_Contato.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = cliente;
    Q_Contato.Open();
    m_contato->clear();
    const int nome = Q_Contato.FieldByName(QStringLiteral("NOME_CONTATO")).Index();
    // The combo box is filled from every row of Q_Contato; no contact starts selected.
    for (int row = 0; row < Q_Contato.RecordCount(); ++row)
        m_contato->addItem(Q_Contato.visibleValue(row, nome).toString());
    m_contato->setCurrentIndex(-1);
    m_contato->setEditText(QString());

    Q_Telefones.Close();
    Q_Telefones.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = cliente;
    Q_Telefones.Open();
    // The earlier customer's rows are removed before the new ones are appended.
    m_telefones->removeRows(0, m_telefones->rowCount());
    const int telefone = Q_Telefones.FieldByName(QStringLiteral("TELEFONE")).Index();
    const int tipo = Q_Telefones.FieldByName(QStringLiteral("TIPO")).Index();
    for (int row = 0; row < Q_Telefones.RecordCount(); ++row)
        m_telefones->appendRow({new QStandardItem(Q_Telefones.visibleValue(row, telefone).toString()),
                                new QStandardItem(Q_Telefones.visibleValue(row, tipo).toString())});
    // The telephones are the customer's: none of another call stays typed.
    m_telefone->setCurrentIndex(-1);
    m_telefone->setEditText(QString());

    // The observations and the checkbox are reset on each showing and on each type without a
    // schedule.
    m_observacoes->clear();
    m_semFechar->setChecked(false);
}

// OK and Cancel ---------------------------------------------------------------------------

void TF_TelemarketingFinalizar::B_OKClick()
{
    const SituacaoOk situacao{finalizar ? Modo::Finalizar : Modo::Ocorrencia, sequencial_pedido, ocorrenciaVenda(),
                              m_workspace.permiteFinalizarVendaSemFecharPedido() == 1, m_semFechar->isChecked()};
    // Reset before the rules run, so only a step taken during this OK can set it.
    ConfirmaFechamentoPedido = false;
    Passos passos(*this);
    const ResultadoOk resultado = confirmar(situacao, passos);
    ConfirmaFechamentoPedido = resultado.confirmaFechamentoPedido;
    // When the rules stop, for example on a refused confirmation or validation, the dialog stays
    // open with what was typed.
    if (!resultado.registrado)
        return;
    // After a registered OK finalizar stays true, whatever mode the dialog was shown in.
    finalizar = true;
    accept();
    emit ocorrenciaRegistrada();
}

void TF_TelemarketingFinalizar::B_CancelaClick()
{
    // Cancel leaves finalizar false, so the next showing opens in occurrence mode unless the
    // caller sets it again.
    finalizar = false;
    reject();
}

void TF_TelemarketingFinalizar::registrar_ocorrencia()
{
    const AttendanceContext &contexto = m_workspace.contexto();
    DadosOcorrencia dados;
    dados.idAtendimentoCallcenter = contexto.id_atendimento_callcenter;
    // Without a type, 0 is recorded as the type and the schedule date is left null.
    dados.idTipoOcorrencia = haTipo() ? CDS_Ocorrencia.FieldByName(kIdTipo).AsFloat() : 0;
    dados.observacao = m_observacoes->toPlainText();
    // The company is the session's, not the one of the workspace combo box.
    dados.codigoEmpresa = EmpresaAtual();
    dados.codigoCliente = contexto.codigo_cliente;
    dados.dataAgenda = haTipo() ? CDS_Ocorrencia.FieldByName(kData).Value() : QVariant();
    dados.nomeContato = m_contato->currentText();
    dados.telefone = m_telefone->currentText();
    dados.sequencialPedido = sequencial_pedido;
    dados.ocorrenciaVenda = ocorrenciaVenda();
    dados.idAgenteVendas = contexto.codigoRepresentante;
    dados.semFecharPedidoMarcado = m_semFechar->isChecked();
    dados.confirmaFechamentoPedido = ConfirmaFechamentoPedido;
    dados.ocorrenciaCancelamento = V_Ocorrencia_Cancelamento;

    SqlStatement registrar(OccurrenceStatements::registrarOcorrencia());
    // argumentosOcorrencia decides which values are bound and under which names; this method only
    // gathers them.
    for (const Argumento &argumento : argumentosOcorrencia(dados))
        registrar.bind(argumento.nome, argumento.valor);
    registrar.exec();
}

QString TF_TelemarketingFinalizar::F_Valida_Pedido_Fechamento(double sequencialPedido)
{
    try {
        SqlStatement validar(OccurrenceStatements::validarPedido());
        validar.bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido).exec();
        // No row returned is treated like an empty answer and classified as such.
        const QString resposta = validar.next() ? validar.value(0).toString() : QString();
        switch (classificaValidacao(resposta)) {
        case Validacao::Recusado:
            return erroValidacao(resposta);
        case Validacao::Incompleto:
            // An incomplete answer gives no error and leaves the order as it is: it is neither
            // closed nor distributed.
            return QString();
        case Validacao::Valido:
            break;
        }
        // Each statement is committed on its own: a closed order stays closed
        // even when its network orders cannot be made.
        SqlStatement(OccurrenceStatements::fecharPedido())
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
            .exec();
        SqlStatement(OccurrenceStatements::geraPedidoDistribuicaoRede())
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
            .exec();
        return QString();
    } catch (const ConnectionLostError &) {
        // A lost connection is passed up rather than shown as a validation message.
        throw;
    } catch (const std::exception &error) {
        // Any other database failure becomes the text returned, which the OK rules treat as a
        // refusal.
        return errorText(error);
    }
}

// Shown over a modal screen ---------------------------------------------------------------

void TF_TelemarketingFinalizar::mostrarSemEsperar(QWidget *telaModal)
{
    // When already shown, the dialog is only brought to the front; its parent does not change.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (telaModal && telaModal != parentWidget()) {
        // The owner is remembered so devolveAoDono can give the dialog back when it finishes.
        m_dono = parentWidget();
        m_telaModal = telaModal;
        m_emprestado = true;
        // A window of the modal screen is not blocked by it.
        setParent(telaModal, windowFlags());
    }
    // Shown without waiting: the caller goes on while the dialog stays open.
    setModal(false);
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

int TF_TelemarketingFinalizar::exec()
{
    if (isVisible()) {
        // A dialog shown without waiting is hidden and given back before it runs modally, so it
        // never runs modally while lent out.
        hide();
        devolveAoDono();
    }
    return TCF_Dialog_Form7::exec();
}

void TF_TelemarketingFinalizar::devolveAoDono()
{
    // Does nothing unless mostrarSemEsperar lent the dialog, so finished and the event filter can
    // both call it.
    if (!m_emprestado)
        return;
    m_emprestado = false;
    m_telaModal = nullptr;
    // Hidden by now: the dialog goes back to its owner (or stands alone
    // again when the owner went away meanwhile).
    setParent(m_dono.data(), windowFlags());
}

bool TF_TelemarketingFinalizar::eventFilter(QObject *watched, QEvent *event)
{
    // The base form's filter sees every object's events: the modal screen's
    // end is seen here too.
    if (m_emprestado && watched == m_telaModal.data()
        && ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy)) {
        // finalizar is cleared as it would be on Cancel.
        finalizar = false;
        if (isVisible())
            reject();
        else
            devolveAoDono();
    }
    return TCF_Dialog_Form7::eventFilter(watched, event);
}

} // namespace vorix

/*
 * Lets the user pick the sales agent for a customer's call. selecionarRepresentante builds the
 * dialog on the stack and has abreAgentes open the customer's agents into the query behind the
 * combo box. AgentChoiceRules then decides from the row count alone whether to warn, take the
 * preselected agent without showing anything, or run the dialog modally. escolha() reads the
 * result straight off the combo box. m_cancelado is the only state that tells a cancel apart from
 * simply closing the window: every open and every OK or Enter clears it, and only the Cancel
 * button sets it.
 */
#include "telemarketing/workspace/TF_TelemarketingSelecionaAgente.h"

#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "telemarketing/workspace/AgentChoiceRules.h"
#include "telemarketing/workspace/AgentChoiceStatements.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace vorix {

namespace {
const QString kCodigo = QStringLiteral("CODIGO_REPRESENTANTE");
const QString kNome = QStringLiteral("NOME_FANTASIA");
} // namespace

TF_TelemarketingSelecionaAgente::Escolha
TF_TelemarketingSelecionaAgente::selecionarRepresentante(double codigoCliente, double codigoAgenteUltimaVenda,
                                                         QWidget *parent)
{
    TF_TelemarketingSelecionaAgente tela(parent);
    tela.abreAgentes(codigoCliente, codigoAgenteUltimaVenda);
    // The count is read after abreAgentes, which has already selected row 0 whenever there is one.
    switch (AgentChoiceRules::caso(tela.Q_SelecionaAgente.RecordCount())) {
    case AgentChoiceRules::Caso::NenhumAgente:
        Messages::warning(AgentChoiceRules::mensagemSemAgente(), AgentChoiceRules::tituloSemAgente());
        // A cancelled choice with code 0 and a null name; the warning is shown and the dialog
        // never appears.
        return {0, QString(), true};
    case AgentChoiceRules::Caso::UmAgente:
        // abreAgentes already selected the only row, so escolha() answers it with cancelado false.
        return tela.escolha();
    case AgentChoiceRules::Caso::VariosAgentes:
        break;
    }
    // The exec result is not used: closing the window reports the combo box's agent with cancelado
    // false, since only B_SairClick sets the flag.
    tela.exec();
    return tela.escolha();
}

TF_TelemarketingSelecionaAgente::TF_TelemarketingSelecionaAgente(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_TelemarketingSelecionaAgente"));
    setWindowTitle(QStringLiteral("Selecione o Agente de Vendas"));
    // Enter takes the agent of the combo box.
    setEnterMovesFocus(false);

    Q_SelecionaAgente.setObjectName(QStringLiteral("Q_SelecionaAgente"));
    Q_SelecionaAgente.setSQL(AgentChoiceStatements::selecionaAgente());
    Q_SelecionaAgente.setParent(this);
    DS_SelecionaAgente.setObjectName(QStringLiteral("DS_SelecionaAgente"));
    DS_SelecionaAgente.setDataSet(&Q_SelecionaAgente);
    DS_SelecionaAgente.setParent(this);

    m_ok = addToolButton(QStringLiteral("btnOk"), QStringLiteral("&Ok"), QStringLiteral("Confirmar o agente"),
                         style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(m_ok, &QToolButton::clicked, this, [this] { guarded([this] { btnOkClick(); }); });
    B_Sair()->setText(QStringLiteral("&Cancelar"));

    auto *layout = new QHBoxLayout(clientArea());
    layout->setContentsMargins(12, 12, 12, 12);
    auto *label = new QLabel(QStringLiteral("Agente"), clientArea());
    m_agente = new TDBLookupComboBox(clientArea());
    m_agente->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // escolha() reads each item's data as the agent code and its text as the name, so the code
    // column has to be the key column here.
    m_agente->setList(&DS_SelecionaAgente, kCodigo, kNome);
    label->setBuddy(m_agente);
    layout->addWidget(label);
    layout->addWidget(m_agente, 1);
    resize(400, 100);
}

TF_TelemarketingSelecionaAgente::~TF_TelemarketingSelecionaAgente() = default;

void TF_TelemarketingSelecionaAgente::abreAgentes(double codigoCliente, double codigoAgenteUltimaVenda)
{
    // Closed first so that the new parameter values apply when the query opens again.
    Q_SelecionaAgente.Close();
    Q_SelecionaAgente.Params().ParamByName(QStringLiteral("CODIGO_CLIENTE")) = codigoCliente;
    Q_SelecionaAgente.Params().ParamByName(QStringLiteral("CODIGO_AGENTE_ULTIMA_VENDA")) = codigoAgenteUltimaVenda;
    Q_SelecionaAgente.Open();
    // With no rows nothing is selected, and escolha() then answers code 0.
    m_agente->setCurrentIndex(Q_SelecionaAgente.IsEmpty() ? -1 : 0);
    // A reused dialog must not keep the Cancel of an earlier choice.
    m_cancelado = false;
}

TF_TelemarketingSelecionaAgente::Escolha TF_TelemarketingSelecionaAgente::escolha() const
{
    const int index = m_agente->currentIndex();
    if (index < 0)
        return {0, QString(), m_cancelado};
    return {m_agente->itemData(index).toDouble(), m_agente->itemText(index), m_cancelado};
}

void TF_TelemarketingSelecionaAgente::btnOkClick()
{
    m_cancelado = false;
    accept();
}

// Closing the window any other way keeps the agent of the combo box.
void TF_TelemarketingSelecionaAgente::B_SairClick()
{
    m_cancelado = true;
    reject();
}

void TF_TelemarketingSelecionaAgente::keyPressEvent(QKeyEvent *event)
{
    // Return and keypad Enter both confirm here and never reach the base class; all other keys do.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        guarded([this] { btnOkClick(); });
        return;
    }
    TCF_Single_Form7::keyPressEvent(event);
}

} // namespace vorix

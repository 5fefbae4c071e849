#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Dialog_Form7.h"
#include "telemarketing/workspace/OccurrenceRules.h"

#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStandardItemModel;

namespace vorix {

class TDBDateEdit;
class TDBLookupComboBox;
class TF_Telemarketing;

// Records the outcome of a call as an occurrence, proposes the next contact
// for the types that need one and, when it ends an attendance that produced
// an order, validates and closes that order or cancels it. The workspace
// creates one with itself and reuses it: modally in occurrence mode from the
// workspace, without waiting in occurrence mode from the attendance screen,
// modally in finalising mode at the end of an attendance. It reads the call
// from the workspace's attendance context.
class TF_TelemarketingFinalizar : public TCF_Dialog_Form7 {
    Q_OBJECT
public:
    explicit TF_TelemarketingFinalizar(TF_Telemarketing &workspace, QWidget *parent = nullptr);
    ~TF_TelemarketingFinalizar() override;

    // Finalising mode (true) or occurrence mode; true after OK, false after Cancel.
    bool finalizar = false;
    // The attendance's order while finalising, 0 when there is none; always 0
    // in occurrence mode (its callers set it).
    double sequencial_pedido = 0;
    // Set during OK: the agent confirmed that the order is to be cancelled.
    bool ConfirmaFechamentoPedido = false;
    // The occurrence type that stands for a cancellation.
    double V_Ocorrencia_Cancelamento = 0;

    // Shows or hides the occurrence-type label and combo box.
    void setTipoOcorrenciaVisivel(bool visivel);

    // Reloads the contacts and telephones of the call's customer and clears
    // the observations and "Finalizar Venda sem Fechar Pedido".
    void inicializa_formulario();
    // Records the occurrence through the ERP.
    void registrar_ocorrencia();
    // Validates and closes the order: a null text when it was validated, else
    // the ERP's error text. A lost connection is not an answer of the ERP: it
    // goes through as the error it is.
    QString F_Valida_Pedido_Fechamento(double sequencialPedido);

    // Shows the dialog without waiting over a modal screen (the attendance
    // screen): as a window of that screen, so that it takes input while the
    // screen is modal, and not modal itself. When the dialog closes, or the
    // screen goes away first (the dialog is then cancelled), it returns to
    // its owner.
    void mostrarSemEsperar(QWidget *telaModal);
    // Shows the dialog modally. Still open without waiting (the attendance
    // ends meanwhile), it starts over as the modal dialog asked for.
    int exec() override;

signals:
    // The occurrence of the call was recorded (OK finished).
    void ocorrenciaRegistrada();

protected:
    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Passos;

    void buildForm();
    void abreTiposOcorrencia();
    void mostraTipoAtual();
    void tipoEscolhido(int index);
    OccurrenceRules::EscolhaTipo aplicaEscolhaTipo();
    void mostraAgendamento(bool visivel);
    void propoeDataAgendamento();
    void corContatoTelefone(bool branco);
    bool haTipo() const;
    bool ocorrenciaVenda() const;
    void devolveAoDono();

    TF_Telemarketing &m_workspace;

    TSQLQuery Q_Ocorrencia;
    TDataSetProvider DSP_Ocorrencia;
    TClientDataSet CDS_Ocorrencia;
    TDataSource DS_Ocorrencia;
    TSQLQuery Q_Contato;
    TSQLQuery Q_Telefones;
    TDataSource DS_Telefones;

    QRadioButton *m_ativa = nullptr;
    QRadioButton *m_passiva = nullptr;
    QLabel *m_labelTipo = nullptr;
    TDBLookupComboBox *m_tipo = nullptr;
    QPlainTextEdit *m_observacoes = nullptr;
    QGroupBox *m_agendamento = nullptr;
    TDBDateEdit *m_data = nullptr;
    TDBDateEdit *m_hora = nullptr;
    QComboBox *m_contato = nullptr;
    QComboBox *m_telefone = nullptr;
    QStandardItemModel *m_telefones = nullptr;
    QWidget *m_painelSemFechar = nullptr;
    QCheckBox *m_semFechar = nullptr;

    // While shown over a modal screen: that screen, and the owner to return to.
    QPointer<QWidget> m_telaModal;
    QPointer<QWidget> m_dono;
    bool m_emprestado = false;
};

} // namespace vorix

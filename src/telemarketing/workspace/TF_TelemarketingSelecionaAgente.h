#pragma once

#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_Single_Form7.h"

#include <QString>

class QToolButton;

namespace vorix {

class TDBLookupComboBox;

// The agent of a call or schedule, chosen among the customer's agents: the
// user's own first, then the agent of the customer's last sale, then the others.
class TF_TelemarketingSelecionaAgente : public TCF_Single_Form7 {
    Q_OBJECT
public:
    struct Escolha {
        double codigo = 0;
        QString nome;
        bool cancelado = false;
    };

    // No agent: a warning and a cancelled choice. One agent: taken without
    // showing the screen. Several: the screen, modally (over parent), with the
    // first preselected; "&Cancelar" cancels, anything else takes the agent
    // of the combo box.
    static Escolha selecionarRepresentante(double codigoCliente, double codigoAgenteUltimaVenda,
                                           QWidget *parent = nullptr);

    explicit TF_TelemarketingSelecionaAgente(QWidget *parent = nullptr);
    ~TF_TelemarketingSelecionaAgente() override;

    // Opens the customer's agents, the first one selected.
    void abreAgentes(double codigoCliente, double codigoAgenteUltimaVenda);
    // The agent selected in the combo box, and whether the user cancelled.
    Escolha escolha() const;

protected:
    void B_SairClick() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void btnOkClick();

    TSQLQuery Q_SelecionaAgente;
    TDataSource DS_SelecionaAgente;
    TDBLookupComboBox *m_agente = nullptr;
    QToolButton *m_ok = nullptr;
    bool m_cancelado = false;
};

} // namespace vorix

#pragma once

#include "framework/forms/TCF_Dialog_Form7.h"

#include <QString>

namespace vorix {

class TF_Telemarketing;

// Records the outcome of a call as an occurrence, proposes the next contact
// for the types that need one and, when it ends an attendance that produced
// an order, validates and closes that order or cancels it. The workspace
// creates one with itself and reuses it. It reads the call from the
// workspace's attendance context.
class TF_TelemarketingFinalizar : public TCF_Dialog_Form7 {
    Q_OBJECT
public:
    explicit TF_TelemarketingFinalizar(TF_Telemarketing &workspace, QWidget *parent = nullptr);
    ~TF_TelemarketingFinalizar() override;

    bool finalizar = false;
    double sequencial_pedido = 0;
    bool ConfirmaFechamentoPedido = false;
    double V_Ocorrencia_Cancelamento = 0;

    void setTipoOcorrenciaVisivel(bool visivel);
    void inicializa_formulario();
    void registrar_ocorrencia();
    QString F_Valida_Pedido_Fechamento(double sequencialPedido);

signals:
    void ocorrenciaRegistrada();

protected:
    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;

private:
    TF_Telemarketing &m_workspace;
};

} // namespace vorix

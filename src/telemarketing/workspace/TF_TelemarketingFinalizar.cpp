#include "telemarketing/workspace/TF_TelemarketingFinalizar.h"

#include "telemarketing/workspace/TF_Telemarketing.h"

namespace vorix {

TF_TelemarketingFinalizar::TF_TelemarketingFinalizar(TF_Telemarketing &workspace, QWidget *parent)
    : TCF_Dialog_Form7(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("TF_TelemarketingFinalizar"));
}

TF_TelemarketingFinalizar::~TF_TelemarketingFinalizar() = default;

void TF_TelemarketingFinalizar::setTipoOcorrenciaVisivel(bool) {}
void TF_TelemarketingFinalizar::inicializa_formulario() {}
void TF_TelemarketingFinalizar::registrar_ocorrencia() {}
QString TF_TelemarketingFinalizar::F_Valida_Pedido_Fechamento(double) { return QString(); }
void TF_TelemarketingFinalizar::FormShow() {}
void TF_TelemarketingFinalizar::B_OKClick() { TCF_Dialog_Form7::B_OKClick(); }
void TF_TelemarketingFinalizar::B_CancelaClick() { TCF_Dialog_Form7::B_CancelaClick(); }

} // namespace vorix

#include "telemarketing/workspace/TF_TelemarketingSelecionaAgente.h"

namespace vorix {

TF_TelemarketingSelecionaAgente::Escolha TF_TelemarketingSelecionaAgente::selecionarRepresentante(double, double)
{
    return {};
}

TF_TelemarketingSelecionaAgente::TF_TelemarketingSelecionaAgente(QWidget *parent)
    : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("TF_TelemarketingSelecionaAgente"));
}

TF_TelemarketingSelecionaAgente::~TF_TelemarketingSelecionaAgente() = default;

} // namespace vorix

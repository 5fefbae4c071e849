#pragma once

#include "framework/forms/TCF_Single_Form7.h"

#include <QString>

namespace vorix {

// The agent of a call or schedule, chosen among the customer's agents.
class TF_TelemarketingSelecionaAgente : public TCF_Single_Form7 {
    Q_OBJECT
public:
    struct Escolha {
        double codigo = 0;
        QString nome;
        bool cancelado = false;
    };

    static Escolha selecionarRepresentante(double codigoCliente, double codigoAgenteUltimaVenda);

    explicit TF_TelemarketingSelecionaAgente(QWidget *parent = nullptr);
    ~TF_TelemarketingSelecionaAgente() override;
};

} // namespace vorix

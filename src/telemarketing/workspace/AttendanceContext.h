#pragma once

#include <QDateTime>
#include <QString>

namespace vorix {

// The call in progress, as the workspace keeps it for the screens it opens
// (the attendance screen, the occurrence dialog, the agent choice). The
// workspace fills it when an action starts on a customer; the screens read it
// while they are open.
struct AttendanceContext {
    double codigo_cliente = 0;
    // The agent of the call: the queue row's, then the one chosen.
    double codigoRepresentante = 0;
    // The customer's head office tax number; not empty for a chain's store.
    QString cgc_matriz;
    // The queue row's trade name.
    QString razao_social_cliente;
    // The attendance row last inserted and its start (server clock).
    double id_atendimento_callcenter = 0;
    QDateTime inicio_atendimento;
    // The customer's own entity and tax number, read for the customer of the
    // call (not taken from whatever queue row has the focus).
    double id_entidade = 0;
    QString cgc;
    // Company, price table, payment condition and category of the order
    // last reopened from "Minhas Vendas"; 0 until one is.
    double empresa_selecionada = 0;
    double tab_preco = 0;
    double cond_pagamento = 0;
    double cat_pedido = 0;
};

} // namespace vorix

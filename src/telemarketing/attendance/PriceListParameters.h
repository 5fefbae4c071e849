#pragma once

namespace vorix {

// What the price list is loaded with: the agent, customer and company of the
// call, the payment condition, price table and campaign chosen in the order's
// header, and the commercial agreement's discount values (0 without one).
// Each value goes to the parameter of the same name of the price statement.
struct ParametrosConsultaPrecos {
    double codigo_representante = 0;
    double codigo_cliente = 0;
    double codigo_empresa = 0;
    double sequencial_condicao_pagamento = 0;
    double sequencial_tabela_preco = 0;
    double condicao_desconto_valor = 0;
    double condicao_desconto_acrescer = 0;
    double cond_desconto_acrescer_fifo = 0;
    double id_campanha_fifo = 0;
};

} // namespace vorix

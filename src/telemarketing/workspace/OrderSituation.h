#pragma once

#include <QString>

namespace vorix::OrderSituation {

// The order-situation rule of the agent's lists, in one place. Codes:
//   P pending     closed, situation E, with items, not an open mix order, and
//                 at the minimum order value of the agent's charge kind (or
//                 with automatic cut)
//   I incomplete  not C, F or R, and not closed, or without items, or below
//                 the minimum without automatic cut, or Sintegra situation N
//   E dispatched  situation A, every item dispatched
//   X being dispatched  situation A, something dispatched or weighed
//   A approved    situation A
//   C, F, R       cancelled, invoiced, refused
// Only orders with an agent, price table, payment condition, category,
// customer situation and charge kind take part.
//
// classifiedOrders gives the orders of VORIX_VEN.PEDIDO P that meet
// `conditions` (SQL of the module's own, on P, with named parameters), each
// with the rule's inputs and its code in SITUACAO_PEDIDO.
QString classifiedOrders(const QString &conditions);

// Q_CardHOJE: today's orders of the company (:CODIGO_EMPRESA) typed by the
// connected user, less the cancelled and incomplete ones, counted in
// TOTAL_VENDAS_DIA.
QString cardHoje();

} // namespace vorix::OrderSituation

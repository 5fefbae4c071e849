#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vorix {

// The card payment link of an order, as the order's finalisation asks for it.
// Every answer is "OK" or, in the agent's words, why no link was made.
class PaymentLinkClient {
public:
    virtual ~PaymentLinkClient() = default;
    virtual QString CriarLinkPagamento(const QString &sequencialPedido) = 0;
};

// Makes the client for one request. Until a payment service is installed the
// client answers that card links are not available, never "OK".
using PaymentLinkFactory = std::function<std::unique_ptr<PaymentLinkClient>()>;
PaymentLinkFactory &paymentLinkFactory();

} // namespace vorix

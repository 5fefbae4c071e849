/*
 * Supplies the process-wide payment-link client factory; by default its clients only answer that
 * card links are unavailable.
 */
#include "telemarketing/attendance/PaymentLink.h"

namespace vorix {

namespace {
class SemServicoDePagamento : public PaymentLinkClient {
public:
    QString CriarLinkPagamento(const QString &) override
    {
        return QStringLiteral("O serviço de link de pagamento por cartão não está disponível nesta instalação.");
    }
};
} // namespace

PaymentLinkFactory &paymentLinkFactory()
{
    // This static is created on the first call, and assigning through the returned reference
    // changes the factory for every later request.
    static PaymentLinkFactory factory = [] { return std::make_unique<SemServicoDePagamento>(); };
    return factory;
}

} // namespace vorix

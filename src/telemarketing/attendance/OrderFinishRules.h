#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// The checks an order goes through when the attendance ends, apart from the
// screen: its delivery data, the stock of an item under automatic cut and
// whether a card order asks for a payment link.
namespace vorix::OrderFinishRules {

// The delivery data of the order's header and the sales parameters they are
// checked against.
struct DeliveryData {
    int layoutExportacaoDados = 0; // LAYOUT_EXPORTACAO_DADOS
    int diasMaximoEntrega = 0;     // dias_maximo_entrega
    QDateTime dataEmissao;
    QDateTime dataEntrega;         // invalid: none
    bool remessaVisivel = false;   // the page "Remessa por Conta e Ordem" is shown
    double codigoClienteRemessa = 0;
};

// The first refusal of the delivery data, in the order they are checked;
// nothing when the order may be finalised.
std::optional<QString> deliveryRefusal(const DeliveryData &entrega);

// A whole number as the stock check rounds it: halves to the even neighbour.
double arredondaPar(double valor);

// The available units cover the quantity, both rounded to whole units.
bool estoqueSuficiente(double disponivelCaixa, double quantidade);

// The refusal of a quantity the stock under automatic cut does not cover.
QString estoqueCorteMessage(const QString &produto, double quantidade, double disponivelCaixa);

// The charge species of the order as the payment link reads it; without a
// row the type is "X" and the integration 0.
struct ChargeSpecies {
    QString tipo = QStringLiteral("X");
    int tipoIntegracaoApi = 0;
};

// A card order ("CT") integrated with the payment-link service (1) whose card
// situation is still empty asks for a link.
bool pedeLinkPagamento(const ChargeSpecies &especie, const QVariant &cartaoSituacao);

// The messages of the finalisation.
QString cartaoEmEdicaoMessage();
QString semSaldoDistribuicaoMessage();
QString quantidadePrevistaMessage();
QString errosDigitacaoMessage();
QString semItensMessage();
QString falhaFinalizarMessage(const QString &erro);
QString erroCieloMessage(const QString &erro);
QString cortesNaoMarcadosMessage(const QString &erro);

} // namespace vorix::OrderFinishRules

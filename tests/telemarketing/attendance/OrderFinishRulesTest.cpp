// The checks of an order's finalisation, without a window: its delivery data,
// the stock of an item under automatic cut and when a card order asks for a
// payment link.
#include "support/CaseName.h"
#include "telemarketing/attendance/OrderFinishRules.h"

#include <gtest/gtest.h>

using namespace vorix;
using namespace vorix::OrderFinishRules;

namespace {
// Fixed emission instant that every delivery case is measured from; the test pairs it with a
// maximum of 10 days, which is why kLimite's text names 10 days.
const QDateTime kEmissao(QDate(2024, 3, 20), QTime(10, 30));
const QString kSemData = QStringLiteral("É necessário informar a data de entrega!");
const QString kAntes = QStringLiteral("Atenção a Data de Entrega não pode ser Menor que a Data de Emissão!");
const QString kRemessa = QStringLiteral(
    "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.");
const QString kLimite = QStringLiteral(
    "Data de Entrega ultrapassou o limite permitido de 10 dias ! Verificar o Parametro \"Dias Máximo Entrega\" no "
    "cadastro de Parametro Comercial!");
} // namespace

// Delivery data ------------------------------------------------------------------------------------

struct DeliveryCase {
    const char *name;
    int layout;
    QDateTime entrega;
    bool remessaVisivel;
    // Customer code for the shipment page; the table treats 0 as no customer chosen when the page
    // is visible.
    double clienteRemessa;
    // Only layout 3 turns a missing delivery date into a refusal; other layouts pass an empty
    // date.
    QString recusa; // empty: accepted
};

class Delivery : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(Delivery, IsCheckedInItsOrder)
{
    const DeliveryCase &c = GetParam();
    // Fields go to deliveryRefusal in this order: layout, maximum days (10), emission, delivery,
    // whether the shipment page is visible, shipment customer. An accepted order yields no value,
    // and value_or turns it into an empty string to compare with recusa.
    const std::optional<QString> recusa =
        deliveryRefusal({c.layout, 10, kEmissao, c.entrega, c.remessaVisivel, c.clienteRemessa});
    EXPECT_EQ(recusa.value_or(QString()), c.recusa);
}

// The table fixes both the limit and the order of the checks. addDays(10) passes but a minute
// later fails, so the limit compares instants, not calendar days. A date 20 days out with no
// shipment customer reports the customer, and a date before emission reports the early date first.
INSTANTIATE_TEST_SUITE_P(
    Table, Delivery,
    ::testing::Values(
        DeliveryCase{"layout 3 without a date", 3, {}, false, 0, kSemData},
        DeliveryCase{"another layout without a date", 1, {}, false, 0, {}},
        DeliveryCase{"a date before the emission", 0, kEmissao.addSecs(-60), false, 0, kAntes},
        DeliveryCase{"the emission instant itself", 0, kEmissao, false, 0, {}},
        DeliveryCase{"exactly the maximum days", 0, kEmissao.addDays(10), false, 0, {}},
        DeliveryCase{"one day more", 0, kEmissao.addDays(11), false, 0, kLimite},
        DeliveryCase{"a minute past the maximum", 0, kEmissao.addDays(10).addSecs(60), false, 0, kLimite},
        DeliveryCase{"shipment page without its customer", 0, kEmissao.addDays(1), true, 0, kRemessa},
        DeliveryCase{"shipment page with its customer", 0, kEmissao.addDays(1), true, 1002, {}},
        DeliveryCase{"the shipment customer before the day limit", 0, kEmissao.addDays(20), true, 0, kRemessa},
        DeliveryCase{"an early date before the shipment customer", 0, kEmissao.addDays(-1), true, 0, kAntes}),
    CASE_NAMES_BY(name));

// Stock under automatic cut ----------------------------------------------------------------------------

struct StockCase {
    const char *name;
    double disponivel;
    double quantidade;
    bool suficiente;
};

class StockUnderCut : public ::testing::TestWithParam<StockCase> {};

// Both sides are rounded half to even before comparing. For example, 12.5 rounds to 12, which 12
// available covers. 13.5 rounds to 14, which 13 does not cover. An available 2.5 rounds to 2,
// which is short of 3.
TEST_P(StockUnderCut, ComparesWholeUnitsRoundedHalfToEven)
{
    EXPECT_EQ(estoqueSuficiente(GetParam().disponivel, GetParam().quantidade), GetParam().suficiente);
}

INSTANTIATE_TEST_SUITE_P(Table, StockUnderCut,
                         ::testing::Values(StockCase{"equal", 12, 12, true},
                                           StockCase{"one short", 11, 12, false},
                                           StockCase{"a fraction more rounds away", 12, 12.4, true},
                                           StockCase{"half of an even rounds down", 12, 12.5, true},
                                           StockCase{"half of an odd rounds up", 13, 13.5, false},
                                           StockCase{"available half rounds to even", 2.5, 3, false},
                                           StockCase{"nothing available", 0, 1, false}),
                         CASE_NAMES_BY(name));

TEST(StockUnderCutMessage, TellsTheRoundedQuantityAndWhatIsAvailable)
{
    // The expected text is compared whole, so any change in wording or punctuation fails here. The
    // requested 12.5 appears rounded to 12, and the available 3 appears as given.
    EXPECT_EQ(estoqueCorteMessage(QStringLiteral("00017-ARROZ 5KG"), 12.5, 3),
              QStringLiteral("Operação não permitida! Foram informadas 12 unidades para o produto (00017-ARROZ 5KG) e a "
                             "digitação de pedidos está configurado para Corte Automático de Pedido e o Produto "
                             "(00017-ARROZ 5KG) possui 3 no estoque.)"));
}

// Payment link -----------------------------------------------------------------------------------------

struct LinkCase {
    const char *name;
    ChargeSpecies especie;
    // Both a null QVariant and an empty string count as no card situation; any other text, such as
    // "PA", means a link already exists.
    QVariant cartaoSituacao;
    bool pede;
};

class PaymentLinkAsked : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PaymentLinkAsked, OnlyForAnIntegratedCardOrderWithoutCardSituation)
{
    EXPECT_EQ(pedeLinkPagamento(GetParam().especie, GetParam().cartaoSituacao), GetParam().pede);
}

// Only species type "CT" with integration 1 and no situation asks for a link. Integration 0 or 2,
// type "BO", or a default-built species with no row all answer false.
INSTANTIATE_TEST_SUITE_P(
    Table, PaymentLinkAsked,
    ::testing::Values(LinkCase{"integrated card order", {QStringLiteral("CT"), 1}, QVariant(), true},
                      LinkCase{"empty card situation", {QStringLiteral("CT"), 1}, QStringLiteral(""), true},
                      LinkCase{"link already made", {QStringLiteral("CT"), 1}, QStringLiteral("PA"), false},
                      LinkCase{"card without integration", {QStringLiteral("CT"), 0}, QVariant(), false},
                      LinkCase{"another integration", {QStringLiteral("CT"), 2}, QVariant(), false},
                      LinkCase{"bank slip", {QStringLiteral("BO"), 1}, QVariant(), false},
                      LinkCase{"no species row", {}, QVariant(), false}),
    CASE_NAMES_BY(name));

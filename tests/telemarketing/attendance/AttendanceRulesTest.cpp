// The attendance screen's rules, without a window.
#include "support/CaseName.h"
#include "telemarketing/attendance/AttendanceRules.h"

#include <gtest/gtest.h>

using namespace vorix;
using namespace vorix::AttendanceRules;

// Change permission -------------------------------------------------------------------

struct ChangeCase {
    const char *name;
    // The four flags follow the order named above the table: alterarPedidos, alteraPedidoAprovado,
    // pedidoAprovado, pedidoNecessitaAprovacao.
    OrderChangeRights rights;
    bool mayChange;
};

// An empty fixture, so each table row runs as its own case, named from its description by
// CASE_NAMES_BY.
class ChangePermission : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangePermission, FollowsTheRightsAndTheReopenedOrder)
{
    // Across the table, every case without ALTERAR_PEDIDOS is refused. With it, the only refusal
    // is an order that is both approved and needing approval, unless ALTERA_PEDIDO_APROVADO is
    // also set.
    EXPECT_EQ(mayChangeOrder(GetParam().rights), GetParam().mayChange);
}

// alterarPedidos, alteraPedidoAprovado, pedidoAprovado, pedidoNecessitaAprovacao
INSTANTIATE_TEST_SUITE_P(
    Table, ChangePermission,
    ::testing::Values(
        ChangeCase{"without ALTERAR_PEDIDOS nothing changes", {false, false, false, false}, false},
        ChangeCase{"without ALTERAR_PEDIDOS not even with ALTERA_PEDIDO_APROVADO", {false, true, false, false}, false},
        ChangeCase{"without ALTERAR_PEDIDOS an approved order neither", {false, true, true, true}, false},
        ChangeCase{"ALTERAR_PEDIDOS changes a new order", {true, false, false, false}, true},
        ChangeCase{"an approved order of a category without approval", {true, false, true, false}, true},
        ChangeCase{"an order needing approval not yet approved", {true, false, false, true}, true},
        ChangeCase{"an approved order needing approval is refused", {true, false, true, true}, false},
        ChangeCase{"unless ALTERA_PEDIDO_APROVADO", {true, true, true, true}, true}),
    CASE_NAMES_BY(name));

// Registering an occurrence ---------------------------------------------------------------

TEST(RegistrarOcorrencia, EnabledForANewAttendanceOnly)
{
    // Only the Insert state enables the button; Edit disables it.
    EXPECT_TRUE(registrarOcorrenciaEnabled(QueryState::Insert));
    EXPECT_FALSE(registrarOcorrenciaEnabled(QueryState::Edit));
}

TEST(QueryStateText, OnlyTheExactTextsAreStates)
{
    EXPECT_EQ(queryStateFromText(QStringLiteral("Insert")), QueryState::Insert);
    EXPECT_EQ(queryStateFromText(QStringLiteral("Edit")), QueryState::Edit);
    // Matching is case-sensitive, so "edit" is no state, and a null string gives none either.
    EXPECT_EQ(queryStateFromText(QStringLiteral("edit")), std::nullopt);
    EXPECT_EQ(queryStateFromText(QString()), std::nullopt);
    EXPECT_EQ(queryStateText(QueryState::Edit), QStringLiteral("Edit"));
    EXPECT_EQ(queryStateText(QueryState::Insert), QStringLiteral("Insert"));
}

// Toolbar ---------------------------------------------------------------------------------

struct ToolbarCase {
    const char *name;
    Page page;
    // In the table only the value 1 adds Cortes, and only on Atendimento; on Perfil, Resumo, or
    // with the value 2, it adds nothing.
    int corteAutomatico;
    QList<ToolbarItem> middle; // between the clock's spacer and the spacer before "&Finalizar"
};

class Toolbar : public ::testing::TestWithParam<ToolbarCase> {};

TEST_P(Toolbar, ShowsTheButtonsOfThePageInOrder)
{
    using T = ToolbarItem;
    // Every page shares these three leading items and the four trailing ones; only the middle list
    // differs between cases.
    QList<T> expected{T::Separador, T::PainelAndamento, T::Espaco};
    expected << GetParam().middle;
    expected << T::EspacoFinalizar << T::PainelFinalizar << T::EspacoFlexivel << T::PainelPedido;
    EXPECT_EQ(toolbarItems(GetParam().page, GetParam().corteAutomatico), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Toolbar,
    ::testing::Values(
        ToolbarCase{"Perfil", Page::Perfil, 0, {ToolbarItem::RegistrarOcorrencia}},
        ToolbarCase{"Perfil with automatic cut", Page::Perfil, 1, {ToolbarItem::RegistrarOcorrencia}},
        ToolbarCase{"Resumo", Page::ResumoPedido, 1, {ToolbarItem::RegistrarOcorrencia}},
        ToolbarCase{"Atendimento", Page::Atendimento, 0,
                    {ToolbarItem::RegistrarOcorrencia, ToolbarItem::UltimasCompras}},
        ToolbarCase{"Atendimento with automatic cut", Page::Atendimento, 1,
                    {ToolbarItem::RegistrarOcorrencia, ToolbarItem::Cortes, ToolbarItem::UltimasCompras}},
        ToolbarCase{"Atendimento with another cut value", Page::Atendimento, 2,
                    {ToolbarItem::RegistrarOcorrencia, ToolbarItem::UltimasCompras}}),
    CASE_NAMES_BY(name));

TEST(Toolbar, TheStretchingSpacerPutsTheOrderNumberAtTheRightEnd)
{
    // The expected 234 is ten below 1024 − 600 − 180 = 244.
    EXPECT_EQ(flexibleSpacerWidth(1024, 600, 180), 234);
    // 700 − 600 − 180 would be −80, and the expected result is 0.
    EXPECT_EQ(flexibleSpacerWidth(700, 600, 180), 0) << "never negative";
}

// Observation boxes --------------------------------------------------------------------------

struct ObservationCase {
    const char *name;
    int corpo;
    int faturamento;
    bool corpoVisible;
    bool faturamentoVisible;
    // Expected widths are integer divisions of the screen minus 6: both boxes 1366/4 − 6 = 335,
    // one box 1366/3 − 6 = 449, none 1366/2 − 6 = 677.
    int width; // on a 1366-pixel screen
};

class Observations : public ::testing::TestWithParam<ObservationCase> {};

TEST_P(Observations, ShareTheScreenWidth)
{
    const ObservationCase &c = GetParam();
    // The screen width is fixed at 1366 here because the table's expected widths are derived from
    // it.
    const ObservationBoxes boxes = observationBoxes(1366, c.corpo, c.faturamento);
    EXPECT_EQ(boxes.corpoNotaVisible, c.corpoVisible);
    EXPECT_EQ(boxes.faturamentoVisible, c.faturamentoVisible);
    EXPECT_EQ(boxes.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(Table, Observations,
                         ::testing::Values(ObservationCase{"both shown", 1, 1, true, true, 1366 / 4 - 6},
                                           ObservationCase{"none shown", 0, 0, false, false, 1366 / 2 - 6},
                                           ObservationCase{"body only", 1, 0, true, false, 1366 / 3 - 6},
                                           ObservationCase{"invoicing only", 0, 1, false, true, 1366 / 3 - 6}),
                         CASE_NAMES_BY(name));

// Credit scope ---------------------------------------------------------------------------------

struct CreditCase {
    const char *name;
    const char *cgcMatriz;
    // With 1 a store that has a head office still gets Cliente scope, as the last row shows.
    int ignorar;
    CreditScope scope;
};

class Credit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(Credit, IsTheNetworksOnlyForAStoreThatSharesTheHeadOfficeLimit)
{
    // A head office of only spaces counts as none ("blank head office" expects Cliente); Rede
    // needs a non-blank head office with ignorar 0.
    EXPECT_EQ(creditScope(QString::fromLatin1(GetParam().cgcMatriz), GetParam().ignorar), GetParam().scope);
}

INSTANTIATE_TEST_SUITE_P(Table, Credit,
                         ::testing::Values(CreditCase{"customer alone", "", 0, CreditScope::Cliente},
                                           CreditCase{"blank head office", "   ", 0, CreditScope::Cliente},
                                           CreditCase{"network store", "11111111000100", 0, CreditScope::Rede},
                                           CreditCase{"store ignoring the head office", "11111111000100", 1,
                                                      CreditScope::Cliente}),
                         CASE_NAMES_BY(name));

TEST(Credit, Captions)
{
    EXPECT_EQ(creditBoxCaption(CreditScope::Rede), QStringLiteral("Limite Crédito - Rede"));
    EXPECT_EQ(creditBoxCaption(CreditScope::Cliente), QStringLiteral("Limite Crédito - Cliente"));
    // The unused credit value is written with a decimal comma.
    EXPECT_EQ(unusedCreditValue(), QStringLiteral("0,00"));
}

// Clock ----------------------------------------------------------------------------------------------

struct ClockCase {
    const char *name;
    QDateTime start;
    QDateTime now;
    const char *text;
};

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, ShowsTheElapsedTimeOfDay)
{
    // clockText takes the current time first and the start second.
    EXPECT_EQ(clockText(GetParam().now, GetParam().start), QString::fromLatin1(GetParam().text));
}

// All cases but the midnight one measure from this start at 09:58:55.
const QDateTime kStart(QDate(2031, 6, 11), QTime(9, 58, 55));

// 3·3600 + 7·60 + 9 = 11229 s gives "03:07:09". Across midnight, 30 s + 40 s = 70 s gives
// "00:01:10", so the change of date is counted. 25·3600 + 2 s gives "01:00:02", so whole days are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, Clock,
    ::testing::Values(ClockCase{"at the start", kStart, kStart, "00:00:00"},
                      ClockCase{"a minute and five seconds", kStart, kStart.addSecs(65), "00:01:05"},
                      ClockCase{"past an hour", kStart, kStart.addSecs(3 * 3600 + 7 * 60 + 9), "03:07:09"},
                      ClockCase{"across midnight", QDateTime(QDate(2031, 6, 11), QTime(23, 59, 30)),
                                QDateTime(QDate(2031, 6, 12), QTime(0, 0, 40)), "00:01:10"},
                      ClockCase{"a day and more wraps", kStart, kStart.addSecs(25 * 3600 + 2), "01:00:02"}),
    CASE_NAMES_BY(name));

// Payment situation ----------------------------------------------------------------------------

TEST(PaymentSituation, ShownForCreditCardSpeciesOnly)
{
    // Among the shown codes only "CT" shows the situation; "BL" and a null string do not.
    EXPECT_TRUE(showsPaymentSituation(QStringLiteral("CT")));
    EXPECT_FALSE(showsPaymentSituation(QStringLiteral("BL")));
    EXPECT_FALSE(showsPaymentSituation(QString()));
    // The pending situation is this fixed caption.
    EXPECT_EQ(paymentSituationPending(), QStringLiteral("Aguardando geração do link."));
}

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vorix::AttendanceRules {

// The mode of the attendance screen, fixed before it is shown: a new order
// with staged items, or an existing order changed in place.
enum class QueryState { Insert, Edit };

// The data module's texts for the states ("Insert", "Edit"); any other text
// is no state.
std::optional<QueryState> queryStateFromText(const QString &text);
QString queryStateText(QueryState state);

// The main pages, in the order they are shown.
enum class Page { Perfil, Atendimento, ResumoPedido };

// Who may change the order. The reopened order's approval facts are false
// when it was not reopened from "Minhas Vendas".
struct OrderChangeRights {
    bool alterarPedidos = false;          // ALTERAR_PEDIDOS is 1
    bool alteraPedidoAprovado = false;    // ALTERA_PEDIDO_APROVADO is 1
    bool pedidoAprovado = false;          // the reopened order's situation is "A"
    bool pedidoNecessitaAprovacao = false; // its category needs approval ("S")
};

// The order may be changed by a user with ALTERAR_PEDIDOS, except an approved
// order of a category that needs approval, which also takes
// ALTERA_PEDIDO_APROVADO.
bool mayChangeOrder(const OrderChangeRights &rights);

// "&Registrar Ocorrência" registers an occurrence of a new attendance only;
// a reopened order keeps its own.
bool registrarOcorrenciaEnabled(QueryState state);

// The items of the toolbar, each placed at most once.
enum class ToolbarItem {
    Separador,
    PainelAndamento,   // "Atendimento em Andamento" and the clock
    Espaco,            // spacer after the clock panel
    RegistrarOcorrencia,
    Cortes,
    UltimasCompras,
    EspacoFinalizar,   // spacer before "&Finalizar"
    PainelFinalizar,
    EspacoFlexivel,    // stretches so that the order number sits at the right end
    PainelPedido,      // "Pedido Nº"
};

// The items shown, from the left, on a page: the buttons of the price list
// ("&Cortes" only when orders are cut automatically, CORTE_AUTOMATICO_PEDIDO
// 1) appear on "Atendimento" alone.
QList<ToolbarItem> toolbarItems(Page page, int corteAutomaticoPedido);

// The width of the stretching spacer: what the form leaves right of the
// "&Finalizar" panel once the order-number panel and a 10-pixel margin are
// taken; never negative.
int flexibleSpacerWidth(int formWidth, int finalizarRight, int pedidoPanelWidth);

// The observation boxes of the order summary. The body-of-invoice and
// invoicing boxes show by the sales parameters PED_EXIBIR_OBS_CORPO and
// PED_EXIBIR_OBS_FATURAMENTO (1 shows); the boxes shown share the screen's
// width.
struct ObservationBoxes {
    bool corpoNotaVisible = false;
    bool faturamentoVisible = false;
    int width = 0; // of every box shown
};
ObservationBoxes observationBoxes(int screenWidth, int exibirObsCorpo, int exibirObsFaturamento);

// Whose credit the attendance shows: a network store's (a head-office tax
// number is given and the customer does not ignore the head office's limit)
// or the customer's alone.
enum class CreditScope { Cliente, Rede };
CreditScope creditScope(const QString &cgcMatriz, int ignorarLimiteCreditoMatriz);
// The caption of the credit boxes for the scope.
QString creditBoxCaption(CreditScope scope);
// What a credit value not in use shows.
QString unusedCreditValue();

// The elapsed-time clock: the time of day of now − start, "HH:MM:SS" (an
// attendance longer than a day wraps).
QString clockText(const QDateTime &now, const QDateTime &start);

// The payment-situation row shows for a credit-card species ("CT") only.
bool showsPaymentSituation(const QString &tipoEspecie);
// What the payment situation shows while the order's card situation is empty.
QString paymentSituationPending();

} // namespace vorix::AttendanceRules

/*
 * Pure rules of the attendance screen: each function maps plain values to a decision, a text or a
 * size, with no shared state and no required order of calls. queryStateFromText and queryStateText
 * convert the screen mode to and from its text, mayChangeOrder and registrarOcorrenciaEnabled
 * decide what is enabled, and the remaining functions size the layout and format the displayed
 * values.
 */
#include "telemarketing/attendance/AttendanceRules.h"

#include <algorithm>
#include <cstdlib>

namespace vorix::AttendanceRules {

namespace {
const QString kInsert = QStringLiteral("Insert");
const QString kEdit = QStringLiteral("Edit");
} // namespace

std::optional<QueryState> queryStateFromText(const QString &text)
{
    if (text == kInsert)
        return QueryState::Insert;
    if (text == kEdit)
        return QueryState::Edit;
    return std::nullopt;
}

QString queryStateText(QueryState state)
{
    return state == QueryState::Edit ? kEdit : kInsert;
}

bool mayChangeOrder(const OrderChangeRights &rights)
{
    const bool approvedNeedingApproval = rights.pedidoNecessitaAprovacao && rights.pedidoAprovado;
    // Example: ALTERAR_PEDIDOS set, order approved in a category needing approval,
    // ALTERA_PEDIDO_APROVADO not set gives false; without ALTERAR_PEDIDOS the answer is always
    // false.
    return rights.alterarPedidos && !(approvedNeedingApproval && !rights.alteraPedidoAprovado);
}

bool registrarOcorrenciaEnabled(QueryState state)
{
    return state != QueryState::Edit;
}

QList<ToolbarItem> toolbarItems(Page page, int corteAutomaticoPedido)
{
    QList<ToolbarItem> items{ToolbarItem::Separador, ToolbarItem::PainelAndamento, ToolbarItem::Espaco,
                             ToolbarItem::RegistrarOcorrencia};
    // The price-list buttons go between RegistrarOcorrencia and EspacoFinalizar, so other pages
    // get eight items and Atendimento nine or ten.
    if (page == Page::Atendimento) {
        if (corteAutomaticoPedido == 1)
            items << ToolbarItem::Cortes;
        items << ToolbarItem::UltimasCompras;
    }
    items << ToolbarItem::EspacoFinalizar << ToolbarItem::PainelFinalizar << ToolbarItem::EspacoFlexivel
          << ToolbarItem::PainelPedido;
    return items;
}

int flexibleSpacerWidth(int formWidth, int finalizarRight, int pedidoPanelWidth)
{
    // Example: form 1000, Finalizar ending at 700, order panel 200 gives 1000-700-200-10 = 90; a
    // narrower form would go negative and is clamped to 0.
    return std::max(0, formWidth - finalizarRight - pedidoPanelWidth - 10);
}

ObservationBoxes observationBoxes(int screenWidth, int exibirObsCorpo, int exibirObsFaturamento)
{
    ObservationBoxes boxes;
    boxes.corpoNotaVisible = exibirObsCorpo == 1;
    boxes.faturamentoVisible = exibirObsFaturamento == 1;
    const int shares = exibirObsCorpo + exibirObsFaturamento + 2;
    // The flags are summed as given, so a 1200-pixel screen with both at 1 gives 1200/4 - 6 = 294,
    // and with both 0 gives 1200/2 - 6 = 594.
    boxes.width = (shares > 0 ? screenWidth / shares : screenWidth) - 6;
    return boxes;
}

CreditScope creditScope(const QString &cgcMatriz, int ignorarLimiteCreditoMatriz)
{
    // A tax number of only spaces counts as none, and any ignore value other than 1 keeps the
    // network scope.
    return !cgcMatriz.trimmed().isEmpty() && ignorarLimiteCreditoMatriz != 1 ? CreditScope::Rede : CreditScope::Cliente;
}

QString creditBoxCaption(CreditScope scope)
{
    return scope == CreditScope::Rede ? QStringLiteral("Limite Crédito - Rede") : QStringLiteral("Limite Crédito - Cliente");
}

QString unusedCreditValue()
{
    return QStringLiteral("0,00");
}

QString clockText(const QDateTime &now, const QDateTime &start)
{
    if (!now.isValid() || !start.isValid())
        return QStringLiteral("00:00:00");
    // A start after now counts as far as it is off, as a clock's time of day does.
    const qint64 seconds = std::llabs(start.secsTo(now)) % (24 * 3600);
    // Example: 90061 seconds (25 h 1 min 1 s) wrap to 3661 and print as "01:01:01", each field
    // zero-padded to two digits.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool showsPaymentSituation(const QString &tipoEspecie)
{
    return tipoEspecie == QLatin1String("CT");
}

QString paymentSituationPending()
{
    return QStringLiteral("Aguardando geração do link.");
}

} // namespace vorix::AttendanceRules

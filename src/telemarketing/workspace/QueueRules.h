#pragma once

#include <QColor>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace vorix {

// The customer queue's rules that do not need a window: which row categories
// each filter box shows, the row colours and legend codes, the day a row is
// shown under and the category boxes' at-least-one rule.
namespace QueueRules {

// The category check boxes of the filter column.
struct Categories {
    bool agendados = false;
    bool atrasados = false;
    bool semAgenda = false;
    bool vendas = false;
    bool semVendas = false;
};

// The `tipo` codes the checked boxes show; with none checked the single code
// "0", which no row has.
QStringList tipos(const Categories &checked);

// Font colour of a row: by `tipo`, red for a blocked customer unless sold
// or attended without a sale.
QColor rowColour(const QString &tipo, const QString &status);

// Legend code of a row (VR, SV, AT, AG, BL, NH).
QString legenda(const QString &tipo, const QString &status);

// Keeps one of "Agendados", "Atrasados", "Sem Agenda" checked: when the box
// just unchecked was the last of them, the one to check again ("Sem Agenda"
// for the first two, "Agendados" for "Sem Agenda"); empty otherwise.
enum class ScheduleBox { Agendados, Atrasados, SemAgenda };
std::optional<ScheduleBox> boxToCheckAgain(ScheduleBox unchecked, const Categories &now);

// Whether the loaded queue (loaded for own customers or for all) no longer
// matches the "Meus Clientes" / "Todos" boxes and must be read again.
bool mustReload(bool loadedOwnOnly, bool todosChecked);

} // namespace QueueRules

} // namespace vorix

#pragma once

#include <QColor>
#include <QList>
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

// The search modes of "Pesquisar por", in the order offered; "Data" shows the
// week strip, the others search one column of the queue.
enum class SearchMode { Codigo, Cnpj, NomeFantasia, RazaoSocial, AgenteUltimaCompra, Cidade, Data };
struct SearchModeInfo {
    SearchMode mode;
    QString caption;
    QString field;  // the queue column searched; empty for "Data"
    bool equals;    // the column must equal the text (else contain it)
};
const QList<SearchModeInfo> &searchModes();
const SearchModeInfo &searchMode(SearchMode mode);

// Which customer name columns the grid shows, "Nome Fantasia" and "Razão
// Social": the one the mode searches, else the company's choice
// (TIPO_NOME_CLIENTE R for the company name, anything else the trade name).
struct NameColumns {
    bool fantasia;
    bool razao;
};
NameColumns nameColumns(SearchMode mode, const QString &tipoNomeCliente);

} // namespace QueueRules

} // namespace vorix

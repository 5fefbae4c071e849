/*
 * Turns the filter boxes into the row `tipo` codes they show, and gives each row its font colour
 * and legend code. Colour and legend use the same precedence as the LEGENDA column of the queue
 * SQL. The file also keeps one schedule box checked and decides when the own/all choice needs a
 * reload. It describes the search modes and picks which customer name column the grid shows.
 */
#include "telemarketing/workspace/QueueRules.h"

namespace vorix::QueueRules {

QStringList tipos(const Categories &checked)
{
    QStringList codes;
    if (checked.agendados)
        codes << QStringLiteral("A");
    if (checked.atrasados)
        codes << QStringLiteral("B");
    // One box can stand for several codes: "Sem Agenda" shows N and C, and "Vendas" shows M, X and
    // Z.
    if (checked.semAgenda)
        codes << QStringLiteral("N") << QStringLiteral("C");
    if (checked.vendas)
        codes << QStringLiteral("M") << QStringLiteral("X") << QStringLiteral("Z");
    if (checked.semVendas)
        codes << QStringLiteral("L");
    // The placeholder "0" makes the queue filter match nothing, rather than leaving an empty list.
    if (codes.isEmpty())
        codes << QStringLiteral("0");
    return codes;
}

namespace {
// A row counts as blocked only when the status is exactly "Bloqueado" and the tipo is neither L
// nor M. For example, tipo A with "Bloqueado" is blocked, while tipo M with "Bloqueado" is not.
bool isBlocked(const QString &tipo, const QString &status)
{
    return tipo != QLatin1String("L") && tipo != QLatin1String("M") && status == QLatin1String("Bloqueado");
}
} // namespace

// Blocked is tested before the tipo, so a blocked tipo A row is red, not green. Any tipo not
// listed (N, X, Z, …) is black.
QColor rowColour(const QString &tipo, const QString &status)
{
    if (isBlocked(tipo, status))
        return QColor(0xFF, 0x00, 0x00);
    if (tipo == QLatin1String("A") || tipo == QLatin1String("C"))
        return QColor(0x00, 0x62, 0x00);
    if (tipo == QLatin1String("B"))
        return QColor(0x80, 0x00, 0xFF);
    if (tipo == QLatin1String("L"))
        return QColor(0xC0, 0x96, 0x01);
    if (tipo == QLatin1String("M"))
        return QColor(0x00, 0x00, 0xFF);
    return QColor(Qt::black);
}

// Keep the order of these tests the same as in rowColour and in the LEGENDA CASE of
// QueueStatements::telemarketing. Unmatched tipos give NH.
QString legenda(const QString &tipo, const QString &status)
{
    if (isBlocked(tipo, status))
        return QStringLiteral("BL");
    if (tipo == QLatin1String("A") || tipo == QLatin1String("C"))
        return QStringLiteral("AG");
    if (tipo == QLatin1String("B"))
        return QStringLiteral("AT");
    if (tipo == QLatin1String("L"))
        return QStringLiteral("SV");
    if (tipo == QLatin1String("M"))
        return QStringLiteral("VR");
    return QStringLiteral("NH");
}

// `now` must already hold the state after the click. For example, unchecking Atrasados while
// Agendados is still checked gives nullopt. Unchecking Agendados with the other two unchecked
// gives SemAgenda.
std::optional<ScheduleBox> boxToCheckAgain(ScheduleBox unchecked, const Categories &now)
{
    if (now.agendados || now.atrasados || now.semAgenda)
        return std::nullopt;
    return unchecked == ScheduleBox::SemAgenda ? ScheduleBox::Agendados : ScheduleBox::SemAgenda;
}

bool mustReload(bool loadedOwnOnly, bool todosChecked)
{
    return loadedOwnOnly == todosChecked;
}

const QList<SearchModeInfo> &searchModes()
{
    // The entries must stay in the order of the SearchMode enumerators, since searchMode indexes
    // this list by int(mode). Only Código compares for equality.
    static const QList<SearchModeInfo> modes = {
        {SearchMode::Codigo, QStringLiteral("Código"), QStringLiteral("CODIGO_CLIENTE"), true},
        {SearchMode::Cnpj, QStringLiteral("CNPJ"), QStringLiteral("CGC"), false},
        {SearchMode::NomeFantasia, QStringLiteral("Nome Fantasia"), QStringLiteral("NOME_FANTASIA"), false},
        {SearchMode::RazaoSocial, QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), false},
        {SearchMode::AgenteUltimaCompra, QStringLiteral("Agente última Compra"), QStringLiteral("NOME_AGENTE_ULTIMA_COMPRA"),
         false},
        {SearchMode::Cidade, QStringLiteral("Cidade"), QStringLiteral("DESC_CIDADE"), false},
        {SearchMode::Data, QStringLiteral("Data"), QString(), false},
    };
    return modes;
}

const SearchModeInfo &searchMode(SearchMode mode)
{
    return searchModes().at(int(mode));
}

// For example, Código with a company whose choice is R shows only Razão Social. An empty or
// unknown choice shows only Nome Fantasia.
NameColumns nameColumns(SearchMode mode, const QString &tipoNomeCliente)
{
    if (mode == SearchMode::NomeFantasia)
        return {true, false};
    if (mode == SearchMode::RazaoSocial)
        return {false, true};
    const bool razao = tipoNomeCliente == QLatin1String("R");
    return {!razao, razao};
}

} // namespace vorix::QueueRules

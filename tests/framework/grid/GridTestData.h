/*
 * Builds a six-customer MemoryTable for grid tests and reads back which source rows a grid shows,
 * top to bottom. Fields and rows come from separate functions, so they can also be passed to
 * MemoryTable::reset.
 */
#pragma once

#include "MemoryTable.h"

#include "framework/grid/TcxGridBandedView.h"

#include <memory>
#include <vector>

// Six customers with the texts filters trip over: % and _, quotes, accents.
inline QStringList customerFields()
{
    return {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CIDADE"),
            QStringLiteral("STATUS"), QStringLiteral("LIMITE"), QStringLiteral("TIPO")};
}

inline QList<QVariantList> customerRows()
{
    // A default QVariant is null, so MemoryTable shows the third customer's LIMITE as an empty
    // text.
    const QVariant none;
    return {
        {12, QStringLiteral("Mercado Bom Preço"), QStringLiteral("Campinas"), QStringLiteral("Ativo"), 1500.0, QStringLiteral("A")},
        {123, QStringLiteral("Padaria 50% Off"), QStringLiteral("Santos"), QStringLiteral("Bloqueado"), 250.5, QStringLiteral("A")},
        {1234, QStringLiteral("Açougue A_B"), QStringLiteral("Campinas"), QStringLiteral("Ativo"), none, QStringLiteral("M")},
        {7, QStringLiteral("Açougue AxB"), QStringLiteral("São Paulo"), QStringLiteral("Bloqueado"), 1000.0, QStringLiteral("L")},
        {55, QStringLiteral("Bar d'Água"), QStringLiteral("Santos"), QStringLiteral("Ativo"), 99.99, QStringLiteral("B")},
        {8, QStringLiteral("EMPÓRIO AÇÃO"), QStringLiteral("campinas"), QStringLiteral("Ativo"), 0.01, QStringLiteral("N")},
    };
}

inline std::unique_ptr<MemoryTable> customerTable()
{
    // Each call builds a new table from fresh lists, and the caller owns it.
    return std::make_unique<MemoryTable>(customerFields(), customerRows());
}

// Source rows of the rows the grid shows, top to bottom.
inline std::vector<int> shownRows(const vorix::TcxGridBandedView &grid)
{
    // The loop is bounded by visibleRowCount, so a grid with no visible rows gives an empty
    // vector.
    std::vector<int> rows;
    for (int row = 0; row < grid.visibleRowCount(); ++row)
        rows.push_back(grid.sourceRowAt(row));
    return rows;
}

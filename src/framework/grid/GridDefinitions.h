#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace vorix {

// A change to the look of a cell or header: invalid colours keep what is
// below. Selected rows normally keep the selection colours; overSelection
// puts this style on top of them too.
struct CellStyle {
    QColor background;
    QColor text;
    bool bold = false;
    bool overSelection = false;
};

// The look a grid cell is finally drawn with.
struct GridCellLook {
    QColor background;
    QColor text;
    QFont font;
};

struct GridBand {
    QString caption;
    bool visible = true;
    std::optional<CellStyle> headerStyle;
};

// A column of the grid, bound to a model column by its field name.
struct GridColumn {
    QString field;
    QString caption;
    int width = 80;
    bool visible = true;
    bool readOnly = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Index into the grid's bands; ignored by a grid without bands.
    int band = 0;
    std::optional<CellStyle> contentStyle;
    std::optional<CellStyle> headerStyle;
};

enum class SummaryKind { Count, Sum };

// A value in the footer under the column of `field`. Count counts the rows
// shown; Sum adds the raw values of `valueField` (the column's own when empty),
// skipping nulls. An empty mask shows the plain number.
struct FooterSummary {
    QString field;
    SummaryKind kind = SummaryKind::Count;
    QString mask;
    QString valueField;
};

enum class FilterOperator {
    // Numbers compare as numbers, anything else as the displayed text,
    // ignoring case.
    Equals,
    // The displayed text holds the given text, ignoring case. Every character
    // counts literally: % and _ are not wildcards.
    Contains,
};

struct FilterCriterion {
    QString field;
    FilterOperator op = FilterOperator::Contains;
    QString text;
};

// Short forms for the screens' grid layouts.
inline GridBand gridBand(const QString &caption, std::optional<CellStyle> headerStyle = std::nullopt)
{
    GridBand band;
    band.caption = caption;
    band.headerStyle = headerStyle;
    return band;
}

// A column of the band; numbers are right-aligned.
inline GridColumn gridColumn(const QString &field, const QString &caption, int width, int band, bool editable = false,
                             bool number = false)
{
    GridColumn column;
    column.field = field;
    column.caption = caption;
    column.width = width;
    column.band = band;
    column.readOnly = !editable;
    if (number)
        column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

inline FooterSummary footerSummary(const QString &field, SummaryKind kind, const QString &mask)
{
    FooterSummary summary;
    summary.field = field;
    summary.kind = kind;
    summary.mask = mask;
    return summary;
}

} // namespace vorix

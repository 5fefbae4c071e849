/*
 * Builds the module's two grid style sheets by value, so each call gives a fresh copy a screen may
 * change without touching another's. The banded sheet is the standard one plus a band header in
 * Tahoma 10; every other element uses Verdana 8 unless a font is passed.
 */
#include "session/GridStyles.h"

namespace vorix {

namespace {
QFont verdana8()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    return font;
}

GridStyle style(const char *name, QColor background, QColor text, QFont font = verdana8())
{
    return GridStyle{QString::fromLatin1(name), background, text, font};
}

const QColor kFace(0xD4, 0xD0, 0xC8);
const QColor kHighlight(0x0A, 0x24, 0x6A);
const QColor kDesktop(0x3A, 0x6E, 0xA5);
} // namespace

GridStyleSheet standardGridStyleSheet()
{
    GridStyleSheet sheet;
    sheet.caption = QStringLiteral("Windows Standard");
    sheet.content = style("Content", Qt::white, Qt::black);
    sheet.contentEven = style("ContentEven", QColor(0xF1, 0xF0, 0xED), Qt::black);
    sheet.contentOdd = style("ContentOdd", Qt::white, Qt::black);
    sheet.selection = style("Selection", kHighlight, Qt::white);
    sheet.inactive = style("Inactive", kHighlight, Qt::white);
    sheet.footer = style("Footer", kFace, Qt::black);
    // Unlike the other elements, the group style takes kFace as its text colour, on gray.
    sheet.group = style("Group", Qt::gray, kFace);
    sheet.groupByBox = style("GroupByBox", kDesktop, Qt::white);
    // The column header keeps the default text colour (an invalid colour).
    sheet.header = style("Header", QColor(0xDE, 0xDE, 0xBC), QColor());
    sheet.indicator = style("Indicator", kFace, Qt::black);
    sheet.preview = style("Preview", Qt::white, kHighlight);
    return sheet;
}

GridStyleSheet standardBandedGridStyleSheet()
{
    GridStyleSheet sheet = standardGridStyleSheet();
    QFont tahoma10(QStringLiteral("Tahoma"));
    tahoma10.setPointSize(10);
    // hasBandHeader marks bandHeader as set; in the standard sheet it stays false and bandHeader
    // stays default-constructed.
    sheet.hasBandHeader = true;
    sheet.bandHeader = style("BandHeader", kFace, Qt::black, tahoma10);
    return sheet;
}

} // namespace vorix

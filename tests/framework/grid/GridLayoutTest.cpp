/*
 * Tests the layout and drawing of TcxGridBandedView. It checks that columns are ordered band by
 * band with the caption, width, alignment and read-only settings from GridColumn, and that fields
 * not listed are hidden. It checks that band header rectangles span their visible columns above
 * the column headers and follow hiding, resizing, scrolling and model resets. It also covers a
 * grid with no bands, the footer area taking room from the viewport while the last row stays
 * reachable, and grabbed pixels for band, cell and footer colours. Most tests show the grid so
 * that geometry is real.
 */
#include "GridTestData.h"
#include "support/CaseName.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

using vorix::CellStyle;
using vorix::FooterSummary;
using vorix::GridBand;
using vorix::GridColumn;
using vorix::SummaryKind;
using vorix::TcxGridBandedView;

namespace {

// Width is in pixels and band is an index into the list passed to setBands.
GridColumn column(const char *field, const char *caption, int width, int band)
{
    GridColumn column;
    column.field = QString::fromUtf8(field);
    column.caption = QString::fromUtf8(caption);
    column.width = width;
    column.band = band;
    return column;
}

// Listed out of band order on purpose; TIPO is not listed.
void configure(TcxGridBandedView &grid)
{
    // Only band 1 carries its own CellStyle. Columns are listed out of band order, so the grid
    // must regroup them: Cliente holds NOME and CODIGO (120 + 50 = 170), Crédito holds LIMITE and
    // STATUS (90 + 70 = 160), and Local holds CIDADE (100).
    grid.setBands({GridBand{"Cliente", true, {}}, GridBand{"Crédito", true, CellStyle{QColor(0xFA, 0xF5, 0xE4), QColor(0, 0x80, 0x80), true}},
                   GridBand{"Local", true, {}}});
    GridColumn limit = column("LIMITE", "Limite", 90, 1);
    // The alignment must come back through TextAlignmentRole, and readOnly must clear
    // ItemIsEditable for this column only.
    limit.alignment = Qt::AlignRight | Qt::AlignVCenter;
    limit.readOnly = true;
    grid.setColumns({column("NOME", "Nome", 120, 0), limit, column("CODIGO", "Código", 50, 0),
                     column("CIDADE", "Cidade", 100, 2), column("STATUS", "Situação", 70, 1)});
}

class GridLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At 800 pixels wide, all five listed columns fit without horizontal scrolling.
        grid.resize(800, 300);
        grid.setSourceModel(table.get());
        configure(grid);
        grid.show();
    }

    std::unique_ptr<MemoryTable> table = customerTable();
    TcxGridBandedView grid;
};

TEST_F(GridLayout, ColumnsComeBandByBandWithTheirCaptionsAndUnlistedOnesHidden)
{
    EXPECT_EQ(grid.visibleFields(), (QStringList{"NOME", "CODIGO", "LIMITE", "STATUS", "CIDADE"}));
    EXPECT_FALSE(grid.isColumnVisible("TIPO"));
    // columnOf still resolves the unlisted TIPO; its header section is hidden.
    EXPECT_TRUE(grid.isColumnHidden(grid.columnOf("TIPO")));

    const auto *proxy = grid.proxyModel();
    EXPECT_EQ(proxy->headerData(grid.columnOf("CODIGO"), Qt::Horizontal).toString(), QStringLiteral("Código"));
    // The display role gives the caption, while FieldNameRole gives the field name.
    EXPECT_EQ(proxy->headerData(grid.columnOf("CODIGO"), Qt::Horizontal, vorix::FieldNameRole).toString(), QStringLiteral("CODIGO"));
    EXPECT_EQ(grid.columnWidth("NOME"), 120);
    EXPECT_EQ(grid.columnWidth(grid.columnOf("NOME")), 120);
    EXPECT_EQ(proxy->index(0, grid.columnOf("LIMITE")).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

// Editing is allowed only where the model, the column and the grid all allow it. setReadOnly(true)
// also turns off edit triggers, and setReadOnly(false) restores editing for columns that are not
// read-only.
TEST_F(GridLayout, ReadOnlyColumnsAndGridsRefuseEditingTheModelAllows)
{
    const auto *proxy = grid.proxyModel();
    const auto editable = [&](const char *field) {
        return proxy->flags(proxy->index(0, grid.columnOf(field))).testFlag(Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable("NOME"));
    EXPECT_FALSE(editable("LIMITE"));

    grid.setReadOnly(true);
    EXPECT_FALSE(editable("NOME"));
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    grid.setReadOnly(false);
    EXPECT_TRUE(editable("NOME"));
}

TEST_F(GridLayout, UserResizingAColumnIsKeptWhenTheModelReopens)
{
    // A width set directly on the header section is read back by field name and survives a model
    // reset.
    grid.horizontalHeader()->resizeSection(grid.columnOf("NOME"), 200);
    EXPECT_EQ(grid.columnWidth("NOME"), 200);
    table->reset(customerFields(), customerRows());
    EXPECT_EQ(grid.columnWidth(grid.columnOf("NOME")), 200);
}

// `left` is measured from the horizontal header's left edge; both values are in pixels.
struct BandBox {
    int left;
    int width;
};

// `change` runs after the grid is shown. `bands` holds one entry per band, where std::nullopt
// means the band's rectangle must be empty.
struct BandCase {
    const char *name;
    std::function<void(TcxGridBandedView &, MemoryTable &)> change;
    std::vector<std::optional<BandBox>> bands;
};

void PrintTo(const BandCase &c, std::ostream *out)
{
    *out << c.name;
}


class GridBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(GridBands, SpanTheirVisibleColumns)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.resize(800, 300);
    grid.setSourceModel(table.get());
    configure(grid);
    grid.show();
    GetParam().change(grid, *table);

    const QRect header = grid.horizontalHeader()->geometry();
    for (int band = 0; band < int(GetParam().bands.size()); ++band) {
        const QRect box = grid.bandRect(band);
        const auto &expected = GetParam().bands[band];
        if (!expected) {
            EXPECT_TRUE(box.isEmpty()) << "band " << band;
            continue;
        }
        EXPECT_EQ(box.left() - header.left(), expected->left) << "band " << band;
        EXPECT_EQ(box.width(), expected->width) << "band " << band;
        // Each band rectangle must end above the column headers, that is, in the band row.
        EXPECT_LT(box.bottom(), header.top()) << "band " << band << " must sit above the column headers";
    }
}

// Traces: hiding CODIGO shrinks Cliente to 120; widening LIMITE to 150 makes Crédito 150 + 70 =
// 220; resizing NOME to 200 makes Cliente 250. Hiding STATUS and then toggling the band leaves
// Crédito at 90, because STATUS stays hidden. Reversing the model's columns changes nothing, since
// placement follows field names.
INSTANTIATE_TEST_SUITE_P(
    Changes, GridBands,
    ::testing::Values(
        BandCase{"as configured", [](auto &, auto &) {}, {BandBox{0, 170}, BandBox{170, 160}, BandBox{330, 100}}},
        BandCase{"column hidden", [](auto &grid, auto &) { grid.setColumnVisible("CODIGO", false); },
                 {BandBox{0, 120}, BandBox{120, 160}, BandBox{280, 100}}},
        BandCase{"band hidden", [](auto &grid, auto &) { grid.setBandVisible(1, false); },
                 {BandBox{0, 170}, std::nullopt, BandBox{170, 100}}},
        BandCase{"all columns of a band hidden",
                 [](auto &grid, auto &) {
                     grid.setColumnVisible("LIMITE", false);
                     grid.setColumnVisible("STATUS", false);
                 },
                 {BandBox{0, 170}, std::nullopt, BandBox{170, 100}}},
        BandCase{"band shown again",
                 [](auto &grid, auto &) {
                     grid.setBandVisible(1, false);
                     grid.setBandVisible(1, true);
                 },
                 {BandBox{0, 170}, BandBox{170, 160}, BandBox{330, 100}}},
        BandCase{"hidden column stays hidden with its band shown",
                 [](auto &grid, auto &) {
                     grid.setColumnVisible("STATUS", false);
                     grid.setBandVisible(1, false);
                     grid.setBandVisible(1, true);
                 },
                 {BandBox{0, 170}, BandBox{170, 90}, BandBox{260, 100}}},
        BandCase{"column widened", [](auto &grid, auto &) { grid.setColumnWidth("LIMITE", 150); },
                 {BandBox{0, 170}, BandBox{170, 220}, BandBox{390, 100}}},
        BandCase{"section resized by the user",
                 [](auto &grid, auto &) { grid.horizontalHeader()->resizeSection(grid.columnOf("NOME"), 200); },
                 {BandBox{0, 250}, BandBox{250, 160}, BandBox{410, 100}}},
        BandCase{"model reopened with other column order",
                 [](auto &, auto &table) {
                     QStringList fields = customerFields();
                     std::reverse(fields.begin(), fields.end());
                     QList<QVariantList> rows = customerRows();
                     for (QVariantList &row : rows)
                         std::reverse(row.begin(), row.end());
                     table.reset(fields, rows);
                 },
                 {BandBox{0, 170}, BandBox{170, 160}, BandBox{330, 100}}}),
    CASE_NAMES_BY(name));

TEST(GridBandsScrolled, MoveWithTheColumns)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    // Per-pixel scrolling makes a scrollbar value of 60 shift the bands by exactly 60 pixels; the
    // 250-pixel width forces horizontal scrolling.
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid.resize(250, 300);
    grid.setSourceModel(table.get());
    configure(grid);
    grid.show();
    const int before = grid.bandRect(2).left();
    grid.horizontalScrollBar()->setValue(60);
    EXPECT_EQ(grid.bandRect(2).left(), before - 60);
    // Band 2 must stay aligned with the CIDADE section as it scrolls.
    EXPECT_EQ(grid.bandRect(2).left() - grid.horizontalHeader()->x(),
              grid.horizontalHeader()->sectionViewportPosition(grid.columnOf("CIDADE")));
}

// Without setBands or setColumns, every model column is shown in model order under the model's own
// header text. There is no band row, so the viewport starts right below the header.
TEST(GridPlain, ShowsEveryModelColumnUnderTheModelsCaptionWithoutABandRow)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.resize(800, 300);
    grid.setSourceModel(table.get());
    grid.show();

    EXPECT_EQ(grid.visibleFields(), customerFields());
    EXPECT_EQ(grid.proxyModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("nome"));
    EXPECT_TRUE(grid.bandRect(0).isEmpty());
    EXPECT_EQ(grid.viewport()->geometry().top(), grid.horizontalHeader()->geometry().bottom() + 1);
}

TEST(GridPlain, DroppingTheColumnListShowsAllColumnsInModelOrderAgain)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.setSourceModel(table.get());
    configure(grid);
    // Clearing bands and columns brings back the plain layout with all model columns.
    grid.setBands({});
    grid.setColumns({});
    EXPECT_EQ(grid.visibleFields(), customerFields());
}

// Many rows, so that the last one can hide behind the footer.
std::unique_ptr<MemoryTable> longTable()
{
    // 60 rows that repeat the six customer rows.
    QList<QVariantList> rows;
    for (int i = 0; i < 60; ++i)
        rows.append(customerRows()[i % 6]);
    return std::make_unique<MemoryTable>(customerFields(), rows);
}

// processEvents lets pending layout run before measuring. Turning on the footer must shorten the
// viewport, leave more than 10 pixels below it for the footer and keep it below the header. The
// last view row (59) must stay fully visible after scrollToBottom and after a relayout caused by a
// width change.
TEST(GridFooterArea, TakesRoomUnderTheRowsAndTheLastRowStaysReachable)
{
    auto table = longTable();
    TcxGridBandedView grid;
    grid.resize(300, 300);
    grid.setSourceModel(table.get());
    configure(grid);
    grid.show();
    QCoreApplication::processEvents();
    const int withoutFooter = grid.viewport()->height();

    grid.setFooterVisible(true);
    grid.setFooterSummaries({FooterSummary{"NOME", SummaryKind::Count, {}, {}}});
    QCoreApplication::processEvents();
    const QRect area = grid.viewport()->geometry();
    EXPECT_LT(area.height(), withoutFooter);
    EXPECT_GT(grid.contentsRect().bottom() - area.bottom(), 10);
    EXPECT_GT(area.top(), grid.horizontalHeader()->geometry().bottom());

    const auto lastRowShown = [&] {
        const QRect last = grid.visualRect(grid.proxyModel()->index(59, grid.columnOf("NOME")));
        return grid.viewport()->rect().contains(last);
    };
    grid.scrollToBottom();
    EXPECT_TRUE(lastRowShown());
    // Laid out again while scrolled to the end.
    grid.setColumnWidth("NOME", 130);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lastRowShown());
}

QColor pixel(const QImage &image, QPoint point)
{
    return image.pixelColor(point);
}

TEST(GridRendering, DrawsBandsCellsAndFooterInTheirColours)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.resize(700, 300);
    grid.setSourceModel(table.get());
    configure(grid);
    grid.setGridStyleSheet(vorix::standardBandedGridStyleSheet());
    grid.setFooterVisible(true);
    grid.setFooterSummaries({FooterSummary{"NOME", SummaryKind::Count, {}, {}},
                             FooterSummary{"LIMITE", SummaryKind::Sum, "#,##0.00", {}}});
    grid.setCellStyler([](int row, const QString &field) -> std::optional<CellStyle> {
        if (row == 3 && field == QStringLiteral("CIDADE"))
            return CellStyle{QColor(0xFF, 0xFF, 0xB3), Qt::blue, true, false};
        return std::nullopt;
    });
    grid.setFilterCriterion("NOME", vorix::FilterOperator::Contains, "a");
    grid.show();

    // grab renders the whole widget, so pixel positions are widget coordinates, the same frame
    // bandRect uses here.
    const QImage image = grid.grab().toImage();

    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), grid.size());

    const QRect styledBand = grid.bandRect(1);
    // Sampled 3 pixels inside the band rectangle, away from its border.
    EXPECT_EQ(pixel(image, styledBand.topLeft() + QPoint(3, 3)), QColor(0xFA, 0xF5, 0xE4));
    const QRect plainBand = grid.bandRect(0);
    EXPECT_EQ(pixel(image, plainBand.topLeft() + QPoint(3, 3)), grid.gridStyleSheet().bandHeader.background);

    // The NOME contains "a" filter keeps every row, so view row 3 is source row 3, the row the
    // styler colours.
    const QModelIndex cell = grid.proxyModel()->index(3, grid.columnOf("CIDADE"));
    // visualRect is relative to the viewport; translating by the viewport's position gives widget
    // coordinates.
    const QRect box = grid.visualRect(cell).translated(grid.viewport()->pos());
    // Sampled 2 pixels inside the cell's right edge to avoid the left-aligned text.
    EXPECT_EQ(pixel(image, QPoint(box.right() - 2, box.center().y())), QColor(0xFF, 0xFF, 0xB3));

    const QRect area = grid.viewport()->geometry();
    const int cityX = grid.horizontalHeader()->x() + grid.horizontalHeader()->sectionViewportPosition(grid.columnOf("CIDADE"));
    // Sampled 6 pixels below the viewport, in the footer, under CIDADE, which has no summary, so
    // only the footer background is drawn there.
    EXPECT_EQ(pixel(image, QPoint(cityX + 20, area.bottom() + 6)), grid.gridStyleSheet().footer.background);
}

} // namespace

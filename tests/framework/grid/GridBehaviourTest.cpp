/*
 * Tests how TcxGridBandedView behaves over the customer table. It checks how each cell's
 * background, text colour and boldness are layered from the style sheet, the column style, the
 * cell styler and the current-row selection. It checks how view rows map to source rows under a
 * row predicate and filters, and which signals report row changes, double clicks and Enter. It
 * also checks how moving to the next column skips hidden columns and bands and wraps around. Most
 * fixtures set the source model first, then bands and columns, then styles and predicates, and set
 * the current row last.
 */
#include "GridTestData.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vorix::CellStyle;
using vorix::GridBand;
using vorix::GridColumn;
using vorix::TcxGridBandedView;

namespace {

const QColor kEven(0xF1, 0xF0, 0xED);
const QColor kGrey(0xDF, 0xDF, 0xDF);
const QColor kInactive(0xC0, 0xC0, 0xC0);
const QColor kInactiveText(0x00, 0x00, 0x80);
const QColor kSelection(0x0A, 0x24, 0x6A);

// Builds a column whose caption is its field name; width, alignment and the other settings keep
// their GridColumn defaults.
GridColumn column(const char *field, int band)
{
    GridColumn column;
    column.field = QString::fromUtf8(field);
    column.caption = column.field;
    column.band = band;
    return column;
}

// All six fields in model order, two per band.
void configure(TcxGridBandedView &grid)
{
    // Three visible bands with no band style; a band's index is its position in this list, which
    // is the number column() takes.
    grid.setBands({GridBand{"A", true, {}}, GridBand{"B", true, {}}, GridBand{"C", true, {}}});
    grid.setColumns({column("CODIGO", 0), column("NOME", 0), column("CIDADE", 1), column("STATUS", 1),
                     column("LIMITE", 2), column("TIPO", 2)});
}

// One cell to inspect, given as a view row and a field name, with the look expected there.
struct LookCase {
    const char *name;
    int viewRow;
    const char *field;
    QColor background;
    QColor text;
    bool bold;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const LookCase &c, std::ostream *out)
{
    *out << c.name;
}


// Source row 0 filtered out, so view row n shows source row n + 1; the
// current row is source row 4 (view row 3) and the grid has no focus.
class GridCellLooks : public ::testing::TestWithParam<LookCase> {
protected:
    // The current row is set last, after the predicate, so it names a row that is still shown.
    void SetUp() override
    {
        vorix::GridStyleSheet sheet = vorix::standardBandedGridStyleSheet();
        sheet.inactive.background = kInactive;
        sheet.inactive.text = kInactiveText;
        grid.setGridStyleSheet(sheet);
        grid.setSourceModel(table.get());
        configure(grid);
        grid.setColumnContentStyle("CIDADE", CellStyle{kGrey, {}, false, false});
        // Receives source rows, and the first matching rule wins. CIDADE on the current row gets
        // kSelection text, a null LIMITE gets a yellow bold cell, a row whose STATUS is Bloqueado
        // gets red text, and anything else gets no override. For example, source row 1's CIDADE is
        // not current, so it falls through to the status rule and turns red.
        grid.setCellStyler([this](int row, const QString &field) -> std::optional<CellStyle> {
            if (field == QStringLiteral("CIDADE") && row == grid.currentSourceRow())
                return CellStyle{{}, kSelection, false, true};
            if (field == QStringLiteral("LIMITE") && table->value(row, "LIMITE").isNull())
                return CellStyle{Qt::yellow, {}, true, false};
            if (table->value(row, "STATUS").toString() == QStringLiteral("Bloqueado"))
                return CellStyle{{}, Qt::red, false, false};
            return std::nullopt;
        });
        // Hides source row 0, so view row n shows source row n + 1.
        grid.setRowPredicate([](int row) { return row != 0; });
        // Source row 4 is view row 3; the grid is never shown or focused, so that row takes the
        // sheet's inactive colours.
        grid.setCurrentSourceRow(4);
    }

    std::unique_ptr<MemoryTable> table = customerTable();
    TcxGridBandedView grid;
};

TEST_P(GridCellLooks, LayerSheetColumnStylerAndSelection)
{
    const LookCase &c = GetParam();
    // The index is built on the proxy, so c.viewRow counts shown rows and columnOf turns the field
    // into a proxy column.
    const vorix::GridCellLook look = grid.cellLook(grid.proxyModel()->index(c.viewRow, grid.columnOf(c.field)));
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.font.bold(), c.bold);
}

// Traces: view row 2 is source row 3, blocked, so even TIPO is red. View row 1 is source row 2,
// whose null LIMITE is yellow and bold. View row 0's CIDADE keeps the column's kGrey background
// and takes the styler's red text. On the current view row 3, CIDADE keeps the inactive background
// but takes the styler's kSelection text.
INSTANTIATE_TEST_SUITE_P(
    Cells, GridCellLooks,
    ::testing::Values(LookCase{"first row is odd", 4, "NOME", Qt::white, Qt::black, false},
                      LookCase{"second row is even", 1, "NOME", kEven, Qt::black, false},
                      LookCase{"blocked row in red", 0, "NOME", Qt::white, Qt::red, false},
                      LookCase{"blocked row red in every column", 2, "TIPO", Qt::white, Qt::red, false},
                      LookCase{"single cell", 1, "LIMITE", Qt::yellow, Qt::black, true},
                      LookCase{"column style", 4, "CIDADE", kGrey, Qt::black, false},
                      LookCase{"styler text over column style", 0, "CIDADE", kGrey, Qt::red, false},
                      LookCase{"current row without focus", 3, "NOME", kInactive, kInactiveText, false},
                      LookCase{"style over the selection", 3, "CIDADE", kInactive, kSelection, false}),
    CASE_NAMES_BY(name));

// Unlike the fixture, this grid is shown and focused. It checks that the focused current row
// overrides the styler's green and red with the selection colours, while other rows keep the
// styler's background.
TEST(GridSelectionLook, FocusedGridDrawsTheCurrentRowInTheSelectionColours)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    vorix::GridStyleSheet sheet = vorix::standardBandedGridStyleSheet();
    sheet.inactive.background = kInactive;
    grid.setGridStyleSheet(sheet);
    grid.setSourceModel(table.get());
    // Selection wins over a row colour.
    grid.setCellStyler([](int, const QString &) { return CellStyle{Qt::green, Qt::red, false, false}; });
    grid.setCurrentSourceRow(2);
    grid.show();
    // Focus only lands once the window is active; qWaitFor polls events until hasFocus is true or
    // times out, which fails the assertion.
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));

    // With no predicate, view row 2 is source row 2, the current row; view row 1 is not current
    // and keeps green.
    const vorix::GridCellLook look = grid.cellLook(grid.proxyModel()->index(2, 1));
    EXPECT_EQ(look.background, kSelection);
    EXPECT_EQ(look.text, QColor(Qt::white));
    EXPECT_EQ(grid.cellLook(grid.proxyModel()->index(1, 1)).background, QColor(Qt::green));
}

// Rows 0 and 2 filtered out: view rows 0..3 show source rows 1, 3, 4, 5.
class GridRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(700, 300);
        grid.setSourceModel(table.get());
        configure(grid);
        // Four of the six source rows stay shown, so view row 2 is source row 4 and view row 3 is
        // source row 5.
        grid.setRowPredicate([](int row) { return row != 0 && row != 2; });
    }

    QModelIndex cell(int viewRow, const char *field) const
    {
        return grid.proxyModel()->index(viewRow, grid.columnOf(field));
    }

    std::unique_ptr<MemoryTable> table = customerTable();
    TcxGridBandedView grid;
};

// sourceRow maps a proxy index to its source row and gives -1 for an invalid index. sourceRowAt(4)
// asks for a view row past the last one (3) and also gives -1. setCurrentSourceRow refuses a
// hidden row (2) and a row that does not exist (6), and on refusal the current row stays 5.
TEST_F(GridRows, RowHelpersSpeakInSourceRows)
{
    EXPECT_EQ(grid.visibleRowCount(), 4);
    EXPECT_EQ(grid.sourceRow(cell(2, "NOME")), 4);
    EXPECT_EQ(grid.sourceRow(QModelIndex()), -1);
    EXPECT_EQ(grid.sourceRowAt(4), -1);

    EXPECT_TRUE(grid.setCurrentSourceRow(5));
    EXPECT_EQ(grid.sourceRow(grid.currentIndex()), 5);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_FALSE(grid.setCurrentSourceRow(2));
    EXPECT_FALSE(grid.setCurrentSourceRow(6));
    EXPECT_EQ(grid.currentSourceRow(), 5);
}

TEST_F(GridRows, DoubleClickGivesTheSourceRow)
{
    grid.show();
    QSignalSpy spy(&grid, &TcxGridBandedView::rowDoubleClicked);
    // As a platform sends it: a click, then the double click.
    const QPoint point = grid.visualRect(cell(2, "NOME")).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the source row (4), not the view row (2).
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
}

// Key_Down from source row 3 (view row 1) lands on view row 2, which is source row 4. The STATUS
// filter keeps row 4 and emits nothing. The CIDADE filter hides row 4 and moves the current row to
// source row 5. So the spy sees exactly one signal per real change: 3, 4, 5.
TEST_F(GridRows, CurrentRowChangesAreReportedInSourceRowsOnlyWhenTheRowChanges)
{
    QSignalSpy spy(&grid, &TcxGridBandedView::currentRowChanged);
    grid.setCurrentSourceRow(3);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentSourceRow(), 4);

    // A filter that keeps the current row changes its view row only.
    grid.setFilterCriterion("STATUS", vorix::FilterOperator::Equals, "Ativo");
    EXPECT_EQ(grid.currentSourceRow(), 4);
    // One that hides it puts the first row shown in its place.
    grid.setFilterCriterion("CIDADE", vorix::FilterOperator::Equals, "campinas");
    EXPECT_EQ(grid.currentSourceRow(), 5);

    std::vector<int> reported;
    for (const auto &arguments : spy)
        reported.push_back(arguments.at(0).toInt());
    EXPECT_EQ(reported, (std::vector<int>{3, 4, 5}));
}

// When a filter leaves no rows, the current row becomes -1 and that is reported once.
TEST_F(GridRows, AFilterLeavingNoRowReportsNone)
{
    grid.setCurrentSourceRow(3);
    QSignalSpy spy(&grid, &TcxGridBandedView::currentRowChanged);
    grid.setFilterCriterion("NOME", vorix::FilterOperator::Contains, "zzz");
    EXPECT_EQ(grid.currentSourceRow(), -1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
}

// Records the keys its children leave unhandled, as a base form would.
class FormStandIn : public QWidget {
public:
    int enterKeys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ++enterKeys;
    }
};

class GridEnter : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(GridEnter, IsReportedWithTheSourceRowAndLeftToTheForm)
{
    auto table = customerTable();
    FormStandIn form;
    // Parenting to form lets the form own and delete the grid, and makes the form the receiver of
    // keys the grid passes on.
    auto *grid = new TcxGridBandedView(&form);
    grid->setSourceModel(table.get());
    grid->setRowPredicate([](int row) { return row != 0; });
    form.show();
    // With row 0 hidden, source row 3 is view row 2.
    grid->setCurrentSourceRow(3);
    const int column = grid->currentIndex().column();
    QSignalSpy spy(grid, &TcxGridBandedView::enterPressed);

    // The grid must report the key once with source row 3 and still let it reach the form, without
    // moving the current column or row.
    QTest::keyClick(grid, GetParam());

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(form.enterKeys, 1);
    EXPECT_EQ(grid->currentIndex().column(), column);
    EXPECT_EQ(grid->currentSourceRow(), 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridEnter, ::testing::Values(Qt::Key_Return, Qt::Key_Enter));

// `hidden` lists fields to hide, `hiddenBand` is a band index to hide (-1 for none), and `to` is
// the field expected after one move.
struct NextColumnCase {
    const char *name;
    const char *from;
    QStringList hidden;
    int hiddenBand;
    const char *to;
};

void PrintTo(const NextColumnCase &c, std::ostream *out)
{
    *out << c.name;
}


class GridNextColumn : public ::testing::TestWithParam<NextColumnCase> {};

TEST_P(GridNextColumn, MovesRightAmongVisibleColumnsAndWraps)
{
    const NextColumnCase &c = GetParam();
    auto table = customerTable();
    TcxGridBandedView grid;
    // Laid out before the model comes.
    configure(grid);
    for (const QString &field : c.hidden)
        grid.setColumnVisible(field, false);
    if (c.hiddenBand >= 0)
        grid.setBandVisible(c.hiddenBand, false);
    grid.setSourceModel(table.get());
    // With no predicate, view row 2 is source row 2; the move must change only the column.
    grid.setCurrentIndex(grid.proxyModel()->index(2, grid.columnOf(c.from)));

    // The cases expect a move to the next visible column in band order, skipping hidden columns
    // and bands and wrapping to the first visible one. When only one column is visible, the move
    // stays on it.
    grid.moveToNextColumnWrapping();

    EXPECT_EQ(grid.fieldAt(grid.currentIndex().column()), QString::fromUtf8(c.to));
    EXPECT_EQ(grid.currentSourceRow(), 2);
}

// Band 1 holds CIDADE and STATUS, so hiding it sends NOME to LIMITE. In "wraps past hidden first",
// TIPO wraps to CODIGO, which is hidden, so the move lands on NOME.
INSTANTIATE_TEST_SUITE_P(
    Moves, GridNextColumn,
    ::testing::Values(NextColumnCase{"next", "CODIGO", {}, -1, "NOME"},
                      NextColumnCase{"skips hidden column", "NOME", {"CIDADE"}, -1, "STATUS"},
                      NextColumnCase{"skips hidden band", "NOME", {}, 1, "LIMITE"},
                      NextColumnCase{"last wraps to first", "TIPO", {}, -1, "CODIGO"},
                      NextColumnCase{"wraps past hidden first", "TIPO", {"CODIGO"}, -1, "NOME"},
                      NextColumnCase{"last visible wraps", "LIMITE", {"TIPO"}, -1, "CODIGO"},
                      NextColumnCase{"only visible column stays", "NOME", {"CODIGO", "CIDADE", "STATUS", "LIMITE", "TIPO"}, -1, "NOME"}),
    CASE_NAMES_BY(name));

// With an empty table there is no current row (-1). Resetting with rows makes source row 0 current
// and reports it exactly once.
TEST(GridModel, AGridReopenedWithRowsFocusesItsFirstRow)
{
    MemoryTable table(customerFields(), {});
    TcxGridBandedView grid;
    grid.setSourceModel(&table);
    QSignalSpy spy(&grid, &TcxGridBandedView::currentRowChanged);
    EXPECT_EQ(grid.currentSourceRow(), -1);

    table.reset(customerFields(), customerRows());
    EXPECT_EQ(grid.currentSourceRow(), 0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

// setModel does not replace the proxy: the view's model stays the proxy and the given table
// becomes its source.
TEST(GridModel, SetModelKeepsTheGridsProxy)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.setModel(table.get());
    EXPECT_EQ(grid.model(), grid.proxyModel());
    EXPECT_EQ(grid.sourceModel(), table.get());
}

} // namespace

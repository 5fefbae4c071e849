// A grid over a dataset of many rows keeps the agent's row, its scroll position
// and selection when one row's values are posted or changes applied, and keeps
// the row through a change of the dataset's filter when the row stays shown.
// Only a reload resets the model.
#include "framework/controls/GridBinding.h"
#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace vorix;

namespace {
// 500 rows, so row 300 lies well below the first screen of a 300-pixel-high grid; the posting test
// asserts that going there really scrolled.
constexpr int kRows = 500;

// Fixture that gives each test a fresh 500-row dataset, its model, a model tester and a shown grid
// bound to the dataset.
class GridOverDataSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.setObjectName(QStringLiteral("CDS_Produtos"));
        data.defineField(QStringLiteral("CODIGO"), QMetaType(QMetaType::Double));
        data.defineField(QStringLiteral("DESCRICAO"), QMetaType(QMetaType::QString));
        data.defineField(QStringLiteral("QUANTIDADE"), QMetaType(QMetaType::Double));
        data.Open();
        for (int row = 0; row < kRows; ++row) {
            data.Append();
            data.FieldByName(QStringLiteral("CODIGO")).setValue(double(row + 1));
            data.FieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("PRODUTO %1").arg(row + 1));
            data.FieldByName(QStringLiteral("QUANTIDADE")).setValue(0.0);
            data.Post();
        }
        // The 500 appends are merged as stored rows, so later edits start from an empty change
        // log.
        data.MergeChangeLog();
        model = std::make_unique<TDataSetModel>(&data);
        // The tester checks that the model's signals and indexes stay consistent through every
        // change. Warning mode reports problems as warnings instead of stopping the test.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        grid.resize(600, 300);
        grid.setSourceModel(model.get());
        bindGridToDataSet(&grid, &data);
        // The grid is shown and events are processed so the view is laid out and its scroll bar
        // has a range before any test scrolls.
        grid.show();
        QCoreApplication::processEvents();
    }

    // Puts the agent on a row far down the list.
    void goTo(int row)
    {
        // Grid rows count from 0 and RecNo from 1, so row 300 is RecNo 301. scrollTo brings the
        // row into view, which moves the scroll bar.
        ASSERT_TRUE(grid.setCurrentSourceRow(row));
        grid.scrollTo(grid.currentIndex());
        ASSERT_EQ(data.RecNo(), row + 1);
    }

    void setQuantity(double quantity)
    {
        data.Edit();
        data.FieldByName(QStringLiteral("QUANTIDADE")).setValue(quantity);
        data.Post();
    }

    // Reads column 0 (CODIGO) of a row as currently shown. Before any filter, row r holds CODIGO r
    // + 1.
    double code(int visibleRow) const { return data.visibleValue(visibleRow, 0).toDouble(); }

    TClientDataSet data;
    std::unique_ptr<TDataSetModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    TcxGridBandedView grid;
};
} // namespace

TEST_F(GridOverDataSet, PostingOneRowKeepsTheRowScrollAndSelection)
{
    goTo(300);
    const int scrolled = grid.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    // The spies start after goTo, so only the post is counted. A post must show up as dataChanged,
    // never as a model reset.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    setQuantity(5);

    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(grid.currentSourceRow(), 300);
    EXPECT_EQ(grid.verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.currentIndex().row(), {}));
    // The current index sits in column 0, so row 300 reads CODIGO 301; column 2 is QUANTIDADE,
    // just set to 5.
    EXPECT_EQ(grid.currentIndex().data(Qt::EditRole).toDouble(), 301);
    EXPECT_EQ(model->index(300, 2).data(Qt::EditRole).toDouble(), 5);
}

TEST_F(GridOverDataSet, ApplyingChangesKeepsTheRow)
{
    goTo(250);
    setQuantity(2);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    // MergeChangeLog marks the edit as stored, so CancelUpdates has nothing left to undo. Neither
    // call may reset the model or move the row.
    data.MergeChangeLog();
    data.CancelUpdates();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(grid.currentSourceRow(), 250);
}

TEST_F(GridOverDataSet, FilteringKeepsTheRowWhenItStaysShown)
{
    goTo(301); // code 302
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);

    // Even codes only: code 302 moves up to visible row 150.
    data.setFilter([](const TRowView &row) { return int(row.value(0).toDouble()) % 2 == 0; });
    // Of codes 1 to 500, 250 are even. Code 302 is the 151st even code, so it becomes visible row
    // 150 and RecNo 151.
    data.setFiltered(true);

    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(data.RecordCount(), kRows / 2);
    EXPECT_EQ(grid.visibleRowCount(), kRows / 2);
    EXPECT_EQ(grid.currentSourceRow(), 150);
    EXPECT_EQ(code(grid.currentSourceRow()), 302);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.currentIndex().row(), {}));
    EXPECT_EQ(data.RecNo(), 151);

    // Back to every row: still code 302.
    data.setFiltered(false);
    EXPECT_EQ(resets.count(), 0);
    // With the filter off, the grid finds the same row again at source row 301, following the row
    // rather than its filtered position 150.
    EXPECT_EQ(grid.currentSourceRow(), 301);
    EXPECT_EQ(code(grid.currentSourceRow()), 302);
}

TEST_F(GridOverDataSet, FilteringTheRowAwayFocusesTheFirstRow)
{
    goTo(300); // code 301, odd
    data.setFilter([](const TRowView &row) { return int(row.value(0).toDouble()) % 2 == 0; });
    data.setFiltered(true);
    // Row 300 holds code 301, which is odd and drops out. The grid falls back to visible row 0,
    // which holds code 2, the first even code.
    EXPECT_EQ(grid.currentSourceRow(), 0);
    EXPECT_EQ(data.RecNo(), 1);
    EXPECT_EQ(code(0), 2);
}

TEST_F(GridOverDataSet, FilteringEverythingAwayAndBack)
{
    goTo(10);
    // A filter that passes nothing leaves no rows and no valid current index. Turning it off shows
    // all 500 rows and puts the current row at 0, not back at row 10.
    data.setFilter([](const TRowView &) { return false; });
    data.setFiltered(true);
    EXPECT_EQ(grid.visibleRowCount(), 0);
    EXPECT_FALSE(grid.currentIndex().isValid());
    data.setFiltered(false);
    EXPECT_EQ(grid.visibleRowCount(), kRows);
    EXPECT_EQ(grid.currentSourceRow(), 0);
}

TEST_F(GridOverDataSet, AReloadStillResets)
{
    goTo(100);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    // Close is the one change here expected to reset the model, exactly once, leaving the grid
    // empty.
    data.Close();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid.visibleRowCount(), 0);
}

TEST_F(GridOverDataSet, APostThatTakesTheRowOutOfTheFilterShowsTheRestAgain)
{
    // The filter passes rows whose QUANTIDADE (column 2) is 0, and all 500 rows start at 0.
    data.setFilter([](const TRowView &row) { return row.value(2).toDouble() == 0; });
    data.setFiltered(true);
    goTo(40);
    // Posting 1 takes row 40 out of the filter. The view drops to 499 rows, and every other row
    // stays shown.
    setQuantity(1); // no longer passes the filter
    EXPECT_EQ(data.RecordCount(), kRows - 1);
    EXPECT_EQ(grid.visibleRowCount(), kRows - 1);
}

/*
 * Keeps the grid's current row and the dataset's cursor in step. Grid rows are 0-based and RecNo
 * is 1-based.
 */
#include "framework/controls/GridBinding.h"

#include "framework/core/UiGuard.h"
#include "framework/data/TDataSet.h"
#include "framework/grid/TcxGridBandedView.h"

#include <QPointer>

namespace vorix {

void bindGridToDataSet(TcxGridBandedView *grid, TDataSet *dataSet)
{
    QPointer<TcxGridBandedView> view(grid);
    QPointer<TDataSet> data(dataSet);
    QObject::connect(grid, &TcxGridBandedView::currentRowChanged, dataSet, [data](int row) {
        // Grid row 2 with RecNo 3 is already in step, so nothing moves and no scroll echoes back.
        // guarded turns a failing move, such as a post refused for a required field, into the
        // error box.
        if (data && data->Active() && row >= 0 && row + 1 != data->RecNo())
            guarded([&] { data->setVisibleRow(row); });
    });
    auto follow = [view, data] {
        // Runs on every scroll or reset and moves the grid only when it differs.
        if (view && data && data->Active() && data->RecNo() > 0 && view->currentSourceRow() != data->RecNo() - 1)
            view->setCurrentSourceRow(data->RecNo() - 1);
    };
    QObject::connect(dataSet, &TDataSet::scrolled, grid, follow);
    QObject::connect(dataSet, &TDataSet::rowsReset, grid, follow);
}

} // namespace vorix

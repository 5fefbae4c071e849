#pragma once

namespace vorix {

class TDataSet;
class TcxGridBandedView;

// Keeps a grid showing a dataset (through a TDataSetModel) and the dataset's
// cursor on the same row: moving in the grid moves the dataset (posting a
// pending edit, as any scroll does), and a scroll of the dataset moves the
// grid's current row.
void bindGridToDataSet(TcxGridBandedView *grid, TDataSet *dataSet);

} // namespace vorix

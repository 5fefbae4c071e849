#pragma once

#include "framework/grid/GridDefinitions.h"
#include "framework/grid/GridProxyModel.h"
#include "session/GridStyles.h"

#include <QList>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

namespace vorix {

class GridBandHeader;
class GridFooter;
class GridCellDelegate;

// The data grid of the module's screens: a table of any model whose columns
// are named by FieldNameRole, laid out by field name in bands, with a footer
// of summaries, colours decided per cell by the screen and filter criteria
// of its own. Without bands it is the plain grid.
//
// Row numbers given to and by the grid's interface are rows of the source
// model, whatever the grid's filter shows.
class TcxGridBandedView : public QTableView {
    Q_OBJECT
public:
    using CellStyler = std::function<std::optional<CellStyle>(int sourceRow, const QString &field)>;

    explicit TcxGridBandedView(QWidget *parent = nullptr);
    ~TcxGridBandedView() override;

    // The grid always shows its model through its own proxy; setModel() is
    // the same as setSourceModel().
    void setSourceModel(QAbstractItemModel *model);
    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    QAbstractItemModel *sourceModel() const;
    GridProxyModel *proxyModel() const { return m_proxy; }

    // Layout. Columns are shown band by band, in the order given within each
    // band; model columns not listed are hidden. With no columns listed every
    // model column is shown under the model's own caption.
    void setBands(const QList<GridBand> &bands);
    QList<GridBand> bands() const { return m_bands; }
    void setBandVisible(int band, bool visible);
    void setBandCaption(int band, const QString &caption);
    void setColumns(const QList<GridColumn> &columns);
    QList<GridColumn> columns() const { return m_columns; }
    void setColumnVisible(const QString &field, bool visible);
    // Whether the column is shown: listed, present in the model, visible and
    // in a visible band.
    bool isColumnVisible(const QString &field) const;
    void setColumnCaption(const QString &field, const QString &caption);
    using QTableView::columnWidth;
    using QTableView::setColumnWidth;
    void setColumnWidth(const QString &field, int width);
    int columnWidth(const QString &field) const;
    void setColumnContentStyle(const QString &field, const std::optional<CellStyle> &style);
    // Fields of the columns shown, left to right.
    QStringList visibleFields() const;
    // The model column of a field, -1 when the model has none.
    int columnOf(const QString &field) const;
    QString fieldAt(int column) const;
    // Where the band's header is drawn, in the grid's coordinates; empty when
    // the band shows no column.
    QRect bandRect(int band) const;
    // A read-only grid edits no column, whatever the model allows.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // Footer, computed over the rows the grid shows.
    void setFooterVisible(bool visible);
    bool isFooterVisible() const { return m_footerVisible; }
    void setFooterSummaries(const QList<FooterSummary> &summaries);
    QList<FooterSummary> footerSummaries() const;
    // Empty for a field without a summary.
    QString footerText(const QString &field) const;
    double footerValue(const QString &field) const;

    // Looks. The cell look is, from the bottom up: content (even and odd
    // rows), the column's content style, the styler's answer; selected rows
    // take the selection colours (the inactive ones while the grid has no
    // focus) over that, except for styles marked overSelection.
    void setGridStyleSheet(const GridStyleSheet &sheet);
    const GridStyleSheet &gridStyleSheet() const { return m_sheet; }
    void setCellStyler(CellStyler styler);
    GridCellLook cellLook(const QModelIndex &index) const;

    // Filter criteria of the grid (see GridProxyModel).
    void setFilterCriterion(const QString &field, FilterOperator op, const QString &text);
    void setFilterCriteria(const QList<FilterCriterion> &criteria);
    void removeFilterCriterion(const QString &field);
    void clearFilterCriteria();
    void setRowPredicate(GridProxyModel::RowPredicate predicate);
    void refilter();

    // Rows. -1 stands for no row.
    int sourceRow(const QModelIndex &index) const;
    int sourceRowAt(int viewRow) const;
    int currentSourceRow() const;
    // Focuses the row (keeping the current column); false when the grid does
    // not show it.
    bool setCurrentSourceRow(int sourceRow);
    int visibleRowCount() const;

    // Moves the current cell one visible column to the right, from the last
    // column back to the first; the row stays.
    void moveToNextColumnWrapping();

signals:
    void rowDoubleClicked(int sourceRow);
    // Return or Enter outside a cell editor. The key event is left unhandled
    // afterwards, so the form still sees it.
    void enterPressed(int sourceRow);
    void currentRowChanged(int sourceRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void updateGeometries() override;

private:
    friend class GridBandHeader;
    friend class GridFooter;

    struct SummaryState {
        FooterSummary summary;
        int column = -1;
        int valueColumn = -1;
        double value = 0;
        QString text;
    };

    void connectSource(QAbstractItemModel *model);
    void applyLayout();
    void applyColumn(int entry);
    std::vector<int> displayOrder() const;
    int entryOf(const QString &field) const;
    bool entryVisible(int entry) const;
    void pushColumnSettings();
    int firstVisibleColumn() const;
    void ensureCurrentRow();
    void noteCurrentRow();
    void rememberCurrentRow();
    void restoreCurrentRow();
    void invalidateSummaries();
    void ensureSummaries() const;
    const SummaryState *summaryOf(const QString &field) const;
    void layoutDecorations();
    void fitVerticalScrollBar();
    void updateDecorations();
    bool isRowHighlighted(const QModelIndex &index) const;

    GridProxyModel *m_proxy = nullptr;
    GridBandHeader *m_bandHeader = nullptr;
    GridFooter *m_footer = nullptr;
    GridCellDelegate *m_delegate = nullptr;
    QList<QMetaObject::Connection> m_sourceConnections;

    QList<GridBand> m_bands;
    QList<GridColumn> m_columns;
    std::vector<int> m_entryColumn;      // model column of each listed column, -1 when absent
    std::vector<int> m_columnEntry;      // listed column of each model column, -1 when not listed
    std::vector<QString> m_columnField;  // field name of each model column
    bool m_readOnly = false;
    bool m_applyingLayout = false;
    bool m_layingOut = false;

    bool m_footerVisible = false;
    mutable std::vector<SummaryState> m_summaries;
    mutable bool m_summariesValid = false;

    GridStyleSheet m_sheet;
    CellStyler m_styler;

    bool m_filtering = false;
    int m_lastCurrentSourceRow = -1;
    int m_keptSourceRow = -1;
    int m_keptColumn = -1;
};

} // namespace vorix

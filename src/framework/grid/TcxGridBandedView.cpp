/*
 * Provides a QTableView that always shows its data through its own GridProxyModel and maps a list
 * of GridColumn definitions onto model columns by field name. The two index maps built in
 * applyLayout, definition to column and column to definition, are shared by the band header, the
 * footer, the cell looks and the column setters. Two child widgets sit in the viewport margins: a
 * band header above the column header and a footer of summaries below the rows. Summaries are
 * computed lazily and marked stale by model signals. The current row is reported in source rows
 * and kept across filter changes by bracketing each one with rememberCurrentRow and
 * restoreCurrentRow.
 */
#include "framework/grid/TcxGridBandedView.h"

#include "framework/core/DisplayMask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>

namespace vorix {

namespace {

void applyStyle(GridCellLook &look, const CellStyle &style)
{
    // Invalid colours leave the layer below showing; bold can only be added, never taken away.
    if (style.background.isValid())
        look.background = style.background;
    if (style.text.isValid())
        look.text = style.text;
    if (style.bold)
        look.font.setBold(true);
}

int rowHeightFor(const QFont &font)
{
    // Six pixels of padding over the font height, so a 16 pixel font gives 22 pixel rows.
    return QFontMetrics(font).height() + 6;
}

// A raised box, as header sections are drawn.
void drawRaisedBox(QPainter &painter, const QRect &rect, const QColor &background, const QPalette &palette)
{
    // Light top and left edges with dark bottom and right edges give the raised look.
    painter.fillRect(rect, background);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

class GridBandHeader : public QWidget {
public:
    explicit GridBandHeader(TcxGridBandedView *view)
        : QWidget(view), m_view(view)
    {
    }

    // Only the height matters: the view sets this widget's width itself in layoutDecorations.
    QSize sizeHint() const override { return {0, rowHeightFor(font()) + 2}; }

    // The band's box in this widget's coordinates.
    QRect bandBox(int band) const
    {
        const QHeaderView *header = m_view->horizontalHeader();
        int left = INT_MAX;
        int right = INT_MIN;
        for (int entry = 0; entry < int(m_view->m_columns.size()); ++entry) {
            const int column = m_view->m_entryColumn[entry];
            if (m_view->m_columns[entry].band != band || column < 0 || header->isSectionHidden(column))
                continue;
            const int x = header->sectionViewportPosition(column);
            left = std::min(left, x);
            right = std::max(right, x + header->sectionSize(column));
        }
        return left < right ? QRect(left, 0, right - left, height()) : QRect();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const GridStyleSheet &sheet = m_view->m_sheet;
        // Without a band header style of its own, the band header is drawn like the column
        // headers.
        const GridStyle &style = sheet.hasBandHeader ? sheet.bandHeader : sheet.header;
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        for (int band = 0; band < int(m_view->m_bands.size()); ++band) {
            const QRect box = bandBox(band);
            // Bands whose columns are all hidden or unmapped leave a gap filled with the window
            // colour.
            if (box.isEmpty())
                continue;
            const GridBand &definition = m_view->m_bands[band];
            // Starts from the sheet colours, falls back to the palette's button colours, and lets
            // the band's own header style override both.
            GridCellLook look{style.background.isValid() ? style.background : palette().color(QPalette::Button),
                              style.text.isValid() ? style.text : palette().color(QPalette::ButtonText), font()};
            if (definition.headerStyle)
                applyStyle(look, *definition.headerStyle);
            drawRaisedBox(painter, box, look.background, palette());
            painter.setFont(look.font);
            painter.setPen(look.text);
            // Three pixels of padding on each side, with the caption elided to fit the box.
            const QRect textBox = box.adjusted(3, 0, -3, 0);
            painter.drawText(textBox, Qt::AlignCenter,
                             QFontMetrics(look.font).elidedText(definition.caption, Qt::ElideRight, textBox.width()));
        }
    }

private:
    TcxGridBandedView *m_view;
};

class GridFooter : public QWidget {
public:
    explicit GridFooter(TcxGridBandedView *view)
        : QWidget(view), m_view(view)
    {
    }

    QSize sizeHint() const override { return {0, rowHeightFor(font()) + 6}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const GridStyle &style = m_view->m_sheet.footer;
        const QColor background = style.background.isValid() ? style.background : palette().color(QPalette::Button);
        QPainter painter(this);
        painter.fillRect(rect(), background);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(rect().topLeft(), rect().topRight());
        // Summaries are computed here on the first paint after invalidateSummaries, rather than on
        // every model signal.
        m_view->ensureSummaries();
        const QHeaderView *header = m_view->horizontalHeader();
        painter.setFont(font());
        for (const auto &state : m_view->m_summaries) {
            // A summary whose field is not in the model, or whose column is hidden, is not drawn
            // at all.
            if (state.column < 0 || header->isSectionHidden(state.column))
                continue;
            // Inset by one pixel horizontally and two vertically, so neighbouring summary boxes
            // keep a gap between them.
            const QRect box(header->sectionViewportPosition(state.column) + 1, 2,
                            header->sectionSize(state.column) - 2, height() - 4);
            // Sunken: dark above and left, light below and right.
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
            // The text follows the column definition's horizontal alignment; a column without a
            // definition is right-aligned, and text is always centred vertically.
            const int entry = state.column < int(m_view->m_columnEntry.size()) ? m_view->m_columnEntry[state.column] : -1;
            const Qt::Alignment horizontal =
                (entry >= 0 ? m_view->m_columns[entry].alignment : Qt::AlignRight) & Qt::AlignHorizontal_Mask;
            painter.setPen(style.text.isValid() ? style.text : palette().color(QPalette::WindowText));
            const QRect textBox = box.adjusted(3, 0, -3, 0);
            painter.drawText(textBox, horizontal | Qt::AlignVCenter,
                             fontMetrics().elidedText(state.text, Qt::ElideRight, textBox.width()));
        }
    }

private:
    TcxGridBandedView *m_view;
};

class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(TcxGridBandedView *view)
        : QStyledItemDelegate(view), m_view(view)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Takes every colour and the font from cellLook, so parity, column, styler and selection
        // layers all apply to the cell.
        const GridCellLook look = m_view->cellLook(index);
        option->backgroundBrush = look.background;
        option->palette.setColor(QPalette::Text, look.text);
        option->palette.setColor(QPalette::HighlightedText, look.text);
        option->font = look.font;
        option->fontMetrics = QFontMetrics(look.font);
        // The look already holds the selection colours.
        option->state &= ~QStyle::State_Selected;
    }

private:
    TcxGridBandedView *m_view;
};

TcxGridBandedView::TcxGridBandedView(QWidget *parent)
    : QTableView(parent)
    , m_proxy(new GridProxyModel(this))
    , m_bandHeader(new GridBandHeader(this))
    , m_footer(new GridFooter(this))
    , m_delegate(new GridCellDelegate(this))
{
    // Goes to the base class directly because the view's own setModel treats any model other than
    // the proxy as a source.
    QTableView::setModel(m_proxy);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The same triggers that setReadOnly(false) restores.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    m_bandHeader->hide();
    m_footer->hide();

    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(sourceRow(index)); });

    // Every criteria or predicate change is bracketed, so the current row survives invalidate's
    // reset of the mapping.
    connect(m_proxy, &GridProxyModel::filterAboutToChange, this, &TcxGridBandedView::rememberCurrentRow);
    connect(m_proxy, &GridProxyModel::filterChanged, this, &TcxGridBandedView::restoreCurrentRow);
    // A reset can bring new columns and rows, so it lays out again, recounts, and focuses the
    // first row when none is current.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        applyLayout();
        invalidateSummaries();
        ensureCurrentRow();
    });
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(m_proxy, signal, this, [this] {
            applyLayout();
            invalidateSummaries();
        });
    // Row changes leave the column layout alone; only the counts and the current row need
    // checking.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy, signal, this, [this] {
            invalidateSummaries();
            ensureCurrentRow();
        });
    // A source filtered in place keeps the current row when it is still
    // shown; otherwise the first row takes the focus.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this] {
        invalidateSummaries();
        ensureCurrentRow();
    });
    connect(m_proxy, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // Nothing to check while the summaries are already stale.
                if (!m_summariesValid)
                    return;
                // Only a Sum whose value column lies inside the changed range goes stale; Count
                // depends on the row count alone.
                for (const SummaryState &state : m_summaries)
                    if (state.summary.kind == SummaryKind::Sum && state.valueColumn >= topLeft.column() &&
                        state.valueColumn <= bottomRight.column()) {
                        invalidateSummaries();
                        return;
                    }
            });

    QHeaderView *header = horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int newSize) {
        // A user resize is stored in the definition, so a later layout keeps it. Sizes set while
        // laying out are not stored, and neither is the zero size a section reports when hidden,
        // so a hidden column keeps its width.
        if (!m_applyingLayout && newSize > 0 && column < int(m_columnEntry.size()) && m_columnEntry[column] >= 0)
            m_columns[m_columnEntry[column]].width = newSize;
        updateDecorations();
    });
    // Band boxes and footer boxes follow the sections, so every header move or scroll repaints
    // them.
    connect(header, &QHeaderView::geometriesChanged, this, &TcxGridBandedView::updateDecorations);
    connect(header, &QHeaderView::sectionCountChanged, this, &TcxGridBandedView::updateDecorations);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TcxGridBandedView::updateDecorations);

    // The constructor ends by applying a full style sheet, so the fonts, row height and header
    // colours are set before first use.
    setGridStyleSheet(standardGridStyleSheet());
}

TcxGridBandedView::~TcxGridBandedView()
{
    // The proxy is a child and outlives this part of the object: let go of it
    // while the view is still whole, and say nothing more.
    blockSignals(true);
    for (const auto &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_proxy->disconnect(this);
    QTableView::setModel(nullptr);
}

void TcxGridBandedView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    // QAbstractItemView::setModel installs a new selection model through this override, so each
    // one gets connected and the current row is reported at once.
    QTableView::setSelectionModel(selectionModel);
    connect(selectionModel, &QItemSelectionModel::currentChanged, this, &TcxGridBandedView::noteCurrentRow);
    noteCurrentRow();
}

// ---- model -------------------------------------------------------------

void TcxGridBandedView::setModel(QAbstractItemModel *model)
{
    // Setting the proxy itself is ignored: it is always the view's model already.
    if (model != m_proxy)
        setSourceModel(model);
}

void TcxGridBandedView::setSourceModel(QAbstractItemModel *model)
{
    // Connected before the proxy takes the model, so field name changes are followed from the
    // start.
    connectSource(model);
    m_proxy->setSourceModel(model);
    // The proxy's reset has laid the columns out already, but only when the
    // model changed.
    applyLayout();
    invalidateSummaries();
    ensureCurrentRow();
}

QAbstractItemModel *TcxGridBandedView::sourceModel() const
{
    return m_proxy->sourceModel();
}

void TcxGridBandedView::connectSource(QAbstractItemModel *model)
{
    for (const auto &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    if (!model)
        return;
    // Field names may change without a reset; the proxy's own header signal
    // cannot be used, the layout itself changes the captions.
    m_sourceConnections.append(connect(model, &QAbstractItemModel::headerDataChanged, this,
                                       [this](Qt::Orientation orientation) {
                                           // Skipped while laying out: applyLayout pushes captions
                                           // itself and would otherwise start again inside itself.
                                           if (orientation == Qt::Horizontal && !m_applyingLayout) {
                                               applyLayout();
                                               invalidateSummaries();
                                           }
                                       }));
}

// ---- layout ------------------------------------------------------------

void TcxGridBandedView::setBands(const QList<GridBand> &bands)
{
    // Field names are unchanged, so the summaries stay valid; only positions and visibility
    // change.
    m_bands = bands;
    applyLayout();
}

void TcxGridBandedView::setBandVisible(int band, bool visible)
{
    // Out-of-range bands and unchanged visibility do nothing.
    if (band < 0 || band >= m_bands.size() || m_bands[band].visible == visible)
        return;
    m_bands[band].visible = visible;
    // Only the band's own columns are shown or hidden again; the order of the columns stays as it
    // is.
    for (int entry = 0; entry < int(m_columns.size()); ++entry)
        if (m_columns[entry].band == band)
            applyColumn(entry);
    updateDecorations();
}

void TcxGridBandedView::setBandCaption(int band, const QString &caption)
{
    if (band < 0 || band >= m_bands.size())
        return;
    // Only the band header draws band captions, so a repaint is all that is needed.
    m_bands[band].caption = caption;
    m_bandHeader->update();
}

void TcxGridBandedView::setColumns(const QList<GridColumn> &columns)
{
    m_columns = columns;
    applyLayout();
    // New definitions may change which columns summaries fall under and how they align.
    invalidateSummaries();
}

int TcxGridBandedView::entryOf(const QString &field) const
{
    // The first definition with the field name, ignoring case; later duplicates are never found
    // here.
    for (int entry = 0; entry < int(m_columns.size()); ++entry)
        if (m_columns[entry].field.compare(field, Qt::CaseInsensitive) == 0)
            return entry;
    return -1;
}

bool TcxGridBandedView::entryVisible(int entry) const
{
    const GridColumn &column = m_columns[entry];
    // A column is hidden by its own flag or by its band. Without bands the band number is ignored,
    // and a band number outside the list counts as shown.
    if (!column.visible)
        return false;
    if (m_bands.isEmpty())
        return true;
    return column.band < 0 || column.band >= m_bands.size() || m_bands[column.band].visible;
}

std::vector<int> TcxGridBandedView::displayOrder() const
{
    std::vector<int> order(m_columns.size());
    for (int entry = 0; entry < int(order.size()); ++entry)
        order[entry] = entry;
    // Groups definitions by band while the stable sort keeps their own order within a band. With
    // two bands and entries in bands 1, 0, 5, 0 the order is 1, 3, 0, 2.
    if (!m_bands.isEmpty()) {
        // Columns of unknown bands go last.
        const auto bandKey = [this](int entry) {
            const int band = m_columns[entry].band;
            return band >= 0 && band < m_bands.size() ? band : int(m_bands.size());
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return bandKey(a) < bandKey(b); });
    }
    return order;
}

void TcxGridBandedView::applyLayout()
{
    // Set for the whole layout, so the sectionResized and headerDataChanged handlers ignore what
    // the layout itself causes.
    QScopedValueRollback guard(m_applyingLayout, true);
    QHeaderView *header = horizontalHeader();
    const int count = m_proxy->columnCount();
    m_entryColumn.assign(m_columns.size(), -1);
    m_columnEntry.assign(count, -1);
    // Field names are cached per column, so fieldAt and the styler do not query the header model
    // for each cell.
    m_columnField.assign(count, QString());
    for (int column = 0; column < count; ++column)
        m_columnField[column] = m_proxy->fieldOf(column);

    // With no definitions every model column is shown, in model order.
    if (m_columns.isEmpty()) {
        for (int column = 0; column < count; ++column) {
            header->moveSection(header->visualIndex(column), column);
            header->showSection(column);
        }
    } else {
        int visual = 0;
        for (int entry : displayOrder()) {
            const int column = m_proxy->sourceColumnOf(m_columns[entry].field);
            // Definitions for fields the model lacks are skipped, and so is a second definition
            // for a column already taken, so the first one in display order wins.
            if (column < 0 || m_columnEntry[column] >= 0)
                continue;
            m_entryColumn[entry] = column;
            m_columnEntry[column] = entry;
            // Mapped columns take visual positions 0, 1, 2 and so on in display order, and the
            // unmapped columns end up behind them and are hidden below.
            header->moveSection(header->visualIndex(column), visual++);
        }
        for (int column = 0; column < count; ++column)
            if (m_columnEntry[column] < 0)
                header->hideSection(column);
        // Every definition gets its width and visibility; unmapped ones return at once in
        // applyColumn.
        for (int entry = 0; entry < int(m_columns.size()); ++entry)
            applyColumn(entry);
    }
    pushColumnSettings();
    // The band header is shown only when bands are defined, and updateGeometries then gives it its
    // margin.
    m_bandHeader->setVisible(!m_bands.isEmpty());
    updateGeometries();
    updateDecorations();
}

void TcxGridBandedView::applyColumn(int entry)
{
    const int column = m_entryColumn[entry];
    if (column < 0)
        return;
    QScopedValueRollback guard(m_applyingLayout, true);
    QHeaderView *header = horizontalHeader();
    // Shown before the resize and hidden afterwards when needed, so the header keeps the defined
    // width for when the column is shown again.
    header->showSection(column);
    header->resizeSection(column, m_columns[entry].width);
    if (!entryVisible(entry))
        header->hideSection(column);
}

void TcxGridBandedView::pushColumnSettings()
{
    // One slot per model column; unmapped columns get nothing, so the proxy shows the source's own
    // header for them.
    std::vector<std::optional<GridProxyModel::ColumnSettings>> settings(m_columnEntry.size());
    for (int column = 0; column < int(m_columnEntry.size()); ++column) {
        const int entry = m_columnEntry[column];
        if (entry < 0)
            continue;
        const GridColumn &definition = m_columns[entry];
        settings[column] = GridProxyModel::ColumnSettings{definition.caption, definition.alignment,
                                                          definition.readOnly, definition.headerStyle};
    }
    m_proxy->setColumnSettings(std::move(settings));
}

void TcxGridBandedView::setColumnVisible(const QString &field, bool visible)
{
    const int entry = entryOf(field);
    // An unknown field or an unchanged flag does nothing.
    if (entry < 0 || m_columns[entry].visible == visible)
        return;
    m_columns[entry].visible = visible;
    applyColumn(entry);
    updateDecorations();
}

bool TcxGridBandedView::isColumnVisible(const QString &field) const
{
    const int entry = entryOf(field);
    // A defined column counts only when it is mapped and shown with its band; without any
    // definitions, every model column counts.
    if (entry >= 0)
        return m_entryColumn[entry] >= 0 && entryVisible(entry);
    return m_columns.isEmpty() && columnOf(field) >= 0;
}

void TcxGridBandedView::setColumnCaption(const QString &field, const QString &caption)
{
    const int entry = entryOf(field);
    if (entry < 0)
        return;
    m_columns[entry].caption = caption;
    // Only the proxy holds captions, so the settings are sent again and nothing is laid out.
    pushColumnSettings();
}

void TcxGridBandedView::setColumnWidth(const QString &field, int width)
{
    const int entry = entryOf(field);
    if (entry < 0)
        return;
    // Stored even while the field is unmapped; applyColumn then does nothing, and the width takes
    // effect once the field appears.
    m_columns[entry].width = width;
    applyColumn(entry);
    updateDecorations();
}

int TcxGridBandedView::columnWidth(const QString &field) const
{
    const int entry = entryOf(field);
    // The defined width is returned even for an unmapped column; a model column without a
    // definition reports its header size, and an unknown field 0.
    if (entry >= 0)
        return m_columns[entry].width;
    const int column = columnOf(field);
    return column >= 0 ? horizontalHeader()->sectionSize(column) : 0;
}

void TcxGridBandedView::setColumnContentStyle(const QString &field, const std::optional<CellStyle> &style)
{
    const int entry = entryOf(field);
    if (entry < 0)
        return;
    m_columns[entry].contentStyle = style;
    // Content styles are read on every paint by cellLook, so a repaint is enough.
    viewport()->update();
}

QStringList TcxGridBandedView::visibleFields() const
{
    QStringList fields;
    const QHeaderView *header = horizontalHeader();
    // Left to right as shown, skipping hidden columns.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            fields.append(fieldAt(column));
    }
    return fields;
}

int TcxGridBandedView::columnOf(const QString &field) const
{
    return m_proxy->sourceColumnOf(field);
}

QString TcxGridBandedView::fieldAt(int column) const
{
    // Names from the last layout; a column out of range gives an empty string.
    return column >= 0 && column < int(m_columnField.size()) ? m_columnField[column] : QString();
}

QRect TcxGridBandedView::bandRect(int band) const
{
    // Returns an empty rect when there are no bands or the band has no shown column; otherwise the
    // box is moved into the view's coordinates.
    if (m_bandHeader->isHidden())
        return {};
    const QRect box = m_bandHeader->bandBox(band);
    return box.isEmpty() ? QRect() : box.translated(m_bandHeader->pos());
}

void TcxGridBandedView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_proxy->setReadOnly(readOnly);
    // Both the proxy's flags and the edit triggers change, so neither a keystroke nor a click can
    // open an editor.
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

bool TcxGridBandedView::isReadOnly() const
{
    return m_readOnly;
}

// ---- footer ------------------------------------------------------------

void TcxGridBandedView::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    m_footer->setVisible(visible);
    // Reserves or frees the footer's margin below the rows.
    updateGeometries();
}

void TcxGridBandedView::setFooterSummaries(const QList<FooterSummary> &summaries)
{
    m_summaries.clear();
    for (const FooterSummary &summary : summaries)
        m_summaries.push_back(SummaryState{summary, -1, -1, 0, QString()});
    invalidateSummaries();
}

QList<FooterSummary> TcxGridBandedView::footerSummaries() const
{
    QList<FooterSummary> summaries;
    for (const SummaryState &state : m_summaries)
        summaries.append(state.summary);
    return summaries;
}

void TcxGridBandedView::invalidateSummaries()
{
    m_summariesValid = false;
    m_footer->update();
}

void TcxGridBandedView::ensureSummaries() const
{
    // Const, yet it fills in the summary columns, values and texts, which are cached until the
    // next invalidateSummaries.
    if (m_summariesValid)
        return;
    const int rows = m_proxy->rowCount();
    std::vector<SummaryState *> sums;
    for (SummaryState &state : m_summaries) {
        const FooterSummary &summary = state.summary;
        // Resolved again on each run, so summaries follow columns that move or appear.
        state.column = m_proxy->sourceColumnOf(summary.field);
        state.valueColumn = summary.valueField.isEmpty() ? state.column : m_proxy->sourceColumnOf(summary.valueField);
        // Count is the number of rows shown after filtering; a Sum whose value column does not
        // resolve stays 0.
        state.value = summary.kind == SummaryKind::Count ? rows : 0;
        if (summary.kind == SummaryKind::Sum && state.valueColumn >= 0)
            sums.push_back(&state);
    }
    // One pass over the rows shown, reading the source directly.
    if (!sums.empty()) {
        const QAbstractItemModel *source = m_proxy->sourceModel();
        for (int row = 0; row < rows; ++row) {
            // Values are read from the source by mapping each shown row, so hidden rows never add
            // to a sum.
            const int sourceRow = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
            for (SummaryState *state : sums) {
                bool ok = false;
                // Raw edit values are summed; nulls and values that do not convert to a number are
                // skipped.
                const double value = source->index(sourceRow, state->valueColumn).data(Qt::EditRole).toDouble(&ok);
                if (ok)
                    state->value += value;
            }
        }
    }
    for (SummaryState &state : m_summaries) {
        const FooterSummary &summary = state.summary;
        // A mask always wins; without one a Count shows the plain integer and a Sum goes through a
        // default mask.
        if (!summary.mask.isEmpty())
            state.text = formatWithMask(state.value, summary.mask);
        else if (summary.kind == SummaryKind::Count)
            state.text = QString::number(rows);
        else
            state.text = formatWithMask(state.value, QStringLiteral("0.##########"));
    }
    m_summariesValid = true;
}

const TcxGridBandedView::SummaryState *TcxGridBandedView::summaryOf(const QString &field) const
{
    // The first summary for the field, matched ignoring case; values are brought up to date before
    // being read.
    ensureSummaries();
    for (const SummaryState &state : m_summaries)
        if (state.summary.field.compare(field, Qt::CaseInsensitive) == 0)
            return &state;
    return nullptr;
}

QString TcxGridBandedView::footerText(const QString &field) const
{
    const SummaryState *state = summaryOf(field);
    return state ? state->text : QString();
}

double TcxGridBandedView::footerValue(const QString &field) const
{
    const SummaryState *state = summaryOf(field);
    // A field without a summary gives 0, and footerText gives an empty string.
    return state ? state->value : 0;
}

// ---- looks -------------------------------------------------------------

void TcxGridBandedView::setGridStyleSheet(const GridStyleSheet &sheet)
{
    m_sheet = sheet;
    // The content font also sets the row height below, so rows fit the font.
    setFont(sheet.content.font);
    QPalette colours = palette();
    if (sheet.content.background.isValid())
        colours.setColor(QPalette::Base, sheet.content.background);
    if (sheet.content.text.isValid())
        colours.setColor(QPalette::Text, sheet.content.text);
    setPalette(colours);
    verticalHeader()->setDefaultSectionSize(rowHeightFor(sheet.content.font));
    horizontalHeader()->setFont(sheet.header.font);
    // Header colours and font reach the header through the proxy's headerData, and not through a
    // palette.
    m_proxy->setHeaderStyle(sheet.header.background, sheet.header.text, sheet.header.font);
    // Without its own style, the band header uses the column header font, as its colours do in its
    // paint event.
    m_bandHeader->setFont(sheet.hasBandHeader ? sheet.bandHeader.font : sheet.header.font);
    m_footer->setFont(sheet.footer.font);
    updateGeometries();
    viewport()->update();
    updateDecorations();
}

void TcxGridBandedView::setCellStyler(CellStyler styler)
{
    m_styler = std::move(styler);
    viewport()->update();
}

bool TcxGridBandedView::isRowHighlighted(const QModelIndex &index) const
{
    const QModelIndex current = currentIndex();
    // The current row counts as highlighted even when it is not selected.
    return (current.isValid() && current.row() == index.row()) || selectionModel()->isSelected(index);
}

GridCellLook TcxGridBandedView::cellLook(const QModelIndex &index) const
{
    // Layers from bottom to top: sheet content, row parity, the column's content style, the
    // styler, then the selection colours, and finally a styler result marked overSelection.
    GridCellLook look{m_sheet.content.background.isValid() ? m_sheet.content.background : palette().color(QPalette::Base),
                      m_sheet.content.text.isValid() ? m_sheet.content.text : palette().color(QPalette::Text),
                      m_sheet.content.font};
    if (!index.isValid())
        return look;
    // Rows count from one here, as the user sees them: the first row is odd.
    const GridStyle &parity = index.row() % 2 == 0 ? m_sheet.contentOdd : m_sheet.contentEven;
    if (parity.background.isValid())
        look.background = parity.background;
    if (parity.text.isValid())
        look.text = parity.text;

    const int column = index.column();
    const int entry = column < int(m_columnEntry.size()) ? m_columnEntry[column] : -1;
    if (entry >= 0 && m_columns[entry].contentStyle)
        applyStyle(look, *m_columns[entry].contentStyle);

    std::optional<CellStyle> custom;
    if (m_styler)
        custom = m_styler(sourceRow(index), fieldAt(column));
    if (custom && !custom->overSelection)
        applyStyle(look, *custom);
    if (isRowHighlighted(index)) {
        const QWidget *focus = QApplication::focusWidget();
        // The grid counts as active while it or one of its children, such as an open editor, has
        // the focus; otherwise the inactive selection colours apply.
        const bool active = focus && (focus == this || isAncestorOf(focus));
        const GridStyle &selection = active ? m_sheet.selection : m_sheet.inactive;
        if (selection.background.isValid())
            look.background = selection.background;
        if (selection.text.isValid())
            look.text = selection.text;
    }
    if (custom && custom->overSelection)
        applyStyle(look, *custom);
    return look;
}

// ---- filtering ---------------------------------------------------------

void TcxGridBandedView::setFilterCriterion(const QString &field, FilterOperator op, const QString &text)
{
    m_proxy->setCriterion(FilterCriterion{field, op, text});
}

void TcxGridBandedView::setFilterCriteria(const QList<FilterCriterion> &criteria)
{
    m_proxy->setCriteria(criteria);
}

void TcxGridBandedView::removeFilterCriterion(const QString &field)
{
    m_proxy->removeCriterion(field);
}

void TcxGridBandedView::clearFilterCriteria()
{
    m_proxy->clearCriteria();
}

void TcxGridBandedView::setRowPredicate(GridProxyModel::RowPredicate predicate)
{
    m_proxy->setRowPredicate(std::move(predicate));
}

void TcxGridBandedView::refilter()
{
    m_proxy->refilter();
}

// ---- rows --------------------------------------------------------------

int TcxGridBandedView::sourceRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // An index of another model is rebuilt on the proxy from its row and column before mapping; an
    // invalid index gives -1.
    const QModelIndex proxyIndex = index.model() == m_proxy ? index : m_proxy->index(index.row(), index.column());
    return m_proxy->mapToSource(proxyIndex).row();
}

int TcxGridBandedView::sourceRowAt(int viewRow) const
{
    if (viewRow < 0 || viewRow >= m_proxy->rowCount())
        return -1;
    // Counts in shown rows; out-of-range rows give -1.
    return m_proxy->mapToSource(m_proxy->index(viewRow, 0)).row();
}

int TcxGridBandedView::currentSourceRow() const
{
    return sourceRow(currentIndex());
}

int TcxGridBandedView::firstVisibleColumn() const
{
    const QHeaderView *header = horizontalHeader();
    // The leftmost shown column in visual order; 0 when every column is hidden.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            return column;
    }
    return 0;
}

bool TcxGridBandedView::setCurrentSourceRow(int row)
{
    const QAbstractItemModel *model = sourceModel();
    // Fails for no model, a row out of range, or no columns.
    if (!model || row < 0 || row >= model->rowCount() || m_proxy->columnCount() == 0)
        return false;
    const QModelIndex mapped = m_proxy->mapFromSource(model->index(row, 0));
    // A row the filter hides cannot become current, so false is returned.
    if (!mapped.isValid())
        return false;
    const QModelIndex current = currentIndex();
    // Keeps the current column while it is shown, so moving between rows does not jump the cursor
    // sideways.
    const int column = current.isValid() && !isColumnHidden(current.column()) ? current.column() : firstVisibleColumn();
    setCurrentIndex(m_proxy->index(mapped.row(), column));
    return true;
}

int TcxGridBandedView::visibleRowCount() const
{
    return m_proxy->rowCount();
}

void TcxGridBandedView::ensureCurrentRow()
{
    // Only when nothing is current: an existing current row is never moved here.
    if (!currentIndex().isValid() && m_proxy->rowCount() > 0 && m_proxy->columnCount() > 0)
        setCurrentIndex(m_proxy->index(0, firstVisibleColumn()));
    noteCurrentRow();
}

void TcxGridBandedView::noteCurrentRow()
{
    // Quiet while a filter change runs; restoreCurrentRow reports once when it is done.
    if (m_filtering)
        return;
    const int row = currentSourceRow();
    // Reports only real changes of the source row; -1 is reported when no row is current.
    if (row == m_lastCurrentSourceRow)
        return;
    m_lastCurrentSourceRow = row;
    emit currentRowChanged(row);
}

void TcxGridBandedView::rememberCurrentRow()
{
    // Set before invalidate, so the currentChanged signals during the reset are not reported.
    m_filtering = true;
    m_keptSourceRow = currentSourceRow();
    m_keptColumn = currentIndex().column();
}

// After a filter change the focused row stays when still shown; otherwise the
// first row takes the focus.
void TcxGridBandedView::restoreCurrentRow()
{
    // Cleared first, so the setCurrentIndex below already reports the row.
    m_filtering = false;
    invalidateSummaries();
    if (m_proxy->rowCount() > 0 && m_proxy->columnCount() > 0) {
        QModelIndex target;
        // The kept row is checked against the source size, since the source may have lost rows; a
        // row that is now hidden maps to an invalid index and row 0 is used.
        if (m_keptSourceRow >= 0 && m_keptSourceRow < sourceModel()->rowCount())
            target = m_proxy->mapFromSource(sourceModel()->index(m_keptSourceRow, 0));
        const int column =
            m_keptColumn >= 0 && m_keptColumn < m_proxy->columnCount() && !isColumnHidden(m_keptColumn)
                ? m_keptColumn
                : firstVisibleColumn();
        const QModelIndex wanted = m_proxy->index(target.isValid() ? target.row() : 0, column);
        if (wanted != currentIndex())
            setCurrentIndex(wanted);
    }
    // Also reports when the index stayed the same but now stands for another source row, or when
    // no rows are left.
    noteCurrentRow();
}

void TcxGridBandedView::moveToNextColumnWrapping()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QHeaderView *header = horizontalHeader();
    const int count = header->count();
    const int visual = header->visualIndex(current.column());
    // The next shown column in visual order, wrapping around: with 5 columns, visual 4 moves to
    // visual 0. If the current column is the only one shown, it stays current.
    for (int step = 1; step <= count; ++step) {
        const int column = header->logicalIndex((visual + step) % count);
        if (!header->isSectionHidden(column)) {
            setCurrentIndex(m_proxy->index(current.row(), column));
            return;
        }
    }
}

// ---- events and geometry ------------------------------------------------

void TcxGridBandedView::keyPressEvent(QKeyEvent *event)
{
    // Outside editing, Enter is reported as a source row and then ignored, so the key also reaches
    // the parent widget; while editing it commits as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        emit enterPressed(currentSourceRow());
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TcxGridBandedView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Selection colours depend on the focus, so the rows are repainted when it comes or goes.
    viewport()->update();
}

void TcxGridBandedView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

// QTableView keeps the margins around the viewport for its headers only; the
// band header goes above the column headers and the footer below the rows.
void TcxGridBandedView::updateGeometries()
{
    // setViewportMargins in layoutDecorations calls updateGeometries again; the flag stops that
    // loop.
    if (m_layingOut)
        return;
    QScopedValueRollback guard(m_layingOut, true);
    // QTableView sizes the scroll range for a taller viewport first, which
    // would pull a grid scrolled to its last rows upwards.
    const int scrolled = verticalScrollBar()->value();
    // A scroll bar appearing or going changes the viewport again: settle.
    for (int pass = 0; pass < 3; ++pass) {
        QTableView::updateGeometries();
        layoutDecorations();
        const QSize size = viewport()->size();
        fitVerticalScrollBar();
        // Stops as soon as the viewport keeps its size; at most three passes run.
        if (viewport()->size() == size)
            break;
    }
    // Restores the position saved before the passes, since the new range may have clamped it.
    verticalScrollBar()->setValue(scrolled);
}

void TcxGridBandedView::layoutDecorations()
{
    const int bandHeight = m_bandHeader->isHidden() ? 0 : m_bandHeader->sizeHint().height();
    const int footerHeight = m_footer->isHidden() ? 0 : m_footer->sizeHint().height();
    // With neither decoration there is nothing to move, and QTableView's own layout stands.
    if (bandHeight == 0 && footerHeight == 0)
        return;
    QHeaderView *columns = horizontalHeader();
    QHeaderView *rows = verticalHeader();
    const int headerHeight = columns->isHidden() ? 0 : columns->height();
    const QMargins margins = viewportMargins();
    // QTableView's top margin holds the column header; the band height goes on top of it, and the
    // bottom margin becomes the footer height. A 24 pixel header and a 22 pixel band give a top
    // margin of 46.
    setViewportMargins(margins.left(), margins.top() + bandHeight, margins.right(), footerHeight);

    const QRect area = viewport()->geometry();
    // Stacked upwards from the viewport: the column header right above it and the band header
    // above that.
    m_bandHeader->setGeometry(area.left(), area.top() - headerHeight - bandHeight, area.width(), bandHeight);
    columns->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    rows->setGeometry(rows->x(), area.top(), rows->width(), area.height());
    // A hidden header lays out its viewport on no resize, yet scrolling to
    // the last row measures it.
    if (rows->isHidden()) {
        // A synthetic resize makes the hidden row header lay itself out for the new height.
        QResizeEvent resize(rows->size(), rows->size());
        QCoreApplication::sendEvent(rows, &resize);
    }
    m_footer->setGeometry(area.left(), area.bottom() + 1, area.width(), footerHeight);
    // The first direct button child is the table's corner button; it is kept level with the column
    // header.
    if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly); corner && corner->isVisible())
        corner->setGeometry(corner->x(), area.top() - headerHeight, corner->width(), headerHeight);
}

// The same range QTableView gives, for the viewport the footer has shortened.
void TcxGridBandedView::fitVerticalScrollBar()
{
    if (m_footer->isHidden() && m_bandHeader->isHidden())
        return;
    const QHeaderView *rows = verticalHeader();
    const int height = viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    // Per-item scrolling counts the rows that fit from the bottom. With 100 shown rows of 22
    // pixels and a 200 pixel viewport, 9 rows fit, so the range is 0 to 91 with a page step of 9.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        const int count = rows->count();
        int rowsInViewport = 0;
        for (int total = 0, visual = count - 1; visual >= 0; --visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            total += rows->sectionSize(row);
            if (total > height)
                break;
            ++rowsInViewport;
        }
        // At least one row per page, even when a single row is taller than the viewport.
        rowsInViewport = std::max(rowsInViewport, 1);
        const int visibleRows = count - rows->hiddenSectionCount();
        bar->setRange(0, std::max(0, visibleRows - rowsInViewport));
        bar->setPageStep(rowsInViewport);
    } else {
        // Per-pixel scrolling: the range is the rows' total height minus the viewport height,
        // never below 0.
        bar->setPageStep(height);
        bar->setRange(0, std::max(0, rows->length() - height));
    }
}

void TcxGridBandedView::updateDecorations()
{
    // Only repaints: both widgets compute their boxes from the header while painting.
    m_bandHeader->update();
    m_footer->update();
}

} // namespace vorix

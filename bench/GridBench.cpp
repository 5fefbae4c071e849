// The grid's in-memory filter and footer on a 20,000-row dataset, against a
// plain loop doing the same string test over the same rows.
#include "framework/core/DisplayMask.h"
#include "framework/grid/ModelRoles.h"
#include "framework/grid/TcxGridBandedView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QStringMatcher>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Column 1 is built as kind, name and row number, and only the name can contain the needle: SANTOS
// is names[2], so rows 14 to 20 of every block of 70 match, which gives 285 full blocks times 7
// plus 7 in the last 50 rows, 2002 rows.
constexpr int kRows = 20000;
constexpr int kColumns = 20;
const QString kNeedle = QStringLiteral("santos");

// Display texts and raw values held ready, as the dataset keeps them.
class BenchTable : public QAbstractTableModel {
public:
    BenchTable()
    {
        // The kind is picked by row % 7 and the name by (row / 7) % 10. For example, row 15
        // becomes "PADARIA SANTOS 15".
        static const char *const kinds[] = {"MERCADO", "PADARIA", "ACOUGUE", "EMPORIO", "BAR", "SUPERMERCADO", "LANCHONETE"};
        static const char *const names[] = {"SILVA", "SOUZA", "SANTOS", "OLIVEIRA", "PEREIRA", "LIMA", "COSTA",
                                            "FERREIRA", "ALMEIDA", "RODRIGUES"};
        // Both vectors are flat and row-major, with a cell at row * kColumns + column. They are
        // sized once, so the references handed out by display() stay valid.
        m_display.resize(kRows * kColumns);
        m_raw.resize(kRows * kColumns);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                QVariant raw;
                // Column 0 is caught here first, so only columns 3, 6, ..., 18 hold doubles. A
                // double is (row * 37 % 10000) / 100.0, between 0 and 99.99; row 3 gives 111 / 100
                // = 1.11.
                if (column == 0)
                    raw = row + 1;
                else if (column == 1)
                    raw = QStringLiteral("%1 %2 %3").arg(QLatin1String(kinds[row % 7]), QLatin1String(names[(row / 7) % 10])).arg(row);
                else if (column % 3 == 0)
                    raw = (row * 37 % 10000) / 100.0;
                else
                    raw = QStringLiteral("TEXTO %1-%2").arg(column).arg(row % 97);
                m_raw[row * kColumns + column] = raw;
                // Doubles get their display text from the same "#,##0.00" mask the footer uses;
                // every other value shows its plain string.
                m_display[row * kColumns + column] =
                    raw.typeId() == QMetaType::Double ? vorix::formatWithMask(raw.toDouble(), QStringLiteral("#,##0.00")) : raw.toString();
            }
        }
    }

    // The table is flat: a valid parent has no rows or columns.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    // The index must belong to this model, since it is turned straight into a vector position.
    // DisplayRole gives the formatted text, EditRole the raw value, and any other role an invalid
    // QVariant.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int at = index.row() * kColumns + index.column();
        if (role == Qt::DisplayRole)
            return m_display[at];
        if (role == Qt::EditRole)
            return m_raw[at];
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The grid's columns and footer summaries find their fields by these F0 to F19 names.
        if (orientation == Qt::Horizontal && (role == vorix::FieldNameRole || role == Qt::DisplayRole))
            return QStringLiteral("F%1").arg(section);
        return {};
    }

    // A value of the summed column was edited.
    void touch() { emit dataChanged(index(0, 3), index(0, 3)); }

    // The reference loop reads the same stored texts directly, without going through data().
    const QString &display(int row, int column) const { return m_display[row * kColumns + column]; }

private:
    std::vector<QString> m_display;
    std::vector<QVariant> m_raw;
};

BenchTable &table()
{
    // Built on first use, about 400,000 cells, so the first benchmark to call it pays for the
    // build outside its loop.
    static BenchTable instance;
    return instance;
}

vorix::TcxGridBandedView &grid()
{
    static vorix::TcxGridBandedView *view = [] {
        auto *grid = new vorix::TcxGridBandedView;
        grid->resize(1000, 600);
        grid->setSourceModel(&table());
        // Columns 0 to 9 go in band A and 10 to 19 in band B.
        QList<vorix::GridBand> bands{{QStringLiteral("A"), true, {}}, {QStringLiteral("B"), true, {}}};
        QList<vorix::GridColumn> columns;
        for (int column = 0; column < kColumns; ++column) {
            vorix::GridColumn definition;
            definition.field = QStringLiteral("F%1").arg(column);
            definition.caption = definition.field;
            definition.band = column < 10 ? 0 : 1;
            columns.append(definition);
        }
        grid->setBands(bands);
        grid->setColumns(columns);
        grid->setFooterVisible(true);
        // The footer counts F1 and sums the two double columns F3 and F6.
        grid->setFooterSummaries({{QStringLiteral("F1"), vorix::SummaryKind::Count, {}, {}},
                                  {QStringLiteral("F3"), vorix::SummaryKind::Sum, QStringLiteral("#,##0.00"), {}},
                                  {QStringLiteral("F6"), vorix::SummaryKind::Sum, QStringLiteral("#,##0.00"), {}}});
        // Showing the grid and processing events lets it lay out before any timing starts.
        grid->show();
        QCoreApplication::processEvents();
        return grid;
    }();
    return *view;
}

// The reference: the same case-insensitive search over the same texts.
double rawFilterMs(int &matches)
{
    QElapsedTimer timer;
    timer.start();
    const QStringMatcher matcher(kNeedle, Qt::CaseInsensitive);
    matches = 0;
    for (int row = 0; row < kRows; ++row)
        if (matcher.indexIn(QStringView(table().display(row, 1))) >= 0)
            ++matches;
    return timer.nsecsElapsed() / 1e6;
}

void BM_FilterContains(benchmark::State &state)
{
    vorix::TcxGridBandedView &view = grid();
    double raw = 0;
    double filtered = 0;
    int expected = 0;
    // The reference runs each iteration outside the manual time; only the grid's filter and row
    // count go into SetIterationTime.
    for (auto _ : state) {
        raw += rawFilterMs(expected);
        QElapsedTimer timer;
        timer.start();
        view.setFilterCriterion(QStringLiteral("F1"), vorix::FilterOperator::Contains, kNeedle);
        const int shown = view.visibleRowCount();
        const double ms = timer.nsecsElapsed() / 1e6;
        filtered += ms;
        state.SetIterationTime(ms / 1000);
        // With the data above, both should give 2002.
        if (shown != expected)
            state.SkipWithError("filter and reference disagree");
        state.PauseTiming();
        // Clearing the filter here means every iteration filters the full 20,000 rows.
        view.clearFilterCriteria();
        state.ResumeTiming();
    }
    state.counters["rows_shown"] = expected;
    state.counters["raw_ms"] = raw / state.iterations();
    // For example, 4 ms filtered against 1 ms raw gives 4.
    state.counters["ratio_to_raw"] = filtered / raw;
}
BENCHMARK(BM_FilterContains)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilterClear(benchmark::State &state)
{
    vorix::TcxGridBandedView &view = grid();
    for (auto _ : state) {
        state.PauseTiming();
        // This benchmark uses automatic time, so setting the filter is left out and only the clear
        // and the row count are measured.
        view.setFilterCriterion(QStringLiteral("F1"), vorix::FilterOperator::Contains, kNeedle);
        state.ResumeTiming();
        view.clearFilterCriteria();
        benchmark::DoNotOptimize(view.visibleRowCount());
    }
}
BENCHMARK(BM_FilterClear)->Unit(benchmark::kMillisecond);

void BM_FooterRecompute(benchmark::State &state)
{
    vorix::TcxGridBandedView &view = grid();
    // Drops any filter left by an earlier benchmark so the sum covers all rows.
    view.clearFilterCriteria();
    for (auto _ : state) {
        // Each iteration measures what the grid does on a change to the summed column, plus
        // reading the F3 footer text.
        table().touch();
        benchmark::DoNotOptimize(view.footerText(QStringLiteral("F3")));
    }
    state.counters["rows"] = view.visibleRowCount();
}
BENCHMARK(BM_FooterRecompute)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this must come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

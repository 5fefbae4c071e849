/*
 * Tests filtering and footer summaries of TcxGridBandedView over the customer table. Criteria,
 * each a field, an operator and a text, are set as a whole list or one per field, and a row is
 * shown only when every criterion and any row predicate accept it. shownRows lists the source rows
 * left shown. Footer summaries are computed over the shown rows and must follow filters, edits and
 * model resets, and they are formatted with dot thousands separators and comma decimals.
 */
#include "GridTestData.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::FilterCriterion;
using vorix::FilterOperator;
using vorix::FooterSummary;
using vorix::SummaryKind;
using vorix::TcxGridBandedView;

namespace {

constexpr auto Equals = FilterOperator::Equals;
constexpr auto Contains = FilterOperator::Contains;

// Converts the C-string tuples into criteria, decoding UTF-8 so accented and quoted text reaches
// the filter as typed.
QList<FilterCriterion> criteriaOf(std::initializer_list<std::tuple<const char *, FilterOperator, const char *>> list)
{
    QList<FilterCriterion> criteria;
    for (const auto &[field, op, text] : list)
        criteria.append({QString::fromUtf8(field), op, QString::fromUtf8(text)});
    return criteria;
}

// `rows` holds the source rows expected to stay shown, in the order shownRows returns them.
struct FilterCase {
    const char *name;
    QList<FilterCriterion> criteria;
    std::vector<int> rows;
};

void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << c.name;
}


class GridFilter : public ::testing::TestWithParam<FilterCase> {
protected:
    std::unique_ptr<MemoryTable> table = customerTable();
    TcxGridBandedView grid;
};

TEST_P(GridFilter, ShowsTheRowsEveryCriterionAccepts)
{
    grid.setSourceModel(table.get());
    grid.setFilterCriteria(GetParam().criteria);
    EXPECT_EQ(shownRows(grid), GetParam().rows);
    EXPECT_EQ(grid.visibleRowCount(), int(GetParam().rows.size()));

    // After clearing, all six source rows come back, so clearing drops every criterion at once.
    grid.clearFilterCriteria();
    EXPECT_EQ(shownRows(grid), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The cases expect the following. Contains is a case-insensitive substring match in which % and _
// are plain characters, and an empty text keeps every row. Equals matches whole values, ignores
// case for text, matches numbers typed plainly ("1500"), with a decimal comma ("250,5") or as
// displayed ("1.500,00"), and matches nulls with an empty text. Field names ignore case, and an
// unknown field hides every row.
INSTANTIATE_TEST_SUITE_P(
    Criteria, GridFilter,
    ::testing::Values(
        FilterCase{"contains ignores case", criteriaOf({{"NOME", Contains, "mercado"}}), {0}},
        FilterCase{"contains percent literally", criteriaOf({{"NOME", Contains, "50%"}}), {1}},
        FilterCase{"a lone percent is no wildcard", criteriaOf({{"NOME", Contains, "%"}}), {1}},
        FilterCase{"underscore is no wildcard", criteriaOf({{"NOME", Contains, "a_b"}}), {2}},
        FilterCase{"a lone underscore", criteriaOf({{"NOME", Contains, "_"}}), {2}},
        FilterCase{"quote and accent", criteriaOf({{"NOME", Contains, "D'ÁGUA"}}), {4}},
        FilterCase{"accented upper case", criteriaOf({{"NOME", Contains, "ação"}}), {5}},
        FilterCase{"a quote alone", criteriaOf({{"NOME", Contains, "'"}}), {4}},
        FilterCase{"empty contains keeps all", criteriaOf({{"NOME", Contains, ""}}), {0, 1, 2, 3, 4, 5}},
        FilterCase{"equal code is not a prefix", criteriaOf({{"CODIGO", Equals, "12"}}), {0}},
        FilterCase{"equal text ignores case", criteriaOf({{"CIDADE", Equals, "CAMPINAS"}}), {0, 2, 5}},
        FilterCase{"equal text is whole", criteriaOf({{"CIDADE", Equals, "Camp"}}), {}},
        FilterCase{"equal number as typed", criteriaOf({{"LIMITE", Equals, "1500"}}), {0}},
        FilterCase{"equal number with decimal comma", criteriaOf({{"LIMITE", Equals, "250,5"}}), {1}},
        FilterCase{"equal number as displayed", criteriaOf({{"LIMITE", Equals, "1.500,00"}}), {0}},
        FilterCase{"equal empty finds nulls", criteriaOf({{"LIMITE", Equals, ""}}), {2}},
        FilterCase{"two criteria and", criteriaOf({{"CIDADE", Equals, "campinas"}, {"NOME", Contains, "açougue"}}), {2}},
        FilterCase{"two contains and", criteriaOf({{"STATUS", Equals, "bloqueado"}, {"CIDADE", Contains, "SAN"}}), {1}},
        FilterCase{"field names ignore case", criteriaOf({{"nome", Contains, "bar"}}), {4}},
        FilterCase{"unknown field shows nothing", criteriaOf({{"NADA", Contains, "a"}}), {}}),
    CASE_NAMES_BY(name));

class GridFiltering : public ::testing::Test {
protected:
    void SetUp() override { grid.setSourceModel(table.get()); }

    std::unique_ptr<MemoryTable> table = customerTable();
    TcxGridBandedView grid;
};

// A second NOME criterion replaces the first, so two criteria remain. NOME contains "a" together
// with CIDADE santos leaves rows 1 and 4. Removing CIDADE leaves NOME contains "a", which every
// row matches.
TEST_F(GridFiltering, ACriterionReplacesTheFieldsEarlierOneAndRemovingOneKeepsTheOthers)
{
    grid.setFilterCriterion("NOME", Contains, "açougue");
    grid.setFilterCriterion("CIDADE", Equals, "santos");
    EXPECT_EQ(shownRows(grid), std::vector<int>{});

    grid.setFilterCriterion("NOME", Contains, "a");
    EXPECT_EQ(shownRows(grid), (std::vector<int>{1, 4}));
    EXPECT_EQ(grid.proxyModel()->criteria().size(), 2);

    grid.removeFilterCriterion("CIDADE");
    EXPECT_EQ(shownRows(grid), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The predicate captures `wanted` by reference, so changing it has no effect until refilter()
// runs. Predicate and criteria are combined with AND: TIPO A gives rows 0 and 1, adding santos
// gives 1, and TIPO B with santos gives 4. An empty predicate removes it, leaving santos alone
// with rows 1 and 4.
TEST_F(GridFiltering, PredicateAndCriteriaCombineAndRefilterSeesNewState)
{
    QString wanted = QStringLiteral("A");
    grid.setRowPredicate([&](int row) { return table->value(row, "TIPO").toString() == wanted; });
    EXPECT_EQ(shownRows(grid), (std::vector<int>{0, 1}));

    grid.setFilterCriterion("CIDADE", Equals, "santos");
    EXPECT_EQ(shownRows(grid), std::vector<int>{1});

    wanted = QStringLiteral("B");
    grid.refilter();
    EXPECT_EQ(shownRows(grid), std::vector<int>{4});

    grid.setRowPredicate({});
    EXPECT_EQ(shownRows(grid), (std::vector<int>{1, 4}));
}

// Criteria are bound to the field name, not the column position, so the CIDADE criterion still
// finds rows 1 and 4 after CIDADE moves to column 0.
TEST_F(GridFiltering, CriteriaFollowTheirFieldWhenTheModelReopensWithOtherColumns)
{
    grid.setFilterCriterion("CIDADE", Equals, "santos");
    ASSERT_EQ(shownRows(grid), (std::vector<int>{1, 4}));

    // Same rows, CIDADE now first and NOME where CIDADE was.
    QStringList fields = customerFields();
    // Swaps the field names and every row's values alike, so each record keeps its data.
    fields.swapItemsAt(0, 2);
    QList<QVariantList> rows = customerRows();
    for (QVariantList &row : rows)
        row.swapItemsAt(0, 2);
    table->reset(fields, rows);

    EXPECT_EQ(shownRows(grid), (std::vector<int>{1, 4}));
}

// Column 2 is CIDADE in model order; editing source row 4 so it no longer matches hides it at
// once, with no refilter call.
TEST_F(GridFiltering, AnEditThatNoLongerMatchesHidesTheRow)
{
    grid.setFilterCriterion("CIDADE", Equals, "santos");
    table->setData(table->index(4, 2), QStringLiteral("Recife"), Qt::EditRole);
    EXPECT_EQ(shownRows(grid), std::vector<int>{1});
}

// `count`, `sum` and `sumUnderCode` are the expected footer texts under NOME, LIMITE and CODIGO.
struct FooterCase {
    const char *name;
    QList<FilterCriterion> criteria;
    const char *count;
    const char *sum;
    const char *sumUnderCode;
};

void PrintTo(const FooterCase &c, std::ostream *out)
{
    *out << c.name;
}


class GridFooter : public ::testing::TestWithParam<FooterCase> {};

TEST_P(GridFooter, SummarisesTheRowsShown)
{
    auto table = customerTable();
    TcxGridBandedView grid;
    grid.setSourceModel(table.get());
    grid.setFooterVisible(true);
    // The third summary sums LIMITE values but is displayed under CODIGO with a one-decimal
    // pattern. CIDADE has no summary, so its footer text is expected to be empty.
    grid.setFooterSummaries({FooterSummary{"NOME", SummaryKind::Count, {}, {}},
                             FooterSummary{"LIMITE", SummaryKind::Sum, "#,##0.00", {}},
                             FooterSummary{"CODIGO", SummaryKind::Sum, ",0.0", "LIMITE"}});
    grid.setFilterCriteria(GetParam().criteria);

    EXPECT_EQ(grid.footerText("NOME"), QString::fromUtf8(GetParam().count));
    EXPECT_EQ(grid.footerText("LIMITE"), QString::fromUtf8(GetParam().sum));
    EXPECT_EQ(grid.footerText("CODIGO"), QString::fromUtf8(GetParam().sumUnderCode));
    EXPECT_EQ(grid.footerText("CIDADE"), QString());
}

// The null LIMITE is skipped in sums; when no row is shown, the count is "0" and the sums are zero
// in each pattern.
INSTANTIATE_TEST_SUITE_P(
    Filters, GridFooter,
    ::testing::Values(FooterCase{"no filter, null skipped", {}, "6", "2.850,50", "2.850,5"},
                      FooterCase{"one city", criteriaOf({{"CIDADE", Equals, "campinas"}}), "3", "1.500,01", "1.500,0"},
                      FooterCase{"blocked", criteriaOf({{"STATUS", Equals, "Bloqueado"}}), "2", "1.250,50", "1.250,5"},
                      FooterCase{"nothing shown", criteriaOf({{"NOME", Contains, "zzz"}}), "0", "0,00", "0,0"}),
    CASE_NAMES_BY(name));

TEST_F(GridFiltering, FooterFollowsEditsAndReloads)
{
    grid.setFooterSummaries({FooterSummary{"NOME", SummaryKind::Count, {}, {}},
                             FooterSummary{"LIMITE", SummaryKind::Sum, "#,##0.00", {}}});
    ASSERT_EQ(grid.footerText("LIMITE"), QStringLiteral("2.850,50"));

    // Column 4 is LIMITE; source row 2 holds the null value, so setting it to 100 raises the sum
    // by exactly 100. Resetting to the first two rows gives a count of 2 and a sum of 1.750,50.
    table->setData(table->index(2, 4), 100.0, Qt::EditRole);
    EXPECT_EQ(grid.footerText("LIMITE"), QStringLiteral("2.950,50"));

    table->reset(customerFields(), customerRows().mid(0, 2));
    EXPECT_EQ(grid.footerText("NOME"), QStringLiteral("2"));
    EXPECT_EQ(grid.footerText("LIMITE"), QStringLiteral("1.750,50"));
}

} // namespace

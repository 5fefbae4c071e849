// Taking the display names out of a lookup's list SQL.
#include "framework/lookup/LookupList.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::LookupList;

namespace {
// Each case holds one SQL text, the statement expected once the aliases are taken out, and the
// display names expected in order.
struct ParseCase {
    const char *description;
    const char *sql;
    const char *statement; // compared with blanks simplified
    QStringList names;
};

// The suite is parameterised by ParseCase, so each entry in parseCases runs as its own named test.
class ListSql : public ::testing::TestWithParam<ParseCase> {};

// Removing an alias leaves a blank where it stood, and simplified() collapses that blank to the "
// , " seen in the expected statements. A repeated name such as "X" appears once in names, at its
// first place.
const ParseCase parseCases[] = {
    {"aliases after columns", R"(SELECT c.codigo_cliente "Código", c.razao_social "Razão Social" FROM t c)",
     "SELECT c.codigo_cliente , c.razao_social FROM t c", {"Código", "Razão Social"}},
    {"AS goes with the alias", R"(SELECT codigo AS "Código", nome as"Nome", base_as "Base" FROM t)",
     "SELECT codigo , nome , base_as FROM t", {"Código", "Nome", "Base"}},
    {"a repeated name is listed once", R"(SELECT a "X", b "Y", c "X" FROM t)", "SELECT a , b , c FROM t", {"X", "Y"}},
    {"quotes inside literals and comments are not aliases",
     "SELECT a \"A\" FROM t WHERE b <> 'x\"y' -- \"nota\"\n AND c = :cod", "SELECT a FROM t WHERE b <> 'x\"y' -- \"nota\" AND c = :cod",
     {"A"}},
    {"ROWID is a display name like the others", R"(SELECT ctid "ROWID", a "A" FROM t)", "SELECT ctid , a FROM t",
     {"ROWID", "A"}},
};

// Both outputs of LookupList::parse are checked for each case. The statement is checked with its
// whitespace normalised, and the display names exactly.
TEST_P(ListSql, DisplayNamesComeOutAndColumnsKeepTheirNames)
{
    const ParseCase &c = GetParam();
    const LookupList list = LookupList::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(list.statement.simplified(), QString::fromUtf8(c.statement));
    EXPECT_EQ(list.displayNames, c.names);
}

// CASE_NAMES_BY(description) names each instance after its description.
INSTANTIATE_TEST_SUITE_P(Lookup, ListSql, ::testing::ValuesIn(parseCases), CASE_NAMES_BY(description));
} // namespace

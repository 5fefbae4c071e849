/*
 * Table-driven checks of the pure QueueRules functions, with no widgets or database involved. Each
 * case gives the checked boxes, a row's tipo and block status, or a search mode, and compares the
 * result with a fixed expectation. The row-look, schedule-box and reload rules are checked across
 * their whole input space or across every tipo the boxes produce. Search modes are checked one by
 * one, then together, through searchModes(), so a new mode must also keep the equality and
 * empty-field rules.
 */
#include "support/CaseName.h"
#include "telemarketing/workspace/QueueRules.h"

#include <gtest/gtest.h>

using namespace vorix;
using namespace vorix::QueueRules;

// The five booleans of checked follow the box order that the cases show: agendados, atrasados, sem
// agenda, vendas, sem vendas.
struct TiposCase {
    const char *description;
    Categories checked;
    const char *expected;
};

class QueueTipos : public ::testing::TestWithParam<TiposCase> {};

TEST_P(QueueTipos, FollowTheCheckedBoxes)
{
    const TiposCase &c = GetParam();
    // The codes are joined in the order tipos returns them, so the "all" case also fixes that
    // order as each box's codes in box order.
    EXPECT_EQ(tipos(c.checked).join(QLatin1Char(',')), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QueueTipos,
    ::testing::Values(TiposCase{"none matches no row", {}, "0"},
                      TiposCase{"agendados", {true, false, false, false, false}, "A"},
                      TiposCase{"atrasados", {false, true, false, false, false}, "B"},
                      TiposCase{"sem agenda", {false, false, true, false, false}, "N,C"},
                      TiposCase{"vendas", {false, false, false, true, false}, "M,X,Z"},
                      TiposCase{"sem vendas", {false, false, false, false, true}, "L"},
                      TiposCase{"all", {true, true, true, true, true}, "A,B,N,C,M,X,Z,L"}),
    CASE_NAMES_BY(description));

struct LookCase {
    const char *tipo;
    const char *status;
    QRgb colour;
    const char *legenda;
};

class QueueRowLook : public ::testing::TestWithParam<LookCase> {};

// Each case checks the colour and the two-letter legend together for one tipo and block status.
TEST_P(QueueRowLook, ColourAndLegendByTipoAndBlock)
{
    const LookCase &c = GetParam();
    const QString tipo = QString::fromLatin1(c.tipo);
    const QString status = QString::fromLatin1(c.status);
    EXPECT_EQ(rowColour(tipo, status).rgb(), QColor(c.colour).rgb());
    EXPECT_EQ(legenda(tipo, status), QString::fromLatin1(c.legenda));
}

// In the blocked cases, A and B turn into the blocked look, while M and L keep their unblocked
// look, so the block only overrides some tipos.
INSTANTIATE_TEST_SUITE_P(
    Tipos, QueueRowLook,
    ::testing::Values(LookCase{"A", "Liberado", 0xFF006200, "AG"}, LookCase{"B", "Liberado", 0xFF8000FF, "AT"},
                      LookCase{"C", "Liberado", 0xFF006200, "AG"}, LookCase{"N", "Liberado", 0xFF000000, "NH"},
                      LookCase{"L", "Liberado", 0xFFC09601, "SV"}, LookCase{"M", "Liberado", 0xFF0000FF, "VR"},
                      LookCase{"X", "Liberado", 0xFF000000, "NH"}, LookCase{"Z", "Liberado", 0xFF000000, "NH"},
                      LookCase{"A", "Bloqueado", 0xFFFF0000, "BL"}, LookCase{"B", "Bloqueado", 0xFFFF0000, "BL"},
                      LookCase{"M", "Bloqueado", 0xFF0000FF, "VR"}, LookCase{"L", "Bloqueado", 0xFFC09601, "SV"}),
    [](const auto &info) { return std::string(info.param.tipo) + "_" + info.param.status; });

TEST(QueueScheduleBoxes, OneOfTheThreeStaysChecked)
{
    // With all boxes unchecked, unchecking Agendados or Atrasados asks for SemAgenda to be checked
    // again, and unchecking SemAgenda asks for Agendados.
    EXPECT_EQ(boxToCheckAgain(ScheduleBox::Agendados, {}), ScheduleBox::SemAgenda);
    EXPECT_EQ(boxToCheckAgain(ScheduleBox::Atrasados, {}), ScheduleBox::SemAgenda);
    EXPECT_EQ(boxToCheckAgain(ScheduleBox::SemAgenda, {}), ScheduleBox::Agendados);
    // When another of the three schedule boxes is still checked, nothing has to be checked again.
    EXPECT_EQ(boxToCheckAgain(ScheduleBox::Agendados, {false, true, false, false, false}), std::nullopt);
    // The attended boxes do not count.
    EXPECT_EQ(boxToCheckAgain(ScheduleBox::SemAgenda, {false, false, false, true, true}), ScheduleBox::Agendados);
}

TEST(QueueReload, OnlyWhenTheLoadedQueueNoLongerMatches)
{
    // mustReload is true exactly when its two flags are equal, as the four combinations show.
    EXPECT_TRUE(mustReload(true, true));
    EXPECT_TRUE(mustReload(false, false));
    EXPECT_FALSE(mustReload(true, false));
    EXPECT_FALSE(mustReload(false, true));
}

TEST(QueueSearchModes, ShowTheNameColumnTheySearchElseTheCompanysChoice)
{
    // In a name-search mode, the column searched is shown. In Data and Codigo the company's
    // tipoNomeCliente decides: "R" shows razao and "F" shows fantasia.
    const struct {
        SearchMode mode;
        const char *tipoNomeCliente;
        bool fantasia;
        bool razao;
    } cases[] = {
        {SearchMode::NomeFantasia, "R", true, false},
        {SearchMode::RazaoSocial, "F", false, true},
        {SearchMode::Data, "R", false, true},
        {SearchMode::Codigo, "F", true, false},
        {SearchMode::Cidade, "", true, false}, // no company row: the trade name
    };
    for (const auto &c : cases) {
        // The trace adds the mode's caption and the tipo to any failure inside the loop.
        SCOPED_TRACE(searchMode(c.mode).caption.toStdString() + " / " + c.tipoNomeCliente);
        const NameColumns shown = nameColumns(c.mode, QString::fromLatin1(c.tipoNomeCliente));
        EXPECT_EQ(shown.fantasia, c.fantasia);
        EXPECT_EQ(shown.razao, c.razao);
    }
    // Only the customer code is searched by equality; "Data" searches nothing.
    for (const SearchModeInfo &info : searchModes()) {
        EXPECT_EQ(info.equals, info.mode == SearchMode::Codigo) << info.caption.toStdString();
        EXPECT_EQ(info.field.isEmpty(), info.mode == SearchMode::Data) << info.caption.toStdString();
        // Comparing addresses requires searchMode to return a reference into the same storage that
        // searchModes iterates, at the mode's own position.
        EXPECT_EQ(&searchMode(info.mode), &info) << "modes in their own order";
    }
}

/*
 * Checks clocksTooFarApart on a table of server offsets against one fixed local time, then on two
 * date-times in different zones. Together these pin down three things: the three-hour boundary,
 * that the limit is the same ahead and behind, and that the comparison is by wall clock.
 */
#include "module/ClockCheck.h"

#include <QTimeZone>
#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::clocksTooFarApart;

struct ClockCase {
    const char *description;
    qint64 serverAheadMs;
    bool tooFar;
};

class ClockCheck : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockCheck, AcceptsUpToThreeHoursEitherWay)
{
    const ClockCase &c = GetParam();
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0));
    // The server time is the local one shifted by serverAheadMs, so a negative offset puts the
    // server behind: -180 * kMinute gives 07:00 against 10:00, which must still pass.
    EXPECT_EQ(clocksTooFarApart(local.addMSecs(c.serverAheadMs), local), c.tooFar) << c.description;
}

constexpr qint64 kMinute = 60 * 1000;
INSTANTIATE_TEST_SUITE_P(
    Differences, ClockCheck,
    ::testing::Values(ClockCase{"same time", 0, false}, ClockCase{"2h59 ahead", 179 * kMinute, false},
                      ClockCase{"exactly 3h ahead", 180 * kMinute, false},
                      ClockCase{"3h and 1 ms ahead", 180 * kMinute + 1, true},
                      ClockCase{"3h01 ahead", 181 * kMinute, true}, ClockCase{"2h59 behind", -179 * kMinute, false},
                      ClockCase{"exactly 3h behind", -180 * kMinute, false},
                      ClockCase{"3h01 behind", -181 * kMinute, true},
                      ClockCase{"a day apart", 24 * 60 * kMinute, true}),
                         CASE_NAMES_BY(description));

TEST(ClockCheck, ComparesWallClocksWhateverTheirTimeZones)
{
    // 10:00 in São Paulo and 10:00 UTC read the same on the wall.
    const QDateTime saoPaulo(QDate(2026, 12, 15), QTime(10, 0), QTimeZone("America/Sao_Paulo"));
    const QDateTime utc(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
    EXPECT_FALSE(clocksTooFarApart(saoPaulo, utc));
    // Adding 3 h 1 min to the UTC side's 10:00 gives 13:01, one minute past the limit on the wall,
    // so the zones do not hide a real difference either.
    EXPECT_TRUE(clocksTooFarApart(saoPaulo, utc.addSecs(3 * 3600 + 60)));
}

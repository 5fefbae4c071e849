#include "module/ClockCheck.h"

namespace vorix {

namespace {
constexpr qint64 kThreeHoursMs = 3LL * 60 * 60 * 1000;

// The reading as it stands on the wall, with no time zone arithmetic.
QDateTime wallClock(const QDateTime &dateTime)
{
    return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC);
}
} // namespace

bool clocksTooFarApart(const QDateTime &server, const QDateTime &local)
{
    const qint64 difference = wallClock(local).msecsTo(wallClock(server));
    return difference > kThreeHoursMs || difference < -kThreeHoursMs;
}

} // namespace vorix

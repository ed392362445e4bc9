/*
 * Checks the three clocks under virtual time, where only explicit steps move them, then the real
 * clock and the conversions between timestamps and calendar fields.
 */
#include "engine/system/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::int64_t kMidsummerNoon = 1782043200;  // 2026-06-21T12:00:00Z

TEST(Clock, SixtyVirtualStepsMakeOneSecondOnEveryClock) {
    Clock::useVirtual(kMidsummerNoon);
    const double steady = Clock::steady();
    const double upTime = Clock::upTime();
    for (int step = 0; step < 60; ++step) Clock::advance(1.0 / 60);

    EXPECT_EQ(Clock::wall(), kMidsummerNoon + 1);
    // Compared exactly, so rounding from sixty additions of 1.0/60 must not show.
    EXPECT_EQ(Clock::steady(), steady + 1);
    EXPECT_EQ(Clock::upTime(), upTime + 1);

    // Only the wall clock goes back a day; durations measured on the other two stay valid.
    Clock::shiftWall(-86400);
    EXPECT_EQ(Clock::wall(), kMidsummerNoon + 1 - 86400);
    EXPECT_EQ(Clock::steady(), steady + 1);
    EXPECT_EQ(Clock::upTime(), upTime + 1);
}

TEST(Clock, TheRealClockIgnoresAdvance) {
    const double steady = Clock::steady();
    Clock::advance(1e6);
    EXPECT_LT(Clock::steady() - steady, 1e3);
    EXPECT_NEAR(Clock::wall(), static_cast<double>(std::time(nullptr)), 1e3);
}

TEST(Clock, LocalTimeFollowsTheZoneAndItsSummerTime) {
    Clock::useVirtual(kMidsummerNoon);
    EXPECT_EQ(Clock::toLocal(kMidsummerNoon).tm_hour, 12);

    Clock::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    std::tm local = Clock::toLocal(kMidsummerNoon);
    // 12:00 UTC plus one hour for the zone and one for summer time gives 14:00, 7200 seconds
    // ahead.
    EXPECT_EQ(local.tm_hour, 14);
    EXPECT_EQ(local.tm_gmtoff, 7200);
    local.tm_mday += 10;  // The 31st of June.
    EXPECT_EQ(Clock::fromLocal(local), kMidsummerNoon + 10 * 86400);
    EXPECT_EQ(Clock::fromUtc(Clock::toUtc(-1)), -1);
    // A year too large for the calendar fields falls back to 1970, as tm_year counts from 1900.
    EXPECT_EQ(Clock::toUtc(INT64_MAX).tm_year, 70);
}

}  // namespace
}  // namespace engine

/*
 * Checks local date fields, comparisons and timers against a virtual clock and a fixed time zone,
 * both set before each test, so results do not depend on the machine. Time stands still unless a
 * test advances it.
 */
#include <gtest/gtest.h>

#include "core/time/VTDate.h"
#include "core/time/VTDateTimer.h"
#include "engine/system/Clock.h"

namespace vantor2d {
namespace {

class Dates : public testing::Test {
protected:
    static constexpr double kSundayNoon = 1'705'230'000.25;  // 2024-01-14 12:00 in Central Europe

    Dates() {
        Clock::useVirtual(kSundayNoon);
        Clock::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    }
};

TEST_F(Dates, FieldsAreLocalAndFollowEveryChange) {
    VTDate date;
    EXPECT_EQ(date.getString(), "2024-01-14 12:00:00");
    EXPECT_EQ(date.getWeekday(), 7);

    // One second short of midnight is still Sunday; the next second makes it Monday, day 1.
    date += 12 * 3600 - 1;
    EXPECT_TRUE(date.isSameDay(VTDate::now()));
    date += 1;
    EXPECT_FALSE(date.isSameDay(VTDate::now()));
    EXPECT_EQ(date.getWeekday(), 1);

    // Values out of range carry over: month 13 gives January 2025, and hour -1 moves the 15th back
    // to 23:00 on the 14th.
    date.setMonth(13);
    date.setHour(-1);
    EXPECT_EQ(date.getString(VTDate::kStringFormatDate), "2025-01-14");
    EXPECT_EQ(date.getString(VTDate::kStringFormatTime), "23:00:00");
    EXPECT_EQ(std::fmod(date.getSecondsSince1970(), 1), 0);
}

TEST_F(Dates, ADateInTheOtherSeasonKeepsItsHour) {
    VTDate* summer = VTDate::create(2024, 7, 14, 12, 0, 0);
    EXPECT_EQ(summer->getString(), "2024-07-14 12:00:00");
    // The offset must be worked out anew for January; keeping the summer one would move noon by an
    // hour.
    summer->setMonth(1);
    EXPECT_EQ(summer->getSecondsSince1970(), std::floor(kSundayNoon));
}

TEST_F(Dates, CompareToTheMicrosecondAndNeverWithNull) {
    const VTDate date;
    const VTDate* none = nullptr;
    EXPECT_TRUE(date == VTDate() && date <= VTDate() && date < date + 1e-6);
    EXPECT_FALSE(date == none || date < none || date <= none || date > none || date >= none);
    // In a subtraction null counts as 1970, but createWithSinceDate takes it as now and ignores
    // the 30.
    EXPECT_EQ(date - none, kSundayNoon);
    EXPECT_TRUE(date == VTDate::createWithSinceDate(none, 30));
}

TEST_F(Dates, TimersIgnoreTheWallClock) {
    const VTDateTimer* deadline = VTDateTimer::createWithSecondsSinceNow(5);
    Clock::advance(2);
    // Only the wall clock jumps a day, so 5 - 2 = 3 seconds remain.
    Clock::shiftWall(86400);
    EXPECT_DOUBLE_EQ(deadline->timeIntervalSinceDate(nullptr), 3);
    EXPECT_DOUBLE_EQ(*deadline + 2.5 - deadline, 2.5);
}

}  // namespace
}  // namespace vantor2d

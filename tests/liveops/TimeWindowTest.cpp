#include "liveops/common/TimeWindow.h"

#include "liveops/LiveOpsTest.h"
#include "liveops/common/EventWeek.h"

namespace plumvale {
namespace {

using Windows = LiveOpsTest;

TEST_F(Windows, EachPolicyAnswersAClockSetBack) {
    // A window of days 0 to 2, configured to last 3, with the clock then set back.
    const struct {
        ClockBack policy;
        int daysBack;
        int begin;
        int end;
    } cases[] = {
        {ClockBack::Restart, 10, -10, -7},  {ClockBack::Slide, 10, -10, -8},     {ClockBack::RewindWeeks, 20, -21, -19},
        {ClockBack::RewindWeeks, 2, -2, 2}, {ClockBack::TrimWeeks, 10, -10, -5}, {ClockBack::Stay, 10, 0, 2},
    };
    const double start = deviceNow();
    for (const auto& [policy, daysBack, begin, end] : cases) {
        SCOPED_TRACE(static_cast<int>(policy));
        TimeWindow window(policy, 3 * kDay);
        window.open(start, start + 2 * kDay);
        EXPECT_FALSE(window.followClock());

        Clock::shiftWall(-daysBack * kDay);
        EXPECT_TRUE(window.followClock());
        EXPECT_EQ(window.begin, start + begin * kDay);
        EXPECT_EQ(window.end, start + end * kDay);
        Clock::shiftWall(daysBack * kDay);
    }
}

TEST_F(Windows, WeeksCutFromAWindowFurtherAheadThanAnIntsSecondsReachLeaveItInThisWeek) {
    // As a clock that ran 73 years ahead leaves a window of two days, once it comes back.
    constexpr double kWeeksAhead = 3809.0 * kSecondsPerWeek;
    const double start = deviceNow();
    for (const ClockBack policy : {ClockBack::RewindWeeks, ClockBack::TrimWeeks}) {
        SCOPED_TRACE(static_cast<int>(policy));
        TimeWindow window(policy);
        window.open(start + kWeeksAhead, start + kWeeksAhead + 2 * kDay);
        EXPECT_TRUE(window.followClock());
        EXPECT_EQ(window.begin, start);
        EXPECT_EQ(window.end, start + 2 * kDay);
    }
}

TEST_F(Windows, WeeksFollowTheLocalCalendar) {
    Clock::setTimeZone("<+13>-13");  // Sunday 01:00
    EXPECT_EQ(getEventStartTime(Weekday::Friday, Weekday::Sunday), kStageTestTime);
    EXPECT_EQ(getEventStartTime(Weekday::Friday, Weekday::Saturday), kNoTime);
    EXPECT_EQ(getEventEndTime(Weekday::Sunday), kStageTestTime + 23 * kHour);
    EXPECT_EQ(getEventEndTime(Weekday::Saturday), kStageTestTime + 6 * kDay + 23 * kHour);
}

}  // namespace
}  // namespace plumvale

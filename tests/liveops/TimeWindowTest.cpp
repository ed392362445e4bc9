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

TEST_F(Windows, ANextOpeningAheadWaitsForItsPauseOnOneClock) {
    // Four days and a pause of three, as the challenge levels run. A clock set back an hour before the last one's
    // beginning leaves its next opening further ahead than a window and its pause, as one that ran ahead leaves it:
    // without the server's time, only the one that ran far ahead is due, and with it each waits for the pause on the
    // server's clock.
    constexpr double kYearsAhead = 578.0 * kSecondsPerWeek;
    constexpr double kToAnHourBeforeItsBeginning = 4.0 * kDay + kHour;
    const struct {
        const char* name;
        bool server;
        double ahead;
        double back;
        bool due;
    } cases[] = {
        {"ran ahead, without the server", false, kYearsAhead, 0, true},
        {"set back, without the server", false, 0, kToAnHourBeforeItsBeginning, false},
        {"ran ahead, with the server", true, kYearsAhead, 0, false},
        {"set back, with the server", true, 0, kToAnHourBeforeItsBeginning, false},
    };
    for (const auto& [name, server, ahead, back, due] : cases) {
        SCOPED_TRACE(name);
        if (server) fetchServerTime();
        ASSERT_EQ(serverNow().has_value(), server);
        RecurringWindow window(4 * kDay, 3 * kDay);
        const double opened = deviceNow();
        Clock::shiftWall(ahead);
        window.open();
        Clock::shiftWall(-ahead);
        skip(ahead > 0 ? 0 : 4 * kDay + 1);
        Clock::shiftWall(-back);
        EXPECT_EQ(window.isPauseOver(), due);
        if (due) continue;
        // Put right, it waits for its pause.
        Clock::shiftWall(back);
        skip(opened + 7 * kDay - kSecondsPerMinute - deviceNow());
        EXPECT_FALSE(window.isPauseOver()) << "a minute before its next opening";
        skip(2 * kSecondsPerMinute);
        EXPECT_TRUE(window.isPauseOver()) << "a minute after";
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

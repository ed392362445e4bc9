/*
 * Takes one weekly event through a weekend and on to its next opening under each clock offset. The
 * clock is shared, so the wall shift is undone after each case while the time advanced stays.
 */
#include "support/ClockOffsets.h"

#include <gtest/gtest.h>

#include "engine/system/Clock.h"
#include "liveops/common/EventWeek.h"

namespace plumvale {

void expectOneEventAWeekOnEachClock(const WeeklyEvent& event) {
    // Each begins on a Saturday at noon of the true date, two weeks after the last.
    const double firstSaturday = deviceNow();
    for (int week = 0; const auto& [name, fast] : kClockOffsets) {
        SCOPED_TRACE(name);
        engine::Clock::advance(firstSaturday + 2 * kSecondsPerWeek * week++ - deviceNow());
        engine::Clock::shiftWall(fast);
        ASSERT_TRUE(event.opens());
        event.finish();
        event.restart();
        EXPECT_FALSE(event.opens());
        // At 13:00 on Saturday this advances 48 h - 13 h - 1 min, to Sunday 23:59.
        engine::Clock::advance(2 * kSecondsPerDay - secondsIntoDay(deviceNow()) - kSecondsPerMinute);
        EXPECT_FALSE(event.opens()) << "Sunday, a minute before midnight";
        // Eleven minutes lead to Monday 00:10; with `daysToOpening` 2, it is Wednesday 00:10.
        engine::Clock::advance(event.daysToOpening * kSecondsPerDay + 11 * kSecondsPerMinute);
        EXPECT_TRUE(event.opens()) << "the next opening day";
        event.finish();
        engine::Clock::shiftWall(-fast);
    }
}

}  // namespace plumvale

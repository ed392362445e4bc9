/*
 * Checks in a child process that a watchdog still alive past its limit prints its name and ends
 * the process, while one destroyed in time leaves it running.
 */
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>

namespace plumvale {
namespace {

using namespace std::chrono_literals;

TEST(WatchdogTest, EndsTheProcessNamingWhatHangsUnlessItIsDismissedInTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { const Watchdog quick("level 1", 5); }
            const Watchdog watchdog("level 2340", 0.05);
            std::this_thread::sleep_for(5s);
            std::exit(0);
        },
        testing::ExitedWithCode(Watchdog::kHung), "^level 2340 hangs: it has run for more than 0.05 seconds\n$");
}

}  // namespace
}  // namespace plumvale

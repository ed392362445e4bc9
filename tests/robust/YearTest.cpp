// A year of play from a new installation: a launch for each session, the clock moving on between them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "robust/YearSessions.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

/// The chance that the year's choices draw from: the sessions' times, the bot's seeds, each offer taken or not. Under
/// this one the year buys in every kind of sale but those that its stretches meet and the endless sale, whose A/B group
/// it does not draw.
constexpr unsigned kYearSeed = 35;

/// The year is played in twelfths, each named for the month that it mostly falls in and each a case of its own that
/// goes on from where the one before came to, so that no case runs long, however far the player has come: CTest runs
/// them in turn, and keeps the player and the books between them in a folder of the build.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr int kMonthCount = std::size(kMonths);

/// The first day of the month, of a year of that many days; the month after the last is the year's end.
int firstDayOf(int month, int days) {
    return days * month / kMonthCount;
}

void playDays(int first, int last, YearSoFar& year, YearPlayer& player, const std::string& hostFile) {
    // A folder named in the environment keeps the player for a look after the run.
    const char* kept = std::getenv("SOAK_YEAR_DATA");
    for (int day = first; day < last && player.faults().empty(); ++day) {
        if (year.away.contains(day)) continue;
        for (const Session& session : sessionsOf(day, year.chance)) {
            std::ofstream(hostFile) << hostSettings(session.store, year.chance);
            ++year.sessions;
            // A kept player keeps what it was before the last session too, so that the session can be played again.
            if (kept && fs::exists(kept)) {
                fs::remove_all(std::string(kept) + ".before");
                fs::copy(kept, std::string(kept) + ".before", fs::copy_options::recursive);
                fs::copy_file(hostFile, std::string(kept) + ".before/host.json");
            }
            if (!player.play(session, year.chance)) break;
        }
    }
}

class YearOfPlay : public testing::TestWithParam<int> {};

TEST_P(YearOfPlay, NothingCrashesHangsOrTrapsThePlayerAndTheCoinsAreAllAccountedFor) {
    const int month = GetParam();
    const int days = settingFromEnvironment("SOAK_YEAR_DAYS", 28);
    // The calendar is the game's, in the driver's local time.
    setenv("TZ", "UTC", 1);
    const engine::TemporaryFolder folder;
    const std::string hostFile = folder.path("host.json");
    const char* kept = std::getenv("SOAK_YEAR_DATA");
    const std::string data = kept ? kept : folder.path("data");
    // A new player has no coins.
    YearSoFar year(kYearSeed, 0);
    YearPlayer player(data, hostFile, kYearWatchdogSeconds, year.ledger, year.calendar, year.sales);
    const std::unique_ptr<std::ofstream> diary = keepDiary(player, month > 0 && keptYear());

    if (month > 0 && keptYear()) {
        ASSERT_TRUE(goOnFrom(keptYear(), data, year, player)) << "the month before kept nothing whole";
    } else {
        year.away = daysAway(year.chance);
        // Run alone, a month plays those before it first.
        playDays(0, firstDayOf(month, days), year, player, hostFile);
    }
    playDays(firstDayOf(month, days), firstDayOf(month + 1, days), year, player, hostFile);

    if (month + 1 < kMonthCount) {
        if (keptYear()) keepYear(keptYear(), data, year, player);
        std::cout << "the year to day " << firstDayOf(month + 1, days) << ": " << year.sessions << " sessions; level "
                  << player.level() << " reached; " << year.ledger.balance() << " coins\n";
        EXPECT_EQ(yearFaults(player, year.ledger, year.calendar, year.sales), "");
        return;
    }
    year.sales.finish();
    std::cout << yearReport("the year", player, year.ledger, year.calendar, year.sales, year.sessions, days) << '\n';
    EXPECT_EQ(yearFaults(player, year.ledger, year.calendar, year.sales), "");
}

INSTANTIATE_TEST_SUITE_P(Months, YearOfPlay, testing::Range(0, kMonthCount),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kMonths[info.param]); });

}  // namespace
}  // namespace plumvale

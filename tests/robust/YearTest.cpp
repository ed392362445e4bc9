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

/// The chance that the year's choices draw from: the sessions' times, the bot's seeds, each offer taken or not. Under
/// this one the year buys in every kind of sale but those that its stretches meet and the endless sale, whose A/B group
/// it does not draw.
constexpr unsigned kYearSeed = 35;

TEST(Year, OfPlayNothingCrashesHangsOrTrapsThePlayerAndTheCoinsAreAllAccountedFor) {
    const int days = settingFromEnvironment("SOAK_YEAR_DAYS", 28);
    // The calendar is the game's, in the driver's local time.
    setenv("TZ", "UTC", 1);
    const engine::TemporaryFolder folder;
    const std::string hostFile = folder.path("host.json");
    std::mt19937 chance(kYearSeed);
    // A new player has no coins.
    CoinLedger ledger(0);
    Calendar calendar;
    Sales sales;
    // A folder named in the environment keeps the player for a look after the run.
    const char* kept = std::getenv("SOAK_YEAR_DATA");
    YearPlayer player(kept ? kept : folder.path("data"), hostFile, kYearWatchdogSeconds, ledger, calendar, sales);
    const std::unique_ptr<std::ofstream> diary = keepDiary(player);

    const std::set<int> away = daysAway(chance);
    int sessions = 0;
    for (int day = 0; day < days && player.faults().empty(); ++day) {
        if (away.contains(day)) continue;
        for (const Session& session : sessionsOf(day, chance)) {
            std::ofstream(hostFile) << hostSettings(session.store, chance);
            ++sessions;
            // A kept player keeps what it was before the last session too, so that the session can be played again.
            if (kept && std::filesystem::exists(kept)) {
                std::filesystem::remove_all(std::string(kept) + ".before");
                std::filesystem::copy(kept, std::string(kept) + ".before", std::filesystem::copy_options::recursive);
                std::filesystem::copy_file(hostFile, std::string(kept) + ".before/host.json");
            }
            if (!player.play(session, chance)) break;
        }
    }

    sales.finish();
    std::cout << yearReport("the year", player, ledger, calendar, sales, sessions, days) << '\n';
    EXPECT_EQ(yearFaults(player, ledger, calendar, sales), "");
}

}  // namespace
}  // namespace plumvale

// A year of play from a new installation: a launch for each session, the clock moving on between them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "robust/YearPlayer.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The chance that the year's choices draw from: the sessions' times, the bot's seeds, each offer taken or not.
constexpr unsigned kYearSeed = 34;
/// Monday, 28 December 2026, 00:00 UTC: the year takes in Christmas and the New Year twice.
constexpr std::time_t kFirstDay = 1798416000;
constexpr std::time_t kDay = 24 * 3600;
/// A command that takes this long in real time has hung.
constexpr double kWatchdogSeconds = 600;

const char* const kVideoOutcomes[] = {"completed", "completed", "completed", "skipped", "failed"};
/// Every three weeks the player plays the merge board until its energy runs out, from the 11th day on.
constexpr int kKeenEvery = 21;
constexpr int kKeenDay = 10;
/// The hours at which the player may open the game.
constexpr int kHours[] = {8, 12, 18, 22};

template <class T, std::size_t N>
const T& pick(const T (&choices)[N], std::mt19937& chance) {
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(chance)];
}

int between(int low, int high, std::mt19937& chance) {
    return std::uniform_int_distribution<int>(low, high)(chance);
}

/// Every answer of the store once, in any order, then one more.
std::vector<StoreOutcome> storeOutcomes(std::mt19937& chance) {
    std::vector<StoreOutcome> outcomes = Sales::outcomes();
    std::ranges::shuffle(outcomes, chance);
    outcomes.push_back(outcomes[std::uniform_int_distribution<std::size_t>(0, outcomes.size() - 1)(chance)]);
    return outcomes;
}

/// What the store and the adverts answer in one session, in the host's settings.
std::string hostSettings(const std::vector<StoreOutcome>& store, std::mt19937& chance) {
    const auto list = [](const std::vector<std::string>& outcomes) {
        std::string text;
        for (const std::string& outcome : outcomes) text += std::string(text.empty() ? "" : ", ") + '"' + outcome + '"';
        return "[" + text + "]";
    };
    std::vector<std::string> purchases, videos;
    for (StoreOutcome outcome : store) purchases.push_back(Sales::nameOf(outcome));
    for (int i = 0; i < 6; ++i) videos.push_back(pick(kVideoOutcomes, chance));
    return R"({"store": {"purchases": )" + list(purchases) + R"(}, "adverts": {"videos": )" + list(videos) + "}}";
}

/// The day's sessions, at their hours: one to three a day.
std::vector<Session> sessionsOf(int day, std::mt19937& chance) {
    std::vector<int> hours(std::begin(kHours), std::end(kHours));
    std::ranges::shuffle(hours, chance);
    hours.resize(between(1, 3, chance));
    std::ranges::sort(hours);
    std::vector<Session> sessions;
    for (int hour : hours) {
        const std::time_t when = kFirstDay + day * kDay + hour * 3600 + between(0, 59, chance) * 60;
        std::tm utc{};
        gmtime_r(&when, &utc);
        char time[32];
        std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
        const int minute = static_cast<int>((when - kFirstDay) / 60);
        sessions.push_back({{day, utc.tm_wday, 0, minute}, time, between(1, 1 << 20, chance), between(2, 4, chance)});
        sessions.back().store = storeOutcomes(chance);
    }
    sessions.front().keen = day % kKeenEvery == kKeenDay;
    return sessions;
}

/// Once a week the player stays away for two to four days. Drawn for a whole year, so that a shorter run plays the
/// first days of the long one.
std::set<int> daysAway(std::mt19937& chance) {
    constexpr int kWeeks = 53;
    std::set<int> away;
    for (int week = 0; week < kWeeks; ++week) {
        const int first = week * 7 + between(1, 6, chance);
        for (int day = first, last = first + between(2, 4, chance); day < last; ++day) away.insert(day);
    }
    return away;
}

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
    YearPlayer player(kept ? kept : folder.path("data"), hostFile, kWatchdogSeconds, ledger, calendar, sales);
    std::ofstream diary;
    if (const char* file = std::getenv("SOAK_YEAR_DIARY")) {
        diary.open(file);
        player.followIn(&diary);
    }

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
    std::ostringstream table;
    calendar.print(table);
    table << '\n';
    sales.print(table);
    table << "\n"
          << sessions << " sessions over " << days << " days, " << sales.purchases() << " purchases asked; level "
          << player.level() << " reached; coins from " << ledger.start() << " to " << ledger.balance()
          << "\nearned by scene:";
    for (const auto& [scene, coins] : ledger.earned()) table << ' ' << scene << ':' << coins;
    table << "\nspent by scene:";
    for (const auto& [scene, coins] : ledger.spent()) table << ' ' << scene << ':' << coins;
    std::cout << table.str() << '\n';
    if (const char* file = std::getenv("SOAK_YEAR_CALENDAR")) std::ofstream(file) << table.str() << '\n';

    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        return text;
    };
    EXPECT_EQ(joined(player.faults()), "");
    EXPECT_EQ(joined(ledger.faults()), "");
    EXPECT_EQ(joined(calendar.faults()), "");
    EXPECT_EQ(joined(sales.faults()), "");
}

}  // namespace
}  // namespace plumvale

/*
 * Plans the launches of a simulated year and keeps the books around them. The draws for days away,
 * session times, store answers and host settings come from a generator that the caller passes in,
 * so adding, dropping or reordering a draw changes whatever is drawn from it afterwards. The year
 * so far can be saved to a folder together with the game's data and taken up again from there. At
 * the end, the player's, ledger's, calendar's and sales' results become one report and one list of
 * faults.
 */
#include "robust/YearSessions.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "robust/Kept.h"
#include "support/Program.h"

namespace plumvale {
namespace {

constexpr std::time_t kDay = 24 * 3600;
// Repeats set the odds: a video completes three times in five.
const char* const kVideoOutcomes[] = {"completed", "completed", "completed", "skipped", "failed"};
/// Every three weeks the player plays the merge board until its energy runs out, from the 11th day on.
constexpr int kKeenEvery = 21;
// Days count from 0, so this is the 11th; with the period above, the keen days are 10, 31, 52 and
// so on.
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

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

// Reads the date as UTC, where each day has 86400 seconds, so summer time cannot shift the
// division.
int dayOfPlay(const std::string& date) {
    std::tm utc{};
    std::istringstream(date) >> std::get_time(&utc, "%Y-%m-%d");
    return static_cast<int>((timegm(&utc) - kYearsFirstDay) / kDay);
}

// Each outcome comes once in random order, then one of them again. The list must not be empty, or
// `size() - 1` would wrap around.
std::vector<StoreOutcome> storeOutcomes(std::mt19937& chance) {
    std::vector<StoreOutcome> outcomes = Sales::outcomes();
    std::ranges::shuffle(outcomes, chance);
    outcomes.push_back(outcomes[std::uniform_int_distribution<std::size_t>(0, outcomes.size() - 1)(chance)]);
    return outcomes;
}

// The JSON is put together by hand without escaping, so outcome names must hold no quotes or
// backslashes.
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

std::vector<Session> sessionsOf(int day, std::mt19937& chance) {
    std::vector<int> hours(std::begin(kHours), std::end(kHours));
    std::ranges::shuffle(hours, chance);
    // Cutting the shuffled list leaves one to three different hours; sorting then puts the
    // launches in order of time. At least one is left, which `front()` below relies on.
    hours.resize(between(1, 3, chance));
    std::ranges::sort(hours);
    std::vector<Session> sessions;
    for (int hour : hours) {
        const std::time_t when = kYearsFirstDay + day * kDay + hour * 3600 + between(0, 59, chance) * 60;
        std::tm utc{};
        gmtime_r(&when, &utc);
        // Counted from the year's first day, not from midnight: 8:30 on day 1 gives 1440 + 510 =
        // 1950.
        const int minute = static_cast<int>((when - kYearsFirstDay) / 60);
        sessions.push_back(
            {{day, utc.tm_wday, 0, minute}, driverTime(when), between(1, 1 << 20, chance), between(2, 4, chance)});
        sessions.back().store = storeOutcomes(chance);
    }
    sessions.front().keen = day % kKeenEvery == kKeenDay;
    return sessions;
}

// One absence of two to four days starts in each week. A start on day 6 with four days covers 6 to
// 9, running into the next week, where the set absorbs any overlap. Day 0 is never away.
std::set<int> daysAway(std::mt19937& chance) {
    constexpr int kWeeks = 53;
    std::set<int> away;
    for (int week = 0; week < kWeeks; ++week) {
        const int first = week * 7 + between(1, 6, chance);
        for (int day = first, last = first + between(2, 4, chance); day < last; ++day) away.insert(day);
    }
    return away;
}

const char* keptYear() {
    return std::getenv("PLUMVALE_KEPT_YEAR");
}

// Replaces whatever the folder held. The books are written last, so if copying the data fails,
// `goOnFrom` finds none and declines the folder.
void keepYear(const std::string& folder, const std::string& data, YearSoFar& year, YearPlayer& player) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(data, folder + "/data", std::filesystem::copy_options::recursive);
    std::ofstream books(folder + "/books");
    KeptWriter writer(books);
    writer(year, player);
}

// Must read in the order `keepYear` writes. On false, `data` is untouched, but `year` and `player`
// may already have been changed by the reading.
bool goOnFrom(const std::string& folder, const std::string& data, YearSoFar& year, YearPlayer& player) {
    std::ifstream books(folder + "/books");
    KeptReader reader(books);
    reader(year, player);
    if (!books || !std::filesystem::exists(folder + "/data")) return false;
    std::filesystem::remove_all(data);
    std::filesystem::copy(folder + "/data", data, std::filesystem::copy_options::recursive);
    return true;
}

// The player keeps only a raw pointer, so the caller must hold the returned stream for as long as
// the player plays. Null when no diary is wanted.
std::unique_ptr<std::ofstream> keepDiary(YearPlayer& player, bool goesOn) {
    const char* file = std::getenv("SOAK_YEAR_DIARY");
    if (!file) return nullptr;
    auto diary = std::make_unique<std::ofstream>(file, goesOn ? std::ios::app : std::ios::trunc);
    player.followIn(diary.get());
    return diary;
}

std::string yearReport(const std::string& title, const YearPlayer& player, const CoinLedger& ledger,
                       const Calendar& calendar, const Sales& sales, int sessions, int days) {
    std::ostringstream table;
    table << "== " << title << "\n\n";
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
    table << '\n';
    // Appends, so reports of several runs collect in one file.
    if (const char* file = std::getenv("SOAK_YEAR_CALENDAR")) std::ofstream(file, std::ios::app) << table.str() << '\n';
    return table.str();
}

// Empty when nothing went wrong; otherwise one fault per line.
std::string yearFaults(const YearPlayer& player, const CoinLedger& ledger, const Calendar& calendar,
                       const Sales& sales) {
    return joined(player.faults()) + joined(ledger.faults()) + joined(calendar.faults()) + joined(sales.faults());
}

}  // namespace plumvale

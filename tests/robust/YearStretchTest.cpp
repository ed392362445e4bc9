// Short stretches of the year's player on the dates of the sales that a year from its first day cannot meet, each from
// a player made at a level where the sale opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "robust/Journey.h"
#include "robust/YearSessions.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

using enum StoreOutcome;

struct Stretch {
    const char* name;
    /// The kind of sale, as `Sales` names it, in which alone the stretch buys.
    const char* kind;
    /// Its first day, inside the sale's window; the player is made on the morning of that day.
    const char* firstDay;
    int level;
    /// The days from the first to the one after the sale's end, where it opens on the first. The short form plays
    /// until the kind has met each outcome, the soak's all of them.
    int days;
    /// What the store answers, in this order, until the kind has met each.
    std::vector<StoreOutcome> outcomes;
    /// The chance that its sessions draw from.
    unsigned chance = 1;
    /// The feature of the calendar whose button must have come and gone when all the days are played.
    const char* button = "holiday sale";
};

/// Under these chances the first session draws the A/B group of the endless treasure, or that of the endless sale:
/// the year meets the one that its own draw gives.
constexpr unsigned kDrawsTheEndlessTreasure = 2;
constexpr unsigned kDrawsTheEndlessSale = 10;
/// Under this one the bot loses level 30 in the first session.
constexpr unsigned kLosesLevel30AtOnce = 4;

/// A holiday sale runs a week from the launch that opens it, the endless treasure's edition five days, and the endless
/// sale to the end of the Sunday after it opens.
constexpr int kToTheHolidaySalesEnd = 9;
constexpr int kToTheTreasuresEnd = 7;
constexpr int kToTheEndlessSalesEnd = 8;

const Stretch kStretches[] = {
    // The first design of New Year's, which comes back three days after the year's last.
    {.name = "SinglePackHolidaySale",
     .kind = "holiday sale, single",
     .firstDay = "2027-12-30",
     .level = 30,
     .days = kToTheHolidaySalesEnd,
     .outcomes = {Failed, Cancelled, Pending}},
    {.name = "SaintPatricksOwnSaleOf2028",
     .kind = "Saint Patrick's sale",
     .firstDay = "2028-03-12",
     .level = 30,
     .days = kToTheHolidaySalesEnd,
     .outcomes = {Cancelled, Failed, Completed}},
    {.name = "SaintPatricksOwnSaleOf2030",
     .kind = "Saint Patrick's sale",
     .firstDay = "2030-03-13",
     .level = 30,
     .days = kToTheHolidaySalesEnd,
     .outcomes = {Cancelled, Redelivered}},
    {.name = "FifthAnniversarySale",
     .kind = "fifth anniversary sale",
     .firstDay = "2030-09-03",
     .level = 30,
     .days = kToTheHolidaySalesEnd,
     .outcomes = {Failed, Cancelled, Completed}},
    // Only a player who has never paid meets it, on a level lost; it has no button.
    {.name = "PlayOnOffer",
     .kind = "play-on offer",
     .firstDay = "2027-03-01",
     .level = 30,
     .days = 4,
     .outcomes = {Cancelled, Failed, Completed},
     .chance = kLosesLevel30AtOnce,
     .button = nullptr},
    {.name = "EndlessTreasure",
     .kind = "endless treasure",
     .firstDay = "2027-03-01",
     .level = 50,
     .days = kToTheTreasuresEnd,
     .outcomes = {Completed, Cancelled, Pending, Failed, Redelivered},
     .chance = kDrawsTheEndlessTreasure,
     .button = "endless treasure"},
    {.name = "EndlessSale",
     .kind = "endless sale",
     .firstDay = "2027-03-01",
     .level = 50,
     .days = kToTheEndlessSalesEnd,
     .outcomes = {Pending, Failed, Redelivered, Cancelled, Completed},
     .chance = kDrawsTheEndlessSale,
     .button = "endless sale"},
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << stretch.name;
}

class YearStretch : public testing::TestWithParam<Stretch> {};

/// What the store has still to answer in the kind, in the stretch's order.
std::vector<StoreOutcome> stillToMeet(const Stretch& stretch, const Sales& sales) {
    const std::set<StoreOutcome> met = sales.outcomesMet(stretch.kind);
    std::vector<StoreOutcome> left;
    for (StoreOutcome outcome : stretch.outcomes)
        if (!met.contains(outcome)) left.push_back(outcome);
    return left;
}

std::string namesOf(const std::vector<StoreOutcome>& outcomes) {
    std::string names;
    for (StoreOutcome outcome : outcomes) names += (names.empty() ? "" : ", ") + Sales::nameOf(outcome);
    return names;
}

TEST_P(YearStretch, BuysInTheSaleThatTheYearsDatesMissWithEachOutcome) {
    const Stretch& stretch = GetParam();
    setenv("TZ", "UTC", 1);
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data"), hostFile = folder.path("host.json");
    const ProgramRun made = drive("level " + std::to_string(stretch.level) + "\nstate\n",
                                  "--data " + data + " --time " + stretch.firstDay + "T07:00:00Z");
    ASSERT_EQ(made.status, 0) << made.errors;
    const std::optional<Progress> start = lastProgress(made.out);
    ASSERT_TRUE(start);

    std::mt19937 chance(stretch.chance);
    CoinLedger ledger(start->coins);
    Calendar calendar;
    Sales sales;
    sales.buyOnlyIn(stretch.kind);
    YearPlayer player(data, hostFile, kYearWatchdogSeconds, ledger, calendar, sales);
    const std::unique_ptr<std::ofstream> diary = keepDiary(player);
    // The soak plays on to the sale's end.
    const bool toTheEnd = std::getenv("SOAK_YEAR_DAYS");
    const int first = dayOfPlay(stretch.firstDay);
    int sessions = 0, day = first;
    for (; day < first + stretch.days && player.faults().empty(); ++day) {
        if (!toTheEnd && stillToMeet(stretch, sales).empty()) break;
        for (Session& session : sessionsOf(day, chance)) {
            session.store = stillToMeet(stretch, sales);
            std::ofstream(hostFile) << hostSettings(session.store, chance);
            ++sessions;
            if (!player.play(session, chance)) break;
        }
    }

    sales.finish();
    std::cout << yearReport(std::string("a stretch from ") + stretch.firstDay + " for the " + stretch.kind, player,
                            ledger, calendar, sales, sessions, day - first)
              << '\n';
    EXPECT_EQ(yearFaults(player, ledger, calendar, sales), "");
    EXPECT_EQ(namesOf(stillToMeet(stretch, sales)), "")
        << "the " << stretch.kind << " did not meet these outcomes of the store in " << stretch.days << " days";
    if (toTheEnd && stretch.button) {
        EXPECT_TRUE(calendar.cameAndWent(stretch.button))
            << "the " << stretch.button << "'s button did not come and go";
    }
}

/// The modes that play their own levels from their own screens, and the first level at which both are open.
constexpr const char* kModes[] = {"challenge levels", "dream ladder"};
constexpr int kBothModesOpen = 151;
/// The days within which the player has played, won and been paid in each mode. A challenge stage pays only for its
/// levels won within its window, which a path of play meets on few of its weeks, and a change to any screen moves the
/// path: twice the four weeks that the chance below takes leave room for that.
constexpr int kMostModeDays = 56;
/// Under this chance the player wins a challenge stage, and a step of the dream ladder whose run it then gives up.
constexpr unsigned kPaysInEachMode = 12;
constexpr char kModesFirstDay[] = "2027-01-04";

bool eachModePaid(const Calendar& calendar) {
    return std::ranges::all_of(kModes, [&](const char* mode) { return calendar.modeLevels(mode).payments > 0; });
}

/// The days are played in weeks, each a case of its own that goes on from where the one before came to, so that no
/// case runs long: CTest runs them in turn, and keeps the player and the books between them in a folder of the build.
/// A week after both modes have paid plays no day and checks what the last one found.
const char* const kWeeks[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"};
constexpr int kWeekCount = std::size(kWeeks);
constexpr int kWeekDays = kMostModeDays / kWeekCount;
static_assert(kWeekDays * kWeekCount == kMostModeDays, "the weeks play every day of the stretch");

/// A player made at the level where both modes are open, on the morning of the first day, with the coins it holds.
void makeModesPlayer(const std::string& data, YearSoFar& year) {
    const ProgramRun made = drive("level " + std::to_string(kBothModesOpen) + "\nstate\n",
                                  "--data " + data + " --time " + kModesFirstDay + "T07:00:00Z");
    ASSERT_EQ(made.status, 0) << made.errors;
    const std::optional<Progress> start = lastProgress(made.out);
    ASSERT_TRUE(start);
    year.ledger = CoinLedger(start->coins);
    year.day = dayOfPlay(kModesFirstDay);
}

/// Plays on to the day, or until each mode has paid.
void playModesUntil(int last, YearSoFar& year, YearPlayer& player, const std::string& hostFile) {
    for (; year.day < last && player.faults().empty() && !eachModePaid(year.calendar); ++year.day) {
        for (const Session& session : sessionsOf(year.day, year.chance)) {
            std::ofstream(hostFile) << hostSettings(session.store, year.chance);
            ++year.sessions;
            if (!player.play(session, year.chance)) break;
        }
    }
}

class ModesOfTheYear : public testing::TestWithParam<int> {};

TEST_P(ModesOfTheYear, LevelsArePlayedFromTheirScreensAndTheirRewardsPayOnceForWhatWasWon) {
    const int week = GetParam();
    setenv("TZ", "UTC", 1);
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data"), hostFile = folder.path("host.json");
    YearSoFar year(kPaysInEachMode, 0);
    YearPlayer player(data, hostFile, kYearWatchdogSeconds, year.ledger, year.calendar, year.sales);
    const std::unique_ptr<std::ofstream> diary = keepDiary(player, week > 0 && keptYear());
    const int first = dayOfPlay(kModesFirstDay);
    if (week > 0 && keptYear()) {
        ASSERT_TRUE(goOnFrom(keptYear(), data, year, player)) << "the week before kept nothing whole";
    } else {
        makeModesPlayer(data, year);
        if (HasFatalFailure()) return;
        // Run alone, a week plays those before it first.
        playModesUntil(first + week * kWeekDays, year, player, hostFile);
    }
    playModesUntil(first + (week + 1) * kWeekDays, year, player, hostFile);

    if (week + 1 < kWeekCount) {
        if (keptYear()) keepYear(keptYear(), data, year, player);
        EXPECT_EQ(yearFaults(player, year.ledger, year.calendar, year.sales), "");
        return;
    }
    year.sales.finish();
    std::cout << yearReport(std::string("the modes from ") + kModesFirstDay, player, year.ledger, year.calendar,
                            year.sales, year.sessions, year.day - first)
              << '\n';
    EXPECT_EQ(yearFaults(player, year.ledger, year.calendar, year.sales), "");
    for (const char* mode : kModes) {
        const ModeLevels levels = year.calendar.modeLevels(mode);
        EXPECT_GT(levels.won, 0) << "the " << mode << " won none of " << levels.played << " levels";
        EXPECT_GT(levels.coins, 0) << "the " << mode << " paid nothing in " << kMostModeDays << " days";
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, ModesOfTheYear, testing::Range(0, kWeekCount),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kWeeks[info.param]); });
INSTANTIATE_TEST_SUITE_P(Year, YearStretch, testing::ValuesIn(kStretches),
                         [](const testing::TestParamInfo<Stretch>& info) { return info.param.name; });

}  // namespace
}  // namespace plumvale

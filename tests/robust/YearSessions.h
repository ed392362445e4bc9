#pragma once

#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "robust/YearPlayer.h"

namespace plumvale {

/// Monday, 28 December 2026, 00:00 UTC: the year takes in Christmas and the New Year twice.
constexpr std::time_t kYearsFirstDay = 1798416000;
/// A command of the year's player that takes this long in real time has hung.
constexpr double kYearWatchdogSeconds = 600;

/// The day of the year of play on which a date such as "2028-03-12" falls, counted from its first.
int dayOfPlay(const std::string& date);

/// Every answer of the store once, in any order, then one more.
std::vector<StoreOutcome> storeOutcomes(std::mt19937& chance);
/// What the store and the adverts answer in one session, in the host's settings.
std::string hostSettings(const std::vector<StoreOutcome>& store, std::mt19937& chance);
/// The day's sessions, at their hours: one to three a day, each with every answer of the store.
std::vector<Session> sessionsOf(int day, std::mt19937& chance);
/// Once a week the player stays away for two to four days. Drawn for a whole year, so that a shorter run plays the
/// first days of the long one.
std::set<int> daysAway(std::mt19937& chance);

/// All that a run of the year's player has come to between two sessions, beside the player's data folder and the
/// player's own: what a case that goes on from where an earlier one came to reads.
struct YearSoFar {
    YearSoFar(unsigned seed, int coins) : chance(seed), ledger(coins) {}

    std::mt19937 chance;
    CoinLedger ledger;
    Calendar calendar;
    Sales sales;
    std::set<int> away;
    int sessions = 0;
    /// The day to play next.
    int day = 0;

    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(chance, ledger, calendar, sales, away, sessions, day);
    }
};
/// Where CTest has the cases of a run played in turn keep it for the next; none when a case runs alone.
const char* keptYear();
/// Keeps the player's data folder and the books in the folder, for the next case.
void keepYear(const std::string& folder, const std::string& data, YearSoFar& year, YearPlayer& player);
/// Goes on from what the case before kept there; false when it kept nothing whole.
bool goOnFrom(const std::string& folder, const std::string& data, YearSoFar& year, YearPlayer& player);

/// Where the player writes every command and state, when SOAK_YEAR_DIARY names a file; nothing otherwise. A run that
/// goes on from an earlier one's writes after what that wrote.
std::unique_ptr<std::ofstream> keepDiary(YearPlayer& player, bool goesOn = false);

/// What a run of the year's player comes to: the calendar, the sales, the level and the coins, as tables; written
/// after what the file that SOAK_YEAR_CALENDAR names holds, where it names one.
std::string yearReport(const std::string& title, const YearPlayer& player, const CoinLedger& ledger,
                       const Calendar& calendar, const Sales& sales, int sessions, int days);
/// Every fault that the player and its books found, a line each.
std::string yearFaults(const YearPlayer& player, const CoinLedger& ledger, const Calendar& calendar,
                       const Sales& sales);

}  // namespace plumvale

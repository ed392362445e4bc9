/*
 * Reconstructs a player's coin balance from the host's log and compares it with what the game
 * itself counts. The log is parsed from its beginning at each check, and the ledger remembers how
 * many changes it has already taken, so only new ones are added to the running balance. Balance
 * and level carry over from one launch to the next, which lets the next launch's opening figures
 * be checked against them.
 */
#include "robust/CoinLedger.h"

#include <sstream>

#include "engine/system/Files.h"

namespace plumvale {

CoinLog readCoinLog(const std::string& hostLog) {
    CoinLog log;
    // A log that cannot be read counts as empty, so it yields no launch figures and no changes.
    std::istringstream lines(engine::Files::readText(hostLog).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string method;
        words >> method;
        if (method == "appLaunch") {
            // appLaunch FIRST LANGUAGE LEVEL TOWN COINS
            std::string first, language;
            int level = 0, town = 0, coins = 0;
            if (words >> first >> language >> level >> town >> coins) {
                log.atLaunch = coins;
                log.levelAtLaunch = level;
            }
        } else if (method == "levelEnd") {
            // The balance is the last field but five. A purchase reports one too, but from before its coins.
            std::vector<std::string> fields;
            for (std::string field; words >> field;) fields.push_back(field);
            constexpr std::size_t kFromTheEnd = 6;
            // With eight fields the balance is at index 2; a line with fewer than six is skipped.
            if (fields.size() >= kFromTheEnd)
                log.changes.push_back({.before = std::stoi(fields[fields.size() - kFromTheEnd])});
        } else if (method == "coinsChanged") {
            // coinsChanged SPENT SPENT_SCENE EARNED_SCENE COINS BEFORE
            std::string spent;
            int spentScene = 0, earnedScene = 0;
            CoinChange change;
            if (!(words >> spent >> spentScene >> earnedScene >> change.coins >> change.before)) continue;
            change.spent = spent == "true";
            change.scene = change.spent ? spentScene : earnedScene;
            log.changes.push_back(change);
        }
    }
    return log;
}

// Must come before the first check of a new launch's log, since `taken_` is an index into the
// changes of one log. The balance and level stay, to be compared with that launch.
void CoinLedger::launched() {
    taken_ = 0;
    launchTaken_ = false;
}

std::vector<CoinChange> CoinLedger::check(const std::string& hostLog, int gameCoins, int gameLevel,
                                          const std::string& where) {
    const CoinLog log = readCoinLog(hostLog);
    std::vector<CoinChange> taken;
    if (!launchTaken_ && log.atLaunch) {
        launchTaken_ = true;
        if (*log.atLaunch != balance_) {
            faults_.push_back(where + ": the launch found " + std::to_string(*log.atLaunch) + " coins where " +
                              std::to_string(balance_) + " were left");
            // Going on from the launch's figure keeps one discrepancy from being reported again at
            // each later change.
            balance_ = *log.atLaunch;
        }
        if (level_ && log.levelAtLaunch != level_) {
            faults_.push_back(where + ": the launch found level " + std::to_string(log.levelAtLaunch.value_or(0)) +
                              " where " + std::to_string(*level_) + " was left");
        }
    }
    level_ = gameLevel;
    for (; taken_ < log.changes.size(); ++taken_) {
        const CoinChange& change = log.changes[taken_];
        if (change.before != balance_) {
            const std::string what = change.coins == 0
                                         ? "the end of a level reported "
                                         : "a change of " + std::to_string(change.coins) + " coins (scene " +
                                               std::to_string(change.scene) + ") began from ";
            faults_.push_back(where + ": " + what + std::to_string(change.before) + " where the log makes " +
                              std::to_string(balance_));
        }
        // A level's end only confirms the balance, so it is neither added up nor returned.
        if (change.coins == 0) continue;
        // From 200, "coinsChanged true 3 0 50 200" leaves 150 and adds 50 to `spent_[3]`.
        balance_ += change.spent ? -change.coins : change.coins;
        (change.spent ? spent_ : earned_)[change.scene] += change.coins;
        taken.push_back(change);
    }
    if (gameCoins != balance_) {
        faults_.push_back(where + ": the game counts " + std::to_string(gameCoins) + " coins where the log makes " +
                          std::to_string(balance_));
        balance_ = gameCoins;
    }
    return taken;
}

}  // namespace plumvale

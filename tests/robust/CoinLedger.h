#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumvale {

/// A change of the player's coins as analytics heard of it. An event that only reports the balance, as the end of a
/// level does, is a change of no coins.
struct CoinChange {
    bool spent = false;
    /// Where they were spent or came from, as analytics numbers it.
    int scene = 0;
    int coins = 0;
    /// The balance before, as the game reported it.
    int before = 0;
};

/// What a host log says of the coins: the balance and the level at the launch, and each change since, in order.
struct CoinLog {
    std::optional<int> atLaunch;
    std::optional<int> levelAtLaunch;
    std::vector<CoinChange> changes;
};
CoinLog readCoinLog(const std::string& hostLog);

/// The coins that the analytics log accounts for, followed through a year of launches. Each change must start from
/// the balance that the ones before it left, and the game's own count must equal the balance whenever it is looked at.
/// The log's other count, the player's level, must be at each launch where the last one left it.
class CoinLedger {
public:
    explicit CoinLedger(int start) : balance_(start), start_(start) {}

    /// A new launch, whose log is read from its start. It must begin where the last one ended.
    void launched();
    /// Takes the changes that the log holds beyond those taken, and compares the game's count with the balance. Gives
    /// the changes of coins taken.
    std::vector<CoinChange> check(const std::string& hostLog, int gameCoins, int gameLevel, const std::string& where);

    int balance() const { return balance_; }
    int start() const { return start_; }
    /// Coins earned and spent over the year, by analytics' scene.
    const std::map<int, int>& earned() const { return earned_; }
    const std::map<int, int>& spent() const { return spent_; }
    /// Every disagreement, each naming where it was found.
    const std::vector<std::string>& faults() const { return faults_; }

    /// Its books, to a keeper that writes or reads them (`Kept.h`).
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(balance_, start_, level_, taken_, launchTaken_, earned_, spent_, faults_);
    }

private:
    int balance_;
    int start_;
    /// The level that the game showed last; none before the first look.
    std::optional<int> level_;
    std::size_t taken_ = 0;
    bool launchTaken_ = false;
    std::map<int, int> earned_, spent_;
    std::vector<std::string> faults_;
};

}  // namespace plumvale

#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace plumvale {

/// Where the player stood when the hub was looked at.
struct Moment {
    /// Counted from the first day of the year of play.
    int day = 0;
    /// 0 for Sunday, as the calendar counts.
    int weekday = 0;
    int level = 0;
    /// Counted from the start of the first day.
    int minute = 0;

    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(day, weekday, level, minute);
    }
};

/// "3-9, 17" for the days 3 to 9 and 17, "-" for none.
std::string dayRanges(const std::set<int>& days);

/// What a mode that plays its own levels came to: its levels played and won, and the rewards that it paid for them.
struct ModeLevels {
    int played = 0, won = 0, payments = 0, coins = 0;

    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(played, won, payments, coins);
    }
};

/// What opened when: each feature's days with its button on the level map, its dialogs shown, and the days on which
/// it paid coins. Each observation is checked against the feature's window, and a breach is kept with its day.
class Calendar {
public:
    /// The classes of the features' buttons on the level map.
    static std::vector<std::string> featureButtons();

    /// The feature buttons among the classes that the level map shows.
    void sawHub(const Moment& moment, const std::set<std::string>& classes);
    void sawDialog(const Moment& moment, const std::string& className);
    /// Coins paid from analytics' scene, by the player's action of that number: one action may pay several.
    void paid(const Moment& moment, int scene, int coins, int action);
    /// A level of a mode that plays its own levels, such as the challenge levels, played to its end.
    void playedInMode(const std::string& feature, bool won);

    ModeLevels modeLevels(const std::string& feature) const;
    /// Whether the feature's button came onto the map and later went from it, as a sale that has ended does.
    bool cameAndWent(const std::string& feature) const;

    /// A table: for each feature, the days on which it opened, paid and closed.
    void print(std::ostream& out) const;
    const std::vector<std::string>& faults() const { return faults_; }

    /// What it has seen, to a keeper that writes or reads it (`Kept.h`).
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(rows_, dialogs_, faults_, firstMinute_);
    }

private:
    struct Row {
        /// Days with its button, days on which it came and went, and days on which it paid.
        std::set<int> open, opened, closed, paid;
        /// The actions that paid, by day.
        std::map<int, std::set<int>> paymentsOn;
        bool wasOpen = false;
        ModeLevels mode;

        template <class Keeper>
        void keep(Keeper& keeper) {
            keeper(open, opened, closed, paid, paymentsOn, wasOpen, mode);
        }
    };
    void fault(const Moment& moment, const std::string& feature, const std::string& what);

    std::map<std::string, Row> rows_;
    std::map<std::string, std::set<int>> dialogs_;
    std::vector<std::string> faults_;
    /// When the first hub was seen: the first week runs from the first launch.
    std::optional<int> firstMinute_;
};

}  // namespace plumvale

#pragma once

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "robust/Calendar.h"
#include "robust/CoinLedger.h"
#include "robust/Conversation.h"
#include "robust/MergeTiles.h"
#include "robust/Sales.h"
#include "robust/SceneTree.h"

namespace plumvale {

/// One launch of the game.
struct Session {
    Moment moment;
    /// The wall clock at the launch, as the driver's `--time` takes it.
    std::string time;
    int seed = 0;
    int levels = 0;
    /// How the store answers the launch's purchases, in order.
    std::vector<StoreOutcome> store;
    /// Plays the merge board until its energy runs out, as a keen player does.
    bool keen = false;
};

/// A player who comes back day after day: answers each pop-up by taking its offer or declining it, opens the level
/// map's buttons and plays what they lead to, and plays a few levels. Every command is checked against the coin ledger,
/// and what the map shows goes into the calendar. A sale that has not yet met the store's next outcome it buys.
class YearPlayer {
public:
    YearPlayer(std::string data, std::string hostFile, double watchdogSeconds, CoinLedger& ledger, Calendar& calendar,
               Sales& sales);

    /// Where each command and the state after it are written, when somebody wants to follow the year.
    void followIn(std::ostream* diary) { diary_ = diary; }

    /// Plays one launch, to its end by a kill. False once something has gone wrong, which `faults` names.
    bool play(const Session& session, std::mt19937& draws);
    const std::vector<std::string>& faults() const { return faults_; }
    /// The player's level that the game showed last: a mode's level shows the mode's own number.
    int level() const { return level_; }
    /// What it has come to over the sessions, to a keeper that writes or reads it (`Kept.h`).
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(faults_, level_, actions_);
    }

private:
    bool ask(const std::string& command);
    std::vector<TreeNode> tree();
    bool chance(double probability);
    /// Where the player stands, at the launch's time.
    Moment now() const;
    bool inPlayableLevel() const;
    bool onAHub() const;

    void answerPopups();
    void playLevel();
    /// The bot's play of the level in front, then more moves bought; true when it was won.
    bool playRounds();
    void playNextLevel();
    void tour();
    void openButton(const std::string& button);
    void playScreen();
    void buyOnScreen();
    void playMode();
    void choosePrize();
    void playMerge();
    void playMergeUntilTheEnergyRunsOut();
    /// One move on the board: a merge, a hand-in, a producer's tap. False when none can be made.
    bool mergeMove(bool keen);
    bool makeRoom(const MergeTiles& board);
    void playTown();
    void fault(const std::string& what);

    std::string data_;
    std::string hostFile_;
    double watchdog_;
    CoinLedger& ledger_;
    Calendar& calendar_;
    Sales& sales_;
    std::vector<std::string> faults_;
    std::ostream* diary_ = nullptr;

    // What the session under way has come to.
    Session session_;
    std::mt19937* chance_ = nullptr;
    std::unique_ptr<Conversation> run_;
    Answer answer_;
    StateLine state_;
    int level_ = 0;
    bool over_ = false;
    /// The state has been read since the launch.
    bool looked_ = false;
    /// The items that a drag onto their like did not merge, on this visit to the board.
    std::set<std::string> unmergeable_;
    /// Commands asked over the year.
    int actions_ = 0;
};

}  // namespace plumvale

#pragma once

#include <array>
#include <ostream>
#include <string>

#include "merge/guide/MergeGuideID.h"

namespace host {
class JavaSide;
}

namespace plumvale {

/// What the player holds, each good by its name, as the launch has left it.
struct Goods {
    enum Good {
        /// With those of the orders that wait to be credited.
        Coins,
        Lives,
        /// The minutes of unlimited lives left, rounded up: a gift claimed within the minute before the look counts
        /// whole, however long before the look it was claimed.
        UnlimitedLives,
        /// The minutes that the boosters chosen before a level cost nothing, all of them together, each rounded up as
        /// the lives' are.
        UnlimitedBoosters,
        /// The boosters chosen before a level, and those used in it, apart: a gift of one group that pays the other's
        /// shows.
        PreBoosters,
        GameBoosters,
        Stars,
        Energy,
        Cash,
        Items,
        Charges,
        Shelf,
        TownLevel,
        TownXP,
        /// The merge game's tutorials that are done, and whether the phone vibrates: what an update path changes.
        MergeGuidesDone,
        Vibration,
        kGoods,
    };
    static const char* name(int good);

    std::array<long long, kGoods> amounts{};
    bool operator==(const Goods&) const = default;
};

std::string describe(const Goods& goods);

/// A tutorial on show: which, and its step; none at no step.
struct TutorialShown {
    MergeGuideID guide = MergeGuideID::None;
    int step = 0;
    bool operator==(const TutorialShown&) const = default;
};

void PrintTo(const TutorialShown& shown, std::ostream* out);

/// What the player holds at each look of a launch: once the map's notices have been left, where what they paid still
/// shows (unlimited lives, which the wheel's hours see run out), and at the end.
struct Looks {
    enum Moment {
        AfterTheNotices,
        AtTheEnd,
        kMoments,
    };
    static const char* name(int moment);

    std::array<Goods, kMoments> goods{};
    /// The tutorial that the merge board showed once it had arrived, and the one that the energy boost's dialog showed
    /// once it had opened.
    TutorialShown boardTutorial;
    TutorialShown boostTutorial;
};

std::string describe(const Looks& looks);

/// Launches the game in this process on the data folder as it stands, and does what a player's first minutes do
/// with it: the level map and its lucky wheel, spun as the day allows, the merge board, where the energy boost's dialog
/// is opened from its button once the board's tutorial has been tapped on through, gone through and closed, and the
/// town, each entered and left to its own chain of notices. Every launch draws alike. The Java side is the one that the
/// launch calls, whose adverts the wheel watches. Gives what the player holds on the way and then.
Looks launchAndLookAround(host::JavaSide& java);

}  // namespace plumvale

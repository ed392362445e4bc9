#pragma once

#include <array>
#include <string>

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
        /// The seconds of unlimited lives left.
        UnlimitedLives,
        Boosters,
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

/// Launches the game in this process on the data folder as it stands, and does what a player's first minutes do
/// with it: the level map and its lucky wheel, spun as the day allows, the merge board and the town, each entered and
/// left to its own chain of notices. The Java side is the one that the launch calls, whose adverts the wheel watches.
/// Gives what the player holds then.
Goods launchAndLookAround(host::JavaSide& java);

}  // namespace plumvale

#pragma once

#include <string>

#include "robust/Journey.h"

namespace plumvale {

/// A player at level 160 whom play has made rich: a win that fills the crown rush and opens the season, the merge
/// board's first order handed in and its producer tapped, a coin pack bought, the bakery's first step built in the town
/// with the merge game's cash, and a second pack, which the store holds back until the player has gone on to the
/// settings, so that the saves keep its order waiting for a screen to credit it. The daily bonus's cycle is the third
/// table's, whose first six gifts were claimed on the days before the journey's, so that its last waits: 150 coins, a
/// pre-booster and a game booster, each drawn from its group, which no other table gives on that day without more of
/// something, and no table on the first day of a cycle begun anew.
struct RichPlayer {
    static constexpr int kPackCoins = 1000;
    static constexpr int kCash = 500;
    static constexpr int kBonusTable = 3;
    static constexpr int kBonusDay = 7;

    /// The journey that makes the player at level 160, with the merge game's cash to build with.
    static JourneyPlan plan();
    /// The play, which ends with a `state` line and every save written.
    static const std::string kPlay;
};

}  // namespace plumvale

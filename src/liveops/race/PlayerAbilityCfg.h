#pragma once

#include <vector>

#include "liveops/FeatureIds.h"

namespace plumvale {

/// The strength of a simulated racer.
enum class RacePlayerAbility { Expert = 0, Pro = 1, Good = 2, Normal = 3, Bad = 4 };

/// The tables and rules that make the opponents of a race behave like people who play the same levels elsewhere.
class PlayerAbilityCfg {
public:
    /// The least seconds between two levels that an opponent plays alongside the player.
    static constexpr float kPlayLevelMinTime = 300;
    /// The seconds that the player must be away before opponents play on their own: early in a round, and later.
    static constexpr float kAutoPlayStartMinTimeEarly = 900;
    static constexpr float kAutoPlayStartMinTime = 1200;

    /// The four opponents of a new round. They get stronger with the player's wins in this event, and weaker with
    /// losses.
    static std::vector<RacePlayerAbility> createPlayerAbility(RaceType type, int winNum, int loseNum);

    /// How many levels an opponent has played since a time on the server's clock; none while that clock is unknown.
    static int getLevelNumFromEndedTime(double levelEndedTime, RacePlayerAbility ability, int levels, int goalLevels);

    /// The chances of failing a level, of skipping one, and of making up a skipped one.
    static float getLevelFailRate(RaceType type, RacePlayerAbility ability);
    static float getLevelMissRate(RaceType type, RacePlayerAbility ability);
    static float getLevelConsecutiveRate(RaceType type, RacePlayerAbility ability);
};

}  // namespace plumvale

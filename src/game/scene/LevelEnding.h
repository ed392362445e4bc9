#pragma once

#include "platform/analytics/TAIds.h"
#include "platform/sound/SoundIds.h"

namespace plumvale {

/// One of the four ways in which an attempt ends.
struct LevelEnding {
    TALevelEndStatus status;
    /// It brings the next interstitial nearer, and may be followed by one.
    bool countsForAdverts;
    /// It costs a life, the win streak and the race's level. A board that cannot be shuffled is not the player's fault.
    bool isPlayersLoss;
    SoundEffect sound;

    bool isWin() const { return status == TALevelEndStatus::Win; }
};

inline constexpr LevelEnding kLevelEndings[] = {
    // status, adverts, loss, sound
    {TALevelEndStatus::Win, true, false, SoundEffect::GameSuccess},
    {TALevelEndStatus::Fail, true, true, SoundEffect::GameFail},
    {TALevelEndStatus::Quit, true, true, SoundEffect::None},
    {TALevelEndStatus::ShuffleFailed, false, false, SoundEffect::GameFail},
};

}  // namespace plumvale

#pragma once

#include <vector>

#include "level/LevelTypes.h"

namespace plumvale {

class BoosterUseInfo;
class GameLayer;
class PreBooster;

/// What a level starts with: the chosen pre-boosters, and then the win streak's specials. What finds no piece to land
/// on does not hold up the game, and is tried again whenever the board has come to rest.
class StartBonuses {
public:
    /// The boosters may be null.
    StartBonuses(GameLayer& scene, BoosterUseInfo* boosters);

    /// Gives what is still owed, and goes on to `startGame`.
    void checkPreBoosters();
    /// Has `checkPreBoosters` wait for the board to come to rest.
    void waitForBoard() { isWaitingForBoard_ = true; }
    bool isWaitingForBoard() const { return isWaitingForBoard_; }
    /// Returns those that were taken from the player's stock.
    void refundPreBoosters();

    // Each special adds to `delay`. False when there was no piece for any.
    bool createRainbowEffects(int count, float& delay);
    /// Up to three: a row stripe, a column stripe and a bomb.
    bool createNormalEffects(int count, float& delay);
    void runDoubleButterflyAnimation();

private:
    bool apply(BoosterType type, float& delay);
    void spend(PreBooster& booster);
    bool placeSpecials(std::vector<EffectType> specials, int count, bool alsoInChains, float& delay);
    void checkWinStreak();
    void finish();

    GameLayer& scene_;
    Retained<BoosterUseInfo> boosterUseInfo_;
    std::vector<BoosterType> spent_;
    bool preBoostersPending_ = true;
    bool winStreakBonusPending_ = true;
    bool isWaitingForBoard_ = false;
};

}  // namespace plumvale

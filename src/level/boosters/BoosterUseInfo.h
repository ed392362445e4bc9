#pragma once

#include <vector>

#include "level/LevelTypes.h"

namespace plumvale {

/// A booster that was chosen for the start of a level, and how it was paid for.
class PreBooster : public Object {
public:
    PreBooster(BoosterType type, bool guide, bool unlimited, bool video)
        : boosterType_(type), guide_(guide), unlimited_(unlimited), video_(video) {}
    static PreBooster* create(BoosterType type, bool guide, bool unlimited, bool video) {
        return make<PreBooster>(type, guide, unlimited, video);
    }

    BoosterType getBoosterType() const { return boosterType_; }
    /// The tutorial's free one.
    bool isGuide() const { return guide_; }
    bool isUnlimited() const { return unlimited_; }
    bool isVideo() const { return video_; }

    /// It has been placed on the board.
    bool isHasBeenUsed() const { return hasBeenUsed_; }
    void setHasBeenUsed(bool used) { hasBeenUsed_ = used; }
    void markHasBeenUsed() { hasBeenUsed_ = true; }
    void clearHasBeenUsed() { hasBeenUsed_ = false; }

private:
    BoosterType boosterType_;
    bool guide_;
    bool unlimited_;
    bool video_;
    bool hasBeenUsed_ = false;
};

/// What a start dialog hands to the level scene: the chosen boosters and the coins that were spent on them.
class BoosterUseInfo : public Object {
public:
    static BoosterUseInfo* create() { return make<BoosterUseInfo>(); }

    int getCostCoins() const { return costCoins_; }
    void setCostCoins(int coins) { costCoins_ = coins; }
    /// By ascending type.
    const std::vector<Retained<PreBooster>>& getPreBoosters() const { return preBoosters_; }
    void addPreBooster(PreBooster* booster);

private:
    int costCoins_ = 0;
    std::vector<Retained<PreBooster>> preBoosters_;
};

}  // namespace plumvale

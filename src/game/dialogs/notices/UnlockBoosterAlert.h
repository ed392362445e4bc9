#pragma once

#include "level/LevelTypes.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Tells the player that a booster has become available, and what it does.
class UnlockBoosterAlert : public AlertBoard {
public:
    static UnlockBoosterAlert* createWithType(BoosterType type) { return buildAlert<UnlockBoosterAlert>(type); }
    explicit UnlockBoosterAlert(BoosterType type)
        : AlertBoard({.backgroundFile = "AlertBg/AlertBg_3.webp"}), boosterType_(type) {}

    bool createView() override;

private:
    bool isShowCloseMenuItem() const override { return false; }

    BoosterType boosterType_;
};

}  // namespace plumvale

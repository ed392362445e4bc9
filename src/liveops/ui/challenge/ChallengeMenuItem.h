#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The way from the level map to the challenge levels, counting down the edition's days; before the challenge
/// unlocks, a preview without a countdown.
class ChallengeMenuItem : public MainMenuItem {
public:
    static ChallengeMenuItem* create() { return createItem<ChallengeMenuItem>(); }

    bool initMenuItem() override;
    int getRemainSeconds() const override;
    bool isPreview() const { return preview_; }

private:
    ScopedSheet sheet_{"MainMenuLayer/MainMenuLayer"};
    bool preview_ = false;
};

}  // namespace plumvale

#pragma once

#include "game/dialogs/start/PreBoosterAlert.h"

namespace plumvale {

class DreamlandLevel;

/// After a lost step above the first: the pot that is about to go, and one more try at the step for coins, with
/// pre-boosters. Closing it gives the run up.
class DreamlandLevelFailAlert : public PreBoosterAlert {
public:
    static DreamlandLevelFailAlert* create(DreamlandLevel* level) { return buildAlert<DreamlandLevelFailAlert>(level); }
    explicit DreamlandLevelFailAlert(DreamlandLevel* level);

    int getRetryCoins() const { return retryCoins_; }

    void load() override;
    void unload() override;
    bool createView() override;
    void dismissAlert() override;

private:
    void createRetryButton();
    void retryMenuItemAction();

    int retryCoins_;
};

}  // namespace plumvale

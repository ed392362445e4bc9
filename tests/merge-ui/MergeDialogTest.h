#pragma once

#include "hub/map/MainMenuLayer.h"
#include "support/UiTest.h"

namespace plumvale {

/// Exactly so many.
void setCoins(int coins);
/// Waits for the pop-up of what a dialog has paid, and claims it.
void claimShownRewards();

/// The level map past the level that opens the merge game, with the merge game's dialogs connected as start-up
/// connects them.
class MergeMapTest : public UiTest {
protected:
    void SetUp() override;

    /// Waits until its chain of pop-ups has run, closing what it shows unless `closes` says no.
    MainMenuLayer* enterMap(bool closes = true);
    /// Waits until the map's dialog takes input; null when none comes.
    AlertBoard* waitForAlert() const;

    Retained<MainMenuLayer> map_;
};

}  // namespace plumvale

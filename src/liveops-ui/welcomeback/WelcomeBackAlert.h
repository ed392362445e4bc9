#pragma once

#include <vector>

#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/TapToCloseAlert.h"

namespace plumvale {

class RewardNode;

/// The gift for a player who comes back after a week or more away, over the whole screen. The first tap after its
/// entrance pays it, and the gift flies to the counters.
class WelcomeBackAlert : public TapToCloseAlert {
public:
    static WelcomeBackAlert* create() { return buildAlert<WelcomeBackAlert>(); }
    WelcomeBackAlert();

    void onKeyBackClicked() override {}
    float alertContainerScale() const override { return 1; }
    const std::vector<Retained<RewardNode>>& getRewardNodes() const { return rewardNodes_; }

protected:
    Node* createBackgroundNode() override;
    void stageEntrance() override;
    void tapped() override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

private:
    Node* createRewardContainer();

    ScopedPictures pictures_;
    ScopedSpine shine_{UISpineFileID::PiggyBankOpenShine};
    std::vector<Retained<RewardNode>> rewardNodes_;
};

}  // namespace plumvale

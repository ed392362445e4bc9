#pragma once

#include "hub/buttons/ClaimPlate.h"
#include "hub/buttons/MainMenuItem.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class SpriteExt;

/// The race on the hub: the player's place while a round runs, the time left before and between rounds, or Claim
/// once a round is won. The place it shows moves on only when the hub flies the player's progress into it.
class RaceChallengeMenuItem : public MainMenuItem {
public:
    static RaceChallengeMenuItem* create() { return createItem<RaceChallengeMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override { return race_ ? race_->getRemainSeconds() : 0; }
    void listenUpdatedLanguage() override;
    Vec2 getReminderPosition() const override;

    /// Flies the player's new progress in, and says how long the hub should wait; 0 when there is nothing to show.
    float synProgress();
    void collectActionDone();
    void updateRanking();

    SpriteExt* getClaimBg() const { return claim_.background(); }

private:
    void syncQuietChanges();
    void showTimer();
    void hiddenTimer();

    ScopedSheet sheet_{kMergeCommonSheet};
    Retained<RaceChallenge> race_;
    RaceStatus lastStatus_ = RaceStatus::None;
    SpriteExt* rankingBg_ = nullptr;
    VTLabelSpriteFrame* rankingLabel_ = nullptr;
    ClaimPlate claim_{"Common.Claim"};
};

}  // namespace plumvale

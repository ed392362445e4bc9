#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class StarChallengeData;
class UISpineAnimation;

/// The star challenge's button on the hubs: its countdown, a badge of the stages ready to claim, and the stars of a
/// win flying in.
class StarChallengeItem : public MainMenuItem {
public:
    static StarChallengeItem* create() { return createItem<StarChallengeItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    void initTimerLabel() override;
    Vec2 getReminderPosition() const override;

    /// A star with the count flies in from the left. Nothing for fewer than one.
    void collectStars(int count);

private:
    void collectStarsDone();

    ScopedSheet sheet_{kMergeCommonSheet};
    Retained<StarChallengeData> challengeData_;
    UISpineAnimation* itemAnimation_ = nullptr;
};

}  // namespace plumvale

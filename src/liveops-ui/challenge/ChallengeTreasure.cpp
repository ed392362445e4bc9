// A stage's chest: it opens over the screen, pays when Claim is tapped, and then the poster leads to the next stage.

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"
#include "liveops-ui/challenge/FantasyForestAlert.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

constexpr float kPosterDelay = 0.5f;

}  // namespace

void ChallengeLevelsLayer::showTreasureOpenAnimation() {
    if (!treasureMenuItem_) return;
    // Without its box the chest still opens: the rewards then come at once.
    UISpineAnimation* box = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::ChallengeReward);
    if (box) {
        box->setSkin(formatText("Box_%d", stage_));
        box->setPosition(treasureMenuItem_->toWorld(treasureMenuItem_->getContentSize().center()));
    }
    const RewardList rewards = challengeStageRewards(stage_);
    ClaimRewardsLayer* presentation = ClaimRewardsLayer::create(rewards, box);
    presentation->claimCallback = [this, rewards](MenuItem*) { claimTreasure(rewards); };
    openAlert(presentation, {});
}

void ChallengeLevelsLayer::claimTreasure(const RewardList& rewards) {
    UserData* user = DataManager::currentUser();
    user->claimRewards(rewards, TACoinBonus::ChallengeChest, true);
    data().cliamReward(stage_);
    run(act::after(kPosterDelay, [this] { showFantasyForestAlert(); }));
    DataManager::saveUserData();
}

void ChallengeLevelsLayer::showFantasyForestAlert() {
    const bool last = stage_ == kChallengeStageCount;
    EventPosterAlert* poster = FantasyForestAlert::create(last ? FantasyForestAlert::AlertType::Finished
                                                               : FantasyForestAlert::AlertType::NextStage);
    poster->buttonCallback = [this, last] {
        if (last) return replaceMainMenuScene();
        replaceSceneWithLoading(scene(0));
    };
    openAlert(poster, {});
}

}  // namespace plumvale

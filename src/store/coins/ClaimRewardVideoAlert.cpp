/*
 * Shows free rewards with a button that doubles them for a video and one that claims them. The
 * stored rewards stay as they came; the video just doubles the counts on show, and claiming
 * credits the stored ones with a multiplier. Claiming asks the video itself whether it was
 * completed, so the payment does not depend on how far the display has come.
 */
#include "store/coins/ClaimRewardVideoAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"
#include "ui/effects/LoopedArmature.h"
#include "ui/rewards/RewardStage.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr GameAnimationType kShine = GameAnimationType::VideoSpinReward;
constexpr int kVideoMultiplier = 2;

}  // namespace

ClaimRewardVideoAlert::~ClaimRewardVideoAlert() {
    // Left to the destructor because the shine is still on stage while the dialog fades away.
    GameAnimationManager::getInstance()->unloadArmatureFileInfo(kShine);
}

Node* ClaimRewardVideoAlert::createBackgroundNode() {
    return Node::create(View::size());
}

void ClaimRewardVideoAlert::runShowAlertAction(Animation) {
    showShadowLayer(false);
    showRewards();
    showButtons();
    // One second leaves room for the entrances above, of which the last starts after 0.3 seconds.
    run(act::after(1, [this] { showActionDone(); }));
}

void ClaimRewardVideoAlert::showRewards() {
    constexpr Spot kSpot{kMid, kMid + 100};
    NodeUtil::runShowAction(place(makeRewardTitle(), this, {kMid, kMid + 800}));
    Node* shine = loopArmature(kShine, "Idle", VTResolutionManager::getFitBackgroundNodeScale());
    NodeUtil::runShowAction(place(shine, this, kSpot), 0.1f);

    // Copies, because doubling a shown count changes its reward.
    RewardList shown;
    for (const Reward* reward : rewards_) shown.push_back(Reward::create(reward));
    // Five rewards stand as three and two, while four still fit in one row.
    const int perRow = shown.size() > 4 ? 3 : 4;
    rewardRow_ =
        place(makeRewardRow(shown, {.step = 410, .scale = 1.5f, .perRow = perRow, .rowStep = 480}), this, kSpot);
    NodeUtil::runShowAction(rewardRow_, 0.1f);
}

void ClaimRewardVideoAlert::showButtons() {
    video_ = RewardedVideo::attach(this, VideoAdType::None, [this] { adVideoDidCompleted(); });
    videoMenuItem_ = video_->drive(VideoMenuItem::create(gameText("Common.Double"), nullptr));
    popInButton(place(videoMenuItem_, menu_, {kMid, kMid - 570}), 0.2f);

    auto* claim = makeSmallGreenButton("Common.Claim", [this] { claimMenuItemAction(); });
    popInButton(place(claim, menu_, {kMid, kMid - 830}), 0.3f);
}

void ClaimRewardVideoAlert::adVideoDidCompleted() {
    // A video that ends after the claim finds the rewards paid already and changes nothing.
    if (isDidDismiss()) return;
    // Taps are held off for half a second while the counts change and the button shrinks.
    setEnabled(false);
    showDoubled();
    run(act::after(0.5f, [this] { setEnabled(true); }));
}

void ClaimRewardVideoAlert::showDoubled() {
    // The null button marks the doubling as done. Both the video's end and the claim come here,
    // and a second pass would turn a count of 3 into 12 instead of 6.
    if (!videoMenuItem_) return;
    for (RewardNode* node : rewardRow_->getRewardNodes()) node->updateRewardCount(node->getCount() * kVideoMultiplier);
    playEffect(SoundEffect::Reward);
    videoMenuItem_->setRepeatBonuceAction(false);
    // The pointer is cleared at once, though the button itself is still shrinking.
    shrinkAway(std::exchange(videoMenuItem_, nullptr), 0.2f);
}

void ClaimRewardVideoAlert::claimMenuItemAction() {
    const bool isDoubled = video_->isVideoCompleted();
    if (isDoubled) {
        // A video can end a moment before Claim is tapped, while the doubled counts are still to come: they show now,
        // so that the dialog never pays more than it shows.
        showDoubled();
        TAManager::videoAdCompleted(TAEventVideoAd::create(TAVideoAdScene::ClaimReward, 1));
    }
    // `rewards_` still has the single counts, so the multiplier is applied once: 100 coins pay 200
    // after a video and 100 without.
    DataManager::currentUser()->claimRewards(rewards_, TACoinBonus::ClaimRewardVideo, false,
                                             isDoubled ? kVideoMultiplier : 1);
    dismiss(true);
}

}  // namespace plumvale

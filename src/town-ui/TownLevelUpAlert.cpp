/*
 * Builds the level-up dialog, brings its parts in one after another and carries out the claim.
 * Until the claim the town still has its old level, so what is shown is read from that state. The
 * reward icons made with the view are kept until the claim, which hands their places and rewards
 * to whoever collects them and then dismisses the dialog.
 */
#include "town-ui/TownLevelUpAlert.h"

#include "app/DataManager.h"
#include "town-ui/LinedHeading.h"
#include "town/TownConfig.h"
#include "town/TownData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/buttons/AlertMenuItem.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

constexpr Size kScreen{1620, 2880};
constexpr Color kRim{0, 62, 164};
constexpr LabelStyle kHeadingStyle{.size = 125, .outline = {kRim, 8}, .fitWidth = 800};
constexpr LabelStyle kRewardTitleStyle{.size = 100, .outline = {kRim, 6}, .fitWidth = 700};

// From the middle of the screen, in units.
constexpr float kTitleY = 620, kShineY = 830, kRewardsY = -300, kClaimY = -820;
constexpr float kHeadingY = -155, kNumberY = 140;

// In seconds.
constexpr float kShineDelay = 0.15f, kShineLinger = 0.2f;
constexpr float kRewardTitleDelay = 0.1f, kRewardsDelay = 0.15f, kClaimDelay = 0.2f, kShownAfter = 0.8f;
constexpr float kFadeSeconds = 0.3f;

TownLevel* townLevel() {
    return DataManager::currentTownData()->getTownLevel();
}

}  // namespace

TownLevelUpAlert::TownLevelUpAlert() : AlertBoard({.containerSize = kScreen}) {}

// A bare node of the screen's size: the dialog has no board picture of its own.
Node* TownLevelUpAlert::createBackgroundNode() {
    return Node::create(units(kScreen));
}

bool TownLevelUpAlert::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::Scale);
    title_ = place(loopSpine(UISpineFileID::TownLevelUpTitle, "Wait"), this, {kMid, kMid + kTitleY}, anchor::kBottom);
    // The heading and the number belong to the title's spine, so without the spine neither is
    // made, while the rest of the dialog still appears.
    if (title_) {
        title_->setCascadeOpacity(true);
        place(makeText(mergeText("TownLevelUp.Title"), kHeadingStyle), title_, {kMid, kHeadingY});
        // The level rises only with the claim, so the new one is the current plus one: a town at
        // level 4 shows 5.
        auto* number =
            VTLabelSpriteFrame::create(std::to_string(townLevel()->getLevel() + 1), "TownLevelUpAlert/LevelNumber/");
        place(number, title_, {kMid, kNumberY});
    }

    GridNode* heading =
        makeLinedHeading(makeLabel("Common.Reward", kRewardTitleStyle), "TownLevelUpAlert/parting_line.png", 60);
    heading->setPerfectWidth(units(1260));
    rewardTitle_ = place(heading, this, kCentered);

    NodeList cards;
    // Without a configuration for the level the row stays empty and the claim button is still
    // there.
    if (const TownLevelCfg* cfg = townLevel()->getTownLevelCfg()) {
        for (Reward* reward : cfg->getRewards()) {
            SpriteExt* card = SpriteExt::createWithSpriteFrameName("TownLevelUpAlert/rewardBg.png");
            card->setCascadeOpacity(true);
            RewardNode* icon = place(RewardNode::create(reward, true), card, {kMid, kMid + 25});
            // Kept for the claim, which needs each icon for its place on the screen as well as for
            // its reward.
            rewardNodes_.emplace_back(icon);
            cards.push_back(card);
        }
    }
    auto* row = GridNode::createWithNodes(units(60), cards);
    row->setPerfectWidth(units(1380));
    rewards_ = place(row, this, {kMid, kMid + kRewardsY});

    claimMenuItem_ = place(PositiveAlertMenuItem::createWithTitle(gameText("Common.Claim"), [this] { cliamAction(); }),
                           menu_, {kMid, kMid + kClaimY});
    // Off until the button has finished its entrance; the bounce would otherwise run against the
    // scaling in runShowAlertAction, which turns it on at the end.
    claimMenuItem_->setRepeatBonuceAction(false);
    return true;
}

void TownLevelUpAlert::runShowAlertAction(Animation) {
    run(act::after(kShineDelay, [this] {
        UISpineAnimation* shine = playSpineOnce(UISpineFileID::TownLevelUpShine, "Show");
        if (!shine) return;
        place(shine, this, {kMid, kMid + kShineY}, anchor::kBottom);
        // The listener holds the shine weakly, since the node may be gone when the animation
        // reports its end.
        shine->setCompletionListener([weak = Weak<Node>(shine)](const std::string&) {
            if (Node* node = weak.get()) node->run(act::sequence(act::delay(kShineLinger), act::removeSelf()));
        });
    }));
    NodeUtil::runShowAction(title_, 0);
    NodeUtil::runShowAction(rewardTitle_, kRewardTitleDelay);
    NodeUtil::runShowAction(rewards_, kRewardsDelay);
    // Hidden by hand at once, because the action below starts with a 0.2 second delay during which
    // the button would show at full size.
    claimMenuItem_->setScale(0);
    claimMenuItem_->setOpacity(0);
    claimMenuItem_->run(act::sequence(act::delay(kClaimDelay),
                                      act::group(act::backOut(act::scaleTo(0.4f, 1)), act::sineOut(act::fadeIn(0.3f))),
                                      act::call([this] { claimMenuItem_->setRepeatBonuceAction(true); })));
    // Later than the button's entrance, which ends at 0.2 + 0.4 = 0.6 seconds.
    run(act::after(kShownAfter, [this] { showActionDone(); }));
}

// The base class hears of the end only after the fade, and only if the caller asked for it.
void TownLevelUpAlert::runDismissAlertAction(Animation, bool callDone) {
    run(act::sequence(act::fadeOut(kFadeSeconds), act::call([this, callDone] {
                          if (callDone) dismissActionDone();
                      })));
}

void TownLevelUpAlert::cliamAction() {
    playEffect(SoundEffect::ButtonClick);
    // Only what the claim credited flies: a claim that raised nothing shows nothing arriving.
    if (townLevel()->levelUp()) {
        DataManager::saveUserData();
        for (const Retained<RewardNode>& icon : rewardNodes_) {
            if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(icon), icon->getReward());
        }
    }
    dismissAlert();
}

}  // namespace plumvale

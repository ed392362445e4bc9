// After a won step: three chests, one of which the player opens for the pot. At the top, the jackpot joins the pot;
// and claiming pays the pot out.

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorLayer.h"
#include "liveops-ui/dreamland/DreamlandClaimRewardAlert.h"
#include "liveops-ui/dreamland/DreamlandLayer.h"
#include "liveops-ui/dreamland/DreamlandRewardPanel.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/DreamlandRewardCfg.h"
#include "liveops/modes/DreamlandStages.h"
#include "platform/analytics/TAManager.h"
#include "ui-lib/map/VTMapLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

constexpr int kChoiceZ = 20, kChoiceMenuZ = 10, kShineZ = 1;
// Marks the skeleton inside a chest's button, so that rewardMenuItemAction can find it again.
constexpr int kChestAnimationTag = 999;
constexpr Size kChestSize{420, 360};
constexpr float kChestSpacing = 500, kChestScale = 1.2f, kShineScale = 4;
constexpr int kShadeOpacity = 178;
constexpr float kShadeSeconds = 0.2f;
/// In units, over a chest's middle.
constexpr float kRewardLift = 20;
constexpr float kRewardShowDelay = 0.2f, kRewardGrowSeconds = 0.3f, kRewardFadeSeconds = 0.2f;
// The flight's start is counted from the tap, with the reward's appearance included, so the chosen
// reward lands at 1 + 0.5 = 1.5 s.
constexpr float kRewardFlightStart = 1, kRewardFlightSeconds = 0.5f, kRewardFlightArc = 200;
// The overlay is gone at 1.3 + 0.3 = 1.6 s, just after the chosen reward lands at 1.5 s. The
// jackpot's check waits for that moment, so shortening these would start the jackpot while the
// reward is still in the air.
constexpr float kChoiceCloseDelay = 1.3f, kChoiceFadeSeconds = 0.3f;
// The shrink delay serves twice, as the wait and as the length of the shrinking: 0.5 + 0.5 fills
// the one second of flight.
constexpr float kJackpotFlightSeconds = 1, kJackpotShrinkDelay = 0.5f, kJackpotArc = 300;

/// A reward that pops out of its chest.
RewardNode* makeChestReward(const Reward& reward) {
    RewardNode* node = RewardNode::createWithType(reward.getType(), reward.getCount(), true);
    // Starts unseen and at no size; the node appears only once showChestReward, or an action that
    // begins with it, runs on it.
    node->setOpacity(0);
    node->setScale(0);
    return node;
}

Action* showChestReward() {
    return act::sequence(act::delay(kRewardShowDelay), act::group(act::backOut(act::scaleTo(kRewardGrowSeconds, 1.1f)),
                                                                  act::fadeIn(kRewardFadeSeconds)));
}

Vec2 midway(Vec2 from, Vec2 to, float lift) {
    // The control point of a flight's curve: halfway across, and lifted from the height of the
    // start, not of the end. From x 100 to x 500 it stands at 300.
    return {(from.x + to.x) / 2, from.y + units(lift)};
}

}  // namespace

// The choice

void DreamlandLayer::showRewardChoice() {
    rewardChoiceNode_ = place(makeGroup(), this, kCentered, kChoiceZ);
    rewardChoiceNode_->setContentSize(View::size());
    // Drawn below the shines and the chests by its order of -1, and starts clear so that it can
    // darken gradually.
    ColorLayer* shade = place(ColorLayer::create({0, 0, 0, 0}, View::size()), rewardChoiceNode_, kCentered, -1);
    shade->run(act::fadeTo(kShadeSeconds, kShadeOpacity));
    rewardChoiceMenu_ = place(Menu::create(), rewardChoiceNode_, {0, 0}, {anchor::kBottomLeft, kChoiceMenuZ});
    rewardChoiceMenu_->setContentSize(View::size());
    rewardChoiceMenu_->setCascadeOpacity(true);

    // The chests of the step just won.
    const char* skin = dreamlandTier(dreamlandData_->getCurrentLevelID() - 1).chestSkin;
    // The chests stand at -500, 0 and 500 units from the middle, each with its shine behind it.
    for (const int side : {-1, 0, 1}) {
        const Spot at{kMid + side * kChestSpacing, kMid};
        Node* shine = place(NodeUtil::createBackgroundNode("DreamlandLayer/DreamlandRewardShine.webp", true),
                            rewardChoiceNode_, at, kShineZ);
        shine->setScale(shine->getScale() * kShineScale);
        NodeUtil::runShowAction(shine, 0);

        // The button is an empty group of fixed size and the skeleton only its child, so a chest
        // whose skeleton is missing can still be tapped and the choice can still be made.
        auto* chest = MenuItemSpriteExt::create(makeGroup(kChestSize.width, kChestSize.height),
                                                [this](MenuItem* sender) { rewardMenuItemAction(sender); });
        place(chest, rewardChoiceMenu_, at);
        if (Skeleton* box = GameAnimationManager::getInstance()->createSpineAnimationWithType(
                SpineAnimationType::DreamlandReward)) {
            box->setSkin(skin);
            box->setAnimation("Idle", true);
            box->setScale(kChestScale);
            box->setTag(kChestAnimationTag);
            place(box, chest);
        }
        NodeUtil::runShowAction(chest, 0);
    }
}

void DreamlandLayer::rewardMenuItemAction(MenuItem* tapped) {
    playEffect(SoundEffect::Reward);
    // Turned off before the draw, so a second tap cannot draw and store another reward.
    rewardChoiceMenu_->setEnabled(false);
    // Without the table, or with fewer rewards drawn than chests, the chests still open, each with what there is.
    const DreamlandRewardCfg* table = DataConfig::shareInstance()->getDreamlandRewardCfg();
    // The current level has already moved past the won one, hence the minus one, which also picks
    // the skin of the chests.
    const RewardList rewards =
        table ? table->getRandomRewards(dreamlandTierOf(dreamlandData_->getCurrentLevelID() - 1)) : RewardList();
    // The draw does not depend on which chest is tapped: the first reward is the player's. The
    // pointer is borrowed from rewards, which lives to the end of this method.
    Reward* chosen = rewards.empty() ? nullptr : rewards.front().get();

    // The untapped chests take their rewards from the back. With three drawn they show indexes 2
    // and 1; with two, one shows index 1 and the other opens empty; with none this starts at -1
    // and nothing is taken.
    int fromTheEnd = std::ssize(rewards) - 1;
    for (Node* child : rewardChoiceMenu_->getChildren()) {
        auto* chest = dynamic_cast<MenuItemSpriteExt*>(child);
        auto* box = chest ? dynamic_cast<Skeleton*>(chest->getChildByTag(kChestAnimationTag)) : nullptr;
        // Skips only the animation: even if the tapped chest has no skeleton, its reward still
        // joins the pot below.
        if (!box) continue;
        if (chest == tapped) {
            box->setAnimation("Open_1", false);
            box->addAnimation("Opened", true);
            if (chosen) flyChosenReward(chest, chosen);
            continue;
        }
        box->setAnimation("Open_2", false);
        // The first of the rewards is the tapped chest's.
        if (fromTheEnd < 1) continue;
        RewardNode* shown = place(makeChestReward(*rewards[fromTheEnd--]), chest, {kMid, kMid + kRewardLift});
        shown->run(showChestReward());
    }

    // The reward joins the pot and is saved while the animations have only begun, so leaving
    // during them does not lose it.
    dreamlandData_->addReward(chosen);
    DataManager::saveUserData();
    closeRewardChoice();
}

void DreamlandLayer::flyChosenReward(Node* chest, Reward* reward) {
    // Worked out in the layer's coordinates, because the flying reward is a child of the layer and
    // not of the chest. It therefore does not fade with the overlay.
    const Vec2 from = toLocal(chest->toWorld(chest->getContentSize().center())) + units(0, kRewardLift);
    RewardNode* node = place(makeChestReward(*reward), this, Spot(from), kChoiceZ);
    // Copied out, because the callback at the end of the flight runs long after the reward list
    // has gone.
    const RewardType type = reward->getType();
    if (!rewardPanel_) {
        node->run(showChestReward());
        return;
    }

    const Vec2 to = toLocal(rewardPanel_->getRewardNodePosition(type));
    // The pause makes up the time to the flight's start: 1 - 0.2 - 0.3 = 0.5 s. The panel changes
    // its amount on landing, although the pot has held the reward since the tap.
    node->run(
        act::sequence(showChestReward(), act::delay(kRewardFlightStart - kRewardShowDelay - kRewardGrowSeconds),
                      act::group(act::bezierTo(kRewardFlightSeconds, from, midway(from, to, kRewardFlightArc), to),
                                 act::scaleTo(kRewardFlightSeconds, 0.85f)),
                      act::call([this, type] { rewardPanel_->updateReward(type); }), act::removeSelf()));
}

void DreamlandLayer::closeRewardChoice() {
    // The members are cleared at once, while the overlay lives on in the scene until its action
    // removes it. The menu is its child and goes with it.
    Node* overlay = std::exchange(rewardChoiceNode_, nullptr);
    rewardChoiceMenu_ = nullptr;
    // Lets the fade below reach the chests and the shines, not the overlay node alone.
    overlay->setCascadeOpacity(true);
    overlay->run(act::sequence(act::delay(kChoiceCloseDelay), act::fadeTo(kChoiceFadeSeconds, 0),
                               act::call([this] { checkJackpotReward(); }), act::removeSelf()));
}

// The jackpot

void DreamlandLayer::checkJackpotReward() {
    if (dreamlandData_->getCurrentLevelID() <= kDreamlandLevelCount || dreamlandData_->isJackpotClaimed() ||
        !jackpotItem_ || !rewardPanel_) {
        // Also the normal way out after any step below the top, where there is no jackpot to give.
        // With a jackpot, endAutoPopup is called when its flight ends instead.
        return endAutoPopup();
    }
    // Stored before it flies: a kill during the flight keeps it.
    dreamlandData_->markJackpotClaimed();
    dreamlandData_->addReward(Reward::create(RewardType::Coins, kDreamlandJackpotCoins));
    // Saves the claimed mark and the coins together, so a restart can neither give the jackpot
    // twice nor find it marked without its coins.
    DataManager::saveUserData();

    // Holds the item while it changes parents, and clears the member, so reloadLayer can tell that
    // the jackpot has gone and make a new one.
    const Retained<MenuItemSpriteExt> jackpot = std::exchange(jackpotItem_, nullptr);
    jackpot->setEnabled(false);
    // Taken before the item leaves its parent, as its place on the screen depends on it.
    const Vec2 from = toLocal(jackpot->toWorld(jackpot->getContentSize().center()));
    jackpot->removeFromParent();
    place(jackpot.get(), this, Spot(from), kChoiceZ);
    const Vec2 to = toLocal(rewardPanel_->getRewardNodePosition(RewardType::Coins));
    jackpot->run(act::sequence(
        act::group(act::bezierTo(kJackpotFlightSeconds, from, midway(from, to, kJackpotArc), to),
                   act::sequence(act::delay(kJackpotShrinkDelay), act::scaleTo(kJackpotShrinkDelay, 0.5f))),
        act::call([this] {
            rewardPanel_->updateReward(RewardType::Coins);
            endAutoPopup();
        }),
        act::removeSelf()));
}

// Climbing on, and claiming

void DreamlandLayer::onClickChallenge() {
    hideJackpotPreview();
    showGameStartAlert(dreamlandData_->getLevelWithID(dreamlandData_->getCurrentLevelID()));
}

void DreamlandLayer::onClickClaimReward() {
    hideJackpotPreview();
    // Past the last level and with the jackpot in the pot there is nothing left to win, so the
    // claim needs no confirming. In any other state the player is asked first.
    if (dreamlandData_->getCurrentLevelID() > kDreamlandLevelCount && dreamlandData_->isJackpotClaimed()) {
        return claimDreamlandRewards();
    }
    DreamlandClaimRewardAlert* confirm = DreamlandClaimRewardAlert::create();
    if (!confirm) return;
    confirm->claimCallback = [this] { claimDreamlandRewards(); };
    openAlert(confirm, {});
}

void DreamlandLayer::claimDreamlandRewards() {
    // The layer shows this list and the callback keeps its own copy of it, so what is paid is what
    // was shown. Nothing is paid until the callback runs.
    const RewardList pot = dreamlandData_->getRewards();
    ClaimRewardsLayer* layer = ClaimRewardsLayer::create(pot);
    if (!layer) return;
    layer->claimCallback = [this, pot](MenuItem*) {
        // Read before the run is ended, since it decides both how the data is closed and where the
        // player goes next.
        const bool atTheTop = dreamlandData_->getCurrentLevelID() > kDreamlandLevelCount;
        DataManager::currentUser()->claimRewards(pot, TACoinBonus::Dreamland, true);
        // Sent before reset or markFinished, while the level and the open index still describe the
        // run being claimed. The level less one is the last step won.
        TAManager::event("mk_dreamland_claim",
                         {{"dreamland_id", std::to_string(dreamlandData_->getCurrentLevelID() - 1)},
                          {"open_index", std::to_string(dreamlandData_->getOpenIndex())}});
        // Paid and ended in one save: a kill can neither lose the pot nor pay it again.
        if (atTheTop) {
            dreamlandData_->markFinished();
        } else {
            dreamlandData_->reset();
        }
        DataManager::saveUserData();
        // A finished run has no map to return to, so the scene is left; a run claimed earlier
        // starts over on the same layer.
        if (atTheTop) return replaceMainMenuScene();
        reloadLayer();
    };
    openAlert(layer, {});
}

void DreamlandLayer::reloadLayer() {
    // Sets the view to a fresh run without rebuilding the layer: level 1 is open and the rest are
    // locked, whatever had been won.
    for (const auto& [levelID, button] : levelButtons_) {
        button->updateStatus(levelID == 1 ? DreamlandLevelMenuItem::Status::Current
                                          : DreamlandLevelMenuItem::Status::Locked);
    }
    mapLayer_->setContentOffset({}, false);
    // The panel belongs to the claimed pot. Clearing the member as it goes lets the null checks
    // elsewhere in this class see that there is none.
    if (rewardPanel_) std::exchange(rewardPanel_, nullptr)->removeFromParent();
    // Still in place if the run ended below the top; it is made only when missing, so there are
    // never two.
    if (!jackpotItem_) createJackpotItem();
    // Comes last, when the map is back at its start and the jackpot item surely exists.
    keepJackpotClearOfTopBar();
}

}  // namespace plumvale

/*
 * Stages the opening and claiming of a full star chest. showChest plays the chest and offers Open;
 * openMenuItemAction copies the rewards, deals a card for each and brings in Claim, with a video
 * button if one is ready. A finished video adds coins through videoCoins, which stores them in the
 * chest until the claim. claimMenuItemAction has the chest pay, passes the rewards to
 * collectRewardCallback and dismisses. The card layout depends on the size of rewards_, so rewards
 * must be added before positions are asked for.
 */
#include "liveops-ui/StarChestClaimAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "liveops-ui/StarChestReward.h"
#include "liveops/bonuses/StarChestData.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "ui/Widgets.h"
#include "ui/effects/PlayArmature.h"
#include "ui/rewards/RewardStage.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr GameAnimationType kChestAnimation = GameAnimationType::StarChest;
constexpr char kBackgroundFile[] = "Alert/StarChestClaimBg.webp";

// Lengths in units, from the middle of the window.
constexpr float kPadOffset = 100;
constexpr float kButtonY = -700;
constexpr float kVideoButtonY = -570;
// With a video button Claim moves down to -700 - 130 = -830, otherwise it stands at -700.
constexpr float kClaimBelowVideo = 130;
constexpr float kCardStartY = 250;
constexpr float kCardRowY = 800;
constexpr float kFlyOutBelowRow = 25;

constexpr float kOpenButtonDelay = 0.7f;
// The buttons wait for the cards: a pair opens sooner.
constexpr float kPairButtonsDelay = 1.75f;
constexpr float kButtonsDelay = 2.5f;
constexpr float kClaimAfterVideo = 0.15f;
constexpr float kPopSeconds = 0.4f;
constexpr float kDropSeconds = 0.2f;
constexpr float kCardFirstDelay = 0.15f;
constexpr float kCardStep = 0.75f;
constexpr float kVideoCardDelay = 0.1f;
/// From the end of the video to its card.
constexpr float kVideoRewardDelay = 0.3f;
constexpr float kRelaySeconds = 0.3f;
constexpr float kAfterVideoCoins = 0.5f;
constexpr float kCardOutStep = 0.08f;
constexpr float kBackgroundFadeDelay = 0.4f;
constexpr float kBackgroundFadeSeconds = 0.4f;
constexpr float kDismissSeconds = 0.8f;
constexpr int kCardZOrder = 100;
constexpr float kCardRiseScale = 1.2f;

/// A pair opens with its own, shorter movement.
constexpr std::size_t kPair = 2;

/// How a row of cards is laid out, in units for each slot away from the middle.
struct CardRow {
    float settle;
    /// Where a card passes just before it settles: the other way.
    float swing;
    /// Where the claimed rewards fly from.
    float flyOut;
};

/// Other counts stand in one column, as they always have.
CardRow cardRow(std::size_t cards) {
    // Offsets are multiplied by the slot. The first of two cards has slot -0.5, so it swings to 75
    // and settles at -280; the first of three has slot -1, so it swings to 150 and settles at
    // -460.
    switch (cards) {
        case 2: return {560, -150, 460};
        case 3: return {460, -150, 460};
        default: return {0, 0, 0};
    }
}

/// Counted from the middle: -0.5 and 0.5 for two, -1, 0 and 1 for three.
float slotOf(int index, std::size_t cards) {
    return static_cast<float>(index) - (static_cast<float>(cards) - 1) / 2;
}

int drawVideoCoins() {
    constexpr int kStep = 10;
    // Draws in whole tens: the bounds are divided by 10 first, and a draw of 3 pays 30 coins.
    return kStep * VTRandom::randomIntBetween(kStarChestVideoCoinsMin / kStep, kStarChestVideoCoinsMax / kStep);
}

void dropButton(MenuItemSpriteExt* button) {
    // Null is accepted, so callers can pass a button that was not made or has already been
    // dropped.
    if (!button) return;
    button->resetScale();
    button->setRepeatBonuceAction(false);
    shrinkAway(button, kDropSeconds);
}

}  // namespace

StarChestClaimAlert::StarChestClaimAlert() : AlertBoard({.shadowOpacity = 0}) {}

StarChestClaimAlert::~StarChestClaimAlert() {
    // Released with the dialog itself, since the picture and the chest are still on screen during
    // the closing animation.
    ResourceManager::removeTextureForKey(kBackgroundFile);
    GameAnimationManager::getInstance()->unloadArmatureFileInfo(kChestAnimation);
}

Node* StarChestClaimAlert::createBackgroundNode() {
    Node* background = Node::create(View::size());
    // Lets the fade-out in runDismissAlertAction, which runs on this node, reach the picture
    // inside it.
    background->setCascadeOpacity(true);
    Node* picture = place(NodeUtil::createBackgroundNode(kBackgroundFile), background);
    picture->setScale(View::size().width / picture->width());
    return background;
}

bool StarChestClaimAlert::createView() {
    AlertBoard::createView();
    // The dialog stages its own entrance once it is on screen.
    setAnimationType(Animation::None);
    // On a view no taller than the limit the card row stands 100 units lower, at 700 above the
    // middle instead of 800.
    rowOffset_ = View::size().height <= kWinSizeHeightForPad ? kPadOffset : 0;
    return true;
}

void StarChestClaimAlert::showActionDone() {
    showChest();
    AlertBoard::showActionDone();
}

void StarChestClaimAlert::showChest() {
    chestArmature_ = place(playArmature(kChestAnimation, "Show", false), this, {kMid, kMid});
    // The chest's animation may be missing; the buttons and cards work without it, and later uses
    // of the pointer check it too.
    if (chestArmature_) {
        chestArmature_->setMovementHandler(
            [this](Armature* armature, MovementEvent event, const std::string& movement) {
                movementEventCallFunc(armature, event, movement);
            });
    }

    buttonMenu_ = Menu::create();
    buttonMenu_->setContentSize(getContentSize());
    buttonMenu_->setCascadeOpacity(true);
    buttonMenu_->setCascadeColor(true);
    // A menu of the dialog's own, shut until the Open button has popped in, at 0.7 + 0.4 = 1.1
    // seconds.
    buttonMenu_->setEnabled(false);
    place(buttonMenu_, this, {0, 0}, anchor::kBottomLeft);

    openMenuItem_ = place(makeSmallGreenButton("Common.Open", [this] { openMenuItemAction(); }), buttonMenu_,
                          {kMid, kMid + kButtonY});
    popInButton(openMenuItem_, kOpenButtonDelay);
    run(act::after(kOpenButtonDelay + kPopSeconds, [this] { buttonMenu_->setEnabled(true); }));
}

void StarChestClaimAlert::movementEventCallFunc(Armature* armature, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete) return;
    // Each one-time movement leads into a looping one: the entrance into waiting, either opening
    // into the open state. Other movements, such as the exit, are left to end.
    if (movement == "Show") {
        armature->play("Ready", true);
    } else if (movement == "Open1" || movement == "Open2") {
        armature->play("Finish", true);
    }
}

// Opening

void StarChestClaimAlert::openMenuItemAction() {
    rewards_.clear();
    if (StarChestData* chest = DataManager::currentUser()->getStarChestData()) {
        // Copies: the chest keeps its own until it is claimed.
        for (const Reward* reward : chest->getChestReward()) rewards_.push_back(Reward::create(reward));
    }
    // Decided before owed video coins can join below: two chest rewards plus such coins still open
    // as a pair, though their cards are laid out as three.
    const bool isPair = rewards_.size() == kPair;
    if (chestArmature_) chestArmature_->play(isPair ? "Open2" : "Open1");

    buttonMenu_->setEnabled(false);
    // The member is cleared as the button is dropped, so it does not point at a button on its way
    // out.
    dropButton(std::exchange(openMenuItem_, nullptr));

    float delay = isPair ? kPairButtonsDelay : kButtonsDelay;
    if (owedVideoCoins() > 0) {
        // A video of an earlier run won them, and they wait for the claim with the rest.
        videoCoins();
    } else if (RewardedVideo::isReady()) {
        // The video button comes first and Claim 0.15 seconds later: for a pair, at 1.75 and 1.9
        // seconds, with the menu opened at 2.3.
        createVideoMenuItem(delay);
        delay += kClaimAfterVideo;
    } else {
        // Too late for this chest, but the next one may offer it.
        AdManager::prepareAdVideo();
    }

    const float claimY = kButtonY - (videoMenuItem_ ? kClaimBelowVideo : 0);
    claimMenuItem_ = place(makeSmallGreenButton("Common.Claim", [this] { claimMenuItemAction(); }), buttonMenu_,
                           {kMid, kMid + claimY});
    popInButton(claimMenuItem_, delay);
    run(act::after(delay + kPopSeconds, [this] { buttonMenu_->setEnabled(true); }));

    // Runs after any owed coins have been added, so they get a card and the row is laid out for
    // the final count. The cards start at 0.15, 0.9 and 1.65 seconds.
    for (int i = 0; i < std::ssize(rewards_); ++i) showStarChestReward(rewards_[i], i, kCardFirstDelay + kCardStep * i);
}

void StarChestClaimAlert::showStarChestReward(Reward* reward, int index, float delay) {
    StarChestReward* card = StarChestReward::createWithReward(reward);
    if (!card) return;
    place(card, this, {kMid, kMid + kCardStartY}, kCardZOrder);
    card->setVisible(false);
    card->setScale(0);

    // Every card rises to the middle of the row, turns over, passes its swing point and settles in
    // its slot. The targets are worked out now, from the current number of rewards, and not when
    // the moves start.
    const Vec2 risen = rewardRowPoint(0);
    card->run(
        act::sequence(act::delay(delay), act::show(),
                      act::sineInOut(act::group(act::moveTo(0.3f, risen), act::scaleTo(0.3f, kCardRiseScale))),
                      act::call([card] { card->runOverturnAction(); }), act::delay(0.2f),
                      act::moveTo(0.15f, getRewardPosition_3(index)),
                      act::sineIn(act::group(act::moveTo(0.15f, getRewardPosition_2(index)), act::scaleTo(0.15f, 1))),
                      act::call([card] { card->runShowParticle(); })));
    rewardCards_.push_back(card);
}

Vec2 StarChestClaimAlert::rewardRowPoint(float x) const {
    return center() + units(x, kCardRowY - rowOffset_);
}

Vec2 StarChestClaimAlert::getRewardPosition_2(int index) const {
    return rewardRowPoint(cardRow(rewards_.size()).settle * slotOf(index, rewards_.size()));
}

Vec2 StarChestClaimAlert::getRewardPosition_3(int index) const {
    return rewardRowPoint(cardRow(rewards_.size()).swing * slotOf(index, rewards_.size()));
}

// The video

void StarChestClaimAlert::createVideoMenuItem(float delay) {
    // The video switches the buttons through setButtonsEnabled, which also keeps them off once the
    // dialog is being dismissed.
    video_ = RewardedVideo::attach(
        this, VideoAdType::None, [this] { adVideoDidCompleted(); },
        [this](bool enabled) { setButtonsEnabled(enabled); });
    video_->rewardDelay = kVideoRewardDelay;
    video_->preparesAfterAbandon = false;
    videoMenuItem_ = place(video_->drive(VideoMenuItem::create(gameText("Common.FreeCoins"), nullptr)), buttonMenu_,
                           {kMid, kMid + kVideoButtonY});
    popInButton(videoMenuItem_, delay);
}

void StarChestClaimAlert::adVideoDidCompleted() {
    // Claim may have been tapped before the video's end was reported here; claimMenuItemAction has
    // then seen to the coins.
    if (isDidDismiss()) return;
    setButtonsEnabled(false);
    // Added before the cards move, because the row is laid out by the new count: two cards at -280
    // and 280 shift to -460 and 0, and the coins take 460.
    Reward* coins = videoCoins();
    for (int i = 0; i < std::ssize(rewardCards_); ++i) {
        rewardCards_[i]->run(act::moveTo(kRelaySeconds, getRewardPosition_2(i)));
    }
    // The coins are the last reward, so their slot is the last index. Their card joins
    // rewardCards_ here, after the loop, and is not moved by it.
    showStarChestReward(coins, static_cast<int>(rewards_.size()) - 1, kVideoCardDelay);
    dropButton(std::exchange(videoMenuItem_, nullptr));
    run(act::after(kAfterVideoCoins, [this] { setButtonsEnabled(true); }));
}

Reward* StarChestClaimAlert::videoCoins() {
    // A second call returns the same reward, so the video's callback and the claim can both ask
    // for it without paying twice.
    if (videoCoins_) return videoCoins_;
    int coins = owedVideoCoins();
    // Owed coins keep the amount drawn earlier; a new draw, its analytics event and its saving to
    // the chest happen when nothing is owed.
    if (coins < 1) {
        coins = drawVideoCoins();
        TAManager::videoAdCompleted(TAEventVideoAd::create(TAVideoAdScene::StarChest, 1));
        // Owed from the draw, so that a player who leaves before the claim finds them with the chest.
        if (StarChestData* chest = DataManager::currentUser()->getStarChestData()) chest->setVideoCoins(coins);
    }
    videoCoins_ = Reward::create(RewardType::Coins, coins);
    rewards_.push_back(videoCoins_);
    return videoCoins_;
}

int StarChestClaimAlert::owedVideoCoins() {
    const StarChestData* chest = DataManager::currentUser()->getStarChestData();
    // Without a chest the answer is 0, the same as nothing owed.
    return chest ? chest->getVideoCoins() : 0;
}

void StarChestClaimAlert::setButtonsEnabled(bool enabled) {
    // A late request to enable, such as the timer after the video's coins, turns into a disable
    // once the dialog has been dismissed.
    enabled = enabled && !isDidDismiss();
    setEnabled(enabled);
    if (buttonMenu_) buttonMenu_->setEnabled(enabled);
}

// Claiming

void StarChestClaimAlert::claimMenuItemAction() {
    StarChestData* chest = DataManager::currentUser()->getStarChestData();
    // Leaves before the buttons are locked, so with no chest the dialog stays open and usable.
    if (!chest) return;
    setButtonsEnabled(false);

    // A video can end a moment before Claim is tapped, while its card is still to come: it pays all the same, and
    // once.
    if (video_ && video_->isVideoCompleted()) videoCoins();
    // It pays the video's coins too.
    chest->claimChestReward();

    if (collectRewardCallback) {
        // Each reward flies from a point 25 units under its card's row, given in world
        // coordinates. For two rewards that is 230 units to either side of the middle, for three
        // 460, 0 and 460.
        const CardRow row = cardRow(rewards_.size());
        for (int k = 0; k < std::ssize(rewards_); ++k) {
            const Vec2 point = rewardRowPoint(row.flyOut * slotOf(k, rewards_.size())) - units(0, kFlyOutBelowRow);
            collectRewardCallback(getLayerContainer()->toWorld(point), rewards_[k]);
        }
    }
    dismiss(true);
}

void StarChestClaimAlert::runDismissAlertAction(Animation, bool callDone) {
    for (int k = 0; k < std::ssize(rewardCards_); ++k) {
        // The cards shrink one after another: the third starts at 0.16 seconds and is gone at
        // 0.36.
        rewardCards_[k]->run(
            act::sequence(act::delay(kCardOutStep * k), act::sineIn(act::scaleTo(kDropSeconds, 0)), act::removeSelf()));
    }
    // The cards remove themselves when their action ends, so the pointers are dropped now.
    rewardCards_.clear();
    if (chestArmature_) chestArmature_->play("Disappear");
    dropButton(std::exchange(claimMenuItem_, nullptr));
    dropButton(std::exchange(videoMenuItem_, nullptr));
    getBackgroundNode()->run(act::sequence(act::delay(kBackgroundFadeDelay), act::fadeOut(kBackgroundFadeSeconds)));
    // The background waits 0.4 seconds and fades for 0.4, so the dismissal is reported at 0.8, as
    // the fade ends. Without callDone the animation plays and nothing is reported from here.
    if (callDone) run(act::after(kDismissSeconds, [this] { dismissActionDone(); }));
}

}  // namespace plumvale

/*
 * Runs the dialog in which the player spends bats to smash a hanging pinata and collects what it
 * holds. A smash goes to the party data, which both progress bars and the bat panel then read
 * again, while a spine effect and a hit number play on top. When a smash breaks the pinata, the
 * input is locked, the rewards are paid and saved at once, and two timers play the burst and then
 * the claim layer. Closing that layer, or having nothing to show in it, leads to the next pinata,
 * which unlocks the input or dismisses the dialog after the last one.
 */
#include "merge-ui/pinata/PinataPartyAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "app/user/UserData.h"
#include "core/services/VTHapticFeedback.h"
#include "merge-ui/pinata/PinataPartyBatPanel.h"
#include "merge-ui/pinata/PinataPartyHelpAlert.h"
#include "merge-ui/pinata/PinataPartyLooks.h"
#include "merge-ui/pinata/PinataRes.h"
#include "merge-ui/pinata/PinataStateMenuItem.h"
#include "merge/MergeData.h"
#include "merge/pinata/PinataPartyData.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/ProgressNode.h"

namespace plumvale {
namespace {

constexpr char kBackground[] = "MergeLayer/Alert/PinataPartyAlertBg_2.webp";
constexpr char kGlow[] = "MergeLayer/Alert/PinataPartyAlertBg_1.webp";

// The text may take 540 units of a button 720 wide, which leaves 90 on either side.
constexpr LabelStyle kSmashStyle{.size = 130,
                                 .typeface = Typeface::Balanced,
                                 .outline = {kGreenItemTitleOutlineColor, 8},
                                 .shadow = {kGreenItemTitleShadowColor, 0, -4},
                                 .fitWidth = 540};
constexpr Color kTipInk{24, 94, 114};
constexpr LabelStyle kTipStyle{.size = 90,
                               .color = {119, 255, 231},
                               .outline = {kTipInk, 4},
                               .shadow = {kTipInk, 0, -4},
                               .fitBox = {1400, 200},
                               .lineSpacing = -15};

// In units.
constexpr float kStripStep = 250;
// Item i stands at 135 + 250 * (i - 1) in the strip's content, so the fourth is at 885. This start
// and the step are tied to the scroll offsets that stripOffsetFor computes, so change them
// together.
constexpr float kStripFirstX = 135;
// The content's width less the view's: 2020 - 1270 = 750. It has to follow when either size
// changes, or the strip stops short of its end or scrolls past it.
constexpr float kStripMostScroll = 750;
constexpr Size kStripView{1270, 210};
constexpr Size kStripContent{2020, 210};
/// The strip scrolls back from the first offset once a drag has gone further than this, in points.
constexpr float kTipScrollSlop = 5;

// Both delays count from the same moment in breakPinata, so the burst comes 0.1 s before the
// rewards. The burst has to stay first: it clears pinataAnimation_, and while that is set no new
// pinata is hung.
constexpr float kExplodeDelay = 0.1f;
constexpr float kRewardsDelay = 0.2f;
constexpr int kEffectZOrder = 2001;
// One above the hit effects, so that the burst covers the effect and the number of the smash that
// caused it.
constexpr int kExplosionZOrder = 2002;

// The digits' picture folder and the three scales that a hit number passes through, each
// multiplied by the dialog's own scale. A normal hit swells from 0.3 to 0.8 and settles at 0.6; a
// critical one drops from 2 to 0.7 and settles at 0.8.
struct HitLook {
    const char* digits;
    float startScale;
    float growScale;
    float endScale;
};
constexpr HitLook kNormalHit{"PinataParty/HitNumber1/", 0.3f, 0.8f, 0.6f};
constexpr HitLook kCriticalHit{"PinataParty/HitNumber2/", 2, 0.7f, 0.8f};

// Returns null when the loader gives no animation, so callers check before they use it.
UISpineAnimation* pinataSpine(UISpineFileID file, int index) {
    UISpineAnimation* spine = UISpineLoader::sharedInstance()->getAnimation(file);
    // Past the art table there is no skin: the skeleton keeps its first.
    const std::string skin = PinataRes::getSkinName(index);
    if (spine && !skin.empty()) spine->setSkin(skin);
    return spine;
}

}  // namespace

PinataPartyAlert::PinataPartyAlert()
    : AlertBoard({.backgroundFile = kBackground,
                  .perfectHeight = 3200,
                  .closeFile = "PinataParty/button_close.png",
                  .closePosition = {1520, 2050}}),
      party_(DataManager::currentMergeData()->getPinataPartyData()) {
    for (const char* picture : {kBackground, kGlow}) pictures_.add(picture);
}

PinataPartyAlert::~PinataPartyAlert() = default;

bool PinataPartyAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // Over the dialog's picture and under the rest; a new pinata hangs in the same place.
    place(pictures_.show(kGlow), this, {kMid, kMid + 120});
    // The holder keeps the pinata's place in the drawing order: a pinata made later goes into it
    // and so stays under the title, the clock and the panels added below.
    pinataHolder_ = place(makeGroup(), this, {0, 0}, anchor::kBottomLeft);
    placePinataPartyTitle(this);
    auto* help = MenuItemSpriteExt::create(
        "PinataParty/button_help.png", [this] { onHelpMenuItemAction(); }, unitSize(120, 120));
    place(help, menu_, {110, 2050});

    createPinataAnimation();
    clock_ = place(PinataPartyClock::create(true), this, kPartyClockSpot);
    createBatPanel();
    createProgressNode();
    createScrollLayer();
    createSmashMenuItem();
    return true;
}

void PinataPartyAlert::createPinataAnimation() {
    const int index = party_->getIndex();
    // Does nothing once the party has gone past its last pinata, or while one still hangs.
    // explodePinata has to release the old one before this can hang the next.
    if (index > party_->getPinataMaxCount() || pinataAnimation_) return;
    pinataAnimation_ = place(pinataSpine(UISpineFileID::PartyPinata, index), pinataHolder_,
                             Spot(Vec2(getContentSize().width / 2, getContentSize().height / 2 - units(50))));
    // Without a spine the dialog still works: smashing and exploding both check the pointer, and
    // hits count as before.
    if (!pinataAnimation_) return;
    pinataAnimation_->setAnimation("Show", false);
    pinataAnimation_->addAnimation("Idle", true);
}

void PinataPartyAlert::createBatPanel() {
    batPanel_ = place(PinataPartyBatPanel::create(), this, {kMid, 790});
    // The reward bubble closes when the boost is switched, as it does for a smash or for opening
    // the help.
    batPanel_->boostSwitchedCallback = [this] { hiddenRewardTip(); };
}

void PinataPartyAlert::createProgressNode() {
    hitsProgress_ = place(ProgressNode::create({.bgFrameName = "PinataParty/progress_4.png",
                                                .barFrameName = "PinataParty/progress_3.png",
                                                .labelPrefix = "PinataParty/ProgressNumber/",
                                                .width = 990,
                                                .barWidth = 944,
                                                .labelPerfectWidth = 580,
                                                .barMinWidth = 35}),
                          this, {kMid, 1770});
    // What is left to hit, never below none: hits carried over may pass the target.
    hitsProgress_->updateProgress(party_->getRemainTargetCount(), party_->getPinataTargetCount(), false);
}

void PinataPartyAlert::createScrollLayer() {
    scrollLayer_ = VTScrollLayer::create(unitSize(kStripView.width, kStripView.height),
                                         unitSize(kStripContent.width, kStripContent.height));
    scrollLayer_->setCascadeOpacity(true);
    scrollLayer_->setDirection(VTScrollLayer::Direction::Horizontal);
    scrollLayer_->setMaxBounceDistanceY(0);
    scrollLayer_->didScrollCallback = [this](VTScrollLayer*) { onScrollLayerDidScroll(); };
    scrollLayer_->willBeginDraggingCallback = [this](VTScrollLayer*) { onScrollLayerWillBeginDragging(); };
    place(scrollLayer_, this, {kMid, 525});

    stripProgress_ = place(ProgressNode::create({.bgFrameName = "PinataParty/progress_2.png",
                                                 .barFrameName = "PinataParty/progress_1.png",
                                                 .width = 1750,
                                                 .barWidth = 1726}),
                           scrollLayer_, {130, 105}, anchor::kLeft);
    stripProgress_->updateProgress(getStripFraction(), false);

    stripMenu_ = place(VTScrollMenu::create(), scrollLayer_, {0, 0}, anchor::kBottomLeft);
    stripMenu_->setContentSize(unitSize(kStripContent.width, kStripContent.height));
    // Pinatas count from 1 and the list from 0, so pinata n is stripItems_[n - 1]. showRewardTip
    // relies on that order.
    for (int index = 1; index <= party_->getPinataMaxCount(); ++index) {
        // The callback is set after creation because it captures the item itself.
        auto* item = PinataStateMenuItem::create(index, nullptr);
        item->setCallback([this, item] { onPinataStateMenuItemAction(item); });
        place(item, stripMenu_, {kStripFirstX + kStripStep * static_cast<float>(index - 1), kMid});
        stripItems_.push_back(item);
    }
    scrollLayer_->setContentOffset({stripOffsetFor(party_->getIndex(), kStripMostScroll), 0}, false);
}

void PinataPartyAlert::createSmashMenuItem() {
    smashMenuItem_ = MenuItemSpriteExt::createWithScale9Sprite(
        "Common/buttonGreen_L_1.png", "Common/buttonGreen_L_2.png", "Common/buttonDisable_L.png", units(720),
        [this] { onSmashMenuItemAction(); });
    place(smashMenuItem_, menu_, {kMid, 150});
    place(makeText(gameText("PinataParty.smash"), kSmashStyle), smashMenuItem_,
          {kMid, kMid + perLanguage(10, {{lang::Hi, -15}})});

    // The pinata itself takes a smash too.
    auto* pinataArea =
        MenuItemSpriteExt::create(Node::create(unitSize(1200, 950)), [this] { onSmashMenuItemAction(); });
    pinataArea->setZoomActionEnable(false);
    place(pinataArea, menu_, {kMid, 1370});
}

float PinataPartyAlert::getStripFraction() const {
    const int count = party_->getPinataMaxCount();
    // One pinata leaves nothing to divide: the strip is empty until it breaks.
    if (count <= 1) return party_->isClaimAllRewards() ? 1 : 0;
    // The share of the steps between pinatas that are done: at the third of five it is (3 - 1) /
    // (5 - 1) = 0.5. After the last the index is past the count, 5 / 4 here, and the clamp holds
    // it at 1.
    return std::clamp(static_cast<float>(party_->getIndex() - 1) / static_cast<float>(count - 1), 0.f, 1.f);
}

float PinataPartyAlert::stripOffsetFor(int index, float start) const {
    // With a start of 750 this brings the item to the middle of the view: the fourth, at 885, gets
    // 750 - 1000 = -250 and shows at 635, half of 1270. The clamp keeps the ends in place: items 1
    // to 3 give 0, and from the sixth on it stays at -750.
    return units(std::clamp(start - kStripStep * static_cast<float>(index), -kStripMostScroll, 0.f));
}

// breakPinata switches everything off and showNextPinata switches it on again, so no smash lands
// in between. The null checks let this run before the panels are built.
void PinataPartyAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    for (PinataStateMenuItem* item : stripItems_) item->setEnabled(enabled);
    if (batPanel_) batPanel_->setEnabled(enabled);
    if (stripMenu_) stripMenu_->setEnabled(enabled);
}

// Smashing

void PinataPartyAlert::onSmashMenuItemAction() {
    hiddenRewardTip();
    // With every pinata broken there is nothing to hit, and nothing is spent.
    const bool nothingLeft = party_->isClaimAllRewards();
    const int bats = party_->getBatCount();
    // The boost is the number of bats that one smash needs: with 3 bats and a boost of 5 tip_1
    // shows, with no bats tip_2. The last test also stops a smash at zero bats when the boost asks
    // for none.
    if (nothingLeft || bats < party_->getSmashBoost() || bats <= 0) {
        playEffect(SoundEffect::ButtonClick);
        if (!nothingLeft) showTipInfo(gameText(bats <= 0 ? "PinataParty.tip_2" : "PinataParty.tip_1"));
        return;
    }

    // The pinata that is hit, whose skin the hit wears even when the break moves the party on.
    const int hit = party_->getIndex();
    const PinataPartyData::Smash smash = party_->smashPinata();
    if (smashCallback) smashCallback();
    // Read before breakPinata, which moves the party on: the bar has to show this pinata's last
    // hit, not the next one's target.
    hitsProgress_->updateProgress(party_->getRemainTargetCount(), party_->getPinataTargetCount(), true);
    if (pinataAnimation_) {
        pinataAnimation_->setAnimation("Smash", false);
        pinataAnimation_->addAnimation("Idle", true);
    }
    if (party_->canClaimReward()) breakPinata(hit);

    runSmashAnimation(smash.isCritical, hit);
    runSmashLabelAction(smash.count, smash.isCritical);
    playEffect(SoundEffect::SmashPinata);
    if (party_->checkSmashBoost()) batPanel_->updateBoostLabel();
    batPanel_->updatePanel();
}

void PinataPartyAlert::breakPinata(int index) {
    // Only showNextPinata lifts this, so each way out of the break has to reach it.
    setEnabled(false);
    run(act::after(kExplodeDelay, [this] { explodePinata(); }));

    // A pinata that the saved party lacks pays nothing, and the party goes on past it.
    RewardList rewards;
    if (const PinataPartyCfg* pinata = party_->getPinataPartyCfg(index)) {
        // The list gets its own Reward objects, as it is used again later, after the party has
        // moved on.
        for (const Reward* reward : pinata->getRewards()) rewards.push_back(Reward::create(reward));
    }
    // Pay, advance, then save, in that order, so that the saved data holds both the rewards and
    // the step past this pinata. All of it is done before any animation, so closing the app during
    // the burst loses nothing and pays nothing twice.
    DataManager::currentUser()->claimRewards(rewards, TACoinBonus::PinataParty, true);
    party_->didClaimReward();
    DataManager::saveUserData();

    // The list is captured by value because the local one is gone when the timer fires.
    run(act::after(kRewardsDelay, [this, rewards] {
        ClaimRewardsLayer* claim = rewards.empty() ? nullptr : ClaimRewardsLayer::create(rewards);
        // With no rewards, or no layer to show them, there is no claim to wait for, and the party
        // goes on directly.
        if (!claim) return showNextPinata();
        claim->claimCallback = [this] { showNextPinata(); };
        claim->collectRewardCallback = collectRewardCallback;
        claim->showInNode(this, true);
    }));
    if (claimCallback) claimCallback();
}

void PinataPartyAlert::explodePinata() {
    // Clearing the member first lets showNextPinata hang a new pinata while this one is still
    // bursting.
    UISpineAnimation* pinata = std::exchange(pinataAnimation_, nullptr);
    if (!pinata) return;
    // Taken while the pinata still has its parent, since the conversion needs it.
    const Vec2 onScreen = pinata->getParent()->toWorld(pinata->getPosition());
    // Holds the pinata between leaving its holder and joining the layer; without it the removal
    // could free it.
    const Retained<UISpineAnimation> kept = pinata;
    pinata->removeFromParent(Cleanup::No);
    addChildInLayer(pinata, kExplosionZOrder);
    pinata->setPosition(toLocal(onScreen));
    // It now hangs outside the scaled container, so the scale that it had there has to be set on
    // it directly.
    pinata->setScale(alertContainerScale());
    pinata->setAnimation("Explode", false, true);
}

void PinataPartyAlert::showNextPinata() {
    const int index = party_->getIndex();
    // The strip has an item only for the pinatas that there are.
    for (PinataStateMenuItem* item : stripItems_) {
        // Redraws the pinata just broken and the one now in turn: with the party at 4, items 3 and
        // 4. After the last, only the broken one matches.
        if (item->getIndex() == index || item->getIndex() == index - 1) item->updateMenuItem();
    }
    if (index <= party_->getPinataMaxCount()) {
        createPinataAnimation();
        if (nextPinataCallback) nextPinataCallback();
        hitsProgress_->updateProgress(party_->getRemainTargetCount(), party_->getPinataTargetCount(), false);
        stripProgress_->updateProgress(getStripFraction(), true);
        // The extra 5 leaves the item slightly right of the middle: the fourth gets 755 - 1000 =
        // -245 and shows at 640 rather than 635.
        scrollLayer_->setContentOffset({stripOffsetFor(index, kStripMostScroll + 5), 0}, true);
    }
    setEnabled(true);
    // Comes after the unlock, and is reached also when there is no next pinata to hang.
    if (party_->isClaimAllRewards()) dismissAlert();
}

// Hit effects

Vec2 PinataPartyAlert::aroundMiddle(Vec2 offset) const {
    const Node* container = getLayerContainer();
    const Vec2 middle{container->getContentSize().width / 2, container->getContentSize().height / 2};
    // The offset is added in the container's own coordinates and then converted, so it shrinks and
    // grows with the dialog.
    return toLocal(container->toWorld(middle + units(offset.x, offset.y)));
}

void PinataPartyAlert::runSmashAnimation(bool critical, int index) {
    // The two ranges do not overlap, so a critical hit never plays a normal hit's animation. A
    // draw of 4 plays "Smash_4".
    const int strength = critical ? VTRandom::randomIntBetween(4, 5) : VTRandom::randomIntBetween(1, 3);
    const Vec2 offset{VTRandom::randomFloatBetween(-100, 100), VTRandom::randomFloatBetween(-100, 100)};
    UISpineAnimation* effect = pinataSpine(UISpineFileID::SmashPinata, index);
    if (!effect) return;
    addChildInLayer(effect, kEffectZOrder);
    effect->setPosition(aroundMiddle(offset));
    effect->setScale(alertContainerScale());
    effect->setAnimation(util::Format("Smash_{0}", strength), false, true);
}

void PinataPartyAlert::runSmashLabelAction(int hits, bool critical) {
    const HitLook& look = critical ? kCriticalHit : kNormalHit;
    const float s = alertContainerScale();
    const Vec2 offset{VTRandom::randomFloatBetween(-200, 200), VTRandom::randomFloatBetween(-200, 200)};
    auto* label = VTLabelSpriteFrame::create(std::to_string(hits), look.digits);
    addChildInLayer(label, kEffectZOrder);
    label->setPosition(aroundMiddle(offset));
    label->setCascadeOpacity(true);
    label->setOpacity(0);
    label->setScale(look.startScale * s);
    // The three steps of the sequence take 0.25 + 0.25 + 0.3 = 0.8 s, as long as the rise of 250
    // units, so the number is gone just as it stops. Keep the two equal when changing either;
    // removeSelf then takes the label out of the layer.
    label->run(act::group(act::moveBy(0.8f, units(0, 250) * s), act::fadeIn(0.15f),
                          act::sequence(act::sineOut(act::scaleTo(0.25f, look.growScale * s)),
                                        act::sineIn(act::scaleTo(0.25f, look.endScale * s)),
                                        act::sineIn(act::fadeOut(0.3f)), act::removeSelf())));
    if (DataManager::sharedAppSettings()->getIsVibrationOn()) VTHapticFeedback::hapticOccurred(VTHapticStyle::Match);
}

// Messages and the rewards bubble

void PinataPartyAlert::showTipInfo(const std::string& text) {
    showFloatingTip(text, this, {kMid, kMid - 400}, kTipStyle);
}

void PinataPartyAlert::onPinataStateMenuItemAction(PinataStateMenuItem* item) {
    playEffect(SoundEffect::ButtonClick);
    showRewardTip(item->getIndex());
}

void PinataPartyAlert::showRewardTip(int index) {
    if (rewardTip_) {
        // The tag holds the index of the pinata that the bubble is for. Tapping the same item
        // again only closes it; another item closes it and opens its own.
        const bool same = rewardTip_->getTag() == index;
        hiddenRewardTip();
        if (same) return;
    }
    const PinataPartyCfg* pinata = party_->getPinataPartyCfg(index);
    // The index is checked against the strip as well, because it is used below to look up the
    // item.
    if (!pinata || index < 1 || index > std::ssize(stripItems_)) return;
    rewardTip_ = TipNode::createWithRewards(pinata->getRewards(), {}, DirectionType::Down, 500);
    addChild(rewardTip_, 1000, index);
    const PinataStateMenuItem* item = stripItems_[index - 1];
    // Going through world coordinates counts the strip's present scroll. The point is 210 / 2 - 45
    // = 60 units above the item's position.
    const Vec2 above = item->getParent()->toWorld(item->getPosition() + units(0, kStripView.height / 2 - 45));
    rewardTip_->showAction(getLayerContainer()->toLocal(above));
}

void PinataPartyAlert::hiddenRewardTip() {
    // The member is cleared before the bubble is told to hide, so a repeated call finds nothing to
    // do.
    if (TipNode* tip = std::exchange(rewardTip_, nullptr)) tip->hiddenAction();
}

void PinataPartyAlert::onScrollLayerWillBeginDragging() {
    dragStartOffset_ = scrollLayer_->getContentOffset();
}

void PinataPartyAlert::onScrollLayerDidScroll() {
    // Measured from where the drag began, so the small slip of a finger during a tap leaves the
    // bubble open.
    if (rewardTip_ && scrollLayer_->getContentOffset().distanceTo(dragStartOffset_) > kTipScrollSlop) {
        hiddenRewardTip();
    }
}

void PinataPartyAlert::onTouchEnded(Touch& touch) {
    AlertBoard::onTouchEnded(touch);
    hiddenRewardTip();
}

void PinataPartyAlert::onHelpMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    hiddenRewardTip();
    if (auto* help = PinataPartyHelpAlert::create()) help->showInNode(this, true);
}

}  // namespace plumvale

/*
 * Stacks the storeys of the tower, sets the bar of stages beside them and moves the submarine
 * between storeys. The storeys are built first, because their centres give the submarine its
 * height and the view its scroll offsets. The current stage is read from the shared record each
 * time it is needed, so once the record advances, the submarine's sprite still stands at the old
 * storey while getSubmarinePosition already gives the new one. Travel time and direction come from
 * that difference. The cloud of coins hangs from the submarine and leaves when a journey starts.
 */
#include "liveops-ui/events/TowerNode.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/events/SubmarineGeometry.h"
#include "liveops-ui/events/TowerProgressNode.h"
#include "liveops/events/SubmarineData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

// In units.
constexpr float kTowerBottom = 70;
constexpr float kTowerX = 438;
constexpr float kViewHeight = 1350;
constexpr float kBarX = 310;
constexpr float kBarBottom = 350;
constexpr float kSubmarineX = 1120;
constexpr float kSubmarineSpeed = 1000;
constexpr float kSubmarineMinTime = 0.5f;
constexpr float kSubmarineMaxTime = 1.2f;
// The submarine is drawn over the bar, and the bar over the tower.
constexpr int kTowerZ = 0;
constexpr int kBarZ = 10;
constexpr int kSubmarineZ = 20;

// Where the cloud hangs from the submarine, and the point it grows from.
constexpr Vec2 kTipOffset{-118.109f, 213.128f};
constexpr Vec2 kTipAnchor{0.3683f, 0.0996f};
constexpr float kTipFadeSeconds = 0.24f;
constexpr float kTipGrowSeconds = 0.2f;
constexpr float kTipSmallScale = 0.2f;
constexpr float kTipOvershootScale = 0.95f;
constexpr float kTipScale = 0.9f;
constexpr float kTipStandbySeconds = 5;

constexpr LabelStyle kTotalStyle{.size = {70, {{Th, 85}}}, .color = {204, 99, 78}, .fitWidth = 370};
constexpr float kTipCoinsWidth = 170;
/// The middle of the cloud's body above its tail, as a share of its height, on which the label and the coin row under
/// it are centred as one, and the room between them in units.
constexpr float kTipBodyMiddle = 0.54f;
constexpr float kTipRowGap = 12;

constexpr float kCrossFadeSeconds = 0.1f;

/// The label over the coin row, the two centred as one on the body of the cloud, so that a label that takes two lines
/// keeps clear of the coins under it.
void stackOnCloud(Node& label, Node& coins) {
    // The label must already be a child of the cloud. Its bounding box is measured because fitting
    // may have scaled it. With a cloud 300 high, a label of 60, a gap of 12 and coins of 48, the
    // total is 120 and the middle 162: the label is centred at 192 and the coins at 126, which
    // leaves 12 between their edges.
    const Node& cloud = *label.getParent();
    const float labelHeight = label.getBoundingBox().size.height;
    const float total = labelHeight + units(kTipRowGap) + coins.height();
    const float middle = cloud.height() * kTipBodyMiddle;
    label.setPosition({cloud.width() / 2, middle + total / 2 - labelHeight / 2});
    coins.setPosition({cloud.width() / 2, middle - total / 2 + coins.height() / 2});
}

// Fades in over 0.24 s while the scale goes to 0.95 and settles back to 0.9, so the whole entrance
// takes 0.4 s.
Action* tipComesIn() {
    return act::group(act::fadeIn(kTipFadeSeconds), act::sequence(act::scaleTo(kTipGrowSeconds, kTipOvershootScale),
                                                                  act::scaleTo(kTipGrowSeconds, kTipScale)));
}

// Leaves the cloud at the small scale, transparent and hidden, which is the state tipComesIn grows
// from once the cloud is shown again.
Action* tipGoesOut() {
    return act::sequence(act::group(act::fadeOut(kTipFadeSeconds), act::scaleTo(kTipFadeSeconds, kTipSmallScale)),
                         act::hide());
}

}  // namespace

bool TowerNode::init() {
    submarineData_ = DataManager::currentUser()->getSubmarineData();
    setCascadeOpacity(true);
    towerBoundHeight_ = units(kViewHeight);
    createTowerSprites();
    createProgressNode();
    createSubmarineAnimation();
    updateSubmarinePosition();
    return true;
}

// Builds one storey more than the top stage, since stage 0 has a storey of its own: a top stage of
// 3 gives four. The running height is the bottom edge of the next storey, and after the loop it is
// the height of the whole content.
void TowerNode::createTowerSprites() {
    towerScrollHeight_ = units(kTowerBottom);
    for (int index = 0; index <= submarineData_->getMaxStage(); ++index) {
        SpriteExt* storey = SpriteExt::createWithSpriteFrameName(index == 0 ? "SubmarineLayer/tower_2.png"
                                                                            : "SubmarineLayer/tower_1.png");
        storey->setCascadeOpacity(true);
        addChild(storey, kTowerZ);
        storey->setPosition({units(kTowerX), towerScrollHeight_ + storey->height() / 2});
        towerScrollHeight_ += storey->height();
        towerSprites_.emplace_back(storey);
    }
}

void TowerNode::createProgressNode() {
    towerProgressNode_ = place(TowerProgressNode::create(), this, {kBarX, kBarBottom}, {anchor::kBottom, kBarZ});
}

// Without its animation the submarine gets no cloud either, and the methods that show, hide or lay
// out the cloud rely on those pointers staying null.
void TowerNode::createSubmarineAnimation() {
    submarineAnimation_ = loopSpine(UISpineFileID::Submarine, "Standby");
    if (!submarineAnimation_) return;
    submarineAnimation_->setCrossFade("MoveUp_2", "MoveUp_3", kCrossFadeSeconds);
    submarineAnimation_->setCrossFade("MoveDown_2", "MoveDown_3", kCrossFadeSeconds);
    // Posed before its first frame is drawn.
    submarineAnimation_->setTrackTime(0);
    submarineAnimation_->setCascadeOpacity(true);
    addChild(submarineAnimation_, kSubmarineZ);

    coinsTip_ = SpriteExt::createWithSpriteFrameName("SubmarineLayer/cloud.png");
    coinsTip_->setCascadeOpacity(true);
    coinsTip_->setAnchorPoint(kTipAnchor);
    coinsTip_->setPosition(units(kTipOffset));
    submarineAnimation_->addChild(coinsTip_);
    tipLabel_ = place(makeLabel("SubmarineLayer.total", kTotalStyle), coinsTip_);
    Node* coins = makeGroup();
    auto* icon = place("SubmarineLayer/coinsIcon.png", coins, {0, 0}, anchor::kRight);
    auto* total = place(
        VTLabelSpriteFrame::create(std::to_string(submarineData_->getTotalCoins()), "SubmarineLayer/CoinsNumber/"),
        coins, {10, 0}, anchor::kLeft);
    // The number may be scaled to fit, so the row's width below counts its scaled width. An icon
    // 50 wide and a number 200 wide at scale 0.8 make a row of 50 + 10 + 160 = 220.
    total->setPerfectWidth(units(kTipCoinsWidth));
    // The pair is centred on the cloud as one.
    coins->setContentSize({icon->width() + units(10) + total->width() * total->getScale(), icon->height()});
    // The icon is anchored at its right edge and the number at its left, so these positions
    // replace the first ones and fill the row from 0 to its full width.
    icon->setPosition({icon->width(), coins->height() / 2});
    total->setPosition({icon->width() + units(10), coins->height() / 2});
    tipCoins_ = place(coins, coinsTip_);
    stackOnCloud(*tipLabel_, *tipCoins_);

    coinsTip_->setVisible(false);
    if (!submarineData_->isTotalCollected()) showSubmarineCoinsTip();
}

void TowerNode::onEnter() {
    Node::onEnter();
    // Fitted to the scale at which it is shown, the label may take a second line.
    if (tipLabel_) stackOnCloud(*tipLabel_, *tipCoins_);
}

float TowerNode::getTowerPositionY(int index) const {
    if (index < 0 || index >= std::ssize(towerSprites_)) return 0;
    return towerSprites_[index]->getPosition().y;
}

// The offset is held between 0 and the view's height less the content's, so the view does not run
// past either end. With a view of 1350 and a content of 3000 the limits are -1650 and 0: a wanted
// -2000 becomes -1650 and a wanted 200 becomes 0. Taking min and max against 0 keeps the lower
// limit below the upper one, as std::clamp requires, even when the content is shorter than the
// view.
float TowerNode::getTowerOffsetY(int stage) const {
    const float wanted = units(kStageAboveViewBottom) - getTowerPositionY(stage);
    const float k = towerBoundHeight_ - towerScrollHeight_;
    return std::clamp(wanted, std::min(k, 0.f), std::max(k, 0.f));
}

Vec2 TowerNode::getSubmarinePosition() const {
    return {units(kSubmarineX), getTowerPositionY(submarineData_->getCurrentStage())};
}

void TowerNode::updateSubmarinePosition() {
    if (submarineAnimation_) submarineAnimation_->setPosition(getSubmarinePosition());
}

// Ask after the record has advanced and before the sprite moves, or the distance is 0 and the
// result is just the minimum. A way of 300 units would take 0.3 s and is raised to 0.5, 800 take
// 0.8 s, and 2000 are cut to 1.2 s.
float TowerNode::getSubmarineMoveTime() const {
    if (!submarineAnimation_) return kSubmarineMinTime;
    // Measured along the tower, where the speed is a design length.
    const float distance = submarineAnimation_->getPosition().distanceTo(getSubmarinePosition());
    return std::clamp(distance / units(kSubmarineSpeed), kSubmarineMinTime, kSubmarineMaxTime);
}

DirectionType TowerNode::getSubmarineMoveDirection() const {
    if (!submarineAnimation_) return DirectionType::Up;
    return getSubmarinePosition().y > submarineAnimation_->getPosition().y ? DirectionType::Up : DirectionType::Down;
}

// Target and direction are fixed now, from where the sprite stands, and not when the delay ends.
// With a delay of 0.2 and a duration of 0.8 the clip starts at 0.2 s, the journey at 0.7 s, and
// the closing clip at 1.5 s.
void TowerNode::runSubmarineMove(float delay, float duration) {
    if (!submarineAnimation_) return;
    const Vec2 target = getSubmarinePosition();
    const DirectionType direction = getSubmarineMoveDirection();
    startSubmarineMove(delay);
    submarineAnimation_->stopAllActions();
    submarineAnimation_->run(act::sequence(
        act::delay(kSubmarineStartTime + delay),
        act::easeInOut(
            act::sequence(act::moveTo(duration, target), act::call([this, direction] { endSubmarineMove(direction); })),
            kAnimateEaseRate)));
}

void TowerNode::startSubmarineMove(float delay) {
    const DirectionType direction = getSubmarineMoveDirection();
    // Runs on the tower and not on the submarine, whose own actions runSubmarineMove stops
    // straight after this call. The submarine must exist, which runSubmarineMove checks
    // beforehand.
    run(act::after(delay, [this, direction] {
        const bool up = direction == DirectionType::Up;
        submarineAnimation_->setAnimation(up ? "MoveUp_1" : "MoveDown_1", false);
        submarineAnimation_->addAnimation(up ? "MoveUp_2" : "MoveDown_2", true);
        hideSubmarineCoinsTip();
    }));
}

// The first clip blends out of the looping travel clip by the cross-fade set at creation, then
// Standby is queued to loop until the next journey.
void TowerNode::endSubmarineMove(DirectionType direction) {
    submarineAnimation_->setAnimation(direction == DirectionType::Up ? "MoveUp_3" : "MoveDown_3", false);
    submarineAnimation_->addAnimation("Standby", true);
}

void TowerNode::showSubmarineCoinsTip() {
    if (!coinsTip_) return;
    // Stops a running cycle or exit first, so that two sets of actions don't drive the same cloud.
    coinsTip_->stopAllActions();
    if (submarineData_->isTotalCollected()) return coinsTip_->setVisible(false);
    coinsTip_->setScale(kTipSmallScale);
    coinsTip_->setOpacity(0);
    coinsTip_->setVisible(true);
    coinsTip_->run(act::sequence(tipComesIn(), act::call([this] { runCoinsTipStandby(); })));
}

// Repeats without end: 5 s in view, 0.24 s to leave, 5 s hidden and 0.4 s to return, 10.64 s in
// all. The cloud must be shown again before it comes in, because its exit ends by hiding it.
void TowerNode::runCoinsTipStandby() {
    coinsTip_->run(act::forever(act::sequence(act::delay(kTipStandbySeconds), tipGoesOut(),
                                              act::delay(kTipStandbySeconds), act::show(), tipComesIn())));
}

void TowerNode::hideSubmarineCoinsTip() {
    if (!coinsTip_) return;
    // Ends the standby cycle as well, which would otherwise bring the cloud back during the
    // journey.
    coinsTip_->stopAllActions();
    coinsTip_->run(tipGoesOut());
}

}  // namespace plumvale

#include "liveops-ui/events/EndlessTreasureLayer.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/events/TreasureNode.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "platform/purchases/IAPProduct.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/Purchase.h"
#include "store/results/PurchaseAlert.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"
#include "ui/layout/PictureFaces.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kSheet[] = "Alert/EndlessTreasure/EndlessTreasureLayer";
constexpr char kBackground[] = "Alert/EndlessTreasure/EndlessTreasureBg.webp";
constexpr char kTrack[] = "Alert/EndlessTreasure/EndlessTreasureTrack.webp";

/// The last window of the chain begins here, so that it always shows six steps.
constexpr int kLastWindowStart = EndlessTreasureData::kStepCount - EndlessTreasureLayer::kWindowSize + 1;
constexpr int kFirstSteps = 2;

// In units.
constexpr float kTopBarBelowTop = 150;
constexpr float kCloseX = 1470;
constexpr float kTimerBgX = 280;
/// Where on the background the timer's plate stands clear above the ends of the ribbon.
constexpr float kTimerOverRibbon = 3040;
constexpr Vec2 kClockOnPlate{56, 0};
constexpr float kClockScale = 0.85f;
constexpr Vec2 kTimerOnPlate{280, 74};
constexpr std::string_view kTimerFitKey = "fitTimerPlate";
constexpr float kContainerY = 1570;
constexpr float kContainerHeight = 2190;
constexpr float kRowStep = 730;
constexpr float kColumnStep = 800;
constexpr float kTipRise = 200;
constexpr float kRewardRise = 200;
constexpr float kRewardStep = 200;
constexpr float kNodeTopForTip = 130;
constexpr float kNewNodeFromRight = 200;
/// Where the safe room is short of the title's and the chain's, the chain shrinks into what the title leaves, and the
/// picture rises with the top of the room as far as it still covers the screen's top.
constexpr float kShortTitleRoom = 730;
constexpr float kShortBackgroundDrop = 1440;
constexpr float kShortContainerTop = 3900;
constexpr float kShortContainerBase = 1240;

/// The snake of the six places: left to right, right to left, left to right, in rows from the top.
struct TreasurePlace {
    float column;  ///< Half steps from the middle.
    int row;
};
constexpr TreasurePlace kPlaces[EndlessTreasureLayer::kWindowSize] = {
    {-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {-0.5f, 1}, {-0.5f, 2}, {0.5f, 2},
};

constexpr int kSkyZ = -1;
constexpr int kNodeZBase = 100;
constexpr int kFlyZ = 50;
constexpr int kTipZ = 60;

constexpr LabelStyle kTreasureTitleStyle{.size = {135, {{Cjk, 120}, {Th, 145}, {Hi, 130}}},
                                         .color = {255, 232, 102},
                                         .outline = {{246, 93, 10}, 4},
                                         .shadow = {{67, 36, 101}, 0, -2},
                                         .fitWidth = 1300};
constexpr LabelStyle kTreasureInfoStyle{
    .size = {75, {{Cjk, 65}, {Th, 85}}}, .color = {188, 129, 250}, .fitWidth = 1550};
constexpr LabelStyle kLockedTipStyle{.size = {90, {{Chinese | Ja, 80}, {Th, 95}}},
                                     .outline = {{64, 64, 64}, 4},
                                     .shadow = {{0, 0, 0, 153}, 0, -4},
                                     .wrapWidth = 1400};
constexpr TimerOptions kTimerOptions{
    .fontSize = 70, .textColor = kInfoLabelColor4B, .outlineSize = -1, .perfectWidth = units(265)};

// Seconds.
constexpr float kMoveOnDelay = 0.4f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kShiftStagger = 0.1f;
constexpr float kShiftSeconds = 0.35f;
constexpr float kUnlockBurstDelay = 0.4f;
constexpr float kNewNodeDelay = 0.5f;
constexpr float kNewNodeSeconds = 0.25f;
constexpr float kTipRiseSeconds = 0.8f;
constexpr float kTipFadeInSeconds = 0.3f;
constexpr float kTipStays = 0.5f;
constexpr float kTipFadeOutSeconds = 0.2f;
constexpr float kRewardStagger = 0.15f;
constexpr float kRewardGrowSeconds = 0.4f;
constexpr float kRewardFadeInSeconds = 0.3f;
constexpr float kRewardRiseSeconds = 0.4f;
constexpr float kRewardFadeOutDelay = 0.15f;
constexpr float kRewardFadeOutSeconds = 0.15f;

EndlessTreasureData* treasure() {
    return DataManager::currentUser()->getEndlessTreasureData();
}

int windowStart(int current) {
    return std::min(current, kLastWindowStart);
}

/// Where reward `index` of `count` rises from, beside the node's top.
float rewardOffset(int index, int count) {
    if (count == 3) return kRewardStep * static_cast<float>(index - 1);
    if (count == 2) return kRewardStep * (static_cast<float>(index) - 0.5f);
    return 0;
}

/// Stretches the timer's plate to the right until its face reaches past the countdown, which is never set smaller than
/// reads and so may be wider than the picture's face.
void fitTimerPlate(Scale9SpriteExt& plate, const Node& timer) {
    const std::vector<Rect> faces = facesOf(plate);
    if (faces.empty() || !plate.getFrame() || plate.width() <= 0) return;
    // The face is a share of the plate's width, which stretches with it.
    const float faceEnd = faces[0].right() / plate.width();
    const float timerEnd = timer.getPosition().x + timer.width() * timer.getScale() / 2;
    const Size own = plate.getFrame()->size();
    plate.setPreferredSize({std::max(own.width, timerEnd / faceEnd), own.height});
}

}  // namespace

Scene* EndlessTreasureLayer::scene() {
    return builtSceneWith(make<EndlessTreasureLayer>());
}

EndlessTreasureLayer* EndlessTreasureLayer::create() {
    auto* layer = make<EndlessTreasureLayer>();
    layer->load();
    return layer->createView() ? layer : nullptr;
}

EndlessTreasureLayer::EndlessTreasureLayer()
    : purchases_(*this, {.takes = [this](IAPProductCfg* cfg) { return isCanHandleProduct(cfg); },
                         .credited = [this](IAPTransaction* bought) { didPurchaseCompleted(bought->getProductID()); },
                         .failed = [this](IAPProduct* product) { purchaseFailedCallback(product); }}),
      treasureData_(treasure()) {
    pictures_.add(kBackground);
    pictures_.add(kTrack);
}

EndlessTreasureLayer::~EndlessTreasureLayer() = default;

void EndlessTreasureLayer::load() {
    holdSheet(kSheet);
}

bool EndlessTreasureLayer::createView() {
    if (getLayerCreated()) return true;
    if (!LayerBoard::createView()) return false;
    background_ = place(pictures_.show(kBackground), this);
    // On a screen taller than the picture, the same sky stretched behind it fills the edges. Elsewhere the picture
    // covers it, and it would only cost a screen of pixels in every frame.
    if (height() > background_->height()) {
        if (Node* sky = place(pictures_.show(kBackground), this, kCentered, kSkyZ))
            sky->setScale(height() / background_->height() * background_->getScale());
    }
    const float topBarY = inUnits(height()) - kTopBarBelowTop - inUnits(CommonUtil::getSafeTopEdge());
    place(MenuItemSpriteExt::create(SpriteExt::createWithSpriteFrameName("EndlessTreasureLayer/close.png"),
                                    [this] { closeMenuItemAction(); }),
          menu_, {kCloseX, topBarY});

    place(makeLabel("MysteriousTreasure.title", kTreasureTitleStyle), background_,
          {kMid, perLanguage(2860, {{Chinese | Ja, 2855}, {Vi | Hi, 2850}})});
    place(makeLabel("MysteriousTreasure.info", kTreasureInfoStyle), background_, {kMid, 2690});

    treasureContainer_ = place(makeGroup(inUnits(width()), kContainerHeight), background_, {kMid, kContainerY});
    place(pictures_.show(kTrack), treasureContainer_);
    const int start = windowStart(treasureData_->getRewardID());
    for (int id = start; id < start + kWindowSize; ++id) createdTreasureNode(treasureData_->getReward(id));

    // A notch and a home bar take their room from the screen's: the title comes down below the one with the top bar,
    // as far as the picture still covers the top of the screen, and the chain shrinks into what it leaves.
    // Each changes with the room, so that a screen a pixel shorter or taller looks as this one does.
    fitIntoRoom(VTResolutionManager::getSafeWinRect());
    createTimer(topBarY);
    enableTouch();
    enableLayer();
    return true;
}

void EndlessTreasureLayer::fitIntoRoom(const Rect& room) {
    const float chainRoom = std::min(inUnits(room.size.height) - kShortTitleRoom, kContainerHeight);
    const float highest = inUnits(height() - background_->getBoundingBox().size.height / 2);
    const float risen = std::max(inUnits(room.top()) - kShortBackgroundDrop, highest);
    background_->setPositionY(units(std::min(inUnits(height()) / 2, risen)));
    treasureContainer_->setPositionY(
        units(std::max(kContainerY, kShortContainerTop - (kShortContainerBase + chainRoom / 2))));
    treasureContainer_->setScale(chainRoom / kContainerHeight);
}

void EndlessTreasureLayer::createTimer(float topBarY) {
    // Held by its left end, where the clock stands, so that it grows to the right with a longer countdown.
    auto* plate = place(Scale9SpriteExt::createStretched("EndlessTreasureLayer/timeBg.png", {}), this,
                        {kTimerBgX, topBarY}, anchor::kLeft);
    plate->setPositionX(plate->getPosition().x - plate->width() / 2);
    // In the bar at the top, unless that would lay it on the end of the ribbon, where the picture stands higher.
    const Vec2 overRibbon =
        plate->getParent()->toWorldTransform().inverse().apply(background_->toWorld({0, units(kTimerOverRibbon)}));
    plate->setPositionY(std::max(plate->getPosition().y, overRibbon.y));
    UISpineAnimation* clock = place(loopSpine(UISpineFileID::Clock), plate, {kClockOnPlate.x, kMid});
    if (clock) clock->setScale(kClockScale);
    TimerLabel* timer = place(makeCountdown([this] { return treasureData_->getRemainSeconds(); }, kTimerOptions), plate,
                              {kTimerOnPlate.x, kTimerOnPlate.y});
    const auto fit = [plate, timer] { fitTimerPlate(*plate, *timer); };
    fit();
    plate->schedule(kTimerFitKey, 1, fit);
}

Vec2 EndlessTreasureLayer::getTreasureNodePosition(int place) const {
    const TreasurePlace& spot = kPlaces[std::clamp(place, 0, kWindowSize - 1)];
    const Size size = treasureContainer_->getContentSize();
    return {size.width / 2 + units(kColumnStep * spot.column), size.height / 2 + units(kRowStep * (1 - spot.row))};
}

TreasureNode* EndlessTreasureLayer::createdTreasureNode(EndlessTreasureReward* step) {
    if (!step) return nullptr;
    TreasureNode* node = TreasureNode::create(step);
    node->setPosition(getTreasureNodePosition(static_cast<int>(treasureNodes_.size())));
    treasureContainer_->addChild(node, kNodeZBase - step->getID());
    node->clickCallback = [this](TreasureNode* tapped) { claimTreasureReward(tapped); };
    if (!step->isFree()) purchases_.sells(node->getBuyButton(), node->getProduct());
    treasureNodes_.emplace_back(node);
    return node;
}

// Taking a step

void EndlessTreasureLayer::claimTreasureReward(TreasureNode* node) {
    EndlessTreasureReward* step = node->getTreatureReward();
    if (step->getID() > treasureData_->getRewardID()) {
        return showLockedInfo(node->toWorld(units(0, kNodeTopForTip)).y);
    }
    if (step->isClaimed()) return;
    if (!step->isFree()) {
        if (IAPProduct* product = node->getProduct()) startPurchase(product, TAPayScene::EndlessTreasure);
        return;
    }
    const Vec2 top = node->toWorld({node->width() / 2, node->height()});
    const TACoinBonus scene =
        step->getID() <= kFirstSteps ? TACoinBonus::EndlessTreasureOpening : TACoinBonus::EndlessTreasure;
    DataManager::currentUser()->claimRewards(step->getRewards(), scene, false);
    claimRewards(top, step->getRewards());
    node->showClaimed();
    treasureData_->claimReward();
    // The step and its goods are written in one save, so that a kill neither loses them nor pays them twice.
    DataManager::saveUserData();
    disableLayer();
    run(act::after(kMoveOnDelay, [this] { updateTreatureReward(); }));
}

void EndlessTreasureLayer::showLockedInfo(float y) {
    if (!lockedInfoLabel_) {
        lockedInfoLabel_ = place(makeLabel("MysteriousTreasure.tip", kLockedTipStyle), this, kCentered, kTipZ);
    }
    lockedInfoLabel_->setVisible(true);
    lockedInfoLabel_->stopAllActions();
    lockedInfoLabel_->setPosition(
        {toLocal(treasureContainer_->getParent()->toWorld(treasureContainer_->getPosition())).x, toLocal({0, y}).y});
    lockedInfoLabel_->setOpacity(0);
    lockedInfoLabel_->run(act::sequence(
        act::group(act::sineOut(act::moveBy(kTipRiseSeconds, units(0, kTipRise))), act::fadeIn(kTipFadeInSeconds)),
        act::delay(kTipStays), act::sineIn(act::fadeOut(kTipFadeOutSeconds)), act::hide()));
}

void EndlessTreasureLayer::claimRewards(Vec2 point, const RewardList& rewards) {
    const int count = static_cast<int>(rewards.size());
    const Vec2 from = toLocal(point);
    for (int k = 0; k < count; ++k) {
        RewardNode* icon = RewardNode::createWithType(rewards[k]->getType(), rewards[k]->getCount(), true);
        addChild(icon, kFlyZ);
        icon->setPosition(from + units(rewardOffset(k, count), 0));
        icon->setOpacity(0);
        icon->setScale(0);
        icon->run(act::sequence(
            act::delay(kRewardStagger * static_cast<float>(k)),
            act::group(act::backOut(act::scaleTo(kRewardGrowSeconds, 1)),
                       act::sineOut(act::fadeIn(kRewardFadeInSeconds))),
            act::group(act::sineIn(act::moveBy(kRewardRiseSeconds, units(0, kRewardRise))),
                       act::sequence(act::delay(kRewardFadeOutDelay), act::fadeOut(kRewardFadeOutSeconds))),
            act::removeSelf()));
    }
}

void EndlessTreasureLayer::updateTreatureReward() {
    EndlessTreasureReward* last = treasureData_->getLastReward();
    if (!last || treasureNodes_.empty()) {
        // The last window: the chain stays, and the next step opens in place.
        for (TreasureNode* node : treasureNodes_) {
            if (node->getTreatureReward()->getID() == treasureData_->getRewardID()) node->unlock(0);
        }
        return enableLayer();
    }
    TreasureNode* leaving = treasureNodes_.front();
    leaving->run(act::sequence(act::sineOut(act::group(act::scaleTo(kLeaveSeconds, 0), act::fadeOut(kLeaveSeconds))),
                               act::removeSelf()));
    treasureNodes_.erase(treasureNodes_.begin());
    for (int i = 0; i < std::ssize(treasureNodes_); ++i) {
        treasureNodes_[i]->run(act::sequence(act::delay(kShiftStagger * static_cast<float>(i)),
                                             act::sineInOut(act::moveTo(kShiftSeconds, getTreasureNodePosition(i)))));
    }
    if (!treasureNodes_.empty()) treasureNodes_.front()->unlock(kUnlockBurstDelay);

    TreasureNode* arriving = createdTreasureNode(last);
    const Vec2 target = arriving->getPosition();
    arriving->setPosition(target + units(kNewNodeFromRight, 0));
    arriving->setVisible(false);
    arriving->setScale(0);
    arriving->disable();
    arriving->run(act::sequence(
        act::delay(kNewNodeDelay), act::show(),
        act::sineInOut(act::group(act::moveTo(kNewNodeSeconds, target), act::scaleTo(kNewNodeSeconds, 1))),
        act::call([this] { enableLayer(); })));
}

// Leaving

void EndlessTreasureLayer::closeMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    disableLayer();
    popScene();
}

void EndlessTreasureLayer::onKeyBackClicked() {
    if (hasAlert()) return;
    disableLayer();
    popScene();
}

void EndlessTreasureLayer::enableLayer() {
    LayerBoard::enableLayer();
    for (TreasureNode* node : treasureNodes_) node->enable();
}

void EndlessTreasureLayer::disableLayer() {
    LayerBoard::disableLayer();
    for (TreasureNode* node : treasureNodes_) node->disable();
}

// Purchases

void EndlessTreasureLayer::onEnter() {
    LayerBoard::onEnter();
    purchases_.setActive(true);
}

void EndlessTreasureLayer::onExit() {
    purchases_.setActive(false);
    LayerBoard::onExit();
}

void EndlessTreasureLayer::onEnterTransitionFinished() {
    LayerBoard::onEnterTransitionFinished();
    checkPendingTransaction();
}

bool EndlessTreasureLayer::isCanHandleProduct(IAPProductCfg* cfg) const {
    return cfg && cfg->isEndlessTreasure();
}

void EndlessTreasureLayer::checkPendingTransaction() {
    purchases_.creditPending([this](IAPProductCfg* cfg) { return isCanHandleProduct(cfg); },
                             [this](IAPTransaction* bought) { didPurchaseCompleted(bought->getProductID()); });
}

void EndlessTreasureLayer::purchaseFailedCallback(IAPProduct* product) {
    PurchaseAlert::createWithProductID(product->getProductID(), false)->showInNode(this, true);
}

void EndlessTreasureLayer::didPurchaseCompleted(IAPProductID productID) {
    PurchaseAlert* result = PurchaseAlert::createWithProductID(productID, true);
    result->didDismissCallback = [this](AlertBoard*) { claimBoughtStep(); };
    result->showInNode(this, true);
}

void EndlessTreasureLayer::claimBoughtStep() {
    // Only a step that is now free is taken here: a purchase that could not be marked must never start another.
    for (TreasureNode* node : treasureNodes_) {
        EndlessTreasureReward* step = node->getTreatureReward();
        if (step->getID() != treasureData_->getRewardID()) continue;
        if (step->isFree() && !step->isClaimed()) {
            node->reloadMenuItem();
            claimTreasureReward(node);
        }
        return;
    }
}

}  // namespace plumvale

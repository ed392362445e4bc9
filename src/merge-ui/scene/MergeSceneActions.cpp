/*
 * Pays for a submitted order and plays the flights and notices that go with it. onSubmitOrder()
 * tests the order, books its rewards, starts their flights, then retires the order and saves; the
 * flights are pictures of what is already booked. Start points arrive in world coordinates and are
 * converted to the layer's, except in collectPinataStickAnimation(), which takes a layer point. A
 * merge item's flight ends in collectItemRewardDone(), which clears the reward's temporary entry
 * and refreshes the bar. Most targets hang on the order bar or the inventory button, so these are
 * tested before use.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "liveops/missions/MissionData.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/board/TipTexts.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "ui/Kit.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/rewards/RewardNode.h"
#include "ui/widgets/UIPanel.h"

// Handing in an order, and what pays out and flies: to the counters, to the temporary inventory, to the pinata party
// and to the inventory. Also the notices that rise over the board.

namespace plumvale {
namespace {

// Every flight keeps one pace: its length over so many units a second, drawn anew each time.
constexpr int kSlowestPace = 700;
constexpr int kFastestPace = 800;

constexpr int kFlightZOrder = 50;
constexpr int kItemFlightZOrder = 2000;
constexpr float kScatterTime = 0.25f;
constexpr float kCollectEffectScale = 0.75f;
/// On a card, where its rewards leave from; on the pinata panel, where its bats land. In units.
constexpr float kCardRewardY = 100;
constexpr Vec2 kPinataBatLanding{60, 125};
constexpr float kTipMargin = 40;
constexpr float kTipRise = 0.35f;

/// How many bats fly for a number collected.
int batFlights(int count) {
    // The number of pictures grows in steps and is not the amount paid: 0 or 1 gives one bat, 2
    // gives three, 8 gives five and 50 gives eight.
    if (count <= 1) return 1;
    if (count <= 3) return 3;
    if (count <= 8) return 5;
    return 8;
}

struct TipColors {
    TipType type;
    Color text;
    Color outline;
};
constexpr TipColors kLuckyTips[] = {
    {TipType::Rare, {255, 121, 212}, {158, 12, 98}},
    {TipType::SuperRare, {255, 239, 58}, {174, 83, 10}},
};
// Used for any type not listed in kLuckyTips; its own type is not compared with anything.
constexpr TipColors kPlainTip{TipType::None, {99, 242, 255}, {0, 108, 128}};

// The ranges are offsets before scaling by f, while the start point is taken as it is.
Vec2 scatter(Vec2 from, float f, float xLow, float xHigh, float yLow, float yHigh) {
    return from + Vec2{VTRandom::randomFloatBetween(xLow, xHigh), VTRandom::randomFloatBetween(yLow, yHigh)} * f;
}

}  // namespace

// At a pace of 750 units a second, 375 units take 0.5 s. 1500 units would take 2 s and are cut to
// the longest time allowed, so a long flight moves faster than the pace.
float MergeGameLayer::flightTime(Vec2 from, Vec2 to, float shortest, float longest) {
    const float raw =
        inUnits(from.distanceTo(to)) / static_cast<float>(VTRandom::randomIntBetween(kSlowestPace, kFastestPace));
    return std::clamp(raw, shortest, longest);
}

// Without an order bar the point is the world's origin, so a flight still has somewhere to end.
Vec2 MergeGameLayer::tempInventoryPoint() const {
    const Vec2 world =
        orderLayer_ ? orderLayer_->getLiveOpsPanelsPostion(MergeLiveOpsPanelType::TempInventory) : Vec2{};
    return toLocal(world);
}

// ---- Handing in

void MergeGameLayer::onSubmitOrder(MergeOrderPanel* panel) {
    if (!panel || !panel->canSubmitOrder()) return;
    const ItemNodes picked = tilePageLayer_->checkSubmitOrder(panel);
    // Fewer nodes than the order has items means that the board cannot fill it. Nothing has been
    // paid or removed yet, so leaving here is harmless.
    if (picked.size() < panel->getOrderItems().size()) return;
    // Comes after the other tests because it has an effect: it may put a lifted card back and tell
    // the tutorial, which should happen just for an order that goes through.
    if (!onClearMaskElement(GuideElement::OrderCard, panel)) return;

    // Cash and items are turned into rewards; a payment of another kind adds nothing to the list.
    RewardList rewards;
    for (const auto& paid : OrderRewards(panel->getOrderRewards())) {
        if (paid->getRewardType() == OrderRewardType::Cash) {
            rewards.emplace_back(Reward::create(RewardType::MergeCash, paid->getRewardCount()));
        } else if (paid->getRewardType() == OrderRewardType::Item) {
            rewards.emplace_back(
                Reward::create(RewardType::MergeItem, paid->getRewardCount(), paid->getItemID(), paid->getItemLevel()));
        }
    }
    UserData* user = DataManager::currentUser();
    // Booked before a flight starts, so the payment does not depend on an animation reaching its
    // end.
    for (Reward* reward : rewards) user->addReward(reward, true);
    orderLayer_->updateBuildingPanel(false);
    orderLayer_->updateTempInventoryPanel(false);
    MergeGuideManager* guides = MergeGuideManager::sharedInstance();
    // The town's tutorial points at the building panel, which leads the bar.
    if (guides->checkGuide(MergeGuideID::FirstBuilding)) orderLayer_->getOrderContainer()->setContentOffset({}, false);

    // The start point is taken while the card is still in its place, before the order is retired
    // below.
    const Vec2 from = panel->toWorld({panel->width() / 2, units(kCardRewardY)});
    for (Reward* reward : rewards) {
        if (reward->getType() == RewardType::MergeCash) onCollectItemAction(reward, from, kMergeOrderSubmitDuration);
        if (reward->getType() == RewardType::MergeItem) onCollectItemReward(reward, from, kMergeOrderSubmitDuration);
    }
    playEffect(SoundEffect::MergeOrderSubmit);
    tilePageLayer_->didSubmitOrder(panel, picked);
    panel->setOrderStatus(OrderStatus::Submitted);
    DataManager::currentMergeData()->getOrderManager()->onOrderDidSubmited(panel->getOrderData());
    MissionData* missions = user->getMissionData();
    if (missions && missions->isActive()) missions->collect(MissionID::MergeOrders, 1);
    // Saved once the rewards, the used items, the finished order and the mission's progress are
    // all in, so that one save holds them together.
    DataManager::saveExtraUserData();
    orderLayer_->didSubmitedOrder(panel);
    orderLayer_->updateOrderStatus();
    // The bar has dropped the finished order by now, so the board checks its items against the
    // orders that remain.
    tilePageLayer_->checkOrderItems();
    if (!guideLayer_) showGuideLayer(guides->checkGuide(MergeGuideID::FirstBuilding));
}

// ---- Flights

void MergeGameLayer::onCollectItemAction(Reward* reward, Vec2 from, float delay) {
    switch (reward->getType()) {
        case RewardType::Coins: runCollectCoinsAction(reward, from, delay); break;
        case RewardType::MergeEnergy: runCollectEnergyAction(reward, from, delay); break;
        case RewardType::MergeCash:
            runCollectCashAction(reward, from, delay);
            if (orderLayer_) orderLayer_->updateBuildingPanel(false);
            break;
        case RewardType::PinataBat:
            for (int index = 0; index < batFlights(reward->getCount()); ++index) {
                // The point is converted here because the animation works in the layer's space,
                // while the other flights are given the world point as it came.
                collectPinataStickAnimation(toLocal(from), index, delay);
            }
            break;
        default: break;
    }
}

void MergeGameLayer::collectPinataStickAnimation(Vec2 start, int index, float delay) {
    MergePinataPartyPanel* panel = orderLayer_ ? orderLayer_->getPinataPartyPanel() : nullptr;
    if (!panel) return;
    const float f = getFitScale();
    const Vec2 target = toLocal(panel->toWorld(units(kPinataBatLanding)));
    const Vec2 spread = scatter(start, f, units(-100), units(100), units(-100), 0);
    auto* bat =
        place(SpriteExt::createWithSpriteFrameName(MergeItemRes::getItemSpriteFrameName(item_id::kPinataStick, 1)),
              this, Spot(start), kFlightZOrder);
    bat->setScale(f);
    // Hidden until the delay is over, so the bat does not lie on its starting point while it
    // waits.
    bat->setVisible(false);
    const float time = flightTime(spread, target, 0.45f, 0.6f) + VTRandom::randomFloat(0.1f);
    // Each bat waits 0.06 s longer than the one before it after scattering: 0.02 s for index 0 and
    // 0.14 s for index 2. They land one after another, give or take their random flight times.
    bat->run(act::sequence(act::delay(delay), act::show(), act::sineOut(act::moveTo(kScatterTime, spread)),
                           act::delay(0.02f + 0.06f * static_cast<float>(index)),
                           act::sineIn(act::moveTo(time, target)),
                           act::call([this, index] { collectPinataStickDone(index); }), act::removeSelf()));
}

void MergeGameLayer::collectPinataStickDone(int index) {
    // Looked up again at the landing, since the panel may have gone while the bat was in the air.
    MergePinataPartyPanel* panel = orderLayer_ ? orderLayer_->getPinataPartyPanel() : nullptr;
    if (!panel) return;
    playEffect(SoundEffect::Coins);
    // The counter is refreshed by the first bat alone, however many fly.
    if (index == 0) panel->updateBatCount(true);
    runCollectAnimation(toLocal(panel->toWorld(units(kPinataBatLanding))), kCollectEffectScale * getFitScale());
}

void MergeGameLayer::onCollectItemReward(Reward* reward, Vec2 from, float delay) {
    if (reward->getType() != RewardType::MergeItem) return;
    const float f = getFitScale();
    const Vec2 start = toLocal(from);
    const Vec2 target = tempInventoryPoint();
    const float art = MergeItemRes::getItemResScale(reward->getItemID());
    const std::string picture = MergeItemRes::getItemSpriteFrameName(reward->getItemID(), reward->getItemLevel());
    // Held by the callback below, so the reward outlives this call until its flight has ended.
    const Retained<Reward> kept = reward;
    for (int index = 0; index < reward->getCount(); ++index) {
        const Vec2 spread = scatter(start, f, units(10), units(80), units(-80), units(80));
        auto* item = place(SpriteExt::createWithSpriteFrameName(picture), this, Spot(start), kItemFlightZOrder);
        item->setVisible(false);
        item->setScale(f * art);
        const float stagger = 0.01f + 0.04f * static_cast<float>(index);
        const float time = flightTime(spread, target, 0.3f, 0.5f);
        item->run(act::sequence(
            act::delay(delay), act::show(), act::sineOut(act::moveTo(kScatterTime, spread)), act::delay(stagger),
            act::sineInOut(act::group(act::scaleTo(time, f * art * kMergeOrderItemScale), act::moveTo(time, target))),
            act::call([this, target, f] { runCollectAnimation(target, kCollectEffectScale * f); }), act::removeSelf()));
        // One picture settles the whole reward. The wait adds up the first picture's own steps:
        // with a flight of 0.4 s it ends 0.25 + 0.01 + 0.4 = 0.66 s after the delay.
        if (index == 0)
            run(act::after(delay + kScatterTime + stagger + time, [this, kept] { collectItemRewardDone(kept); }));
    }
}

// One icon stands for the whole reward, whatever its count, and it leaves at once without
// scattering. The landing callback retains the reward, because it is still needed after this call
// returns.
void MergeGameLayer::runCollectMergeItemAction(Vec2 from, Reward* reward) {
    if (!reward || reward->getType() != RewardType::MergeItem) return;
    const float f = getFitScale();
    const Vec2 target = tempInventoryPoint();
    auto* icon = place(RewardNode::create(reward, false), this, Spot(toLocal(from)), kItemFlightZOrder);
    icon->setScale(f);
    const float time = flightTime(toLocal(from), target, 0.3f, 0.5f);
    const float endScale = f * MergeItemRes::getItemResScale(reward->getItemID()) * kMergeOrderItemScale;
    icon->run(act::sequence(act::sineInOut(act::group(act::scaleTo(time, endScale), act::moveTo(time, target))),
                            act::call([this, target, f, kept = Retained<Reward>(reward)] {
                                SoundManager::playMatchVibration(false);
                                runCollectAnimation(target, kCollectEffectScale * f);
                                collectItemRewardDone(kept);
                            }),
                            act::removeSelf()));
}

void MergeGameLayer::collectItemRewardDone(Reward* reward) {
    if (!reward) return;
    // The data is changed first, so the panel's refresh already sees the entry cleared.
    DataManager::currentMergeData()->getTempInventoryData()->clearTempReward(reward);
    if (orderLayer_) orderLayer_->updateTempInventoryPanel(false);
}

// The delay is not used: the tool leaves at once. It is drawn at the highest level of its chain,
// and without a chain or an inventory button nothing flies.
void MergeGameLayer::onCollectMaxLevelToolItemAction(ItemID id, Vec2 from, float) {
    const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(id);
    if (!chain || !inventoryItem_) return;
    const float f = getFitScale();
    const Vec2 start = toLocal(from);
    const Vec2 spread = scatter(start, f, units(-50), 0, 0, units(50));
    const Vec2 target = toLocal(inventoryItem_->toWorld(inventoryItem_->center()));
    auto* tool =
        place(SpriteExt::createWithSpriteFrameName(MergeItemRes::getItemSpriteFrameName(id, chain->getMaxLevel())),
              this, Spot(start), kFlightZOrder);
    tool->setScale(1.2f * f);
    const float time = flightTime(spread, target, 0.45f, 0.6f) + VTRandom::randomFloat(0.1f);
    // The button's store animation starts as the tool arrives, and the tool shrinks to nothing
    // over it before it is removed.
    tool->run(act::sequence(act::sineOut(act::moveTo(kScatterTime, spread)), act::delay(0.02f),
                            act::sineIn(act::moveTo(time, target)), act::call([this] {
                                if (inventoryItem_) inventoryItem_->playStoreAnimtion();
                            }),
                            act::sineOut(act::scaleTo(0.2f, 0)), act::removeSelf()));
    if (orderLayer_) orderLayer_->updateBuildingPanel(false);
    if (guideLayer_) guideLayer_->didCollectToolsItem();
}

// ---- Notices over the board

void MergeGameLayer::showTip(TipType type, Vec2 at) {
    const std::string text = mergeText(tipTextKey(type));
    // A type without a text ends here, so it brings neither sound nor tutorial.
    if (text.empty()) return;
    if (type == TipType::BoardFull) {
        playEffect(SoundEffect::MergeBoardFull);
        if (!guideLayer_) showGuideLayer(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::Inventory));
    }
    const auto* lucky = std::ranges::find(kLuckyTips, type, &TipColors::type);
    const TipColors& colors = lucky == std::end(kLuckyTips) ? kPlainTip : *lucky;
    const float f = getFitScale();
    const LabelStyle style{.size = 100, .color = colors.text, .outline = {colors.outline, 4}};
    LabelExt* label = makeText(text, style);
    // Long texts are held to the width of two tiles as drawn at this scale.
    label->setPerfectWidth(2 * MergeTileUtil::getTileSize() * f);
    place(label, this, Spot(toLocal(at)), kFlightZOrder);
    // Inside the screen, with a margin.
    const Rect box = label->getWorldBox();
    const float margin = units(kTipMargin);
    // The box can be measured now that the label has its place in the layer. With a margin of 40,
    // a box starting at 10 moves right by 30; on a screen 1000 wide, one ending at 990 moves left
    // by 30.
    if (box.left() < margin) {
        label->setPositionX(label->getPosition().x + margin - box.left());
    } else if (box.right() > width() - margin) {
        label->setPositionX(label->getPosition().x - (box.right() - width() + margin));
    }
    label->setOpacity(0);
    // The label rises for 0.6 s, rests for 0.3 and fades in 0.15, so it removes itself after 1.05
    // s.
    label->run(
        act::sequence(act::group(act::sineOut(act::moveBy(0.6f, {0, kTipRise * MergeTileUtil::getTileSize() * f})),
                                 act::fadeIn(0.3f)),
                      act::delay(0.3f), act::sineIn(act::fadeOut(0.15f)), act::hide(), act::removeSelf()));
}

// ---- Orders and the inventory button

void MergeGameLayer::onUpdateOrderStatus() {
    // When the bar reports a change, the board drops its option items before the orders are
    // checked again.
    if (orderLayer_ && orderLayer_->updateOrderStatus()) tilePageLayer_->clearOptionsItems();
    tilePageLayer_->checkOrderItems();
}

void MergeGameLayer::onCreateNewOrder() {
    tilePageLayer_->checkOrderItems();
}

Rect MergeGameLayer::onGetInventoryRect() const {
    if (!inventoryItem_) return {};
    // The content size is unscaled, so it is multiplied by the bottom panel's scale to match the
    // corner, which is in world coordinates.
    return {inventoryItem_->toWorld({0, 0}), inventoryItem_->getContentSize() * getBottomUIPanel()->getFitScale()};
}

void MergeGameLayer::onPushItemToInventory() {
    if (guideLayer_) guideLayer_->didPushItemToInventory();
    if (inventoryItem_) inventoryItem_->playStoreAnimtion();
}

}  // namespace plumvale

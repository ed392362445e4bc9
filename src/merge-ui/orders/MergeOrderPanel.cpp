/*
 * Builds an order's card and keeps its ticks, its complete button and the order's status in step
 * with the board. initPanel works in a fixed order: the menu hangs on the background, and the
 * items hang on the menu. After that updateOrderStatus drives the card: it weighs the page's
 * counts against the items, writes the status into the order data, and calls showComplete or
 * hiddenComplete. Taps leave through onOrderItem and onComplete. Complete buttons of different
 * cards share one list of animations.
 */
#include "merge-ui/orders/MergeOrderPanel.h"

#include <algorithm>

#include "app/DataManager.h"
#include "merge-ui/orders/MergeOrderItemNode.h"
#include "merge-ui/orders/MergeOrderRewardNode.h"
#include "merge/MergeData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

// Marks the delayed reveal that runCreateAction starts, so that showComplete and hiddenComplete
// can stop it and nothing else.
constexpr int kCompleteRevealTag = 100;
constexpr float kCardWidth = 510;
constexpr float kBackgroundY = -6;
constexpr float kFigureRestY = 20;
constexpr float kFigureHiddenY = -200;
constexpr float kFigureMoveSeconds = 0.45f;
constexpr float kRewardLineHeight = 80;

/// The complete buttons on show, which pulse in step. Their cards take them out; the list keeps none alive, so that
/// nothing of a scene outlives it.
std::vector<Weak<UISpineAnimation>>& submitAnimations() {
    static std::vector<Weak<UISpineAnimation>> animations;
    return animations;
}

// Drops the given animation and any entry that has died. The pointer is only compared, so null is
// allowed and just clears out the dead ones.
void forgetSubmitAnimation(const UISpineAnimation* animation) {
    std::erase_if(submitAnimations(), [animation](const auto& kept) { return !kept || kept.get() == animation; });
}

/// Where item `index` of `count` stands across the card, from its middle. Orders ask for one to three items; more
/// share the width of three.
float itemOffsetX(int index, int count) {
    // One item takes the first case, so the division never meets a count of 1. Two items stand at
    // -105 and 105, three at -150, 0 and 150, four at -150, -50, 50 and 150.
    const float spacing = count <= 2 ? 210 : count == 3 ? 150 : 300.f / (count - 1);
    return (index - (count - 1) / 2.f) * spacing;
}

float itemScaleOf(int count) {
    const float scale = kMergeOrderItemScale * (count >= 3 ? kMergeOrderItemScaleExt : 1);
    // Past three items the size shrinks with the spacing: four are drawn at 3/4 of the size that
    // three have.
    return count > 3 ? scale * 3 / count : scale;
}

}  // namespace

MergeOrderPanel* MergeOrderPanel::create(MergeOrderData* order, MergeTilePageData* page) {
    auto* panel = make<MergeOrderPanel>();
    return panel->initPanel(order, page) ? panel : nullptr;
}

MergeOrderPanel::~MergeOrderPanel() {
    forgetSubmitAnimation(submitAnimation_);
}

bool MergeOrderPanel::initPanel(MergeOrderData* order, MergeTilePageData* page) {
    if (!order || !page) return false;
    orderData_ = order;
    tilePageData_ = page;
    setContentSize(unitSize(kCardWidth, 600));
    setCascadeOpacity(true);
    createRoleAnimation();
    bgSprite_ = place("MergeGameLayer/Order/bg.png", this, {kMid, kBackgroundY}, anchor::kBottom);
    bgSprite_->setCascadeOpacity(true);
    // The menu lies over the card, so that its items are placed in the card's own measures.
    menu_ = place(VTScrollMenu::create(), bgSprite_, {0, -kBackgroundY}, anchor::kBottomLeft);
    createItemNodes();
    updateOrderRewards();
    return true;
}

void MergeOrderPanel::createRoleAnimation() {
    RoleID role = orderData_->getOrderRoleID();
    MergeOrderManager* orders = DataManager::currentMergeData()->getOrderManager();
    // A role out of range is replaced once and written back to the order, so that a later card for
    // the same order shows the same customer.
    if (role < 1 || role > kMaxRoleID) {
        role = orders->getRandomRoleID();
        orderData_->setOrderRoleID(role);
        orders->dataChanged();
    }
    // The figures' ids follow MergeOrderShine in the order of the roles, role 1 being the next
    // value. An enumerator put in between would give customers the wrong figure.
    const auto id = static_cast<UISpineFileID>(static_cast<int>(UISpineFileID::MergeOrderShine) + role);
    roleAnimation_ = place(loopSpine(id), this, {kMid, kFigureRestY});
}

void MergeOrderPanel::createItemNodes() {
    const OrderItems& items = orderData_->getOrderItems();
    const int count = static_cast<int>(items.size());
    const float scale = itemScaleOf(count);
    for (int i = 0; i < count; ++i) {
        MergeOrderItemNode* node = MergeOrderItemNode::create(items[i], scale);
        node->setCallback([this](MenuItem* sender) { orderItemAction(sender); });
        place(node, menu_, {kCardWidth / 2 + itemOffsetX(i, count), 100});
        orderItemNodes_.emplace_back(node);
    }
}

void MergeOrderPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

Vec2 MergeOrderPanel::getOrderItemPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(orderItemNodes_.size())) return {};
    return menu_->toWorld(orderItemNodes_[index]->getPosition());
}

Vec2 MergeOrderPanel::getCompleteMenuItemPosition() const {
    return completeMenuItem_ ? menu_->toWorld(completeMenuItem_->getPosition()) : Vec2();
}

void MergeOrderPanel::updateOrderRewards() {
    // The whole block is built anew, since its height depends on the number of rewards. Two
    // rewards make it 160 high, with lines at 40 and 120 from its foot.
    if (rewardBg_) rewardBg_->removeFromParent();
    const OrderRewards& rewards = orderData_->getOrderRewards();
    rewardBg_ = Scale9SpriteExt::createStretched("MergeGameLayer/Order/rewardBg.png",
                                                 unitSize(220, kRewardLineHeight * rewards.size()));
    rewardBg_->setCascadeOpacity(true);
    place(rewardBg_, this, {385, 195}, anchor::kBottom);
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        place(MergeOrderRewardNode::create(rewards[j]), rewardBg_, {kMid, 40 + kRewardLineHeight * j});
    }
}

bool MergeOrderPanel::updateOrderStatus() {
    // Without this, a check after the hand-in would set the order back to Ready or Open.
    if (getOrderStatus() == OrderStatus::Submitted) return false;
    const OrderStatus before = getOrderStatus();
    // The counts grow as the loop goes, so each item asks for one more than its equals before it.
    // With two equal items and one on the board, the first needs 1 and is ticked, the second needs
    // 2 and is not, and the order stays Open.
    itemCountCache_.clear();
    bool all = true;
    bool changed = false;
    for (MergeOrderItemNode* node : orderItemNodes_) {
        const ItemID id = node->getItemID();
        const ItemLevel level = node->getItemLevel();
        addItemCount(id, level, 1);
        // The second of two equal items is there only when the board holds two.
        const bool present = tilePageData_->getItemCount(id, level) >= getItemCount(id, level);
        // The old tick is read before the new one is set. The result tells of ticks, not of the
        // order's status.
        changed |= node->getOrderItem()->isChecked() != present;
        node->setChecked(present);
        all &= present;
    }
    // Needs a second pass, because whether all are there is known only after the last item.
    for (MergeOrderItemNode* node : orderItemNodes_) node->setAllChecked(all);
    setOrderStatus(all ? OrderStatus::Ready : OrderStatus::Open);
    // Sounds only on the step to Ready. A new card for an order that is Ready already stays silent
    // but still gets its button below.
    if (all && before != OrderStatus::Ready) SoundManager::playEffect(SoundEffect::MergeOrderChecked);
    if (all) {
        showComplete();
    } else {
        hiddenComplete();
    }
    return changed;
}

void MergeOrderPanel::createCompleteMenuItem() {
    completeMenuItem_ =
        MenuItemSpriteExt::create(makeGroup(255, 135), [this](MenuItem* sender) { completeAction(sender); });
    place(completeMenuItem_, menu_, {130, 255});
    submitAnimation_ = loopSpine(UISpineFileID::MergeOrderSubmit, "Submit");
    if (submitAnimation_) {
        submitAnimation_->setSkin("En");
        place(submitAnimation_, completeMenuItem_);
    }
}

void MergeOrderPanel::showComplete() {
    // Every check of a ready order comes here, and going on would list the animation again and
    // replay the burst.
    if (isShowComplete_) return;
    isShowComplete_ = true;
    if (completeMenuItem_) {
        completeMenuItem_->stopActionByTag(kCompleteRevealTag);
        completeMenuItem_->setVisible(true);
        completeMenuItem_->setEnabled(true);
    } else {
        createCompleteMenuItem();
    }
    if (submitAnimation_) {
        // Clears dead entries first, so that the front one can be followed without a test. The new
        // animation takes over its progress; with an empty list it keeps its own and becomes the
        // one that later buttons follow.
        forgetSubmitAnimation(nullptr);
        if (!submitAnimations().empty()) {
            submitAnimation_->setCurrentTrackProgress(submitAnimations().front()->getCurrentTrackProgress());
        }
        submitAnimations().emplace_back(submitAnimation_);
    }
    if (shineAnimation_) {
        shineAnimation_->setVisible(true);
    } else {
        shineAnimation_ = place(loopSpine(UISpineFileID::MergeOrderShine), this, {kMid, 260}, -2);
    }
    place(playSpineOnce(UISpineFileID::MergeOrderShine, "Show"), this, {kMid, 260}, -1);
}

// The button and the shine are hidden and kept for the next time. The animation leaves the shared
// list, or the next showComplete would enter it twice.
void MergeOrderPanel::hiddenComplete() {
    if (!isShowComplete_) return;
    isShowComplete_ = false;
    if (completeMenuItem_) {
        completeMenuItem_->stopActionByTag(kCompleteRevealTag);
        completeMenuItem_->setVisible(false);
        completeMenuItem_->setEnabled(false);
        forgetSubmitAnimation(submitAnimation_);
    }
    if (shineAnimation_) shineAnimation_->setVisible(false);
}

void MergeOrderPanel::orderItemAction(Object* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    auto* node = dynamic_cast<MergeOrderItemNode*>(sender);
    if (node && onOrderItem) onOrderItem(node->getOrderItem());
}

void MergeOrderPanel::completeAction(Object*) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (onComplete) onComplete(this);
}

void MergeOrderPanel::runCreateAction() {
    stopAllActions();
    if (roleAnimation_) {
        roleAnimation_->stopAllActions();
        roleAnimation_->setPositionY(units(kFigureHiddenY));
        roleAnimation_->run(act::backOut(VTMoveY::create(kFigureMoveSeconds, units(kFigureRestY))));
    }
    // A ready card holds its button back until the figure has risen. isShowComplete_ stays true
    // meanwhile, so a check that finds the order still ready does not bring the button out early.
    if (canSubmitOrder() && completeMenuItem_) {
        completeMenuItem_->setVisible(false);
        completeMenuItem_->setEnabled(false);
        completeMenuItem_->run(act::after(kFigureMoveSeconds,
                                          [this] {
                                              // The order may have lost an item or been handed in
                                              // during the wait.
                                              if (!canSubmitOrder()) return;
                                              completeMenuItem_->setVisible(true);
                                              completeMenuItem_->setEnabled(true);
                                          }),
                               kCompleteRevealTag);
    }
}

// Stops a move still under way, so that two do not pull the card to different places.
void MergeOrderPanel::runMoveAction(float x) {
    stopAllActions();
    run(act::sineOut(VTMoveX::create(0.3f, x)));
}

// The rewards vanish and the figure starts to sink after the delay; the background, with the menu
// on it, shrinks once the figure is down. With a delay of 0.1 the shrinking starts at 0.55 and the
// result is 0.75 seconds. The menu is switched off at once, so a leaving card takes no taps.
float MergeOrderPanel::runDisappearAction(float delay) {
    stopAllActions();
    menu_->setEnabled(false);
    if (roleAnimation_) {
        roleAnimation_->run(act::sequence(
            act::delay(delay), act::backIn(VTMoveY::create(kFigureMoveSeconds, units(kFigureHiddenY))), act::hide()));
    }
    if (rewardBg_) rewardBg_->run(act::sequence(act::delay(delay), act::hide()));
    constexpr float kShrinkSeconds = 0.2f;
    bgSprite_->run(
        act::sequence(act::delay(delay + kFigureMoveSeconds),
                      act::group(act::sineOut(act::scaleTo(kShrinkSeconds, 0)), act::fadeOut(kShrinkSeconds))));
    return delay + kFigureMoveSeconds + kShrinkSeconds;
}

void MergeOrderPanel::addItemCount(ItemID id, ItemLevel level, int count) {
    itemCountCache_[id][level] += count;
}

int MergeOrderPanel::getItemCount(ItemID id, ItemLevel level) const {
    const auto chain = itemCountCache_.find(id);
    if (chain == itemCountCache_.end()) return 0;
    const auto entry = chain->second.find(level);
    return entry == chain->second.end() ? 0 : entry->second;
}

void MergeOrderPanel::removeItemCount(ItemID id, ItemLevel level, int count) {
    const auto chain = itemCountCache_.find(id);
    if (chain == itemCountCache_.end()) return;
    // A level not yet counted gets an entry of 0 here, which getItemCount reports just as it does
    // a missing one. The count stops at 0 however much is taken.
    int& entry = chain->second[level];
    entry = std::max(entry - count, 0);
}

// Counts the whole card in one go, giving the same totals that a full pass of updateOrderStatus
// leaves behind.
void MergeOrderPanel::updateItemCountCache() {
    itemCountCache_.clear();
    for (MergeOrderItemNode* node : orderItemNodes_) addItemCount(node->getItemID(), node->getItemLevel(), 1);
}

}  // namespace plumvale

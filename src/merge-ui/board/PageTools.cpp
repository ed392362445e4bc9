/*
 * A use has two stages: an alert is opened with the nodes retained in its callbacks, and the
 * change happens when the player confirms, after the conditions are tested again. For both tools,
 * changeLevelWithTool alters the target first, spendToolUse then pays for it, and only after that
 * may the tool's tile be refilled. A choice item stores its drawn options in its own data, so they
 * stay the same from one opening to the next until clearOptionsItems drops them. Animations, the
 * new half and later callbacks share the delays below so that they fall together.
 */
#include "app/DataManager.h"
#include "core/values/VTRandom.h"
#include "merge-ui/board/Burst.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/tools/UseItemAlerts.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"

// The rainbow raises an item a level, the scissors split one into two of the level below, and a choice turns into one
// of the items that the open orders want. Each use waits for its dialog.

namespace plumvale {
namespace {

constexpr float kToolDelay = 0.45f;
constexpr float kChoiceDelay = 0.3f;
constexpr int kBurstZOrder = 3;
constexpr int kChoiceOptionCount = 3;
constexpr int kOtherChoiceDifficulty = 300;
// Must be at least the highest bucket number in the rules, which is 6 in the luxury row, because
// createOptionItems uses the number minus one as an index.
constexpr int kBucketCount = 6;

/// By choice item: the most that an offered item's difficulty may reach, and the bucket, from 1, that an order's item
/// goes into by whether the board holds it and by its class, from easy.
struct ChoiceRule {
    ItemID choice;
    // Exclusive: offeredLevel tests with less-than, so a difficulty equal to the limit is not
    // offered.
    int difficultyLimit;
    // Indexed by difficulty minus one, and lower buckets are drawn first. For the luxury choice, a
    // missing item of the third class goes to bucket 1 and a missing easy one to 3, while an easy
    // one already on the board waits in 6.
    int uncovered[3];
    int covered[3];
    /// The luxury choice offers easy items at their own level.
    bool keepsEasyLevel;
};
constexpr ChoiceRule kChoiceRules[] = {
    {item_id::kBasicChoice, MergeConstant::kBasicChoiceItemDifficulty, {1, 1, 1}, {2, 2, 2}, false},
    {item_id::kAdvancedChoice, MergeConstant::kAdvancedChoiceItemDifficulty, {2, 1, 1}, {4, 3, 3}, false},
    {item_id::kLuxuryChoice, MergeConstant::kLuxuryChoiceItemDifficulty, {3, 2, 1}, {6, 5, 4}, true},
};
constexpr ChoiceRule kOtherChoiceRule{0, kOtherChoiceDifficulty, {1, 1, 1}, {2, 2, 2}, false};

// Never fails: an id outside the table gets the fallback rule. The reference points to a constant,
// so it stays valid for the caller.
const ChoiceRule& choiceRule(ItemID id) {
    const auto* rule = std::ranges::find(kChoiceRules, id, &ChoiceRule::choice);
    return rule == std::end(kChoiceRules) ? kOtherChoiceRule : *rule;
}

/// The level that a choice offers for an order's item: one below, within the difficulty limit.
ItemLevel offeredLevel(const ChoiceRule& rule, const MergeOrderItem& wanted) {
    ItemLevel level = wanted.getItemLevel();
    if (level <= 0) return 0;
    const bool keeps = rule.keepsEasyLevel && wanted.getOrderDifficulty() == OrderDifficulty::Easy;
    // Level 1 has nothing below it and is offered as it is; a level 5 item starts the search at 4.
    if (!keeps && level > 1) --level;
    const MergeConfig* config = MergeConfig::shareInstance();
    // Steps down until the difficulty fits. With a limit of 300, and difficulties of 350 at level
    // 4 and 200 at level 3, a start at 4 returns 3.
    for (; level >= 1; --level) {
        if (config->getItemDifficulty(wanted.getItemID(), level) < rule.difficultyLimit) return level;
    }
    // Zero means that no level fits, and createOptionItems then skips the item.
    return 0;
}

}  // namespace

bool MergeTilePageLayer::checkUseRainbowItem(MergeItemNode* target) const {
    MergeItemData* item = target ? target->getItemData() : nullptr;
    if (!item) return false;
    // Another rainbow passes before the level and kind tests, which apply to ordinary targets.
    if (item->isItemRainbow()) return true;
    // Unlike the scissors, the rainbow accepts a locked target as long as it is not covered;
    // useRainbowItem handles the unlocking.
    return !item->isMaxLevel() && !item->isItemProduceMain() && !item->isItemBubble() && !item->isItemBox() &&
           !item->isItemSpecial() && item->getItemLockedLevel() != ItemLockedLevel::Covered;
}

bool MergeTilePageLayer::checkUseScissorsItem(MergeItemNode* scissors, MergeItemNode* target) const {
    MergeItemData* item = target ? target->getItemData() : nullptr;
    if (!item) return false;
    if (item->isItemScissors()) return true;
    // With uses to spare the scissors stay on the board, so the second half needs a tile of its own.
    if (!tilePageData_->getEmptyTilePos() && scissors && scissors->getItemData()->getLimitedUses() > 1) return false;
    // A level 1 item has no lower level to split into.
    return item->getItemLevel() > 1 && !item->isItemCurrency() && !item->isItemTool() && !item->isItemBox() &&
           !item->isItemBubble() && !item->isItemSpecial() && !item->isLocked();
}

// Joins two tools into the target by adding up their uses: 2 dragged onto 3 leaves 5. Both are
// taken off the board first, and only the target is put back.
void MergeTilePageLayer::combineTools(MergeItemNode* dragged, MergeItemNode* target) {
    takeItemNode(dragged);
    takeItemNode(target);
    target->getItemData()->increaseUses(dragged->getItemData()->getLimitedUses());
    putItemNode(target);
    selectItemNode(target);
    itemLayer_->showSelected(target->getRow(), target->getCol(), true);
    startItemAction(target, target->runUpgradeAction(0), ItemStatus::InAction);
    // The dragged node is already off the board; the target's tile is given to it just for its
    // closing animation.
    dragged->setPos(target->getRow(), target->getCol());
    dragged->runDismissAction();
}

// Nothing is spent here. The tool is used on confirmation, and a cancel or a failed alert sends it
// back to its tile.
void MergeTilePageLayer::openToolAlert(MergeItemNode* tool, MergeItemNode* target) {
    MergeItemData* item = tool->getItemData();
    UseItemAlert* alert = item->isItemRainbow()
                              ? static_cast<UseItemAlert*>(UseRainbowItemAlert::create(item, target->getItemData()))
                              : UseScissorsItemAlert::create(item, target->getItemData());
    if (!alert) {
        returnToTile(tool, true);
        return;
    }
    // The alert can stay open for long, so the callbacks hold both nodes alive until it is
    // answered.
    const Retained<MergeItemNode> keptTool = tool;
    const Retained<MergeItemNode> keptTarget = target;
    alert->confirmCallback = [this, keptTool, keptTarget] {
        if (keptTool->getItemData()->isItemRainbow()) {
            useRainbowItem(keptTool, keptTarget);
        } else {
            useScissorsItem(keptTool, keptTarget);
        }
    };
    alert->cancelCallback = [this, keptTool] {
        startItemAction(keptTool, keptTool->runMoveAction(), ItemStatus::InAction);
    };
    alert->showInNode(gameLayer_ ? gameLayer_ : getParent(), true);
}

// Applies didMerge or didSplit through the member pointer and returns the length of the upgrade
// animation, for callers that time something by it.
float MergeTilePageLayer::changeLevelWithTool(MergeItemNode* target, void (MergeItemData::*change)()) {
    // The target is taken off under its old level and put back under the new one, so the board's
    // bookkeeping sees each level at the right moment.
    takeItemNode(target);
    (target->getItemData()->*change)();
    putItemNode(target);
    stopHint();
    needCheckHint_ = true;
    selectItemNode(target);
    itemLayer_->showSelected(target->getRow(), target->getCol(), true);
    const float time = target->runUpgradeAction(kToolDelay);
    startItemAction(target, time, ItemStatus::InAction);
    return time;
}

// With 2 uses left the tool drops to 1 and moves back to its tile; with 1 it drops to 0 and leaves
// the board, which frees the tile.
void MergeTilePageLayer::spendToolUse(MergeItemNode* tool) {
    tool->getItemData()->decreaseUses();
    if (tool->getItemData()->getLimitedUses() > 0) {
        tool->updateNode();
        startItemAction(tool, tool->runMoveAction(), ItemStatus::InAction);
        return;
    }
    takeItemNode(tool);
    if (tool == selectedItemNode_) unselectItemNode(true);
    tool->removeFromParent();
}

bool MergeTilePageLayer::useRainbowItem(MergeItemNode* rainbow, MergeItemNode* target) {
    if (!rainbow || !rainbow->getItemData()->isItemRainbow() || !checkUseRainbowItem(target)) return false;
    // Kept because the last use removes the rainbow, while the refill and afterMerge still need
    // its tile.
    const int toolRow = rainbow->getRow();
    const int toolCol = rainbow->getCol();
    const float time = changeLevelWithTool(target, &MergeItemData::didMerge);
    MergeItemData* result = target->getItemData();
    if (result->getItemLockedLevel() == ItemLockedLevel::Locked) {
        target->runUnlockAction(kToolDelay);
        // Asked after runUnlockAction, so the item is counted only if it is reported free by then.
        if (!result->isLocked()) tilePageData_->addItemCount(result->getItemID(), result->getItemLevel(), 1);
    }
    spendToolUse(rainbow);
    checkProduceNewItem(toolRow, toolCol);
    // A producer that is still locked does not raise the recorded level.
    if (result->isItemProduce() && !result->isLocked()) {
        tilePageData_->setProduceItemLevel(result->getItemID(), result->getItemLevel());
    }
    playBurst(itemLayer_, UISpineFileID::MergeItemRainbow, "LevelUp", target->getTilePosition(), kBurstZOrder);
    if (checkNewItemCollection(result->getItemID(), result->getItemLevel())) {
        delayShowTip(TipType::NewItem, target->getRow(), target->getCol(), time);
    }
    run(act::after(kToolDelay, [this, kept = Retained<MergeItemNode>(target), toolRow, toolCol] {
        afterMerge(kept, toolRow, toolCol, false);
    }));
    tilePageData_->dataChanged();
    return true;
}

// Both halves end up alike: a level 4 target becomes level 3, and a second item is created with
// the same id and level 3.
void MergeTilePageLayer::useScissorsItem(MergeItemNode* scissors, MergeItemNode* target) {
    if (!scissors || !scissors->getItemData()->isItemScissors() || !checkUseScissorsItem(scissors, target)) return;
    const int toolRow = scissors->getRow();
    const int toolCol = scissors->getCol();
    changeLevelWithTool(target, &MergeItemData::didSplit);
    MergeItemData* result = target->getItemData();
    // The last use frees the scissors' tile for the second half.
    spendToolUse(scissors);
    if (MergeTilePos* tile =
            MergeTileUtil::checkProductTilePos(tilePageData_, target->getRow(), target->getCol(), true)) {
        auto* half = MergeItemData::create(result->getItemID(), result->getItemLevel());
        half->setPos(tile->getRow(), tile->getCol());
        // The half starts from the target's tile and waits for the tool delay, so it appears as
        // the cut is shown.
        bringNewItem(half, {.from = result->getTilePos(), .delay = kToolDelay});
        if (half->isItemProduce()) tilePageData_->setProduceItemLevel(half->getItemID(), half->getItemLevel());
    }
    // Comes after the half has been placed, because the freed scissors' tile may be the one it
    // needed.
    checkProduceNewItem(toolRow, toolCol);
    playBurst(itemLayer_, UISpineFileID::MergeItemScissors, "Snip", target->getTilePosition(), kBurstZOrder);
    run(act::after(kToolDelay, [this] { tell(onUpdateOrderStatus); }));
    tilePageData_->dataChanged();
}

void MergeTilePageLayer::openChoiceAlert(MergeItemNode* choice) {
    MergeItemData* item = choice->getItemData();
    // Drawn once and then kept, so closing and reopening the alert does not give new options.
    if (item->getOptionsItems().empty()) createOptionItems(item);
    auto* alert = UseChoiceItemAlert::create(item);
    if (!alert) return;
    alert->choiceCallback = [this, kept = Retained<MergeItemNode>(choice)](MergeItemData* option) {
        useChoiceItem(kept, option);
    };
    alert->showInNode(gameLayer_ ? gameLayer_ : getParent(), true);
}

// Sorts the items of the open orders into buckets by the choice's rule, then draws at random
// within a bucket and moves to the next when it is empty. Ends with three options, filled up with
// currency if the orders give too few.
void MergeTilePageLayer::createOptionItems(MergeItemData* choice) {
    if (!choice || !choice->isItemChoice() || !choice->getOptionsItems().empty()) return;
    const ChoiceRule& rule = choiceRule(choice->getItemID());
    std::vector<MergeOrderItem*> buckets[kBucketCount];
    for (const auto& order : orderManager_->getOrderDatas()) {
        if (order->getOrderType() == OrderType::Recycle) continue;
        for (const auto& wanted : order->getOrderItems()) {
            const int difficulty = static_cast<int>(wanted->getOrderDifficulty());
            // Keeps the table index below within 0 to 2.
            if (difficulty < 1 || difficulty > 3) continue;
            const int bucket = (wanted->isChecked() ? rule.covered : rule.uncovered)[difficulty - 1];
            buckets[bucket - 1].push_back(wanted);
        }
    }
    ItemList options;
    for (auto& bucket : buckets) {
        while (std::ssize(options) < kChoiceOptionCount && !bucket.empty()) {
            // The upper bound is the last index: a bucket of three gives 0 to 2.
            const auto drawn = bucket.begin() + VTRandom::randomIntBetween(0, static_cast<int>(bucket.size()) - 1);
            const MergeOrderItem* wanted = *drawn;
            // Erased whether or not a level is found, so the loop ends and no order item is drawn
            // twice. Two orders wanting the same item can still give two equal options.
            bucket.erase(drawn);
            if (const ItemLevel level = offeredLevel(rule, *wanted)) {
                options.emplace_back(MergeItemData::create(wanted->getItemID(), level));
            }
        }
    }
    while (std::ssize(options) < kChoiceOptionCount) {
        // The level is drawn first: the order of a call's arguments is the compiler's choice.
        const ItemLevel level = VTRandom::randomIntBetween(3, 4);
        options.emplace_back(MergeItemData::create(VTRandom::randomIntBetween(item_id::kCoin, item_id::kCash), level));
    }
    choice->setOptionsItems(options);
    tilePageData_->dataChanged();
}

void MergeTilePageLayer::useChoiceItem(MergeItemNode* choice, MergeItemData* option) {
    // The parent test also stops a repeated callback: after the first use the choice has left the
    // layer, so a second one returns here.
    if (!choice || !option || !choice->getItemData()->isItemChoice() || choice->getParent() != itemLayer_) return;
    stopHint();
    needCheckHint_ = true;
    takeItemNode(choice);
    choice->removeFromParent();
    // A new item is created from the option's id and level, and the option itself is not placed on
    // the board.
    auto* item = MergeItemData::create(option->getItemID(), option->getItemLevel());
    // The choice is already off the board but still knows its tile, which the new item takes over.
    item->setPos(choice->getRow(), choice->getCol());
    MergeItemNode* node = bringNewItem(item, {.delay = kChoiceDelay});
    if (!node) return;
    node->runCreateAction(kChoiceDelay, true);
    if (item->isItemProduce()) tilePageData_->setProduceItemLevel(item->getItemID(), item->getItemLevel());
    selectItemNode(node);
    itemLayer_->showSelected(node->getRow(), node->getCol(), true);
    tell(onUpdateOrderStatus);
    tilePageData_->dataChanged();
}

// After this, the next openChoiceAlert draws afresh from the orders of that moment. The page is
// marked as changed once, and only if some item had options.
void MergeTilePageLayer::clearOptionsItems() {
    bool cleared = false;
    for (const auto& [key, item] : tilePageData_->getItemDatas()) {
        if (item->getOptionsItems().empty()) continue;
        item->clearOptionsItems();
        cleared = true;
    }
    if (cleared) tilePageData_->dataChanged();
}

}  // namespace plumvale

/*
 * Searches the page's records for moves, kind by kind, and stops at the first kind that yields
 * any, so a full search leaves hints of one kind only. `checkMergeHints` has to run before
 * `getMergeHint`, which draws from the stored list and never searches. The hints keep their
 * records alive but are not updated when the board changes, so search again after a move.
 */
#include "merge-ui/board/MergeHint.h"

#include "app/DataManager.h"
#include "core/values/VTRandom.h"
#include "merge/MergeData.h"

namespace plumvale {
namespace {

/// One that could be merged: free, below the top of its chain, out of a bubble, a box only before it has given
/// anything, and not held for an order.
bool isFreeCandidate(MergeItemData& item) {
    if (item.isLocked() || item.isMaxLevel() || item.isItemBubble() || item.isChecked()) return false;
    return !item.isItemBox() || item.getBoxData()->canMerge();
}

bool isStorable(MergeItemData& item) {
    return !item.isItemProduceMain() && item.canStoreToInventory() && !item.isChecked();
}

}  // namespace

MergeHint* MergeHint::create(MergeHintType type, MergeItemData* base, MergeItemData* target) {
    auto* hint = create();
    hint->setHintType(type);
    hint->setBaseItemData(base);
    hint->setTargetItemData(target);
    return hint;
}

void MergeMatrixHint::checkMergeHints() {
    if (!page_) return;
    hints_.clear();
    checkLockedItemHint();
    if (hints_.empty()) checkMergeItemHint();
    if (hints_.empty()) checkInventoryItemHint();
}

MergeHint* MergeMatrixHint::getMergeHint() const {
    if (hints_.empty()) return nullptr;
    // Three hints give an index from 0 to 2; the check above keeps the upper bound from becoming
    // -1.
    return hints_[VTRandom::randomIntBetween(0, getMergeHintsCount() - 1)];
}

void MergeMatrixHint::checkLockedItemHint() {
    std::vector<MergeItemData*> locked;
    std::vector<MergeItemData*> free;
    for (const auto& [key, item] : page_->getItemDatas()) {
        // Covered items are not taken as targets, only those at the `Locked` level.
        if (item->getItemLockedLevel() == ItemLockedLevel::Locked) {
            locked.push_back(item);
        } else if (isFreeCandidate(*item)) {
            free.push_back(item);
        }
    }
    std::vector<Retained<MergeHint>> byProducers;
    std::vector<Retained<MergeHint>> others;
    for (MergeItemData* target : locked) {
        for (MergeItemData* base : free) {
            if (base->getItemIndex() != target->getItemIndex()) continue;
            auto& group = base->isItemProduceMain() ? byProducers : others;
            group.emplace_back(MergeHint::create(MergeHintType::Unlock, base, target));
        }
    }
    // One pair with a main producer is enough to drop all the other unlocks.
    auto& chosen = byProducers.empty() ? others : byProducers;
    hints_.insert(hints_.end(), chosen.begin(), chosen.end());
}

void MergeMatrixHint::checkMergeItemHint() {
    std::vector<MergeItemData*> free;
    for (const auto& [key, item] : page_->getItemDatas()) {
        if (isFreeCandidate(*item)) free.push_back(item);
    }
    for (std::size_t first = 0; first < free.size(); ++first) {
        // Starting after `first` names each pair once and never pairs an item with itself: three
        // alike give 0-1, 0-2 and 1-2.
        for (std::size_t second = first + 1; second < free.size(); ++second) {
            if (free[first]->getItemIndex() != free[second]->getItemIndex()) continue;
            hints_.emplace_back(MergeHint::create(MergeHintType::Merge, free[first], free[second]));
        }
    }
}

void MergeMatrixHint::checkInventoryItemHint() {
    MergeInventoryData* inventory = DataManager::currentMergeData()->getInventoryData();
    if (!page_->isBoardFull() || !MergeInventoryData::isActive() || inventory->isInventoryFull()) return;
    ItemLevel best = 0;
    for (const auto& [key, item] : page_->getItemDatas()) {
        // Keeps the highest level seen so far and its ties: levels 2, 3, 1, 3 leave two hints,
        // both of level 3. The clearing below empties the whole list, so this search must start
        // without hints of other kinds.
        if (!isStorable(*item) || item->getItemLevel() < best) continue;
        if (item->getItemLevel() > best) {
            best = item->getItemLevel();
            hints_.clear();
        }
        hints_.emplace_back(MergeHint::create(MergeHintType::Inventory, item));
    }
}

}  // namespace plumvale

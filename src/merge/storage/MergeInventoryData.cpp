/*
 * Splits what is put away among three stores: a count for each whole tool, a map by chain for
 * producers with a place, and a list limited by capacity for the rest. The tally of items is not
 * saved but derived from the list, so a change to one has to reach the other, item by item or
 * through a full recount. The slot view is a snapshot apart from both: storing an item does not
 * touch it, and only a reload closes its gaps.
 */
#include "merge/storage/MergeInventoryData.h"

#include "core/text/Format.h"
#include "liveops/common/Fields.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/TextFields.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Capacity[] = "1";
constexpr char kCoderKey_ItemData[] = "2";
constexpr char kCoderKey_ToolData[] = "3";
constexpr char kCoderKey_ProduceItemData[] = "4";

/// The place that the configuration gives a chain's producers in the inventory, or null.
const MergeInventoryCfg* placeOf(ItemID id) {
    for (const auto& [key, place] : MergeConfig::shareInstance()->getProduceInventoryCfgs()) {
        if (place->getProductItemID() == id) return place;
    }
    return nullptr;
}

/// A main producer at its chain's top, which alone a place of the inventory takes.
bool isForAPlace(const MergeItemData& item) {
    return item.isItemProduceMain() && item.isMaxLevel() && placeOf(item.getItemID());
}

}  // namespace

bool MergeInventoryData::isActive() {
    return currentTownLevel() >= MergeConstant::kInventoryUnlockLevel;
}

bool MergeInventoryData::isProduceInventoryActive() {
    return currentTownLevel() >= MergeConstant::kProduceInventoryUnlockLevel;
}

// The order of the cases decides: whole tools and producers with an open place never meet the
// capacity check, so with 6 of 6 slots taken they are still stored. A second producer of a chain
// whose place is taken needs a slot like other items.
bool MergeInventoryData::pushItem(MergeItemData* item) {
    if (!item) return false;
    if (item->isItemTool() && item->isMaxLevel()) {
        addTools(item->getItemID(), 1);
    } else if (hasPlaceFor(*item)) {
        pushProduceItem(item);
    } else if (isInventoryFull()) {
        return false;
    } else {
        item->clearChecked();
        addItemCount(item->getItemID(), item->getItemLevel());
        items_.push_back(item);
        dataChanged();
    }
    return true;
}

int MergeInventoryData::getNewSlotUnlockCoins() const {
    return MergeConfig::getInventoryUnlockCoins(capacity_ + 1);
}

// The slot is a key of the view, not a position in the list. With A, B and C under 0, 1 and 2,
// taking B leaves C under 2, although it is now second in the list.
void MergeInventoryData::popItem(MergeItemData* item, int slot) {
    if (!item) return;
    poppedItems_.push_back(item);
    takeFromSlots(item);
    removeItemDatasCache(slot);
}

void MergeInventoryData::takeFromSlots(MergeItemData* item) {
    removeItemCount(item->getItemID(), item->getItemLevel());
    std::erase(items_, item);
    dataChanged();
}

ItemList MergeInventoryData::removeItems(ItemID id) {
    ItemList removed = extractItems(items_, id);
    if (removed.empty()) return removed;
    reloadItemCount();
    reloadItemDatasCache();
    dataChanged();
    return removed;
}

void MergeInventoryData::reloadItemCount() {
    counts_.clear();
    for (const MergeItemData* item : items_) addItemCount(item->getItemID(), item->getItemLevel());
}

void MergeInventoryData::reloadItemDatasCache() {
    slotView_.clear();
    for (int slot = 0; slot < std::ssize(items_); ++slot) slotView_[slot] = items_[slot];
}

MergeItemData* MergeInventoryData::getItemDataCache(int slot) const {
    return lookUp(slotView_, slot);
}

MergeItemData* MergeInventoryData::getProduceItemData(ItemID id) const {
    return lookUp(producers_, id);
}

bool MergeInventoryData::hasPlaceFor(const MergeItemData& item) const {
    // Has to come first: it proves that the chain has a place, and without that a null result of
    // placeOf could be dereferenced below.
    if (!isForAPlace(item) || checkProduceItem(item.getItemID())) return false;
    return isProduceInventoryActive() && placeOf(item.getItemID())->getUnlockLevel() <= currentTownLevel();
}

void MergeInventoryData::pushProduceItem(MergeItemData* item) {
    if (item && producers_.try_emplace(item->getItemID(), item).second) dataChanged();
}

void MergeInventoryData::popProduceItem(MergeItemData* item) {
    if (!item) return;
    poppedItems_.push_back(item);
    producers_.erase(item->getItemID());
    dataChanged();
}

void MergeInventoryData::checkMainProduceItems() {
    // Runs over a copy, because takeFromSlots erases from the list itself. Once the first producer
    // of a chain has its place, hasPlaceFor refuses the next, which stays in its slot.
    for (MergeItemData* item : ItemList(items_)) {
        if (!hasPlaceFor(*item)) continue;
        pushProduceItem(item);
        takeFromSlots(item);
    }
}

int MergeInventoryData::getToolCount(ItemID id) const {
    return lookUp(toolCounts_, id);
}

void MergeInventoryData::addTools(ItemID id, int count) {
    toolCounts_[id] += count;
    // Using 5 of 2 tools gives -3 and drops the entry, so the saved text holds no count below 1,
    // which codeTools would refuse on reading.
    if (toolCounts_[id] <= 0) toolCounts_.erase(id);
    dataChanged();
}

void MergeInventoryData::useTools(ItemID id, int count) {
    addTools(id, -count);
}

void MergeInventoryData::code(Fields& fields) {
    fields.bounded(kCoderKey_Capacity, capacity_, kFreeSlotCount, MergeConfig::getMostInventorySlots(), kFreeSlotCount);
    codeItems(fields, kCoderKey_ItemData, items_);
    // Has to follow the reading of the items, since the tally is rebuilt from them.
    if (fields.isReading()) reloadItemCount();
    codeProducers(fields);
    codeTools(fields);
}

void MergeInventoryData::codeProducers(Fields& fields) {
    ItemList producers;
    for (const auto& [id, producer] : producers_) producers.push_back(producer);
    codeItems(fields, kCoderKey_ProduceItemData, producers);
    if (!fields.isReading()) return;
    bool isWhole = true;
    for (MergeItemData* producer : producers) {
        // The town level is not asked here, unlike in hasPlaceFor, so a stored producer is kept
        // whatever the level. Of two from one chain, the later replaces the earlier.
        if (isForAPlace(*producer)) {
            producers_[producer->getItemID()] = producer;
        } else {
            isWhole = false;
        }
    }
    if (!isWhole) fields.coder()->noteDamage(kCoderKey_ProduceItemData, "keeps a producer that no place of it takes");
}

void MergeInventoryData::codeTools(Fields& fields) {
    // Three tools of id 12 and one of id 15 become 12_3,15_1.
    std::string text =
        joinFields(toolCounts_, ',', [](const auto& tool) { return util::Format("{0}_{1}", tool.first, tool.second); });
    fields.text(kCoderKey_ToolData, text);
    if (!fields.isReading()) return;
    const auto take = [this](const std::vector<int>& tool) {
        if (!item_id::isTool(tool[0]) || tool[1] < 1) return false;
        toolCounts_[tool[0]] = tool[1];
        return true;
    };
    takeWholeEntries(*fields.coder(), kCoderKey_ToolData, text, {",", "_", 2}, take,
                     "holds a count of tools that the game cannot hold");
}

}  // namespace plumvale

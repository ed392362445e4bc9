#pragma once

#include <map>

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/items/MergeItemData.h"
#include "merge/storage/ItemCounts.h"

namespace plumvale {

/// What the player has put away: items in slots, finished main producers in places of their own, and whole tools.
class MergeInventoryData : public Coded<TrackedRecord> {
public:
    static constexpr int kFreeSlotCount = 6;
    using Items = std::map<int, Retained<MergeItemData>>;

    static bool isActive();
    static bool isProduceInventoryActive();

    /// Stores the item wherever it belongs. False when it needs a slot and none is free.
    bool pushItem(MergeItemData* item);

    // The slots.

    int getCapacity() const { return capacity_; }
    bool isInventoryFull() const { return std::ssize(items_) >= capacity_; }
    int getNewSlotUnlockCoins() const;
    /// The caller takes the coins.
    void unlockNewSlot() { assign(capacity_, capacity_ + 1); }
    const ItemList& getItemDatas() const { return items_; }
    /// The caller has put the item on the board.
    void popItem(MergeItemData* item, int slot);
    ItemList removeItems(ItemID id);

    int getItemCount(ItemID id, ItemLevel level) const { return counts_.count(id, level); }
    void addItemCount(ItemID id, ItemLevel level) { counts_.add(id, level, 1); }
    void removeItemCount(ItemID id, ItemLevel level) { counts_.remove(id, level, 1); }
    void reloadItemCount();
    /// In items of level 1.
    int getItemValue(ItemID id) const { return counts_.value(id); }

    // The slots as the open dialog shows them: an item that is taken out leaves a gap until the next reload.

    void reloadItemDatasCache();
    const Items& getItemDatasCache() const { return slotView_; }
    MergeItemData* getItemDataCache(int slot) const;
    void removeItemDatasCache(int slot) { slotView_.erase(slot); }

    /// Items that were taken out and are on the page already, but that the board does not show yet.
    const ItemList& getPopItemDatas() const { return poppedItems_; }
    void clearPopItemDatas() { poppedItems_.clear(); }

    // The producers' places, by chain.

    const Items& getProduceItemDatas() const { return producers_; }
    MergeItemData* getProduceItemData(ItemID id) const;
    bool checkProduceItem(ItemID id) const { return producers_.contains(id); }
    /// Does nothing if the place is taken.
    void pushProduceItem(MergeItemData* item);
    void popProduceItem(MergeItemData* item);
    /// Moves producers out of the slots into places that have opened since.
    void checkMainProduceItems();

    // Whole tools take no slot.

    int getToolCount(ItemID id) const;
    void addTools(ItemID id, int count);
    /// Stops at zero.
    void useTools(ItemID id, int count);

private:
    void code(Fields& fields) override;
    void codeProducers(Fields& fields);
    void codeTools(Fields& fields);
    bool hasPlaceFor(const MergeItemData& item) const;
    void takeFromSlots(MergeItemData* item);

    int capacity_ = kFreeSlotCount;
    ItemList items_;
    ItemCounts counts_;
    Items slotView_;
    ItemList poppedItems_;
    Items producers_;
    std::map<ItemID, int> toolCounts_;
};

}  // namespace plumvale

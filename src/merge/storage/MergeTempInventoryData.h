#pragma once

#include "app/save/FileRecord.h"
#include "liveops/Reward.h"
#include "merge/items/MergeItemData.h"

namespace plumvale {

/// The pile of rewarded items that wait to be put on the board. The last one in goes out first.
class MergeTempInventoryData : public Coded<TrackedRecord> {
public:
    const ItemList& getItemDatas() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// A reward that is still flying counts as something.
    bool isEmpty() const { return items_.empty() && tempRewards_.empty(); }
    bool containItem(ItemID id, ItemLevel level) const;

    /// An id or a level of 0 adds nothing.
    void addItem(ItemID id, ItemLevel level, int count) { insert(items_.end(), id, level, count); }
    void addItem(MergeItemData* item);
    /// At the bottom of the pile.
    void insertItem(ItemID id, ItemLevel level, int count) { insert(items_.begin(), id, level, count); }
    void addReward(const Reward* reward);

    MergeItemData* getLastItem() const { return items_.empty() ? nullptr : items_.back().get(); }
    void didPopItem();
    void removeItem(MergeItemData* item);
    ItemList removeItems(ItemID id);

    // A reward that is flying across the screen is saved, and joins the pile when it lands or the game next loads.

    void addTempReward(Reward* reward);
    void clearTempReward(Reward* reward);
    void clearTempRewards();
    /// The items that the rewards in flight will add to the pile.
    int getFlyingItemCount() const;

private:
    void code(Fields& fields) override;
    void insert(ItemList::iterator position, ItemID id, ItemLevel level, int count);

    ItemList items_;
    RewardList tempRewards_;
};

}  // namespace plumvale

#pragma once

#include <vector>

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/ItemIds.h"
#include "merge/items/ItemTimer.h"

namespace plumvale {

/// One offer on the store's shelf.
class MergeStoreItem : public Coded<TrackedRecord> {
public:
    /// In place of a price: whatever the configuration asks for the item.
    static constexpr int kConfiguredPrice = -1;

    MergeStoreItem() = default;
    MergeStoreItem(ItemID id, ItemLevel level, int capacity, int storeCoins)
        : itemID_(id), itemLevel_(level), capacity_(capacity), storeCoins_(storeCoins) {}
    static MergeStoreItem* create() { return make<MergeStoreItem>(); }
    static MergeStoreItem* create(ItemID id, ItemLevel level, int capacity, int storeCoins) {
        return make<MergeStoreItem>(id, level, capacity, storeCoins);
    }

    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }
    int getStoreCoins() const;
    /// Whether the configuration holds the item.
    bool isKnown() const;

    int getCapacity() const { return capacity_; }
    int getPurchased() const { return purchased_; }
    int getRemainCount() const { return std::max(capacity_ - purchased_, 0); }
    bool isSoldOut() const { return getRemainCount() == 0; }
    void didPurchase() { assign(purchased_, purchased_ + 1); }
    /// For a stock that the shelf never gave: takes it to `stock`, the purchases with it.
    void takeStockTo(int stock);

private:
    void code(Fields& fields) override;

    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
    int capacity_ = 0;
    int purchased_ = 0;
    int storeCoins_ = kConfiguredPrice;
};

/// The merge store: energy packs, and a shelf of two boxes and of items close to what the customers ask for.
class MergeStoreData : public Coded<TrackedRecord> {
public:
    // Pack 0 is the one for a video. A pack that does not exist gives and costs nothing.
    static int getEnergyCount(int pack);
    static int getEnergyCoins(int pack);
    static int getVideoEnergyCount() { return getEnergyCount(0); }

    static bool isStoreItemActive();
    /// Null beyond the shelf.
    MergeStoreItem* getStoreItem(int index) const;
    /// Null unless the item is on offer and in stock.
    MergeStoreItem* getStoreItem(ItemID id, ItemLevel level) const;
    bool isStoreItem(ItemID id, ItemLevel level) const { return getStoreItem(id, level) != nullptr; }

    /// Restocks a shelf whose time is up. A forced refresh restocks at once and leaves the countdown running.
    void refreshItems(bool force);
    int getRefreshSeconds();

    /// Whether there is a shelf that the player has not seen.
    bool checkReminder();
    void didReminder() { assign(didReminder_, true); }

private:
    void code(Fields& fields) override;
    /// Takes each offer back within what stocking gives it at its place on the shelf, noting it as damage.
    void holdToStock(const VTCoder& coder);
    std::vector<TrackedRecord*> trackedParts() const override { return {shelf_.begin(), shelf_.end()}; }

    std::vector<Retained<MergeStoreItem>> shelf_;
    ItemTimer countdown_;
    bool didReminder_ = false;
};

}  // namespace plumvale

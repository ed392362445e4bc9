#pragma once

#include <map>

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/MergeTypes.h"

namespace plumvale {

class MergeItemData;

/// The numbers are saved.
enum class CollectionStatus {
    Unseen = 1,
    Seen = 2,        ///< Shown locked, asked for, or the maker of something that is known.
    Discovered = 3,  ///< Held by the player, who has a reward to claim for it.
    Claimed = 4,
};

/// The album of every item at every level.
class MergeItemCollection : public Coded<FileRecord> {
public:
    MergeItemCollection() : Coded(FileConfig::kDataFileName_ItemCollection) {}
    static MergeItemCollection* create() { return loadRecord<MergeItemCollection>(); }
    static MergeItemCollection* sharedInstance();
    /// Forgets the shared album without saving it.
    static void unload();

    static bool isActive();

    /// Starts the album again from a new board's items.
    void init(const std::map<int, Retained<MergeItemData>>& items);

    CollectionStatus getItemCollection(ItemID id, ItemLevel level) const;
    void setItemCollection(ItemID id, ItemLevel level, CollectionStatus status);
    /// Raises the status, and says whether it did. Only a discovered item can be claimed.
    bool checkItemCollection(ItemID id, ItemLevel level, CollectionStatus status);

    // Rewards to claim. Only the chains of the album's four categories earn them.

    bool checkUnclaimedReward(ItemCategoryID category) const;
    bool checkUnclaimedReward(ItemID id) const { return unclaimedRewards_.contains(id); }
    int getUnclaimedRewardCount() const;
    void markUnclaimedReward(ItemID id);
    void clearUnclaimedReward(ItemID id);
    /// The entries whose reward has been claimed.
    int getClaimedCount() const;

private:
    void code(Fields& fields) override;
    void clear();

    /// By item index.
    std::map<int, CollectionStatus> statuses_;
    /// Holds no zeros. It is not saved, as it follows from the statuses.
    std::map<ItemID, int> unclaimedRewards_;
};

}  // namespace plumvale

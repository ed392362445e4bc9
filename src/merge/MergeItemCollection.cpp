/*
 * Keeps the status of each item and level that has one, and counts by chain the rewards that are
 * waiting. checkItemCollection is the guarded way in: it asks canRise, stores the status through
 * setItemCollection, then settles a claimed reward or marks the item's maker as seen. Only the
 * statuses are saved; loading replays them through setItemCollection, which rebuilds the counts.
 */
#include "merge/MergeItemCollection.h"

#include <algorithm>

#include "core/text/Format.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/TextFields.h"
#include "merge/items/MergeItemData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ItemCollection[] = "1";

Retained<MergeItemCollection> shared;

// An unknown chain gets None, which lies outside the album, so it earns no reward.
ItemCategoryID categoryOf(ItemID id) {
    const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(id);
    return chain ? chain->getCategoryID() : ItemCategoryID::None;
}

// Relies on the numbering of the enum: Producers to Rewards are 1 to 4, while Special and LiveOps
// come after.
bool isInAlbum(ItemCategoryID category) {
    return category >= ItemCategoryID::Producers && category <= ItemCategoryID::Rewards;
}

// Seen may be skipped, as in Unseen to Discovered, but Claimed follows Discovered alone, so no
// reward is claimed twice.
bool canRise(CollectionStatus from, CollectionStatus to) {
    switch (to) {
        case CollectionStatus::Seen:
        case CollectionStatus::Discovered: return from < to;
        case CollectionStatus::Claimed: return from == CollectionStatus::Discovered;
        default: return false;
    }
}

}  // namespace

MergeItemCollection* MergeItemCollection::sharedInstance() {
    if (!shared) shared = create();
    return shared;
}

void MergeItemCollection::unload() {
    shared = nullptr;
}

bool MergeItemCollection::isActive() {
    return currentTownLevel() >= MergeConstant::kItemCollectionUnlockLevel;
}

void MergeItemCollection::init(const std::map<int, Retained<MergeItemData>>& items) {
    clear();
    for (const auto& [key, item] : items) {
        // Covered items stay unseen.
        if (item->getItemLockedLevel() > ItemLockedLevel::Locked) continue;
        checkItemCollection(item->getItemID(), item->getItemLevel(),
                            item->isLocked() ? CollectionStatus::Seen : CollectionStatus::Discovered);
    }
    // Needed for a board that adds nothing, since clearing alone reports no change.
    dataChanged();
}

void MergeItemCollection::clear() {
    statuses_.clear();
    unclaimedRewards_.clear();
}

// Looks up with find, so that asking about an item adds no entry to the save.
CollectionStatus MergeItemCollection::getItemCollection(ItemID id, ItemLevel level) const {
    const auto entry = statuses_.find(MergeConfig::getItemIndex(id, level));
    return entry == statuses_.end() ? CollectionStatus::Unseen : entry->second;
}

// Overwrites without asking canRise. Each call with Discovered counts one more reward, so go
// through checkItemCollection for a change in play.
void MergeItemCollection::setItemCollection(ItemID id, ItemLevel level, CollectionStatus status) {
    statuses_[MergeConfig::getItemIndex(id, level)] = status;
    if (status == CollectionStatus::Discovered) markUnclaimedReward(id);
    dataChanged();
}

bool MergeItemCollection::checkItemCollection(ItemID id, ItemLevel level, CollectionStatus status) {
    if (!canRise(getItemCollection(id, level), status)) return false;
    setItemCollection(id, level, status);
    if (status == CollectionStatus::Claimed) {
        clearUnclaimedReward(id);
    } else if (const MergeItemCfg* producer = MergeConfig::shareInstance()->getItemProduceByItemCfg(id)) {
        // This climbs from maker to maker and stops at the first that is already Seen or higher,
        // so chains that make each other cannot loop forever.
        checkItemCollection(producer->getItemID(), producer->getItemLevel(), CollectionStatus::Seen);
    }
    return true;
}

int MergeItemCollection::getClaimedCount() const {
    return static_cast<int>(
        std::ranges::count_if(statuses_, [](const auto& entry) { return entry.second == CollectionStatus::Claimed; }));
}

bool MergeItemCollection::checkUnclaimedReward(ItemCategoryID category) const {
    return std::ranges::any_of(unclaimedRewards_,
                               [category](const auto& entry) { return categoryOf(entry.first) == category; });
}

int MergeItemCollection::getUnclaimedRewardCount() const {
    return sumOfValues(unclaimedRewards_);
}

void MergeItemCollection::markUnclaimedReward(ItemID id) {
    if (isInAlbum(categoryOf(id))) ++unclaimedRewards_[id];
}

void MergeItemCollection::clearUnclaimedReward(ItemID id) {
    // With levels 1 and 2 of a chain discovered the count is 2; the first claim leaves 1 and the
    // second removes the key. A chain without a key starts at 0, falls to -1 and is removed too.
    if (--unclaimedRewards_[id] <= 0) unclaimedRewards_.erase(id);
}

void MergeItemCollection::code(Fields& fields) {
    std::string text = joinFields(statuses_, '#', [](const auto& entry) {
        const auto [index, status] = entry;
        return util::Format("{0}|{1}|{2}", MergeConfig::getItemID(index), MergeConfig::getItemLevel(index),
                            static_cast<int>(status));
    });
    fields.text(kCoderKey_ItemCollection, text);
    if (!fields.isReading()) return;

    clear();
    // A status of an item that the game lacks would owe a reward for it.
    const MergeConfig& config = *MergeConfig::shareInstance();
    const auto take = [&](const std::vector<int>& entry) {
        const auto status = static_cast<CollectionStatus>(entry[2]);
        // Any int survives the cast to this enum, so the range is checked afterwards: 0 and 5 are
        // refused.
        const bool isStatus = status >= CollectionStatus::Unseen && status <= CollectionStatus::Claimed;
        if (!isStatus || entry[1] < 1 || !config.isItemKnown(entry[0], entry[1])) return false;
        // checkItemCollection would refuse a saved Claimed here, as the cleared album has the item
        // as Unseen.
        setItemCollection(entry[0], entry[1], status);
        return true;
    };
    takeWholeEntries(*fields.coder(), kCoderKey_ItemCollection, text, {"#", "|", 3}, take,
                     "holds a status that the album cannot show");
}

}  // namespace plumvale

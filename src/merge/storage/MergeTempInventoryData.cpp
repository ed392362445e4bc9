/*
 * Keeps waiting items in a list that is popped from the back, and beside it the rewards still in
 * flight. Clearing a flight turns a merge item reward into waiting items and drops any other kind.
 * Flights are saved as text for merge items only, and a load adds those to the waiting items at
 * once instead of resuming the flight.
 */
#include "merge/storage/MergeTempInventoryData.h"

#include "core/text/Format.h"
#include "merge/MergeConfig.h"
#include "merge/TextFields.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ItemDatas[] = "1";
constexpr char kCoderKey_TempRewards[] = "2";

// Works on its own copy of the list, so dropping the other kinds leaves the caller's rewards
// alone. Two items of id 31 at level 4 become 31_4_2.
std::string writeItemRewards(RewardList rewards) {
    std::erase_if(rewards, [](const Reward* reward) { return reward->getType() != RewardType::MergeItem; });
    return joinFields(rewards, ',', [](const Reward* reward) {
        return util::Format("{0}_{1}_{2}", reward->getItemID(), reward->getItemLevel(), reward->getCount());
    });
}

}  // namespace

bool MergeTempInventoryData::containItem(ItemID id, ItemLevel level) const {
    return std::ranges::any_of(items_, [=](const MergeItemData* item) { return item->is(id, level); });
}

void MergeTempInventoryData::insert(ItemList::iterator position, ItemID id, ItemLevel level, int count) {
    if (id == 0 || level == 0) return;
    // Inserting can invalidate the iterator, so each round goes on from the one returned.
    for (int added = 0; added < count; ++added) position = items_.insert(position, MergeItemData::create(id, level));
    dataChanged();
}

void MergeTempInventoryData::addItem(MergeItemData* item) {
    if (!item) return;
    items_.push_back(item);
    dataChanged();
}

void MergeTempInventoryData::addReward(const Reward* reward) {
    if (reward) addItem(reward->getItemID(), reward->getItemLevel(), reward->getCount());
}

void MergeTempInventoryData::didPopItem() {
    if (items_.empty()) return;
    // Has to precede pop_back, after which back() would be another item, or undefined on an empty
    // list.
    ReleasePool::hold(items_.back());
    items_.pop_back();
    dataChanged();
}

void MergeTempInventoryData::removeItem(MergeItemData* item) {
    if (std::erase(items_, item) > 0) dataChanged();
}

ItemList MergeTempInventoryData::removeItems(ItemID id) {
    ItemList removed = extractItems(items_, id);
    if (!removed.empty()) dataChanged();
    return removed;
}

void MergeTempInventoryData::addTempReward(Reward* reward) {
    if (!reward) return;
    tempRewards_.push_back(reward);
    dataChanged();
}

void MergeTempInventoryData::clearTempReward(Reward* reward) {
    // A reward that is no longer in the list credits nothing, so a second call for the same flight
    // does not add its items again.
    const auto flying = std::ranges::find(tempRewards_, reward, &Retained<Reward>::get);
    if (flying == tempRewards_.end()) return;
    // The reward is read before the erase, which may release the last hold on it.
    if (reward->getType() == RewardType::MergeItem) addReward(reward);
    tempRewards_.erase(flying);
    dataChanged();
}

void MergeTempInventoryData::clearTempRewards() {
    while (!tempRewards_.empty()) clearTempReward(tempRewards_.front());
}

int MergeTempInventoryData::getFlyingItemCount() const {
    int count = 0;
    for (const Reward* reward : tempRewards_)
        if (reward->getType() == RewardType::MergeItem) count += reward->getCount();
    return count;
}

void MergeTempInventoryData::code(Fields& fields) {
    codeItems(fields, kCoderKey_ItemDatas, items_);
    std::string flying = writeItemRewards(tempRewards_);
    fields.text(kCoderKey_TempRewards, flying);
    if (!fields.isReading()) return;
    const MergeConfig& config = *MergeConfig::shareInstance();
    const auto take = [&](const std::vector<int>& reward) {
        // The upper bound limits how many items one damaged entry can create.
        if (!config.isItemKnown(reward[0], reward[1]) || reward[2] < 1 || reward[2] > kMostItemsOfAReward) return false;
        addItem(reward[0], reward[1], reward[2]);
        return true;
    };
    takeWholeEntries(*fields.coder(), kCoderKey_TempRewards, flying, {",", "_", 3}, take,
                     "holds items in flight that the game cannot give");
}

}  // namespace plumvale

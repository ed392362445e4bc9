/*
 * Tallies items under one index that MergeConfig derives from id and level, so each method has to
 * build its key the same way.
 */
#include "merge/storage/ItemCounts.h"

#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"

namespace plumvale {

int ItemCounts::count(ItemID id, ItemLevel level) const {
    return lookUp(counts_, MergeConfig::getItemIndex(id, level));
}

void ItemCounts::add(ItemID id, ItemLevel level, int count) {
    counts_[MergeConfig::getItemIndex(id, level)] += count;
}

void ItemCounts::remove(ItemID id, ItemLevel level, int count) {
    const auto entry = counts_.find(MergeConfig::getItemIndex(id, level));
    if (entry == counts_.end()) return;
    entry->second -= count;
    if (entry->second <= 0) counts_.erase(entry);
}

int ItemCounts::value(ItemID id) const {
    int total = 0;
    // Two items of level 3 and one of level 1 are worth 2 * 4 + 1 = 9.
    for (ItemLevel level = MergeConfig::shareInstance()->getItemMaxLevel(id); level >= 1; --level) {
        total += count(id, level) * valueOfLevel(level);
    }
    return total;
}

}  // namespace plumvale

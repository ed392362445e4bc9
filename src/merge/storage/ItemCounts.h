#pragma once

#include <map>

#include "merge/ItemIds.h"

namespace plumvale {

/// How many there are of each item.
class ItemCounts {
public:
    int count(ItemID id, ItemLevel level) const;
    void add(ItemID id, ItemLevel level, int count);
    /// Stops at zero.
    void remove(ItemID id, ItemLevel level, int count);
    void clear() { counts_.clear(); }

    /// What the items of a chain are worth in items of level 1.
    int value(ItemID id) const;
    static constexpr int valueOfLevel(ItemLevel level) { return level < 1 ? 0 : 1 << (level - 1); }

private:
    std::map<int, int> counts_;
};

}  // namespace plumvale

#pragma once

#include <string>
#include <string_view>

#include "merge/MergeConstants.h"
#include "merge/config/MergeDropCfg.h"
#include "merge/items/ItemTimer.h"

namespace plumvale {

/// The life of a bubble: a copy of an item that the player may buy before it bursts.
class MergeBubbleData : public ItemPart {
public:
    /// A bubble that appears now.
    MergeBubbleData(ItemID id, ItemLevel level) : ItemPart(id, level) { life_.start(); }
    /// A saved one. Without a begin time it has no time left.
    MergeBubbleData(ItemID id, ItemLevel level, std::string_view text);

    std::string getDataString() const;
    /// Whether what was read holds the bubble's own field alone.
    bool isStateKnown() const { return isStateKnown_; }
    int getRemainSeconds() { return life_.remainSeconds(kMergeBubbleDuration); }
    const ItemTimer& getLife() const { return life_; }

private:
    ItemTimer life_;
    bool isStateKnown_ = true;
};

}  // namespace plumvale

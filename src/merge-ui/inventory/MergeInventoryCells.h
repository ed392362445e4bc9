#pragma once

#include <functional>
#include <map>
#include <vector>

#include "merge/ItemIds.h"
#include "ui-lib/scroll/VTTableLayerCell.h"

namespace plumvale {

class MergeInventoryItemNode;
class MergeInventoryProduceNode;

/// The space above the producer shelf.
class MergeInventoryHeaderCell : public VTTableLayerCell {
public:
    static MergeInventoryHeaderCell* create();
    bool init();
};

/// Four places of the producer shelf.
class MergeInventoryProduceCell : public VTTableLayerCell {
public:
    std::function<void(ItemID, ItemLevel)> infoCallback;
    /// True when the producer went onto the board; the point is where a tip would rise.
    std::function<bool(ItemID, Vec2)> produceCallback;

    static MergeInventoryProduceCell* create();
    bool init();
    void reload(int row);
    MergeInventoryProduceNode* getNode(int position) const;

private:
    void showItemInfo(ItemID id, ItemLevel level);

    std::map<int, Retained<MergeInventoryProduceNode>> nodes_;
    int row_ = 0;
};

/// Four slots.
class MergeInventoryItemCell : public VTTableLayerCell {
public:
    std::function<void(ItemID, ItemLevel)> infoCallback;
    /// True when the item went onto the board.
    std::function<bool(int slot, Vec2)> popCallback;
    std::function<void(int slot)> newSlotCallback;

    static MergeInventoryItemCell* create(int row);
    bool init(int row);
    void reload(int row);
    MergeInventoryItemNode* getNode(int position) const { return nodes_.at(position); }

private:
    void showItemInfo(ItemID id, ItemLevel level);

    std::vector<Retained<MergeInventoryItemNode>> nodes_;
    int row_ = 0;
};

}  // namespace plumvale

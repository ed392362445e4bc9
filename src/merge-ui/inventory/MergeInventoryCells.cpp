/*
 * Fills the rows of the inventory table with squares. The squares of a producer or slot row are
 * made once and refilled whenever the cell is reloaded, with row and position turned into the
 * shelf place or slot number to look up. Taps travel the other way, from a square through a lambda
 * to the cell's callback, and a true answer from a pop makes the cell redraw what it shows.
 */
#include "merge-ui/inventory/MergeInventoryCells.h"

#include "merge-ui/inventory/MergeInventoryConstant.h"
#include "merge-ui/inventory/MergeInventoryNodes.h"
#include "merge/MergeConfig.h"
#include "ui/Kit.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {
namespace {

using namespace MergeInventoryConstant;

/// Where a tip about the square rises, in world space.
Vec2 tipPointOf(const Node* node) {
    return node->toWorld({node->getContentSize().width / 2, units(240)});
}

}  // namespace

bool MergeInventoryHeaderCell::init() {
    if (!VTTableLayerCell::init(kHeaderCellIdentifier)) return false;
    setContentSize(unitSize(kTableWidth, kHeaderCellHeight));
    return true;
}

MergeInventoryHeaderCell* MergeInventoryHeaderCell::create() {
    return build<MergeInventoryHeaderCell>();
}

// The producer shelf

MergeInventoryProduceCell* MergeInventoryProduceCell::create() {
    return build<MergeInventoryProduceCell>();
}

bool MergeInventoryProduceCell::init() {
    if (!VTTableLayerCell::init(kProduceCellIdentifier)) return false;
    setContentSize(unitSize(kTableWidth, kProduceCellHeight));
    return true;
}

// Null until the first reload has made the square, which is how reload tells making from
// refilling.
MergeInventoryProduceNode* MergeInventoryProduceCell::getNode(int position) const {
    const auto found = nodes_.find(position);
    return found != nodes_.end() ? found->second.get() : nullptr;
}

void MergeInventoryProduceCell::showItemInfo(ItemID id, ItemLevel level) {
    if (infoCallback) infoCallback(id, level);
}

void MergeInventoryProduceCell::reload(int row) {
    row_ = row;
    const MergeConfig* config = MergeConfig::shareInstance();
    for (int position = 0; position < kItemCountPerRow; ++position) {
        MergeInventoryProduceNode* node = getNode(position);
        if (!node) {
            node = place(MergeInventoryProduceNode::create(), this, {columnOf(position), 140});
            node->infoCallback = [this](ItemID id, ItemLevel level) { showItemInfo(id, level); };
            node->tapCallback = [this](MergeInventoryBaseNode* tapped) {
                auto* producer = static_cast<MergeInventoryProduceNode*>(tapped);
                // On false the square stays as drawn; on true it asks the inventory again and
                // turns grey and untappable if the producer is no longer stored.
                if (produceCallback && produceCallback(producer->getItemID(), tipPointOf(producer))) {
                    producer->reloadProduce();
                }
            };
            nodes_[position] = node;
        }
        // Shelf places count from 1: row 2, position 3 gives 2 * 4 + 3 + 1 = 12. The name hides
        // the place() helper for the rest of the loop body, so it has to stay below the call
        // above.
        const int place = row * kItemCountPerRow + position + 1;
        node->reloadProduce(config->getInventoryItemID(place), config->getInventoryUnlockLevel(place));
    }
}

// Slots

MergeInventoryItemCell* MergeInventoryItemCell::create(int row) {
    return build<MergeInventoryItemCell>(row);
}

bool MergeInventoryItemCell::init(int row) {
    if (!VTTableLayerCell::init(kItemCellIdentifier)) return false;
    setContentSize(unitSize(kTableWidth, kItemCellHeight));
    place(NodeUtil::createBackgroundNode("MergeLayer/Alert/MergeInventoryAlertBg_2.webp"), this, {0, 0},
          anchor::kBottomLeft);
    for (int position = 0; position < kItemCountPerRow; ++position) {
        auto* node = place(MergeInventoryItemNode::create(), this, {columnOf(position), 150});
        node->infoCallback = [this](ItemID id, ItemLevel level) { showItemInfo(id, level); };
        node->slotTapCallback = [this, node](int slot) {
            // Reads row_ at the tap, so a cell reused for another row redraws that one.
            if (popCallback && popCallback(slot, tipPointOf(node))) reload(row_);
        };
        node->newSlotCallback = [this](int slot) {
            if (newSlotCallback) newSlotCallback(slot);
        };
        nodes_.push_back(node);
    }
    // Has to follow the loop, because reload indexes nodes_ at all four positions.
    reload(row);
    return true;
}

void MergeInventoryItemCell::showItemInfo(ItemID id, ItemLevel level) {
    if (infoCallback) infoCallback(id, level);
}

void MergeInventoryItemCell::reload(int row) {
    row_ = row;
    for (int position = 0; position < kItemCountPerRow; ++position) {
        // Slots count from 0, unlike shelf places: row 2, position 3 is slot 11.
        nodes_[position]->reloadNode(row * kItemCountPerRow + position);
    }
}

}  // namespace plumvale

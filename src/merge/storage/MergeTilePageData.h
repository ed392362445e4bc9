#pragma once

#include <map>

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "merge/items/MergeItemData.h"
#include "merge/storage/ItemCounts.h"

namespace plumvale {

class MergeTilePageCfg;

/// What stands on the merge board. It holds no rules of play. Only `removeItems` and `setProduceItemLevel` mark it
/// changed; after any other change, to the page or to one of its items, call `dataChanged`.
class MergeTilePageData : public Coded<TrackedRecord> {
public:
    MergeTilePageData() = default;
    explicit MergeTilePageData(const MergeTilePageCfg* layout);

    // Tiles and items.

    static constexpr bool isTileActive(int row, int col) {
        return row >= 0 && row < kMergeMaxTileHeight && col >= 0 && col < kMergeMaxTileWidth;
    }
    /// By tile key, and so in reading order.
    const std::map<int, Retained<MergeItemData>>& getItemDatas() const { return items_; }
    MergeItemData* getItemData(int key) const;
    MergeItemData* getItemData(int row, int col) const;
    bool isTileEmpty(int row, int col) const { return !getItemData(row, col); }
    bool isBoardFull() const { return items_.size() >= kMergeMaxTileWidth * kMergeMaxTileHeight; }
    /// The first in reading order, or null.
    MergeTilePos* getEmptyTilePos() const;
    /// The last item that the tutorial can have the player store away, or null.
    MergeItemData* getGuideInventoryItem() const;

    /// Puts the item on the tile that it names. Remove what stands there first, or it stays counted.
    void setItemData(MergeItemData* item);
    /// A removed item lives to the end of the step, so it can be put down again.
    void removeItemData(int key);
    void removeItemData(int row, int col) { removeItemData(MergeTilePos::getKey(row, col)); }
    void removeItemData(const MergeItemData* item);
    ItemList removeItems(ItemID id);

    // The counts leave out bubbles and locked items. Whoever changes an item in place keeps them in step.

    int getItemCount(ItemID id, ItemLevel level) const { return counts_.count(id, level); }
    void addItemCount(ItemID id, ItemLevel level, int count) { counts_.add(id, level, count); }
    void removeItemCount(ItemID id, ItemLevel level, int count) { counts_.remove(id, level, count); }
    /// In items of level 1.
    int getItemValue(ItemID id) const { return counts_.value(id); }
    int getBubbleItemCount() const { return bubbleItemCount_; }
    void didUnlockBubbleItem();

    // The highest level that each producer has reached here. It never falls.

    const std::map<ItemID, ItemLevel>& getProduceItemLevels() const { return produceItemLevels_; }
    ItemLevel getProduceItemLevel(ItemID id) const;
    void setProduceItemLevel(ItemID id, ItemLevel level);

    // Only one box opens at a time. It is forgotten when it is next asked for after its timer has ended.

    MergeItemData* getUnlockingBoxItem();
    /// Ignores an item that is no box.
    void setUnlockingBoxItem(MergeItemData* item);
    bool checkUnlockingBoxItem() { return getUnlockingBoxItem() != nullptr; }

    /// Not saved.
    MergeItemData* getSelectedItem() const { return selectedItem_; }
    void setSelectedItem(MergeItemData* item) { selectedItem_ = item; }

private:
    void place(MergeItemData* item, int row, int col);
    std::string writeRow(int row) const;
    void readRow(const VTCoder& coder, int row, std::string_view text);
    void code(Fields& fields) override;
    void codeRows(Fields& fields);
    void codeProduceItemLevels(Fields& fields);

    std::map<int, Retained<MergeItemData>> items_;
    ItemCounts counts_;
    int bubbleItemCount_ = 0;
    std::map<ItemID, ItemLevel> produceItemLevels_;
    Retained<MergeItemData> unlockingBoxItem_;
    Retained<MergeItemData> selectedItem_;
};

}  // namespace plumvale

/*
 * Keeps the board's items in a map by tile key, together with tallies that must match it: counts
 * per item and level, the number of bubbles, the best producer levels and the box being unlocked.
 * Items from a start layout and from a save both pass through `place` and `setItemData`, and leave
 * through `removeItemData`, so the map and the tallies change together. A save holds one text per
 * occupied row, the box as its tile key and the producer levels as one text.
 */
#include "merge/storage/MergeTilePageData.h"

#include "core/archive/VTCoder.h"
#include "core/text/Format.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/TextFields.h"
#include "merge/config/MergeBoardCfg.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_ItemData[] = "2";
constexpr char kCoderKey_UnlockingBoxItem[] = "3";
constexpr char kCoderKey_ProduceItemLevel[] = "4";

constexpr int kNoTile = -1;

// Asked when an item is put down and again when it is removed. If its bubble or lock state changes
// in between, the count must be adjusted too, or the two no longer cancel out.
bool isCounted(const MergeItemData& item) {
    return !item.isItemBubble() && !item.isLocked();
}

}  // namespace

MergeTilePageData::MergeTilePageData(const MergeTilePageCfg* layout) {
    if (!layout) return;
    // A text is id_level or id_level_lock: "12_3" makes item 12 at level 3 with lock value 0, and
    // "12_3_2" gives it lock value 2. Shorter texts are skipped.
    for (const auto& [key, text] : layout->getItemCfgs()) {
        const std::vector<int> fields = splitValues(text, '_');
        if (fields.size() < 2) continue;
        const auto lock = static_cast<ItemLockedLevel>(fields.size() > 2 ? fields[2] : 0);
        MergeItemData* item = MergeItemData::create(fields[0], fields[1], lock);

        int row = 0;
        int col = 0;
        MergeTilePos::getPos(key, row, col);
        place(item, row, col);
        // A locked producer does not yet count as a level reached.
        if (item->isItemProduce() && !item->isLocked()) setProduceItemLevel(item->getItemID(), item->getItemLevel());
    }
}

void MergeTilePageData::code(Fields& fields) {
    // The rows come first, because the box is saved only as a tile key and is looked up among the
    // items they restore.
    codeRows(fields);
    int boxKey = unlockingBoxItem_ ? unlockingBoxItem_->getTilePosKey() : kNoTile;
    fields.value(kCoderKey_UnlockingBoxItem, boxKey, kNoTile);
    codeProduceItemLevels(fields);
    if (!fields.isReading() || boxKey == kNoTile) return;
    const MergeItemData* box = getItemData(boxKey);
    if (!box || !box->isItemBox()) fields.coder()->noteDamage(kCoderKey_UnlockingBoxItem, "names no box on the board");
    // Noted damage does not stop the load: an empty tile gives null, which clears the box, and an
    // item that is no box is ignored.
    setUnlockingBoxItem(getItemData(boxKey));
}

void MergeTilePageData::codeRows(Fields& fields) {
    VTCoder& coder = *fields.coder();
    if (!fields.isReading()) {
        VTDictionary* rows = VTDictionary::create();
        for (int row = 0; row < kMergeMaxTileHeight; ++row) {
            const std::string text = writeRow(row);
            // A row of commas alone is empty and is left out. An empty board writes no dictionary,
            // which reading accepts.
            const bool holdsAnItem = text.find_first_not_of(',') != std::string::npos;
            if (holdsAnItem) rows->setValueForKey(text, std::to_string(row));
        }
        if (!rows->empty()) coder.encodeDictionaryForKey(rows, kCoderKey_ItemData);
        return;
    }
    const VTDictionary* rows = coder.decodeDictionaryForKey(kCoderKey_ItemData);
    if (!rows) return;
    for (const auto& [name, text] : *rows) {
        const int row = VTString::intValue(name);
        // Converting the number back rejects names such as "07", which would otherwise land on row
        // 7 as well. The kind is checked before the cast below relies on it.
        if (valueKindOf(text.get()) != ValueKind::Text || std::to_string(row) != name || !isTileActive(row, 0)) {
            coder.noteDamage(kCoderKey_ItemData, "holds something other than a row of the board");
            continue;
        }
        readRow(coder, row, static_cast<const VTString*>(text.get())->getString());
    }
}

void MergeTilePageData::codeProduceItemLevels(Fields& fields) {
    // Producer 101 at level 3 and producer 205 at level 1 give "101_3|205_1".
    const auto write = [](const auto& entry) { return util::Format("{0}_{1}", entry.first, entry.second); };
    std::string text = joinFields(produceItemLevels_, '|', write);
    fields.text(kCoderKey_ProduceItemLevel, text);
    if (!fields.isReading()) return;
    const MergeConfig& config = *MergeConfig::shareInstance();
    const auto take = [&](const std::vector<int>& entry) {
        // The id and level are checked first, so no item is created from values that the config
        // does not know.
        const MergeItemData* producer = config.isItemKnown(entry[0], entry[1]) && entry[1] >= 1
                                            ? MergeItemData::create(entry[0], entry[1])
                                            : nullptr;
        if (!producer || !producer->isItemProduce()) return false;
        // Written directly, since `setProduceItemLevel` would mark the record changed while it is
        // only being loaded.
        produceItemLevels_[entry[0]] = entry[1];
        return true;
    };
    takeWholeEntries(*fields.coder(), kCoderKey_ProduceItemLevel, text, {"|", "_", 2}, take,
                     "names a producer that the game does not have");
}

// Every tile has its place between commas: in a row of four with only the second filled, the text
// is ",x,,".
std::string MergeTilePageData::writeRow(int row) const {
    std::string text;
    for (int col = 0; col < kMergeMaxTileWidth; ++col) {
        if (col > 0) text += ',';
        if (const MergeItemData* item = getItemData(row, col)) text += item->getDataString();
    }
    return text;
}

void MergeTilePageData::readRow(const VTCoder& coder, int row, std::string_view text) {
    int col = 0;
    for (const std::string& field : splitText(text, ',')) {
        if (MergeItemData* item = field.empty() ? nullptr : readItem(coder, kCoderKey_ItemData, field)) {
            place(item, row, col);
        }
        // Advances for empty and unreadable fields too, so one bad item leaves its own tile empty
        // without shifting the rest.
        ++col;
    }
}

void MergeTilePageData::place(MergeItemData* item, int row, int col) {
    // An item beside the board could never be reached, but would count for orders and towards a full board.
    if (!isTileActive(row, col)) return;
    // The position must be set first, because `setItemData` files the item under the key it gives.
    item->setPos(row, col);
    setItemData(item);
}

MergeItemData* MergeTilePageData::getItemData(int key) const {
    return lookUp(items_, key);
}

MergeItemData* MergeTilePageData::getItemData(int row, int col) const {
    // Off the board this gives null, so `isTileEmpty` is true there; check `isTileActive` before
    // putting anything down.
    return isTileActive(row, col) ? getItemData(MergeTilePos::getKey(row, col)) : nullptr;
}

MergeTilePos* MergeTilePageData::getEmptyTilePos() const {
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            if (isTileEmpty(row, col)) return MergeTilePos::create(row, col);
        }
    }
    return nullptr;
}

MergeItemData* MergeTilePageData::getGuideInventoryItem() const {
    for (auto entry = items_.rbegin(); entry != items_.rend(); ++entry) {
        MergeItemData* item = entry->second;
        if (!item->isItemProduce() && item->canStoreToInventory()) return item;
    }
    return nullptr;
}

void MergeTilePageData::setItemData(MergeItemData* item) {
    if (!item) return;
    items_[item->getTilePosKey()] = item;
    if (isCounted(*item)) addItemCount(item->getItemID(), item->getItemLevel(), 1);
    if (item->isItemBubble()) ++bubbleItemCount_;
}

void MergeTilePageData::removeItemData(int key) {
    const MergeItemData* item = getItemData(key);
    if (!item) return;
    if (isCounted(*item)) removeItemCount(item->getItemID(), item->getItemLevel(), 1);
    if (item->isItemBubble()) didUnlockBubbleItem();
    // Held before the erase drops the map's reference, so the caller's pointer stays usable.
    ReleasePool::hold(item);
    items_.erase(key);
}

void MergeTilePageData::removeItemData(const MergeItemData* item) {
    // Goes by the item's present position, so remove it before moving it.
    if (item) removeItemData(item->getTilePosKey());
}

ItemList MergeTilePageData::removeItems(ItemID id) {
    ItemList removed;
    for (const auto& [key, item] : items_) {
        if (item->getItemID() == id) removed.push_back(item);
    }
    // Collected first, because removing erases from the map that the loop above walks.
    for (const MergeItemData* item : removed) removeItemData(item);
    if (!removed.empty()) dataChanged();
    return removed;
}

void MergeTilePageData::didUnlockBubbleItem() {
    // A bubble opened in place must stop reporting itself as one, or its removal lowers this count
    // again.
    if (bubbleItemCount_ > 0) --bubbleItemCount_;
}

ItemLevel MergeTilePageData::getProduceItemLevel(ItemID id) const {
    return lookUp(produceItemLevels_, id);
}

void MergeTilePageData::setProduceItemLevel(ItemID id, ItemLevel level) {
    // With level 3 recorded, 2 or 3 changes nothing and 4 replaces it.
    if (level > getProduceItemLevel(id)) assign(produceItemLevels_[id], level);
}

MergeItemData* MergeTilePageData::getUnlockingBoxItem() {
    MergeBoxData* box = unlockingBoxItem_ ? unlockingBoxItem_->getBoxData() : nullptr;
    // This getter can change the record: a box that is no longer unlocking is dropped here, not
    // when its timer ends.
    if (unlockingBoxItem_ && (!box || !box->isUnlocking())) {
        unlockingBoxItem_ = nullptr;
        dataChanged();
    }
    return unlockingBoxItem_;
}

void MergeTilePageData::setUnlockingBoxItem(MergeItemData* item) {
    if (!item || item->isItemBox()) unlockingBoxItem_ = item;
}

}  // namespace plumvale

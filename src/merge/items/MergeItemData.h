#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/archive/VTCoding.h"
#include "merge/config/MergeItemCfg.h"
#include "merge/items/MergeBoxData.h"
#include "merge/items/MergeBubbleData.h"
#include "merge/items/MergeProduceData.h"
#include "merge/items/MergeTilePos.h"

namespace plumvale {

class Fields;
class MergeItemData;
using ItemList = std::vector<Retained<MergeItemData>>;

/// An item as saves hold it: "id|level", then a "|key_data" for each thing that is special about it. It never holds a
/// comma, so lists of items are joined with one.
using MergeItemString = std::string;

/// One item of the merge game, on the board or stored away. It has no change mark: whoever changes it marks its owner.
/// An item made in play that the configuration lacks is inert; a saved one damages its record.
class MergeItemData : public Object {
public:
    static MergeItemData* create(ItemID id, ItemLevel level, ItemLockedLevel lock = ItemLockedLevel::Free) {
        return build<MergeItemData>(id, level, lock);
    }
    static MergeItemData* create(std::string_view text) { return build<MergeItemData>(text); }
    bool init(ItemID id, ItemLevel level, ItemLockedLevel lock);

    // The text form: MergeItemText.cpp. False for an item, or a choice of items, that the configuration lacks, or a
    // lock that is none of the three, which only a damaged save holds.
    bool init(std::string_view text);
    MergeItemString getDataString() const;

    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }
    int getItemIndex() const;
    bool is(ItemID id, ItemLevel level) const { return itemID_ == id && itemLevel_ == level; }

    // What the configuration says.

    MergeItemCfg* getItemCfg() const;
    MergeItemGroupCfg* getItemGroupCfg() const;
    ItemRarity getItemRarity() const { return fromCfg(&MergeItemCfg::getItemRarity); }
    ItemCategoryID getItemCategoryID() const { return fromCfg(&MergeItemCfg::getItemCategoryID); }
    ProduceType getItemProduceType() const { return fromCfg(&MergeItemCfg::getItemProduceType); }
    ItemLevel getMaxLevel() const { return fromCfg(&MergeItemCfg::getMaxLevel); }
    bool isMaxLevel() const { return getItemCfg() && itemLevel_ == getMaxLevel(); }
    int getWidth() const { return fromCfg(&MergeItemCfg::getWidth, 1); }
    int getHeight() const { return fromCfg(&MergeItemCfg::getHeight, 1); }
    int getCurrency() const { return fromCfg(&MergeItemCfg::getCurrency); }
    int getSellPrice() const { return fromCfg(&MergeItemCfg::getSellPrice, -1); }
    bool canSell() const { return getSellPrice() > 0; }
    bool canDelete() const { return getSellPrice() == 0; }
    int getItemDifficulty() const;
    int getStoreCoins() const;
    int getBubbleCoins() const;

    // Kinds.

    bool isItemCoin() const { return itemID_ == item_id::kCoin; }
    bool isItemEnergy() const { return itemID_ == item_id::kEnergy; }
    bool isItemCash() const { return itemID_ == item_id::kCash; }
    bool isItemCurrency() const { return isItemCoin() || isItemEnergy() || isItemCash(); }
    bool isItemTool() const { return item_id::isTool(itemID_); }
    bool isItemToolsBox() const { return item_id::isToolsBox(itemID_); }
    bool isItemProduceMain() const { return MergeItemCfg::isItemProduceMain(itemID_); }
    bool isItemRainbow() const { return itemID_ == item_id::kRainbow; }
    bool isItemScissors() const { return itemID_ == item_id::kScissors; }
    bool isItemChoice() const { return itemID_ >= item_id::kBasicChoice && itemID_ <= item_id::kLuxuryChoice; }
    bool isItemChest() const { return itemID_ >= item_id::kFirstChest && itemID_ <= item_id::kLastChest; }
    bool isItemPinataStick() const { return itemID_ == item_id::kPinataStick; }
    bool isItemProduce() const { return fromCfg(&MergeItemCfg::isItemProduce); }
    bool isItemProduceMultiple() const { return tapsNeeded(getItemProduceType()) > 0; }
    bool isItemBox() const { return fromCfg(&MergeItemCfg::isItemBox); }
    bool isItemSpecial() const { return getItemCategoryID() == ItemCategoryID::Special; }
    bool isItemLiveOps() const { return getItemCategoryID() == ItemCategoryID::LiveOps; }
    bool isCanCollected() const { return isItemCurrency() || isItemPinataStick() || (isItemTool() && isMaxLevel()); }

    // Its place on the board. An item that has never been placed has no position and counts as at row 0, column 0.

    MergeTilePos* getTilePos() const { return tilePos_; }
    int getRow() const { return tilePos_ ? tilePos_->getRow() : 0; }
    int getCol() const { return tilePos_ ? tilePos_->getCol() : 0; }
    int getTilePosKey() const { return MergeTilePos::getKey(getRow(), getCol()); }
    void setPos(int row, int col);
    void setRow(int row) { setPos(row, getCol()); }
    void setCol(int col) { setPos(getRow(), col); }
    /// Swaps the two positions.
    void exchangeData(MergeItemData* other);

    // The board's own marks, which are not saved.

    ItemStatus getStatus() const { return status_; }
    void setStatus(ItemStatus status) { status_ = status; }
    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    void markChecked() { setChecked(true); }
    void clearChecked() { setChecked(false); }

    // Locks and bubbles.

    ItemLockedLevel getItemLockedLevel() const { return lockedLevel_; }
    bool isLocked() const { return lockedLevel_ != ItemLockedLevel::Free; }
    /// One step: covered to locked, or locked to free.
    void unlock();
    bool isItemBubble() const { return bubbleData_ != nullptr; }
    /// An item without a rarity never becomes one.
    void setBubble(bool isBubble);
    bool canStoreToInventory();

    // Changes of level. A producer or a box starts afresh at its new level.

    bool canMerge(MergeItemData* other);
    /// Raises this item if the two merge. The caller removes the other.
    void mergeData(MergeItemData* other);
    void didMerge();
    void didSplit();
    /// Lowers an empty producer, unless it has no more levels to lose.
    void rollback(ItemLevel levels);
    /// Whether the merge that made this item also leaves cash.
    bool checkNewCashItem() const;
    /// Rolls for whether it also leaves a bubble.
    bool checkNewBubbleItem() const;

    // Producers and boxes. Their state is made on first use.

    MergeProduceData* getProduceData();
    MergeBoxData* getBoxData();
    bool canProduce();
    ItemDrop produceNewItem(const MergeTilePageData* page);
    void didProduce();
    bool isConsumeEnergy();
    bool canEnergyBoost() const;
    int getCapacity();
    bool isCharging();
    /// Of a bubble's life, a producer's recharge or a box's opening.
    int getRemainSeconds();
    float getRemainPercentage();
    int getAccelerateCoins();
    /// The begin times of the timers that the item holds, of its recharge, its opening and its life, as they stand.
    std::vector<double> getTimerBegins() const;

    // Rainbows, scissors and choices.

    int getLimitedUses() const { return limitedUses_; }
    void decreaseUses() { --limitedUses_; }
    void increaseUses(int count) { limitedUses_ += count; }
    const ItemList& getOptionsItems() const { return optionsItems_; }
    /// Keeps plain copies.
    void setOptionsItems(const ItemList& options);
    void clearOptionsItems() { optionsItems_.clear(); }

private:
    template <class T>
    T fromCfg(T (MergeItemCfg::*getter)() const, T fallback = {}) const {
        const MergeItemCfg* cfg = getItemCfg();
        return cfg ? (cfg->*getter)() : fallback;
    }

    /// Puts a question to the producer, or else to the box. Any other item gives an empty answer.
    template <class Question>
    auto askSource(Question question);

    /// False for a value that the section cannot hold.
    bool readSection(std::string_view key, std::string_view data);
    MergeBoxData* makeBoxData(std::string_view text) const;
    void changeLevel(ItemLevel level);
    bool isSpentBox();
    bool leavesNoBonus() const;

    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
    ItemLockedLevel lockedLevel_ = ItemLockedLevel::Free;
    Retained<MergeTilePos> tilePos_;
    ItemStatus status_ = ItemStatus::AtRest;
    bool checked_ = false;
    int limitedUses_ = 1;
    Retained<MergeProduceData> produceData_;
    Retained<MergeBoxData> boxData_;
    Retained<MergeBubbleData> bubbleData_;
    ItemList optionsItems_;
};

/// Saves or loads a list as item texts joined by commas.
void codeItems(Fields& fields, std::string_view key, ItemList& items);
/// The item of the text, or null, noted as damage under the key, for one that does not read.
MergeItemData* readItem(const VTCoder& coder, std::string_view key, std::string_view text);
/// Takes the items of a chain out of a list, and returns them in its order.
ItemList extractItems(ItemList& items, ItemID id);

}  // namespace plumvale

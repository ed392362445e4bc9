#pragma once

#include <string>
#include <string_view>

#include "merge/config/MergeDropCfg.h"
#include "merge/items/ItemTimer.h"

namespace plumvale {

class MergeTilePageData;
class StateText;

/// The state of one box: closed, then opening on a timer, then giving an item for each tap until it is empty.
class MergeBoxData : public ItemPart {
public:
    /// Closed and full, but for what the saved text says.
    MergeBoxData(ItemID id, ItemLevel level, std::string_view text = {});

    void parseData(std::string_view text);
    std::string getDataString() const;

    MergeBoxCfg* getBoxCfg() const;
    int getCapacityCfg() const;
    /// Whether what was read is a state that the item can hold: of its own fields alone, with a stock of none to its
    /// configured most, where it has one.
    virtual bool isStockKnown() const;
    int getUnlockCDCfg() const;

    /// A box without an unlock time is open from the start.
    bool isLocked();
    /// As stored, without a look at the timer.
    bool getLocked() const { return locked_; }
    /// Starts the timer of a closed box.
    void unlock();
    void checkUnlock();
    void accelerate();
    bool isUnlocking();
    int getRemainSeconds();
    /// The part of the wait still to go; 100 when no timer runs.
    float getRemainPercentage();
    const ItemTimer& getOpening() const { return opening_; }

    /// Draws what comes out: call `didProduce` once the item is on the board.
    virtual ItemDrop produceNewItem(const MergeTilePageData* page);
    bool canProduce() { return !isLocked() && capacity_ > 0; }
    void didProduce();
    int getCapacity() const { return capacity_; }
    bool canMerge() const { return !didProduced_ && capacity_ > 0; }
    bool isConsumeEnergy() const { return false; }

protected:
    virtual void read(const StateText& text);
    virtual void write(StateText& text) const;

private:
    bool locked_ = true;
    int capacity_;
    ItemTimer opening_;
    bool didProduced_ = false;
    bool isStateKnown_ = true;
};

/// A box of building materials. It favours the tool that the player is closest to finishing, and never gives more of
/// one than finishes it.
class MergeToolsBoxData : public MergeBoxData {
public:
    /// What a whole tool is worth in pieces of level 1.
    static constexpr int kWholeToolValue = 16;

    MergeToolsBoxData(ItemID id, ItemLevel level, std::string_view text = {});

    ItemDrop produceNewItem(const MergeTilePageData* page) override;
    /// How far the pieces on the page and in the inventory go towards the next whole tool.
    static int getToolsItemValue(const MergeTilePageData* page, ItemID id);
    /// And only tools among those that it has left to give.
    bool isStockKnown() const override;

private:
    void read(const StateText& text) override;
    void write(StateText& text) const override;
    ItemID chooseTool(const MergeTilePageData* page);

    ItemID preferredItemID_ = 0;
    /// The tools that this box has not finished yet.
    std::vector<ItemID> toolsItemIDs_;
};

}  // namespace plumvale

#pragma once

#include <string>
#include <string_view>

#include "merge/config/MergeDropCfg.h"
#include "merge/items/ItemTimer.h"

namespace plumvale {

class MergeTilePageData;

/// The state of one producer. The recharge is all or nothing: it begins with the first item from a full producer, and
/// brings the whole capacity back however many were made meanwhile.
class MergeProduceData : public ItemPart {
public:
    /// Full, but for what the saved text says.
    MergeProduceData(ItemID id, ItemLevel level, std::string_view text = {});

    void parseData(std::string_view text);
    std::string getDataString() const;

    MergeProduceCfg* getProduceCfg() const;
    int getCapacityCfg() const;
    /// Whether what was read is a state that the item can hold: of its own fields alone, with a stock of none to its
    /// configured most, where it has one.
    bool isStockKnown() const;
    int getChargeCDCfg() const;
    ProduceType getProduceType() const;
    bool canChargeCapacity() const;
    bool isConsumeEnergy() const;

    /// Draws what to make and changes nothing: call `didProduce` once the item is on the board.
    ItemDrop produceNewItem(const MergeTilePageData* page);
    bool canProduce();
    void didProduce();
    int getTaps() const { return taps_; }
    void addTaps() { ++taps_; }

    int getCapacity();
    void addCapacity(int count);
    void updateCapacity();
    void accelerate();
    bool isCharging();
    int getRemainSeconds();
    /// The part of the recharge still to go; 0 when none runs.
    float getRemainPercentage();
    const ItemTimer& getCharge() const { return charge_; }

private:
    int capacity_;
    ItemTimer charge_;
    int taps_ = 0;
    bool isStateKnown_ = true;
};

}  // namespace plumvale

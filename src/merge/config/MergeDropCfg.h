#pragma once

#include <vector>

#include "core/Prelude.h"
#include "merge/MergeTypes.h"

namespace vantor2d {
class VTArray;
class VTDictionary;
}  // namespace vantor2d

namespace plumvale {

/// Something that belongs to one level of one chain.
class ItemPart : public Object {
public:
    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }

protected:
    ItemPart(ItemID id, ItemLevel level) : itemID_(id), itemLevel_(level) {}

private:
    ItemID itemID_;
    ItemLevel itemLevel_;
};

/// One thing that a producer or a box can give, and its weight in the draw.
class MergeDropCfg : public ItemPart {
public:
    MergeDropCfg(ItemID id, ItemLevel level, const VTDictionary* cfg);

    const ItemDrop& getDrop() const { return drop_; }
    ItemID getDropItemID() const { return drop_.itemID; }
    ItemLevel getDropItemLevel() const { return drop_.itemLevel; }
    int getDropRarity() const { return drop_.rarity; }
    int getRate() const { return rate_; }

private:
    ItemDrop drop_;
    int rate_;
};

/// A weighted table of drops.
class MergeDropRuleCfg : public ItemPart {
public:
    MergeDropRuleCfg(ItemID id, ItemLevel level, const VTArray* rows);

    const std::vector<Retained<MergeDropCfg>>& getDropCfgs() const { return drops_; }
    /// Null when no entry has any weight.
    MergeDropCfg* randomDropItemCfg() const;
    bool canProduceItem(ItemID id) const;

private:
    std::vector<Retained<MergeDropCfg>> drops_;
};

/// What producers and boxes share: so many items, drawn from a table.
class ItemSourceCfg : public ItemPart {
public:
    int getCapacity() const { return capacity_; }
    /// Null without a table.
    MergeDropCfg* randomDropItemCfg() const { return rule_ ? rule_->randomDropItemCfg() : nullptr; }
    ItemDrop drawDrop() const;

protected:
    ItemSourceCfg(ItemID id, ItemLevel level, const VTDictionary* cfg);

    MergeDropRuleCfg* rule() const { return rule_; }

private:
    int capacity_;
    Retained<MergeDropRuleCfg> rule_;
};

/// What makes a level a producer.
class MergeProduceCfg : public ItemSourceCfg {
public:
    MergeProduceCfg(ItemID id, ItemLevel level, const VTDictionary* cfg);

    /// Seconds until the whole capacity is back.
    int getChargeCD() const { return chargeCD_; }
    ProduceType getProduceType() const { return produceType_; }
    MergeDropRuleCfg* getProduceRuleCfg() const { return rule(); }

    bool canChargeCapacity() const;
    bool isConsumeEnergy() const { return produceType_ != ProduceType::Automatic; }
    /// True of every chain for a producer without a table.
    bool canProduceItem(ItemID id) const { return !rule() || rule()->canProduceItem(id); }

private:
    int chargeCD_;
    ProduceType produceType_;
};

/// What makes a level a box.
class MergeBoxCfg : public ItemSourceCfg {
public:
    MergeBoxCfg(ItemID id, ItemLevel level, const VTDictionary* cfg);

    /// Seconds that it takes to open.
    int getUnlockCD() const { return unlockCD_; }
    MergeDropRuleCfg* getDropRuleCfg() const { return rule(); }

private:
    int unlockCD_;
};

}  // namespace plumvale

/*
 * Builds the drop tables of producers and boxes and draws from them. A source owns at most one
 * rule, the rule owns its weighted entries, and drawDrop passes through both to a plain ItemDrop.
 */
#include "merge/config/MergeDropCfg.h"

#include "merge/config/ConfigRows.h"
#include "merge/config/DrawByRate.h"

namespace plumvale {

MergeDropCfg::MergeDropCfg(ItemID id, ItemLevel level, const VTDictionary* cfg)
    : ItemPart(id, level),
      drop_{intAt(cfg, "DropID"), intAt(cfg, "DropLevel"), intAt(cfg, "Rarity")},
      rate_(intAt(cfg, "Rate")) {}

MergeDropRuleCfg::MergeDropRuleCfg(ItemID id, ItemLevel level, const VTArray* rows) : ItemPart(id, level) {
    // Each entry carries the id and level of its source; what it gives is in its ItemDrop.
    for (const VTDictionary* row : dictionariesIn(rows)) drops_.push_back(make<MergeDropCfg>(id, level, row));
}

MergeDropCfg* MergeDropRuleCfg::randomDropItemCfg() const {
    return drawByRate(drops_);
}

// An entry of weight 0 does not count, as it is never drawn.
bool MergeDropRuleCfg::canProduceItem(ItemID id) const {
    return std::ranges::any_of(
        drops_, [id](const MergeDropCfg* drop) { return drop->getDropItemID() == id && drop->getRate() > 0; });
}

ItemSourceCfg::ItemSourceCfg(ItemID id, ItemLevel level, const VTDictionary* cfg)
    : ItemPart(id, level), capacity_(intAt(cfg, "Capacity")) {
    // Without the array the rule stays null, which MergeProduceCfg::canProduceItem takes as yes to
    // every chain; an empty array makes a rule that says no to all.
    if (const VTArray* rows = VTDictionary::tryToGetArrayValue(cfg, "Rule")) {
        rule_ = make<MergeDropRuleCfg>(id, level, rows);
    }
}

ItemDrop ItemSourceCfg::drawDrop() const {
    const MergeDropCfg* entry = randomDropItemCfg();
    return entry ? entry->getDrop() : ItemDrop{};
}

MergeProduceCfg::MergeProduceCfg(ItemID id, ItemLevel level, const VTDictionary* cfg)
    : ItemSourceCfg(id, level, cfg),
      chargeCD_(intAt(cfg, "ChargeCD")),
      produceType_(static_cast<ProduceType>(intAt(cfg, "ProduceType"))) {}

// Vanishing and falling producers are left out: running empty is what removes or lowers them.
bool MergeProduceCfg::canChargeCapacity() const {
    return produceType_ == ProduceType::Recharging || produceType_ == ProduceType::Automatic ||
           tapsNeeded(produceType_) > 0;
}

MergeBoxCfg::MergeBoxCfg(ItemID id, ItemLevel level, const VTDictionary* cfg)
    : ItemSourceCfg(id, level, cfg), unlockCD_(intAt(cfg, "UnlockCD")) {}

}  // namespace plumvale

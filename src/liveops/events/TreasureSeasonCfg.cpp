/*
 * Turns configuration rows into season levels keyed by ID, from which rewards and medal costs are
 * read.
 */
#include "liveops/events/TreasureSeasonCfg.h"

#include "liveops/common/Lookup.h"

namespace plumvale {

TreasureSeasonCfgCell::TreasureSeasonCfgCell(const VTDictionary& cfg)
    : id_(cfg.tryToGetIntValue("ID")),
      medals_(cfg.tryToGetIntValue("Medals")),
      freeRewards_(Reward::parseRewards(cfg.tryToGetText("FreeReward"))),
      proRewards_(Reward::parseRewards(cfg.tryToGetText("ProReward"))) {}

TreasureSeasonCfg::TreasureSeasonCfg(const VTArray& rows) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) {
        auto* cell = make<TreasureSeasonCfgCell>(*row);
        // Of two rows that share an ID, the later one wins.
        cells_[cell->getID()] = cell;
    }
}

TreasureSeasonCfgCell* TreasureSeasonCfg::getCfgData(int level) const {
    return lookUp(cells_, level);
}

RewardList TreasureSeasonCfg::getRewards(int level, bool pro) const {
    const TreasureSeasonCfgCell* cell = getCfgData(level);
    // An absent level must stop here, before the cell is read.
    if (!cell) return {};
    return pro ? cell->getProRewards() : cell->getFreeRewards();
}

int TreasureSeasonCfg::getTotalMedals() const {
    int total = 0;
    // The sum is what checkNew weighs against the levels the player has left before it opens a
    // season.
    for (const auto& [level, cell] : cells_) total += cell->getMedals();
    return total;
}

}  // namespace plumvale

/*
 * Builds a tarp with its ropes from the configuration and drops ropes once they are cut. The ropes
 * are grouped by the key of their cell, and updateRopeData is to be called for a cell after its
 * ropes have lost value.
 */
#include "level/overlays/TarpData.h"

#include "level/config/CfgText.h"
#include "level/config/OverlayCfgs.h"
#include "level/grid/TileLists.h"

namespace plumvale {

TarpRopeData* TarpRopeData::createWithCfg(const TarpRopeDataCfg* cfg) {
    return buildWithCfg<TarpRopeData>(cfg);
}

bool TarpRopeData::initWithCfg(const TarpRopeDataCfg* cfg) {
    if (!cfg) return false;
    direction_ = cfg->getDirection();
    value_ = cfg->getValue();
    return initData(cfg->getRow(), cfg->getCol(), 1, 1);
}

TarpData* TarpData::createWithCfg(const TarpDataCfg* cfg) {
    return buildWithCfg<TarpData>(cfg);
}

bool TarpData::initWithCfg(const TarpDataCfg* cfg) {
    if (!cfg) return false;
    tilePoints_ = pointsOf(cfg->getTilePoints());
    for (const auto& [key, ropes] : cfg->getTarpRopes()) {
        // The entry is made only when there is a rope to add, so a cell with an empty list gets
        // none.
        for (const TarpRopeDataCfg* rope : ropes) ropes_[key].push_back(TarpRopeData::createWithCfg(rope));
    }
    return initData(cfg->getRow(), cfg->getCol(), 1, 1);
}

void TarpData::updateRopeData(int row, int col) {
    const auto cell = ropes_.find(tileKey(row, col));
    if (cell == ropes_.end()) return;
    std::erase_if(cell->second, [](const TarpRopeData* rope) { return rope->getValue() < 1; });
    // Keeps the rule that a cell without ropes has no entry.
    if (cell->second.empty()) ropes_.erase(cell);
}

}  // namespace plumvale

/*
 * Sets up louvers from their configuration and opens them hit by hit, keeping the covered area in
 * step with the cells still shut.
 */
#include "level/overlays/LouversData.h"

#include "level/config/CfgText.h"

namespace plumvale {

LouversData* LouversData::createWithCfg(const LouversDataCfg* cfg) {
    return buildWithCfg<LouversData>(cfg);
}

bool LouversData::initWithCfg(const LouversDataCfg* cfg) {
    if (!cfg) return false;
    LouversShape::operator=(*cfg);
    shutCells_ = cfg->getLouversSize();
    doubleCells_ = louversType_ == LouversType::Double ? shutCells_ : 0;
    return true;
}

void LouversData::reduceLouversSize() {
    if (shutCells_ <= 0) return;
    // Equal counts mean that the end cell still has its second layer. Two double cells go from 2
    // shut and 2 double through 2/1, 1/1 and 1/0 to 0/0, four hits in all.
    if (louversType_ == LouversType::Double && doubleCells_ == shutCells_) {
        --doubleCells_;
    } else if (louversType_ == LouversType::Single || louversType_ == LouversType::Double) {
        setLength(--shutCells_);
    }
}

void LouversData::clearAll() {
    shutCells_ = doubleCells_ = 0;
    initData(getRow(), getCol(), 0, 0);
}

}  // namespace plumvale

/*
 * Sets up a blanket from its configuration: its type, its target and the rectangle that it covers.
 */
#include "level/overlays/BlanketData.h"

#include "level/config/CfgText.h"
#include "level/config/OverlayCfgs.h"

namespace plumvale {

BlanketData* BlanketData::createWithCfg(const BlanketDataCfg* cfg) {
    return buildWithCfg<BlanketData>(cfg);
}

bool BlanketData::initWithCfg(const BlanketDataCfg* cfg) {
    // Unlike a coffer, a blanket cannot be made from null.
    if (!cfg) return false;
    blanketType_ = cfg->getBlanketType();
    targetCount_ = cfg->getTargetCount();
    return initData(cfg->getRow(), cfg->getCol(), cfg->getRowCount(), cfg->getColCount());
}

}  // namespace plumvale

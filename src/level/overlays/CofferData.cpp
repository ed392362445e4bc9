/*
 * Sets up a coffer and counts its keys.
 */
#include "level/overlays/CofferData.h"

#include "level/config/CfgText.h"
#include "level/config/OverlayCfgs.h"
#include "level/grid/TileLists.h"

namespace plumvale {

CofferData* CofferData::createWithCfg(const CofferDataCfg* cfg) {
    return buildWithCfg<CofferData>(cfg);
}

bool CofferData::initWithCfg(const CofferDataCfg* cfg) {
    if (!cfg) return true;
    anchor_ = {cfg->getRow(), cfg->getCol()};
    count_ = cfg->getCount();
    tilePoints_ = pointsOf(cfg->getTilePoints());
    return true;
}

// Moves one key from waiting to travelling: 2 and 0 become 1 and 1. The sum drops only in
// didCollect.
void CofferData::collect() {
    --count_;
    ++actionCount_;
}

}  // namespace plumvale

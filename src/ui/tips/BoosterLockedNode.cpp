/*
 * Builds a bubble that names the level at which a booster unlocks, by filling the inherited
 * options before the base class lays itself out.
 */
#include "ui/tips/BoosterLockedNode.h"

#include "app/TextTables.h"
#include "app/config/DataConfig.h"
#include "level/boosters/BoosterCfg.h"

namespace plumvale {

BoosterLockedNode* BoosterLockedNode::createWithType(BoosterType type) {
    auto* tip = make<BoosterLockedNode>();
    return tip->initWithType(type) ? tip : nullptr;
}

bool BoosterLockedNode::initWithType(BoosterType type) {
    boosterType_ = type;
    const BoosterCfg* cfg = DataConfig::shareInstance()->getBoosterCfg(type);
    if (!cfg) return false;
    // Set before initNode, which reads the options once; the direction keeps its default, Down.
    options_ = {.size = {560, 260}, .info = gameText("Locked.Info", cfg->getUnlockLevelID()), .fontSize = 75};
    return initNode();
}

}  // namespace plumvale

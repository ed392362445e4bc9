#include "merge/guide/MergeGuideData.h"

#include "app/config/DataConfig.h"

namespace plumvale {

bool MergeGuideData::initWithID(MergeGuideID id) {
    guideID_ = id;
    guideCfg_ = DataConfig::shareInstance()->getMergeGuideCfg(static_cast<int>(id));
    return guideCfg_ != nullptr;
}

MergeGuideStepCfg* MergeGuideData::nextStepCfg() {
    ++currentStep_;
    produceItems_ = 0;
    return currentStepCfg();
}

bool MergeGuideData::canTouchBeganAt(int row, int col) const {
    const MergeGuideStepCfg* step = currentStepCfg();
    return step && step->getBeganTilePos() && step->getBeganTilePos()->isEqual(row, col);
}

bool MergeGuideData::canTouchEndedAt(int row, int col) const {
    const MergeGuideStepCfg* step = currentStepCfg();
    return step && step->getEndedTilePos() && step->getEndedTilePos()->isEqual(row, col);
}

bool MergeGuideData::currentStepHas(MergeGuideFlag flag) const {
    const MergeGuideStepCfg* step = currentStepCfg();
    return step && step->has(flag);
}

}  // namespace plumvale

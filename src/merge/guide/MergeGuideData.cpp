/*
 * Moves one run of a tutorial through its steps, answers which touches the current step accepts,
 * and hands the run's progress to the manager to be saved. Without a current step, every check
 * answers false.
 */
#include "merge/guide/MergeGuideData.h"

#include "app/config/DataConfig.h"
#include "merge/guide/MergeGuideManager.h"

namespace plumvale {

bool MergeGuideData::initWithID(MergeGuideID id) {
    guideID_ = id;
    guideCfg_ = DataConfig::shareInstance()->getMergeGuideCfg(static_cast<int>(id));
    return guideCfg_ != nullptr;
}

MergeGuideData* MergeGuideData::resumed(MergeGuideID id, int stepsDone, int taps) {
    MergeGuideData* run = createWithID(id);
    if (!run) return nullptr;
    // The steps done equal the number of the last finished step: with 2 done, the first
    // nextStepCfg moves to step 3.
    run->currentStep_ = stepsDone;
    run->carriedTaps_ = taps;
    return run;
}

MergeGuideStepCfg* MergeGuideData::nextStepCfg() {
    ++currentStep_;
    // Carried taps count in the first step only; the exchange empties them, so later steps begin
    // at 0.
    produceItems_ = std::exchange(carriedTaps_, 0);
    return currentStepCfg();
}

void MergeGuideData::didProduceItem() {
    ++produceItems_;
    // The current step is still under way, so a tap in step 3 is kept as 2 steps done.
    MergeGuideManager::sharedInstance()->keepProgress(guideID_, currentStep_ - 1, produceItems_);
}

void MergeGuideData::didFinishStep() {
    MergeGuideManager::sharedInstance()->keepProgress(guideID_, currentStep_, 0);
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

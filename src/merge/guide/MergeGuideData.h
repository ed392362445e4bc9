#pragma once

#include "merge/guide/MergeGuideCfg.h"
#include "merge/guide/MergeGuideID.h"

namespace plumvale {

/// One run through a merge tutorial. It has no current step until the first `nextStepCfg`, nor after the last.
class MergeGuideData : public Object {
public:
    /// Null for a tutorial that the package lacks.
    static MergeGuideData* createWithID(MergeGuideID id) { return build<MergeGuideData>(id); }
    /// A run that goes on after the steps that an earlier one did, with the producer's taps that it counted in the
    /// next.
    static MergeGuideData* resumed(MergeGuideID id, int stepsDone, int taps);
    bool init(MergeGuideID id) { return initWithID(id); }
    bool initWithID(MergeGuideID id);

    MergeGuideID getGuideID() const { return guideID_; }
    MergeGuideCfg* getGuideCfg() const { return guideCfg_; }

    MergeGuideStepCfg* currentStepCfg() const { return guideCfg_->getGuideStepCfg(currentStep_); }
    MergeGuideStepCfg* nextStepCfg();

    bool canTouchBeganAt(int row, int col) const;
    bool canTouchEndedAt(int row, int col) const;
    bool canTapToContinue() const { return currentStepHas(MergeGuideFlag::TapToContinue); }
    bool isGuideMerge() const { return currentStepHas(MergeGuideFlag::Merge); }

    /// Taps on a producer during the current step, each kept with the tap's own save.
    int getProduceItems() const { return produceItems_; }
    void didProduceItem();
    /// The player has done what the current step asks: kept with what it did, so that a run begun again after the
    /// game's end goes on after the step.
    void didFinishStep();

private:
    bool currentStepHas(MergeGuideFlag flag) const;

    MergeGuideID guideID_ = MergeGuideID::None;
    Retained<MergeGuideCfg> guideCfg_;
    int currentStep_ = 0;
    int produceItems_ = 0;
    /// What a resumed run counted in its first step before the game's end.
    int carriedTaps_ = 0;
};

}  // namespace plumvale

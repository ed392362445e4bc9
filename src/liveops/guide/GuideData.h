#pragma once

#include "liveops/guide/GuideCfg.h"

namespace plumvale {

/// How far the player is through a level's tutorial.
class GuideData : public Object {
public:
    explicit GuideData(GuideCfg* cfg) : cfg_(cfg) {}
    /// Null for a level without a tutorial.
    static GuideData* createWithID(int guideID);

    GuideCfg* getGuideCfg() const { return cfg_; }
    /// Both give null past the last step.
    GuideStepCfg* getCurrentGuideStep() const { return cfg_->getGuideStepCfg(stepID_); }
    GuideStepCfg* nextStep() { return cfg_->getGuideStepCfg(++stepID_); }

private:
    Retained<GuideCfg> cfg_;
    int stepID_ = 1;
};

}  // namespace plumvale

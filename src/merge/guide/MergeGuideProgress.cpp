#include "merge/guide/MergeGuideProgress.h"

#include <algorithm>

#include "app/config/DataConfig.h"
#include "merge/guide/MergeGuideCfg.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Guide[] = "1";
constexpr char kCoderKey_StepsDone[] = "2";
constexpr char kCoderKey_Taps[] = "3";

const MergeGuideCfg* configOf(MergeGuideID guide) {
    if (guide == MergeGuideID::None) return nullptr;
    return DataConfig::shareInstance()->getMergeGuideCfg(static_cast<int>(guide));
}

/// The steps of the tutorial that the package holds, numbered from 1 without a gap, as a run takes them.
int stepCountOf(const MergeGuideCfg* guide) {
    int steps = 0;
    while (guide && guide->getGuideStepCfg(steps + 1)) ++steps;
    return steps;
}

/// The taps that the step after those done may have counted: fewer than it asks, as the last one ends it.
int mostTapsAfter(const MergeGuideCfg* guide, int stepsDone) {
    const MergeGuideStepCfg* step = guide ? guide->getGuideStepCfg(stepsDone + 1) : nullptr;
    return step ? std::max(0, step->getProduceItems() - 1) : 0;
}

}  // namespace

void MergeGuideProgress::codeSteps(Fields& fields, MergeGuideID guide, Fields::Key stepsKey, int& stepsDone,
                                   Fields::Key tapsKey, int& taps) {
    // The bounds hold what is read; a writer writes what the run counted.
    const MergeGuideCfg* config = fields.isReading() ? configOf(guide) : nullptr;
    fields.bounded(stepsKey, stepsDone, 0, stepCountOf(config), 0);
    fields.bounded(tapsKey, taps, 0, mostTapsAfter(config, stepsDone), 0);
}

void MergeGuideProgress::code(Fields& fields) {
    fields.known(kCoderKey_Guide, guide_, isMergeGuide, MergeGuideID::None);
    codeSteps(fields, guide_, kCoderKey_StepsDone, stepsDone_, kCoderKey_Taps, taps_);
}

}  // namespace plumvale

#pragma once

#include "liveops/common/Fields.h"
#include "merge/guide/MergeGuideID.h"

namespace plumvale {

/// How far a run of one tutorial had come when the game's end cut it short: the steps done, and the taps on a producer
/// that it counted in the next. Each tutorial left so keeps its own, saved with the tutorials' record.
class MergeGuideProgress : public Coded<VTCoding> {
public:
    MergeGuideProgress() = default;
    MergeGuideProgress(MergeGuideID guide, int stepsDone, int taps)
        : guide_(guide), stepsDone_(stepsDone), taps_(taps) {}
    static MergeGuideProgress* create(MergeGuideID guide, int stepsDone, int taps) {
        return make<MergeGuideProgress>(guide, stepsDone, taps);
    }

    /// Reads or writes the steps done and the taps of a run of `guide` under the keys given, each held to what the
    /// package's steps of the guide allow: from none to all of its steps, and fewer taps than the next step asks, as
    /// its last tap ends it.
    static void codeSteps(Fields& fields, MergeGuideID guide, Fields::Key stepsKey, int& stepsDone, Fields::Key tapsKey,
                          int& taps);

    MergeGuideID getGuideID() const { return guide_; }
    int getGuideNumber() const { return static_cast<int>(guide_); }
    int getStepsDone() const { return stepsDone_; }
    int getTaps() const { return taps_; }
    /// Whether the run had done anything: a record of none is none that the game writes.
    bool isBegun() const { return stepsDone_ > 0 || taps_ > 0; }

private:
    void code(Fields& fields) override;

    MergeGuideID guide_ = MergeGuideID::None;
    int stepsDone_ = 0;
    int taps_ = 0;
};

}  // namespace plumvale

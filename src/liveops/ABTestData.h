#pragma once

#include "app/save/FileRecord.h"
#include "liveops/FeatureIds.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// The player's groups in the running A/B tests. Each is decided when it is first asked for, and then kept.
class ABTestData : public Coded<TrackedRecord> {
public:
    /// Whether the piggy bank grows to a fifth tier.
    ABTestTag getABTest1();
    /// Kept from older saves; nothing decides it.
    ABTestTag getABTest2() const { return abTest2_; }
    /// Whether the player gets the endless treasure or the endless sale.
    ABTestTag getABTest3();
    ABTestLevel getABLevel();

    /// These decide again, whatever is stored.
    ABTestTag decideTagForPiggyBank();
    ABTestTag decideTagForEndlessSale();

    void resetABTest1(ABTestTag tag) { assign(abTest1_, tag); }
    void resetABTest2(ABTestTag tag) { assign(abTest2_, tag); }
    void resetABTest3(ABTestTag tag) { assign(abTest3_, tag); }
    void resetABTestLevel(ABTestLevel level) { assign(abTestLevel_, level); }

    /// Whether anything has been decided.
    bool needEncode() const;

private:
    void code(Fields& fields) override;

    ABTestTag abTest1_ = ABTestTag::Undecided;
    ABTestTag abTest2_ = ABTestTag::Undecided;
    ABTestTag abTest3_ = ABTestTag::Undecided;
    ABTestLevel abTestLevel_ = ABTestLevel::Undecided;
};

}  // namespace plumvale

#pragma once

#include "liveops/common/GiftTable.h"

namespace plumvale {

/// The gifts at the two checkpoints and the end of the challenge levels.
class ChallengeLevelsReward : public GiftTable {
public:
    static ChallengeLevelsReward* createWithCfg(const VTArray* rows) { return build<ChallengeLevelsReward>(rows); }
};

}  // namespace plumvale

#pragma once

#include <algorithm>

#include "level/grid/BasicsData.h"

namespace plumvale {

class BlanketDataCfg;

/// A blanket in play: it lifts when it has collected enough of one kind of element.
class BlanketData : public BasicsData {
public:
    static BlanketData* createWithCfg(const BlanketDataCfg* cfg);
    bool initWithCfg(const BlanketDataCfg* cfg);

    BlanketType getBlanketType() const { return blanketType_; }
    int getTargetCount() const { return targetCount_; }
    int getCollectCount() const { return collectCount_; }
    int getRemainCount() const { return std::max(0, targetCount_ - collectCount_); }
    void collect(int count) { collectCount_ += count; }

private:
    BlanketType blanketType_ = BlanketType::None;
    int targetCount_ = 0;
    int collectCount_ = 0;
};

}  // namespace plumvale

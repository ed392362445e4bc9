#pragma once

#include "level/config/OverlayCfgs.h"

namespace plumvale {

/// Louvers in play. Hits open them from the far end; double ones take two hits for each cell.
class LouversData : public LouversShape {
public:
    static LouversData* createWithCfg(const LouversDataCfg* cfg);
    bool initWithCfg(const LouversDataCfg* cfg);

    /// The cells that are still shut, and those of them that still have a second layer.
    int getLouversSize_1() const { return shutCells_; }
    int getLouversSize_2() const { return doubleCells_; }
    bool isNearByClearable(MatchingType neighborClearing) const {
        return neighborClearing == MatchingType::Line || neighborClearing == MatchingType::Target;
    }
    /// One hit. The level's map is not told: remove the opened cell from it.
    void reduceLouversSize();
    void clearAll();

    MatchStatus getMatchStatus() const { return matchStatus_; }
    void setMatchStatus(MatchStatus status) { matchStatus_ = status; }
    float getActioningDeleyTime() const { return actioningDelay_; }
    void setActioningDeleyTime(float seconds) { actioningDelay_ = seconds; }

private:
    int shutCells_ = 0;
    int doubleCells_ = 0;
    MatchStatus matchStatus_ = MatchStatus::None;
    float actioningDelay_ = 0;
};

}  // namespace plumvale

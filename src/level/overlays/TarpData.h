#pragma once

#include <map>

#include "level/grid/BasicsData.h"

namespace plumvale {

class TarpDataCfg;
class TarpRopeDataCfg;

/// One rope of a tarp in play, on an edge of its cell.
class TarpRopeData : public BasicsData {
public:
    static TarpRopeData* createWithCfg(const TarpRopeDataCfg* cfg);
    bool initWithCfg(const TarpRopeDataCfg* cfg);

    TileDirection getDirection() const { return direction_; }
    /// The hits that it still takes.
    TarpRopeValue getValue() const { return value_; }
    void reduceValue() { value_ = wornDown(value_); }
    void clearAll() { value_ = 0; }

    MatchStatus getStatus() const { return status_; }
    void setStatus(MatchStatus status) { status_ = status; }
    float getActioningDeleyTime() const { return actioningDelay_; }
    void setActioningDeleyTime(float seconds) { actioningDelay_ = seconds; }

private:
    TileDirection direction_ = TileDirection::None;
    TarpRopeValue value_ = 0;
    MatchStatus status_ = MatchStatus::None;
    float actioningDelay_ = 0;
};

/// A tarp in play: it stays until all its ropes are cut. Its area is its anchor alone; it lies on its tile points.
class TarpData : public BasicsData {
public:
    using Ropes = std::map<int, std::vector<Retained<TarpRopeData>>>;

    static TarpData* createWithCfg(const TarpDataCfg* cfg);
    bool initWithCfg(const TarpDataCfg* cfg);

    const TilePoints& getTilePoints() const { return tilePoints_; }
    /// By the tile key of their cell; a cell without ropes has no entry.
    const Ropes& getTarpRopeDatas() const { return ropes_; }
    /// Drops the cut ropes of one cell.
    void updateRopeData(int row, int col);

private:
    TilePoints tilePoints_;
    Ropes ropes_;
};

}  // namespace plumvale

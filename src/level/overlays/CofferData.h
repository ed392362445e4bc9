#pragma once

#include "level/grid/TilePoint.h"

namespace plumvale {

class CofferDataCfg;

/// A coffer in play: it locks its cells until enough keys have reached it.
class CofferData : public Object {
public:
    /// Null gives an empty coffer.
    static CofferData* createWithCfg(const CofferDataCfg* cfg);
    bool initWithCfg(const CofferDataCfg* cfg);

    /// The cell that shows its lock.
    int getRow() const { return anchor_.getRow(); }
    int getCol() const { return anchor_.getCol(); }
    int getKey() const { return anchor_.getTilePointKey(); }
    const TilePoints& getTilePoints() const { return tilePoints_; }

    /// Keys still to be sent, and keys on their way. It opens when both are gone.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    int getActionCount() const { return actionCount_; }
    void setActionCount(int count) { actionCount_ = count; }
    void collect();
    void didCollect() { --actionCount_; }

private:
    TilePoint anchor_;
    int count_ = 0;
    int actionCount_ = 0;
    TilePoints tilePoints_;
};

}  // namespace plumvale

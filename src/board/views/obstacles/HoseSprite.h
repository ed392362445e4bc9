#pragma once

#include <string_view>

#include "engine/animation/Skeleton.h"
#include "level/grid/Directions.h"

namespace plumvale {

/// The shape of a hose on one cell. A corner is named by its neighbours; the others by the way the hose runs from its
/// beginning.
enum class HoseType {
    None = 0,
    RightDown = 3,
    RightUp,
    LeftDown,
    LeftUp,
    BeginLeft = 7,
    BeginRight,
    BeginUp,
    BeginDown,
    EndLeft = 15,
    EndLeftAfterLeftUp,
    EndLeftAfterLeftDown,
    EndRight = 18,
    EndRightAfterRightUp,
    EndRightAfterRightDown,
    EndUp = 21,
    EndUpAfterLeftUp,
    EndUpAfterRightUp,
    EndDown = 24,
    EndDownAfterLeftDown,
    EndDownAfterRightDown,
    RowLeft = 27,
    RowRight,
    ColUp,
    ColDown,
};

/// The shape of a cell from the ways to the cells before and after it, and the shape of the one before.
HoseType getHoseType(TileDirection toPrevious, TileDirection toNext, HoseType previousType);

/// One cell of a hose.
class HoseSprite : public Node {
public:
    static HoseSprite* create(HoseType type) { return build<HoseSprite>(type); }
    bool init(HoseType type);

    HoseType getType() const { return type_; }
    static std::string_view getIdleAnimationName(HoseType type);

    /// Shows the hose being pulled through this cell, which then has that shape. `None` pulls it out of the cell.
    void updateHoseType(HoseType type);
    /// The reel spins, for its flight to the goal.
    void updateBeginSprite();

private:
    HoseType type_ = HoseType::None;
    Retained<Skeleton> skeleton_;
};

}  // namespace plumvale

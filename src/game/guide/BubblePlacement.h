#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace plumvale {

/// Where a tutorial's text may stand: between a floor and a ceiling, and a gap away from what it must leave in sight.
struct BubbleRoom {
    float floor = 0;
    float ceiling = 0;
    float gap = 0;
};

/// What the text must leave in sight, then the bars of the play that it speaks of, then what can make way for it, then
/// what it should rather leave in sight when there is room elsewhere.
struct BubbleView {
    std::span<const Rect> inSight;
    /// Such as a level's goals and moves: rather than cover them, the text covers the board.
    std::span<const Rect> bars;
    std::span<const Rect> makesWay;
    std::span<const Rect> ratherInSight;
};

struct BubbleHeight {
    float middle = 0;
    /// It covers nothing that must be seen, nor the bars.
    bool isClear = false;
};

/// The height for the middle of a box at which it covers least of what must be seen, then of the bars, then of what
/// can make way, then of what should rather be seen, and which is nearest to where it stands now.
BubbleHeight clearHeightFor(const Rect& box, const BubbleView& view, const BubbleRoom& room);

}  // namespace plumvale

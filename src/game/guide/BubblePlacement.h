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

/// What the text must leave in sight, and what it should rather leave in sight when there is room elsewhere.
struct BubbleView {
    std::span<const Rect> inSight;
    std::span<const Rect> ratherInSight;
};

/// The height for the middle of a box at which it covers least of what must be seen, then least of what should rather
/// be, and which is nearest to where it stands now.
float clearHeightFor(const Rect& box, const BubbleView& view, const BubbleRoom& room);

}  // namespace plumvale

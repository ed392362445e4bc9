#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace engine {

/// Where a batch has drawn, as a few rectangles that hold it: far fewer than its draws, so that a test is cheap, and
/// more than one, so that a bar at the top and a row of buttons at the bottom do not cover the screen between them.
class Coverage {
public:
    void add(const Rect& area) {
        if (count_ < kMostRects) {
            rects_[count_++] = area;
            return;
        }
        // The rectangle that grows least takes it in.
        Rect* best = &rects_.front();
        for (Rect& rect : rects_) {
            if (growth(rect, area) < growth(*best, area)) best = &rect;
        }
        *best = best->united(area);
    }

    /// Whether the area shares a pixel with it. Rectangles that only touch share none.
    bool overlaps(const Rect& area) const {
        for (int index = 0; index < count_; ++index) {
            const Rect& rect = rects_[index];
            if (area.left() < rect.right() && area.right() > rect.left() && area.bottom() < rect.top() &&
                area.top() > rect.bottom())
                return true;
        }
        return false;
    }

private:
    static constexpr int kMostRects = 8;

    static float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }
    static float growth(const Rect& rect, const Rect& added) { return areaOf(rect.united(added)) - areaOf(rect); }

    std::array<Rect, kMostRects> rects_;
    int count_ = 0;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {

/// Where a batch has drawn, as a few rectangles that hold it: far fewer than its draws, so that a test is cheap, and
/// more than one, so that a bar at the top and a row of buttons at the bottom do not cover the screen between them.
class Coverage {
public:
    void add(const Rect& area) {
        if (count_ < kMostRects) {
            rects_[count_++] = area;
            hold(area);
            return;
        }
        // The rectangle that grows least takes it in, the first of them on a tie.
        Rect* best = &rects_.front();
        float leastGrowth = growth(*best, area);
        for (Rect& rect : std::span(rects_).subspan(1)) {
            const float grown = growth(rect, area);
            if (grown < leastGrowth) {
                best = &rect;
                leastGrowth = grown;
            }
        }
        *best = best->united(area);
        hold(*best);
    }

    /// Whether the area shares a pixel with it. Rectangles that only touch share none.
    bool overlaps(const Rect& area) const {
        // Most draws lie apart from most batches, which the edges of all their rectangles tell at once.
        if (!sharesPixel(area, left_, right_, bottom_, top_)) return false;
        for (int index = 0; index < count_; ++index) {
            const Rect& rect = rects_[index];
            if (sharesPixel(area, rect.left(), rect.right(), rect.bottom(), rect.top())) return true;
        }
        return false;
    }

private:
    static constexpr int kMostRects = 8;

    static float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }
    static float growth(const Rect& rect, const Rect& added) { return areaOf(rect.united(added)) - areaOf(rect); }
    static bool sharesPixel(const Rect& area, float left, float right, float bottom, float top) {
        return area.left() < right && area.right() > left && area.bottom() < top && area.top() > bottom;
    }

    /// The outermost edges take in the rectangle's, as they are computed, so that the test of them never says no where
    /// a rectangle's test would say yes.
    void hold(const Rect& rect) {
        left_ = std::min(left_, rect.left());
        right_ = std::max(right_, rect.right());
        bottom_ = std::min(bottom_, rect.bottom());
        top_ = std::max(top_, rect.top());
    }

    std::array<Rect, kMostRects> rects_;
    int count_ = 0;
    float left_ = std::numeric_limits<float>::infinity();
    float right_ = -std::numeric_limits<float>::infinity();
    float bottom_ = std::numeric_limits<float>::infinity();
    float top_ = -std::numeric_limits<float>::infinity();
};

}  // namespace engine

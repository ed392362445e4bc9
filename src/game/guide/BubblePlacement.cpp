#include "game/guide/BubblePlacement.h"

namespace plumvale {
namespace {

float coveredArea(const Rect& box, std::span<const Rect> inSight, float gap) {
    // So that rounding does not count a box a gap away as a sliver inside.
    const float margin = gap * 0.99f;
    float area = 0;
    for (const Rect& rect : inSight) {
        const Rect cover =
            box.intersection({rect.origin - Vec2(margin, margin), rect.size + Size(2 * margin, 2 * margin)});
        area += cover.size.width * cover.size.height;
    }
    return area;
}

}  // namespace

BubbleHeight clearHeightFor(const Rect& box, const BubbleView& view, const BubbleRoom& room) {
    const float half = box.size.height / 2;
    const float here = box.center().y;
    const auto fit = [&](float middle) {
        return std::clamp(middle, room.floor + half, std::max(room.floor + half, room.ceiling - half));
    };
    // Where there is no room for the whole gap, the text may come closer rather than cover something.
    const float leastGap = room.gap / 20;
    // The best height, if it is not this one, has an edge on the room's or on a gap round one of the rectangles.
    std::vector<float> heights{fit(here)};
    for (const std::span<const Rect> rects : {view.inSight, view.bars, view.makesWay, view.ratherInSight}) {
        for (const Rect& rect : rects) {
            for (const float gap : {room.gap, leastGap}) {
                heights.push_back(fit(rect.top() + gap + half));
                heights.push_back(fit(rect.bottom() - gap - half));
            }
        }
    }
    const auto cost = [&](float middle) {
        const Rect moved({box.origin.x, middle - half}, box.size);
        return std::tuple(coveredArea(moved, view.inSight, leastGap), coveredArea(moved, view.inSight, room.gap),
                          coveredArea(moved, view.bars, leastGap), coveredArea(moved, view.bars, room.gap),
                          coveredArea(moved, view.makesWay, room.gap), coveredArea(moved, view.ratherInSight, room.gap),
                          std::abs(middle - here));
    };
    const float best = *std::ranges::min_element(heights, {}, cost);
    const auto costs = cost(best);
    return {best, std::get<0>(costs) == 0 && std::get<2>(costs) == 0};
}

}  // namespace plumvale

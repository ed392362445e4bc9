#include "host/player/RoundEndCheck.h"

#include <algorithm>
#include <vector>

#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// A plate runs on under nearly all of the middle line of the text set on it, but where its ends round off.
constexpr float kMiddleOnPlate = 0.9f;

/// A column of a glyph's ink in the world: its top and its foot.
struct InkColumn {
    Vec2 top;
    Vec2 foot;
};

std::vector<InkColumn> inkColumnsOf(const Label& label) {
    const Transform toWorld = label.toWorldTransform();
    std::vector<InkColumn> columns;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Label::GlyphInkColumns ink =
            label.glyphInkColumns(glyph, plumvale::kInkPixelsPerPoint * toWorld.xAxis.length());
        const Transform toPoints = toWorld * ink.toLabel;
        for (std::size_t x = 0; x < ink.columns.size(); ++x) {
            const InkRows& rows = ink.columns[x];
            if (rows.isEmpty()) continue;
            const float across = static_cast<float>(x) + 0.5f;
            columns.push_back({toPoints.apply({across, static_cast<float>(rows.first) + 0.5f}),
                               toPoints.apply({across, static_cast<float>(rows.last) + 0.5f})});
        }
    }
    return columns;
}

}  // namespace

float inkPastPlate(const Label& label, const InkReader& plate) {
    const std::vector<InkColumn> columns = inkColumnsOf(label);
    if (columns.empty()) return 0;
    float bottom = columns.front().foot.y, top = columns.front().top.y;
    for (const InkColumn& column : columns) {
        bottom = std::min(bottom, column.foot.y);
        top = std::max(top, column.top.y);
    }
    const float middle = (bottom + top) / 2;
    int past = 0, onMiddle = 0;
    for (const InkColumn& column : columns) {
        if (plate.isInkedAt({column.top.x, middle})) ++onMiddle;
        if (!plate.isInkedAt(column.top) || !plate.isInkedAt(column.foot)) ++past;
    }
    if (static_cast<float>(onMiddle) < kMiddleOnPlate * static_cast<float>(columns.size())) return 0;
    // Its columns stand that many to a point of the world.
    return static_cast<float>(past) / plumvale::kInkPixelsPerPoint;
}

}  // namespace player

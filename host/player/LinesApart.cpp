#include "host/player/LinesApart.h"

#include "engine/base/Log.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace player {
namespace {

/// How far, in points each way, the ink of two lines may reach into each other: the rounding of a glyph's edge.
constexpr float kTouch = 0.5f;

struct Meeting {
    int upperLine;
    int lowerLine;
    float depth;
};

/// The deepest that two glyphs of different lines reach into each other, in the label's own space.
std::optional<Meeting> deepestMeeting(const Label& label) {
    const std::vector<Label::GlyphInk> inks = label.glyphInks();
    std::optional<Meeting> deepest;
    for (std::size_t i = 0; i < inks.size(); ++i) {
        for (std::size_t k = i + 1; k < inks.size(); ++k) {
            if (inks[i].line >= inks[k].line) continue;
            const Rect shared = inks[i].box.intersection(inks[k].box);
            const float depth = std::min(shared.size.width, shared.size.height);
            if (depth > 0 && (!deepest || depth > deepest->depth)) deepest = Meeting{inks[i].line, inks[k].line, depth};
        }
    }
    return deepest;
}

}  // namespace

void checkLinesApart(const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    for (const Label* label : labels) {
        if (label->lineCount() < 2) continue;
        const std::optional<Meeting> meeting = deepestMeeting(*label);
        const float scale = label->toWorldTransform().yAxis.length();
        if (!meeting || meeting->depth * scale <= kTouch) continue;
        found.push_back({Misfit::LinesOnLines,
                         nameOf(*label),
                         {},
                         formatText("lines %d and %d meet by %.1f points", meeting->upperLine + 1,
                                    meeting->lowerLine + 1, meeting->depth * scale)});
    }
}

}  // namespace player

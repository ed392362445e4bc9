#include "host/player/PlateCheck.h"

#include <optional>

#include "engine/base/Log.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace player {
namespace {

/// What the ink may pass the plate's edge by, in points: the rounding of a glyph's edge.
constexpr float kSlack = 1;

const Node* plateOf(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (isA(*up, "PaintedPlate")) return up;
    }
    return nullptr;
}

/// In the world, as drawn.
std::optional<Rect> inkOf(const Label& label) {
    const Transform toWorld = label.toWorldTransform();
    std::optional<Rect> ink;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Rect box = toWorld.applyToRect(glyph.box);
        ink = ink ? ink->united(box) : box;
    }
    return ink;
}

/// How far the ink passes each edge that it passes: "12 points above".
std::string overrun(const Rect& face, const Rect& ink) {
    const std::pair<float, const char*> edges[] = {{face.left() - ink.left(), "left"},
                                                   {ink.right() - face.right(), "right"},
                                                   {face.bottom() - ink.bottom(), "below"},
                                                   {ink.top() - face.top(), "above"}};
    std::string where;
    for (const auto& [by, edge] : edges) {
        if (by > kSlack) where += (where.empty() ? "" : ", ") + formatText("%.0f points %s", by, edge);
    }
    return where;
}

}  // namespace

void checkPlates(const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    for (const Label* label : labels) {
        const Node* plate = plateOf(*label);
        const std::optional<Rect> ink = plate ? inkOf(*label) : std::nullopt;
        if (!ink) continue;
        if (std::string where = overrun(plate->getWorldBox(), *ink); !where.empty())
            found.push_back({Misfit::LabelOffPlate, nameOf(*label), nameOf(*plate), std::move(where)});
    }
}

}  // namespace player

#include "host/player/EdgeCheck.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "host/player/AtRest.h"
#include "host/player/PictureInk.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// How far ink may pass an edge, in points: the rounding of its half-covered pixels.
constexpr float kRounding = 0.5f;
/// A picture that spans this share of the screen one way is a backdrop or a bar drawn to its edges, or past them.
constexpr float kSpanShare = 0.9f;

struct Edge {
    const char* name;
    /// How far the box runs past it, above zero where it does.
    float past;
    bool isAcross;
};

std::array<Edge, 4> edgesOf(const Rect& box) {
    const Size screen = View::size();
    return {{{"left", -box.left(), true},
             {"right", box.right() - screen.width, true},
             {"bottom", -box.bottom(), false},
             {"top", box.top() - screen.height, false}}};
}

/// A backdrop or a bar: it spans the screen one way at least.
bool spansTheScreen(const Rect& ink) {
    const Size screen = View::size();
    return ink.size.width >= kSpanShare * screen.width || ink.size.height >= kSpanShare * screen.height;
}

}  // namespace

std::optional<std::string> pastScreenEdge(const Node& node, const Rect& ink) {
    const std::optional<Placing> placing = placingOf(node);
    if (!placing) return std::nullopt;
    Rect box = atRest(ink, node);
    box.origin += placing->toRest;
    // Wholly off the screen at rest, on another page, it is not seen at all.
    if (!box.intersects(Rect({}, View::size()))) return std::nullopt;
    // A window within the screen, as a list's, cuts it before the screen's edge does; one at the edge, as the play-on
    // offer's strip, cuts it there.
    const std::optional<Rect> clip = clipOf(node);
    const std::array<Edge, 4> clipEdges = edgesOf(clip.value_or(Rect({}, View::size())));
    const std::array<Edge, 4> edges = edgesOf(box);
    for (std::size_t side = 0; side < edges.size(); ++side) {
        const Edge& edge = edges[side];
        const bool isJudged = edge.isAcross ? placing->edges.across : placing->edges.upAndDown;
        const bool isCutBefore = clipEdges[side].past < -kRounding;
        if (isJudged && !isCutBefore && edge.past > kRounding)
            return formatText("%.1f points past the %s edge of the screen", edge.past, edge.name);
    }
    return std::nullopt;
}

void checkPicturesOnScreen(const std::vector<const Node*>& pictures, std::vector<Misplacement>& found) {
    for (const Node* node : pictures) {
        // A light, added over what lies below, fades out rather than ends at an edge.
        const auto* picture = dynamic_cast<const Sprite*>(node);
        if (!picture || picture->paint().blend != Blend::Normal || picture->displayedColor().a < plumvale::kHalfCovered)
            continue;
        const std::optional<Rect> ink = InkReader(*picture).bounds();
        if (!ink || spansTheScreen(*ink)) continue;
        if (const std::optional<std::string> past = pastScreenEdge(*picture, *ink))
            found.push_back({Misfit::PictureOffScreen, nameOf(*picture), "", *past});
    }
}

}  // namespace player

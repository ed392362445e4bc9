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
    const Rect screen({}, View::size());
    const std::array<SidePast, 4> clipEdges = sidesPast(screen, clipOf(node).value_or(screen));
    const std::array<SidePast, 4> edges = sidesPast(screen, box);
    for (std::size_t side = 0; side < edges.size(); ++side) {
        const SidePast& edge = edges[side];
        const bool isJudged = edge.isAcross ? placing->edges.across : placing->edges.upAndDown;
        const bool isCutBefore = clipEdges[side].past < -kInkRounding;
        if (isJudged && !isCutBefore && edge.past > kInkRounding)
            return formatText("%.1f points past the %s edge of the screen", edge.past, edge.name);
    }
    return std::nullopt;
}

void checkPicturesOnScreen(const std::vector<const Node*>& pictures, std::vector<Misplacement>& found) {
    for (const Node* node : pictures) {
        const Sprite* picture = solidSprite(*node);
        if (!picture) continue;
        const std::optional<Rect> ink = InkReader(*picture).bounds();
        if (!ink || spansTheScreen(*ink)) continue;
        if (const std::optional<std::string> past = pastScreenEdge(*picture, *ink))
            found.push_back({Misfit::PictureOffScreen, nameOf(*picture), "", *past});
    }
}

}  // namespace player

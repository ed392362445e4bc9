#include "host/player/EdgeCheck.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "host/player/AtRest.h"
#include "host/player/PictureInk.h"
#include "host/player/SceneSearch.h"
#include "ui-lib/scroll/VTClipLayer.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollPageLayer.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// How far ink may pass an edge, in points: the rounding of its half-covered pixels.
constexpr float kRounding = 0.5f;
/// A picture that spans this share of the screen one way is a backdrop or a bar drawn to its edges, or past them.
constexpr float kSpanShare = 0.9f;

/// Which edges a node is judged at: what scrolls far towards an edge reaches past it by design.
struct Edges {
    bool across = true;
    bool upAndDown = true;
};

struct Placing {
    Edges edges;
    /// What brings the node to where it rests, in world points.
    Vec2 toRest;
};

/// Of a page that scrolls with its row, how far the row has yet to go to rest on its page.
Vec2 pageRestOffset(const vantor2d::VTScrollPageLayer& pages) {
    const Vec2 resting = pages.positionForPage(pages.getCurrentPage());
    const Vec2 now = pages.getContainer()->getPosition();
    const Transform toWorld = pages.toWorldTransform();
    return toWorld.apply(resting) - toWorld.apply(now);
}

/// What flies across the screen, with all that it holds.
bool fliesAcross(const Node& node) {
    for (const Node* up = &node; up; up = up->getParent()) {
        if (isPasserBy(*up)) return true;
    }
    return false;
}

/// The innermost layer that scrolls the node, however little, or null.
const vantor2d::ContainerLayer* scrollerOf(const Node& node) {
    for (const Node* up = &node; up->getParent(); up = up->getParent()) {
        const auto* layer = dynamic_cast<const vantor2d::ContainerLayer*>(up->getParent());
        if (layer && layer->getContainer() == up) return layer;
    }
    return nullptr;
}

/// Where and how the node is judged; none where it rests nowhere, as on a map that pans both ways.
std::optional<Placing> placingOf(const Node& node) {
    if (fliesAcross(node)) return std::nullopt;
    const vantor2d::ContainerLayer* scroller = scrollerOf(node);
    if (!scroller) return Placing{};
    if (const auto* pages = dynamic_cast<const vantor2d::VTScrollPageLayer*>(scroller))
        return Placing{{}, pageRestOffset(*pages)};
    const auto* list = dynamic_cast<const vantor2d::VTScrollLayer*>(scroller);
    if (!list) return std::nullopt;
    switch (list->getDirection()) {
        case vantor2d::VTScrollLayer::Direction::Vertical: return Placing{{.upAndDown = false}};
        case vantor2d::VTScrollLayer::Direction::Horizontal: return Placing{{.across = false}};
        case vantor2d::VTScrollLayer::Direction::Both: return std::nullopt;
        default: return Placing{};
    }
}

/// What the clips that hold the node leave of the world, as drawing cuts it; none where nothing clips it.
std::optional<Rect> clipOf(const Node& node) {
    std::optional<Rect> clip;
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        std::optional<Rect> region;
        if (const auto* layer = dynamic_cast<const vantor2d::VTClipLayer*>(up); layer && layer->getClipTopBounds())
            region = layer->getWorldClipBoundRect();
        if (const auto* scissor = dynamic_cast<const ScissorClip*>(up); scissor && scissor->isClippingEnabled())
            region = scissor->getWorldClippingRegion();
        if (region) clip = clip ? clip->intersection(*region) : *region;
    }
    return clip;
}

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

/*
 * Works out where a node stands once motion is set aside, and which limits it can be held to
 * there. Each question is answered by walking up the node's parents, to find the buttons that
 * scale it, the layer that scrolls it and the clips that cut it. Boxes and offsets are in world
 * coordinates, so results for different nodes can be compared.
 */
#include "host/player/AtRest.h"

#include "engine/graphics/ClipNodes.h"
#include "host/player/FitCheck.h"
#include "ui-lib/scroll/VTClipLayer.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollPageLayer.h"
#include "ui/menus/MenuItemSpriteExt.h"

using namespace engine;

namespace player {
namespace {

/// Of a page that scrolls with its row, how far the row has yet to go to rest on its page.
Vec2 pageRestOffset(const vantor2d::VTScrollPageLayer& pages) {
    // Both positions are in the page layer's own space. Taking each to the world before
    // subtracting cancels the layer's place but keeps its scale in the offset.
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
    // A layer counts only where the path up passes through its container: what is attached to the
    // layer beside the container does not scroll with it.
    for (const Node* up = &node; up->getParent(); up = up->getParent()) {
        const auto* layer = dynamic_cast<const vantor2d::ContainerLayer*>(up->getParent());
        if (layer && layer->getContainer() == up) return layer;
    }
    return nullptr;
}

}  // namespace

Rect atRest(Rect box, const Node& node) {
    for (const Node* up = &node; up; up = up->getParent()) {
        const auto* button = dynamic_cast<const plumvale::MenuItemSpriteExt*>(up);
        // A scale of zero would divide by zero below, and without a parent the button's position
        // cannot be taken to the world.
        if (!button || !button->getParent() || button->getScaleX() <= 0 || button->getScaleY() <= 0) continue;
        const Vec2 pivot = button->getParent()->toWorld(button->getPosition());
        const float acrossShare = button->getOriginalScale() / button->getScaleX();
        const float upShare = button->getOriginalScale() / button->getScaleY();
        // Shrinks or grows the box about the button's position. At scale 1.25 with an original
        // scale of 1 the share is 0.8: about a pivot at x = 100, a box from 80 to 130 becomes one
        // from 84 to 124. Inner buttons come first, as their pivots are measured with the outer
        // scales still applied.
        box = Rect(pivot.x + (box.origin.x - pivot.x) * acrossShare, pivot.y + (box.origin.y - pivot.y) * upShare,
                   box.size.width * acrossShare, box.size.height * upShare);
    }
    return box;
}

// With an outer box from 0 to 100 and an inner one from -5 to 90, left gives 5 and right gives
// -10.
std::array<SidePast, 4> sidesPast(const Rect& outer, const Rect& inner) {
    return {{{"left", true, outer.left() - inner.left()},
             {"right", true, inner.right() - outer.right()},
             {"bottom", false, outer.bottom() - inner.bottom()},
             {"top", false, inner.top() - outer.top()}}};
}

std::optional<Placing> placingOf(const Node& node) {
    if (fliesAcross(node)) return std::nullopt;
    const vantor2d::ContainerLayer* scroller = scrollerOf(node);
    if (!scroller) return Placing{};
    if (const auto* pages = dynamic_cast<const vantor2d::VTScrollPageLayer*>(scroller))
        return Placing{{}, pageRestOffset(*pages)};
    const auto* list = dynamic_cast<const vantor2d::VTScrollLayer*>(scroller);
    // A container layer that is neither pages nor a list has no known resting place, so its
    // content is not judged.
    if (!list) return std::nullopt;
    switch (list->getDirection()) {
        case vantor2d::VTScrollLayer::Direction::Vertical: return Placing{{.upAndDown = false}};
        case vantor2d::VTScrollLayer::Direction::Horizontal: return Placing{{.across = false}};
        case vantor2d::VTScrollLayer::Direction::Both: return std::nullopt;
        default: return Placing{};
    }
}

// Starts at the parent, so a clip that the node itself sets is not counted. Nested clips narrow
// each other: 0 to 100 within 60 to 150 leaves 60 to 100.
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

}  // namespace player

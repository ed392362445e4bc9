#include "ui/time/ClockBeside.h"

#include <optional>

#include "engine/animation/AnimationPlayer.h"
#include "engine/text/Label.h"

namespace plumvale {
namespace {

/// The leftmost ink of the glyphs that a node shows, in the space that `toSpace` takes the node's own into.
std::optional<float> leftmostInk(const Node& node, const Transform& toSpace) {
    if (!node.isVisible()) return std::nullopt;
    std::optional<float> left;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        for (const Label::GlyphInk& glyph : label->glyphInks()) {
            const float x = toSpace.applyToRect(glyph.box).left();
            left = left ? std::min(*left, x) : x;
        }
    }
    for (const Node* child : node.ownChildren()) {
        const std::optional<float> own = leftmostInk(*child, toSpace * child->toParentTransform());
        if (own) left = left ? std::min(*left, *own) : *own;
    }
    return left;
}

/// From the node's points into those of `space`, through the parents between them where it lies inside it: a dialog
/// that pops in from nothing has no world transform to undo while it comes.
Transform transformInto(const Node& node, const Node& space) {
    Transform into = node.toParentTransform();
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (parent == &space) return into;
        into = parent->toParentTransform() * into;
    }
    return space.toWorldTransform().inverse() * node.toWorldTransform();
}

/// The right edge of what the clock draws as it is posed now, from its position, in its parent's points.
float reachRight(const Node& clock) {
    const auto* skeleton = dynamic_cast<const AnimationPlayer*>(&clock);
    const Rect drawn =
        clock.toParentTransform().applyToRect(skeleton ? skeleton->getPoseBounds() : Rect({}, clock.getContentSize()));
    return drawn.right() - clock.getPosition().x;
}

}  // namespace

void setClockBeside(Node& clock, float homeX, const Node& countdown, float gap, bool ended) {
    const Node* parent = clock.getParent();
    const std::optional<float> left = parent ? leftmostInk(countdown, transformInto(countdown, *parent)) : std::nullopt;
    const float room = left ? *left - gap - reachRight(clock) : homeX;
    clock.setPositionX(ended ? room : std::min(homeX, room));
}

}  // namespace plumvale

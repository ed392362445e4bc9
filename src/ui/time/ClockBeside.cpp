#include "ui/time/ClockBeside.h"

#include <optional>

#include "engine/animation/AnimationPlayer.h"
#include "engine/text/Label.h"

namespace plumvale {
namespace {

/// The leftmost ink of the glyphs that a node shows, in the space that `toSpace` takes the world into.
std::optional<float> leftmostInk(const Node& node, const Transform& toSpace) {
    if (!node.isVisible()) return std::nullopt;
    std::optional<float> left;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        const Transform toThere = toSpace * label->toWorldTransform();
        for (const Label::GlyphInk& glyph : label->glyphInks()) {
            const float x = toThere.applyToRect(glyph.box).left();
            left = left ? std::min(*left, x) : x;
        }
    }
    for (const Node* child : node.ownChildren()) {
        if (const std::optional<float> own = leftmostInk(*child, toSpace)) left = left ? std::min(*left, *own) : *own;
    }
    return left;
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
    const std::optional<float> left =
        parent ? leftmostInk(countdown, parent->toWorldTransform().inverse()) : std::nullopt;
    const float room = left ? *left - gap - reachRight(clock) : homeX;
    clock.setPositionX(ended ? room : std::min(homeX, room));
}

}  // namespace plumvale

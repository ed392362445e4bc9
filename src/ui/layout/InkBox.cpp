#include "ui/layout/InkBox.h"

#include <algorithm>

namespace plumvale {

std::optional<engine::Rect> inkInParent(const engine::Label& label) {
    std::optional<engine::Rect> ink;
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) {
        const engine::Rect box = label.toParentTransform().applyToRect(glyph.box);
        ink = ink ? ink->united(box) : box;
    }
    return ink;
}

float inkOverlap(const engine::Label& upper, const engine::Label& lower, float gap) {
    const std::optional<engine::Rect> above = inkInParent(upper);
    const std::optional<engine::Rect> below = inkInParent(lower);
    return above && below ? std::max(0.f, below->top() + gap - above->bottom()) : 0;
}

void liftClearOf(engine::Label& one, engine::Label& other, float gap) {
    const bool isOneAbove = one.getPosition().y > other.getPosition().y;
    engine::Label& upper = isOneAbove ? one : other;
    upper.setPositionY(upper.getPosition().y + inkOverlap(upper, isOneAbove ? other : one, gap));
}

void dropClearOf(engine::Label& lower, const engine::Label& upper, float gap) {
    lower.setPositionY(lower.getPosition().y - inkOverlap(upper, lower, gap));
}

}  // namespace plumvale

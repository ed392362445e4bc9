/*
 * Measures where the ink of labels lies and moves them up or down to keep it clear of other ink or
 * of a height. Two texts, or a text and a round end, are compared column by column, so that a tail
 * counts only where something is near it; a plain height needs just the box around all glyphs. The
 * two measures of overlap and of the round end move nothing and return a distance for the caller
 * to apply.
 */
#include "ui/layout/InkBox.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/InkColumns.h"
#include "ui/layout/Units.h"

namespace plumvale {

float inkOverlap(const engine::Label& upper, const engine::Label& lower, float gap) {
    // Only ink that stands over ink counts, within the gap to each side.
    const InkColumns above = InkColumns::of(upper);
    // Rounded up, so that a gap ending partway through a column still takes in that whole column.
    const auto reach = static_cast<int>(std::ceil(gap / kInkColumnWidth));
    float overlap = 0;
    InkColumns::of(lower).forEach([&](int column, InkColumns::Ink ink) {
        for (int over = column - reach; over <= column + reach; ++over) {
            // With the lower ink's top at 50, a gap of 4 and the upper ink's bottom at 51, the
            // overlap is 3. The largest over all columns wins.
            if (const std::optional<InkColumns::Ink> inkOver = above.at(over))
                overlap = std::max(overlap, ink.top + gap - inkOver->bottom);
        }
    });
    return overlap;
}

void liftClearOf(engine::Label& one, engine::Label& other, float gap) {
    const bool isOneAbove = one.getPosition().y > other.getPosition().y;
    engine::Label& upper = isOneAbove ? one : other;
    // The overlap is zero where the gap is kept already, so a repeated call leaves the text in
    // place. At equal heights `other` counts as the upper.
    upper.setPositionY(upper.getPosition().y + inkOverlap(upper, isOneAbove ? other : one, gap));
}

std::optional<engine::Rect> glyphsInkBox(const engine::Label& label) {
    std::optional<engine::Rect> ink;
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) {
        const engine::Rect box = label.toParentTransform().applyToRect(glyph.box);
        ink = ink ? ink->united(box) : box;
    }
    return ink;
}

float inkPastRoundEnd(const engine::Label& label, engine::Vec2 lowerCentre, float upperCentreY, float radius) {
    float shift = 0;
    InkColumns::of(label).forEach([&](int column, InkColumns::Ink ink) {
        const float left = static_cast<float>(column) * kInkColumnWidth;
        if (left >= lowerCentre.x) return;
        const float beyond = std::max({0.f, lowerCentre.y - ink.bottom, ink.top - upperCentreY});
        // With a radius of 10, ink 6 beyond a centre has a reach of 8, so ink that begins 9 left
        // of the centres must move by 1. From a full radius beyond, the reach is 0, which also
        // keeps the root from a negative number.
        const float reach = beyond < radius ? std::sqrt(radius * radius - beyond * beyond) : 0;
        shift = std::max(shift, lowerCentre.x - reach - left);
    });
    return shift;
}

void centreInkBetween(engine::Label& label, float bottom, float top) {
    // Between 0 and 40, ink whose middle is at 17 rises by 3; a text without ink stays where it
    // is.
    if (const std::optional<engine::Rect> ink = glyphsInkBox(label))
        label.setPositionY(label.getPosition().y + (bottom + top) / 2 - ink->center().y);
}

void keepInkUnder(engine::Label& label, float top) {
    const std::optional<engine::Rect> ink = glyphsInkBox(label);
    // Without ink the reach is zero, and the text does not move.
    const float reach = ink ? ink->top() + units(kInkClearance) - top : 0;
    if (reach > 0) label.setPositionY(label.getPosition().y - reach);
}

void keepInkOver(engine::Label& label, float bottom) {
    const std::optional<engine::Rect> ink = glyphsInkBox(label);
    const float reach = ink ? bottom + units(kInkClearance) - ink->bottom() : 0;
    if (reach > 0) label.setPositionY(label.getPosition().y + reach);
}

void dropClearOf(engine::Label& lower, const engine::Label& upper, float gap) {
    lower.setPositionY(lower.getPosition().y - inkOverlap(upper, lower, gap));
}

}  // namespace plumvale

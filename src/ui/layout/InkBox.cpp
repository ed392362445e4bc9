#include "ui/layout/InkBox.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ui/layout/Units.h"

namespace plumvale {
namespace {

/// A glyph's box holds more than its ink, as a Devanagari letter's whose vowel curls under it, so its pixels are read,
/// in columns of half a point.
constexpr float kColumnWidth = 0.5f;

/// Of each column of a text's glyphs, outline included, the lowest and the highest ink in its parent's points.
using InkColumns = std::map<int, std::pair<float, float>>;

void addInk(InkColumns& columns, float x, float bottom, float top) {
    const auto column = static_cast<int>(std::floor(x / kColumnWidth));
    const auto [known, isNew] = columns.try_emplace(column, bottom, top);
    if (isNew) return;
    known->second = {std::min(known->second.first, bottom), std::max(known->second.second, top)};
}

void addGlyph(InkColumns& columns, const engine::Label& label, const engine::Label::GlyphInk& glyph) {
    const float scale = label.toParentTransform().xAxis.length();
    const engine::Label::GlyphPicture picture = label.glyphPicture(glyph, kInkPixelsPerPoint * scale);
    if (picture.image.width() == 0) {
        // A bitmap font's glyph is all ink.
        const engine::Rect box = label.toParentTransform().applyToRect(glyph.box);
        for (float x = box.left(); x < box.right(); x += kColumnWidth) addInk(columns, x, box.bottom(), box.top());
        return;
    }
    const engine::Transform toParent = label.toParentTransform() * picture.toLabel;
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
            if (picture.image.at(x, y).a < kHalfCovered) continue;
            const engine::Rect pixel =
                toParent.applyToRect(engine::Rect(static_cast<float>(x), static_cast<float>(y), 1, 1));
            addInk(columns, pixel.center().x, pixel.bottom(), pixel.top());
        }
    }
}

InkColumns inkColumnsOf(const engine::Label& label) {
    InkColumns columns;
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) addGlyph(columns, label, glyph);
    return columns;
}

}  // namespace

float inkOverlap(const engine::Label& upper, const engine::Label& lower, float gap) {
    // Only ink that stands over ink counts, within the gap to each side.
    const InkColumns above = inkColumnsOf(upper);
    const auto reach = static_cast<int>(std::ceil(gap / kColumnWidth));
    float overlap = 0;
    for (const auto& [column, ink] : inkColumnsOf(lower)) {
        for (auto over = above.lower_bound(column - reach); over != above.end() && over->first <= column + reach;
             ++over)
            overlap = std::max(overlap, ink.second + gap - over->second.first);
    }
    return overlap;
}

void liftClearOf(engine::Label& one, engine::Label& other, float gap) {
    const bool isOneAbove = one.getPosition().y > other.getPosition().y;
    engine::Label& upper = isOneAbove ? one : other;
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
    for (const auto& [column, ink] : inkColumnsOf(label)) {
        const float left = static_cast<float>(column) * kColumnWidth;
        if (left >= lowerCentre.x) continue;
        const float beyond = std::max({0.f, lowerCentre.y - ink.first, ink.second - upperCentreY});
        const float reach = beyond < radius ? std::sqrt(radius * radius - beyond * beyond) : 0;
        shift = std::max(shift, lowerCentre.x - reach - left);
    }
    return shift;
}

void centreInkBetween(engine::Label& label, float bottom, float top) {
    if (const std::optional<engine::Rect> ink = glyphsInkBox(label))
        label.setPositionY(label.getPosition().y + (bottom + top) / 2 - ink->center().y);
}

void keepInkUnder(engine::Label& label, float top) {
    const std::optional<engine::Rect> ink = glyphsInkBox(label);
    const float reach = ink ? ink->top() + units(kInkGap) - top : 0;
    if (reach > 0) label.setPositionY(label.getPosition().y - reach);
}

void keepInkOver(engine::Label& label, float bottom) {
    const std::optional<engine::Rect> ink = glyphsInkBox(label);
    const float reach = ink ? bottom + units(kInkGap) - ink->bottom() : 0;
    if (reach > 0) label.setPositionY(label.getPosition().y + reach);
}

void dropClearOf(engine::Label& lower, const engine::Label& upper, float gap) {
    lower.setPositionY(lower.getPosition().y - inkOverlap(upper, lower, gap));
}

}  // namespace plumvale

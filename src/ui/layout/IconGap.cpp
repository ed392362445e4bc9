#include "ui/layout/IconGap.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/layout/Units.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

/// What a badge keeps from the glyphs of a text: it is round, and the corners of its box are empty.
constexpr float kBadgeGap = 6;
/// On each leg of its way out.
constexpr int kBadgeSteps = 8;

/// Its glyphs, outline included, in its parent's space.
std::vector<engine::Rect> glyphBoxes(const LabelExt& label) {
    std::vector<engine::Rect> boxes;
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) {
        boxes.push_back(label.toParentTransform().applyToRect(glyph.box));
    }
    return boxes;
}

bool keepsGap(const engine::Rect& badge, const std::vector<engine::Rect>& glyphs) {
    const float gap = units(kBadgeGap);
    return std::ranges::all_of(glyphs, [&](const engine::Rect& glyph) {
        return glyph.right() + gap <= badge.left() || badge.right() + gap <= glyph.left() ||
               glyph.top() + gap <= badge.bottom() || badge.top() + gap <= glyph.bottom();
    });
}

/// Whether some place on its way keeps it clear of the text: out to the corner, then up until it stands on the
/// corner. It stays at the first such place.
bool moveBadgeOffText(engine::Node& badge, const LabelExt& label, engine::Vec2 corner) {
    const std::vector<engine::Rect> glyphs = glyphBoxes(label);
    const engine::Vec2 spot = badge.getPosition();
    const engine::Vec2 onCorner = corner + engine::Vec2(0, badge.getBoundingBox().size.height / 2);
    for (const auto& [from, to] : {std::pair(spot, corner), std::pair(corner, onCorner)}) {
        for (int step = 0; step <= kBadgeSteps; ++step) {
            badge.setPosition(from + (to - from) * (static_cast<float>(step) / kBadgeSteps));
            if (keepsGap(badge.getBoundingBox(), glyphs)) return true;
        }
    }
    return false;
}

}  // namespace

void keepClearOfIcons(LabelExt* label, std::initializer_list<const engine::Node*> icons, float widest) {
    const float middle = label->getPosition().x;
    float width = widest;
    for (const engine::Node* icon : icons) {
        if (!icon) continue;
        const engine::Rect box = icon->getBoundingBox();
        const float halfRoom = middle < box.center().x ? box.left() - middle : middle - box.right();
        width = std::min(width, 2 * (halfRoom - units(kIconGap)));
    }
    label->setPerfectWidth(std::max(width, 0.f));
}

engine::Node* sweptBy(const engine::Node& icon) {
    const float reach = std::hypot(icon.width() * icon.getScaleX(), icon.height() * icon.getScaleY());
    auto* sweep = engine::make<engine::Node>();
    sweep->setContentSize({reach, reach});
    sweep->setAnchorPoint({0.5f, 0.5f});
    // Its middle, which it turns about, wherever its anchor is.
    sweep->setPosition(icon.toParentTransform().apply(icon.center()));
    return sweep;
}

void keepBetweenIcons(LabelExt* label, const engine::Node& icon, engine::Node* badge, engine::Vec2 corner, float spotX,
                      float widest) {
    label->setPositionX(spotX);
    keepClearOfIcons(label, {&icon}, widest);
    if (!badge || moveBadgeOffText(*badge, *label, corner)) return;
    const float from = icon.getBoundingBox().right() + units(kIconGap);
    const float to = badge->getBoundingBox().left() - units(kBadgeGap);
    label->setPositionX((from + to) / 2);
    label->setPerfectWidth(std::clamp(to - from, 0.f, widest));
}

}  // namespace plumvale

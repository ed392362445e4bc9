#include "ui/layout/IconGap.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/layout/Fitting.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/Units.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

/// What a badge keeps from the glyphs of a text: it is round, and the corners of its box are empty.
constexpr float kBadgeGap = 6;
/// On each leg of its way out.
constexpr int kBadgeSteps = 8;
/// What a text or an icon that has run out of room keeps from its button's edge, in units: clear of the rim that rounds
/// the button's end.
constexpr float kButtonEdge = 24;
/// What the ink of a text that has run out of room keeps from an icon, in points as the screen shows them: less than
/// the gap that its box keeps, as far as a player still sees the two apart.
constexpr float kCrampedIconGap = 3;

/// That gap in the space of the text's parent.
float crampedIconGapOf(const LabelExt& label) {
    const float shown = shownScaleOfParents(label);
    return shown > 0 ? kCrampedIconGap / shown : kCrampedIconGap;
}

/// Its glyphs, outline included, in its parent's space.
std::vector<engine::Rect> glyphBoxes(const LabelExt& label) {
    std::vector<engine::Rect> boxes;
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) {
        boxes.push_back(label.toParentTransform().applyToRect(glyph.box));
    }
    return boxes;
}

/// Where the ink of its glyphs, outline included, begins and ends in its parent's space; a text without ink has only
/// its box.
std::pair<float, float> inkSpan(const LabelExt& label) {
    const engine::Rect ink = glyphsInkBox(label).value_or(label.getBoundingBox());
    return {ink.left(), ink.right()};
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

/// Narrows an icon by so many points from its left, keeping its right edge, down to the share of its size that still
/// reads as the icon.
void shrinkFromLeft(engine::Node& icon, float points) {
    constexpr float kSmallestShare = 0.6f;
    const engine::Rect box = icon.getBoundingBox();
    if (points <= 0 || box.size.width <= 0) return;
    const float share = std::max((box.size.width - points) / box.size.width, kSmallestShare);
    icon.setScale(icon.getScaleX() * share);
    icon.setPositionX(icon.getPosition().x + (box.right() - icon.getBoundingBox().right()));
}

/// Where the smallest size that reads leaves a text wider than its room, it moves off the icon at its right towards
/// `leftmost`, a text that centring left past it coming back to it, and the icon moves out towards the button's edge
/// and then narrows, as far as they must.
void giveWayAtIcon(LabelExt* label, engine::Node& icon, float leftmost) {
    const auto overrun = [&] {
        return inkSpan(*label).second + crampedIconGapOf(*label) - icon.getBoundingBox().left();
    };
    if (overrun() <= 0) return;
    const float spareLeft = inkSpan(*label).first - leftmost;
    label->setPositionX(label->getPosition().x - std::min(overrun(), spareLeft));
    const float buttonWidth = label->getParent()->width();
    const float spareRight = std::max(buttonWidth - units(kButtonEdge) - icon.getBoundingBox().right(), 0.f);
    if (overrun() > 0) icon.setPositionX(icon.getPosition().x + std::min(overrun(), spareRight));
    shrinkFromLeft(icon, overrun());
}

}  // namespace

void keepOnOneLine(LabelExt* label, float buttonWidth) {
    label->setWidestLineAtTheFloor(std::max(buttonWidth - 2 * units(kButtonEdge), 0.f));
}

void fitCaption(LabelExt* label, float buttonWidth, float width) {
    keepOnOneLine(label, buttonWidth);
    label->setPerfectWidth(width);
}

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

void keepBesideIcon(LabelExt* label, engine::Node& icon, float textWidth, float leftEdge) {
    const float buttonWidth = label->getParent()->width();
    const float rightEdge = icon.getBoundingBox().left() - units(kIconGap);
    const float centredRoom = 2 * rightEdge - buttonWidth;
    const float wholeRoom = rightEdge - leftEdge;
    const bool isCentred = textWidth <= centredRoom;
    const bool leansOnIcon = !isCentred && textWidth <= wholeRoom;

    label->setAnchorPoint(leansOnIcon ? engine::anchor::kRight : engine::anchor::kCenter);
    label->setPositionX(leansOnIcon ? rightEdge : isCentred ? buttonWidth / 2 : (leftEdge + rightEdge) / 2);
    fitCaption(label, buttonWidth, isCentred ? centredRoom : wholeRoom);
    // The smallest size that reads may leave it wider than the room: it then takes what the button's edges leave on
    // either side.
    giveWayAtIcon(label, icon, units(kButtonEdge));
}

void keepBetweenBadgeAndIcon(LabelExt* label, const engine::Node& badge, engine::Node& icon) {
    const float buttonWidth = label->getParent()->width();
    const float from = badge.getBoundingBox().right() + units(kIconGap);
    const float to = icon.getBoundingBox().left() - units(kIconGap);
    label->setPositionX((from + to) / 2);
    fitCaption(label, buttonWidth, std::max(to - from, 0.f));
    giveWayAtIcon(label, icon, badge.getBoundingBox().right() + crampedIconGapOf(*label));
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

/// A text that the smallest size that reads leaves wider than the room beside the icon moves off it by what it runs
/// over, into the room on its other side.
void moveOffIcon(LabelExt* label, const engine::Node& icon) {
    const float overrun = icon.getBoundingBox().right() + crampedIconGapOf(*label) - inkSpan(*label).first;
    if (overrun > 0) label->setPositionX(label->getPosition().x + overrun);
}

void keepBetweenIcons(LabelExt* label, const engine::Node& icon, engine::Node* badge, engine::Vec2 corner, float spotX,
                      float widest) {
    label->setPositionX(spotX);
    keepOnOneLine(label, corner.x);
    keepClearOfIcons(label, {&icon}, widest);
    moveOffIcon(label, icon);
    if (!badge || moveBadgeOffText(*badge, *label, corner)) return;
    const float from = icon.getBoundingBox().right() + units(kIconGap);
    const float to = badge->getBoundingBox().left() - units(kBadgeGap);
    label->setPositionX((from + to) / 2);
    label->setPerfectWidth(std::clamp(to - from, 0.f, widest));
    moveOffIcon(label, icon);
}

void keepLeftOfBadge(LabelExt* label, const engine::Node& badge) {
    const engine::Rect box = inkOf(badge).value_or(badge.getBoundingBox());
    const float overrun = inkSpan(*label).second + crampedIconGapOf(*label) - box.left();
    if (overrun <= 0) return;
    const float spareLeft = std::max(inkSpan(*label).first - units(kButtonEdge), 0.f);
    label->setPositionX(label->getPosition().x - std::min(overrun, spareLeft));
}

}  // namespace plumvale

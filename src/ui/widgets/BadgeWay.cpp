#include "ui/widgets/BadgeWay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/text/Label.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/Units.h"
#include "ui/widgets/BadgeLettering.h"

namespace plumvale {
namespace {

/// Between what makes way and the grown badge, and between it and the floor, in units.
constexpr float kWayGap = 8;

std::optional<Rect> inkIn(const Node& node, const Node& space) {
    const std::optional<Rect> ink = inkOf(node);
    if (!ink || !node.getParent()) return ink;
    return (space.toWorldTransform().inverse() * node.getParent()->toWorldTransform()).applyToRect(*ink);
}

/// Across how many columns a box beside the badge is read.
constexpr int kColumns = 24;

/// The lowest point of a badge, round within its box, at that point across; none where it does not reach across.
std::optional<float> lowestAt(const Rect& badge, float x) {
    const float halfWidth = badge.size.width / 2;
    const float across = halfWidth > 0 ? (x - badge.center().x) / halfWidth : 1;
    if (std::abs(across) >= 1) return std::nullopt;
    return badge.center().y - badge.size.height / 2 * std::sqrt(1 - across * across);
}

/// How far a box beside the badge moves down so that the grown badge reaches no further into it, at any point across,
/// than the badge at its own size does.
float wayUnder(const Rect& grown, const Rect& own, const Rect& beside) {
    float way = 0;
    for (int column = 0; column <= kColumns; ++column) {
        const float x = beside.left() + beside.size.width * static_cast<float>(column) / kColumns;
        const std::optional<float> grownFoot = lowestAt(grown, x);
        if (!grownFoot) continue;
        const std::optional<float> ownFoot = lowestAt(own, x);
        const float ownReach = ownFoot ? std::max(0.f, beside.top() - *ownFoot) : 0;
        way = std::max(way, beside.top() - *grownFoot - ownReach);
    }
    return way;
}

}  // namespace

void BadgeWay::keep(BadgeLettering& badge, Node& card) {
    card_ = &card;
    const Rect own = badge.ownPictureBoxIn(card);
    badge.onFitted([this, &badge] { makeWay(badge); });
    badge.keepWithin(card, std::min(0.f, own.left()), std::max(card.width(), own.right()));
}

void BadgeWay::makeWay(BadgeLettering& badge) {
    for (Group& group : groups_) move(group, -group.moved);
    if (badge.growth() <= 1) return;
    const Rect own = badge.ownPictureBoxIn(*card_);
    Rect grown = badge.pictureBoxIn(*card_);
    const float floor = floorTop();
    // Down first; the badge rises by what the groups have no room for.
    float wanted = 0;
    for (const Group& group : groups_) {
        const std::optional<Rect> ink = inkOf(group);
        const float further = ink ? wayUnder(grown, own, *ink) : 0;
        if (further > 0) wanted = std::max(wanted, further + units(kWayGap) - roomBelow(*ink, floor));
    }
    const float risen = std::min(wanted, roomAbove(grown));
    rise(badge, risen);
    grown.origin.y += std::max(0.f, risen);
    for (Group& group : groups_) {
        if (const std::optional<Rect> ink = inkOf(group)) move(group, {0, -wayFor(grown, own, *ink, floor)});
    }
}

float BadgeWay::roomBelow(const Rect& ink, float floor) const {
    return std::max(0.f, ink.bottom() - floor - units(kWayGap));
}

float BadgeWay::wayFor(const Rect& grown, const Rect& own, const Rect& ink, float floor) const {
    const float further = wayUnder(grown, own, ink);
    return further > 0 ? std::min(further + units(kWayGap), roomBelow(ink, floor)) : 0;
}

std::optional<Rect> BadgeWay::inkOf(const Group& group) const {
    std::optional<Rect> ink;
    for (const Node* node : group.nodes) {
        if (const std::optional<Rect> part = inkIn(*node, *card_)) ink = ink ? ink->united(*part) : *part;
    }
    return ink;
}

void BadgeWay::move(Group& group, Vec2 by) {
    for (Node* node : group.nodes) node->setPosition(node->getPosition() + by);
    group.moved += by;
}

float BadgeWay::roomAbove(const Rect& badge) const {
    float lowest = std::numeric_limits<float>::infinity();
    const auto under = [&](const Rect& ink) {
        // What reaches no higher than the badge, as a strip along the dialog's foot, is not above it.
        if (ink.left() < badge.right() && ink.right() > badge.left() && ink.top() > badge.top())
            lowest = std::min(lowest, ink.bottom());
    };
    for (const Node* ceiling : ceilings_) {
        if (!ceiling->isVisible()) continue;
        // A text by each glyph, as the shorter last line of a sentence leaves room beside it.
        if (const auto* text = dynamic_cast<const Label*>(ceiling)) {
            const Transform toCard = card_->toWorldTransform().inverse() * text->toWorldTransform();
            for (const Label::GlyphInk& glyph : text->glyphInks()) under(toCard.applyToRect(glyph.box));
        } else if (const std::optional<Rect> ink = inkIn(*ceiling, *card_)) {
            under(*ink);
        }
    }
    return std::max(0.f, lowest - badge.top() - units(kWayGap));
}

void BadgeWay::rise(BadgeLettering& badge, float by) const {
    const Node* picture = badge.getParent();
    const Node* holder = picture ? picture->getParent() : nullptr;
    if (by <= 0 || !holder) return;
    badge.movePicture(holder->toLocal(card_->toWorld({0, by})) - holder->toLocal(card_->toWorld({})));
}

float BadgeWay::floorTop() const {
    float top = 0;
    for (const Node* floor : floors_) {
        if (const std::optional<Rect> ink = inkIn(*floor, *card_)) top = std::max(top, ink->top());
    }
    return top;
}

}  // namespace plumvale

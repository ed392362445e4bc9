#include "ui/widgets/BadgeWay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

#include "engine/text/Label.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/Units.h"
#include "ui/widgets/BadgeLettering.h"

namespace plumvale {
namespace {

/// Between what makes way and the grown badge, and between it and the floor, in units.
constexpr float kWayGap = 8;
/// Between the lines of a column closed up, in units: their pictures' boxes hold margins of their own.
constexpr float kLineGap = 6;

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

/// How much nearer each line of a column, from the top down, may come to the line above it; none for the first.
std::vector<float> slacksOf(const auto& column) {
    std::vector<float> slacks(column.size(), 0);
    for (std::size_t line = 1; line < column.size(); ++line)
        slacks[line] = std::max(0.f, column[line - 1].second.bottom() - column[line].second.top() - units(kLineGap));
    return slacks;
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
    for (Group& line : column_) move(line, -line.moved);
    if (badge.growth() <= 1) return;
    const Rect own = badge.ownPictureBoxIn(*card_);
    Rect grown = badge.pictureBoxIn(*card_);
    // Down first, the column under the groups giving way; the badge rises by what they still have no room for.
    giveWay(std::min(lacking(grown, own, floorTop()), columnRoom()));
    const float floor = floorTop();
    const float risen = std::min(lacking(grown, own, floor), roomAbove(grown));
    rise(badge, risen);
    grown.origin.y += std::max(0.f, risen);
    for (Group& group : groups_) {
        if (const std::optional<Rect> ink = inkOf(group)) move(group, {0, -wayFor(grown, own, *ink, floor)});
    }
}

float BadgeWay::lacking(const Rect& grown, const Rect& own, float floor) const {
    float wanted = 0;
    for (const Group& group : groups_) {
        const std::optional<Rect> ink = inkOf(group);
        const float further = ink ? wayUnder(grown, own, *ink) : 0;
        if (further > 0) wanted = std::max(wanted, further + units(kWayGap) - roomBelow(*ink, floor));
    }
    return wanted;
}

float BadgeWay::roomBelow(const Rect& ink, float floor) const {
    return std::max(0.f, ink.bottom() - floor - units(kWayGap));
}

float BadgeWay::wayFor(const Rect& grown, const Rect& own, const Rect& ink, float floor) const {
    const float further = wayUnder(grown, own, ink);
    return further > 0 ? std::min(further + units(kWayGap), roomBelow(ink, floor)) : 0;
}

std::vector<std::pair<BadgeWay::Group*, Rect>> BadgeWay::lines() {
    std::vector<std::pair<Group*, Rect>> found;
    for (Group& line : column_) {
        if (const std::optional<Rect> ink = inkOf(line)) found.emplace_back(&line, *ink);
    }
    std::ranges::sort(found, std::ranges::greater{}, [](const auto& line) { return line.second.top(); });
    return found;
}

float BadgeWay::columnRoom() {
    const std::vector<std::pair<Group*, Rect>> column = lines();
    if (column.empty()) return 0;
    const std::vector<float> slacks = slacksOf(column);
    return roomBelow(column.back().second, fixedFloorTop()) + std::accumulate(slacks.begin(), slacks.end(), 0.f);
}

void BadgeWay::giveWay(float by) {
    const std::vector<std::pair<Group*, Rect>> column = lines();
    if (by <= 0 || column.empty()) return;
    // The lines close up first, each gap by its share of the slack, so that lines evenly spaced stay so and the last
    // keeps its place on the card; the whole column goes down by what that leaves.
    const std::vector<float> slacks = slacksOf(column);
    const float slack = std::accumulate(slacks.begin(), slacks.end(), 0.f);
    const float closing = slack > 0 ? std::min(1.f, by / slack) : 0;
    float way = std::min(by - slack * closing, roomBelow(column.back().second, fixedFloorTop()));
    for (std::size_t line = column.size(); line-- > 0;) {
        move(*column[line].first, {0, -way});
        way += slacks[line] * closing;
    }
}

std::optional<Rect> BadgeWay::inkOf(const Group& group) const {
    std::optional<Rect> ink;
    for (const Node* node : group.nodes) {
        if (const std::optional<Rect> part = inkIn(*node, *card_)) ink = ink ? ink->united(*part) : *part;
    }
    return ink;
}

void BadgeWay::move(Group& group, Vec2 by) {
    for (Node* node : group.nodes) {
        // In its parent's points, which are the card's but for a node that another holds over the card.
        const Node* parent = node->getParent();
        const Vec2 along = parent ? parent->toLocal(card_->toWorld(by)) - parent->toLocal(card_->toWorld({})) : by;
        node->setPosition(node->getPosition() + along);
    }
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
    float top = fixedFloorTop();
    for (const Group& line : column_) {
        if (const std::optional<Rect> ink = inkOf(line)) top = std::max(top, ink->top());
    }
    return top;
}

float BadgeWay::fixedFloorTop() const {
    // A picture's box holds a margin of its own, so the lines' boxes may reach the face's foot with no gap.
    float top = foot_ > 0 ? foot_ - units(kWayGap) : 0;
    for (const Node* floor : floors_) {
        if (const std::optional<Rect> ink = inkIn(*floor, *card_)) top = std::max(top, ink->top());
    }
    return top;
}

}  // namespace plumvale

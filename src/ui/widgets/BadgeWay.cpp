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
std::vector<float> slacksOf(const auto& lines) {
    std::vector<float> slacks(lines.size(), 0);
    for (std::size_t line = 1; line < lines.size(); ++line)
        slacks[line] = std::max(0.f, lines[line - 1].ink.bottom() - lines[line].ink.top() - units(kLineGap));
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
    undoWay();
    if (badge.growth() <= 1) return;
    Reach reach{badge.ownPictureBoxIn(*card_), badge.pictureBoxIn(*card_)};
    giveWay(std::min(shortfall(reach, columnTop()), columnRoom()));
    const float top = columnTop();
    const float risen = std::min(shortfall(reach, top), roomUnderCeilings(reach.grown));
    rise(badge, risen);
    reach.grown.origin.y += risen;
    for (Group& group : groups_) {
        if (const std::optional<Rect> ink = inkOf(group))
            move(group, {0, -std::min(wanted(reach, *ink), roomAbove(*ink, top))});
    }
}

void BadgeWay::undoWay() {
    for (Group& group : groups_) move(group, -group.moved);
    for (Group& line : column_) move(line, -line.moved);
}

float BadgeWay::wanted(const Reach& reach, const Rect& ink) const {
    const float further = wayUnder(reach.grown, reach.own, ink);
    return further > 0 ? further + units(kWayGap) : 0;
}

float BadgeWay::roomAbove(const Rect& ink, float top) const {
    return std::max(0.f, ink.bottom() - top - units(kWayGap));
}

float BadgeWay::shortfall(const Reach& reach, float top) const {
    float most = 0;
    for (const Group& group : groups_) {
        if (const std::optional<Rect> ink = inkOf(group))
            most = std::max(most, wanted(reach, *ink) - roomAbove(*ink, top));
    }
    return most;
}

// The column

std::vector<BadgeWay::Line> BadgeWay::lines() const {
    std::vector<Line> found;
    for (std::size_t index = 0; index < column_.size(); ++index) {
        if (const std::optional<Rect> ink = inkOf(column_[index])) found.push_back({index, *ink});
    }
    std::ranges::sort(found, std::ranges::greater{}, [](const Line& line) { return line.ink.top(); });
    return found;
}

float BadgeWay::groundTop() const {
    // A picture's box holds a margin of its own, so the lines' boxes may reach the face's foot with no gap.
    float top = foot_ > 0 ? foot_ - units(kWayGap) : 0;
    for (const Node* floor : floors_) {
        if (const std::optional<Rect> ink = inkIn(*floor, *card_)) top = std::max(top, ink->top());
    }
    return top;
}

float BadgeWay::columnTop() const {
    const std::vector<Line> column = lines();
    return column.empty() ? groundTop() : std::max(groundTop(), column.front().ink.top());
}

float BadgeWay::columnRoom() const {
    const std::vector<Line> column = lines();
    if (column.empty()) return 0;
    const std::vector<float> slacks = slacksOf(column);
    return roomAbove(column.back().ink, groundTop()) + std::accumulate(slacks.begin(), slacks.end(), 0.f);
}

void BadgeWay::giveWay(float by) {
    const std::vector<Line> column = lines();
    if (by <= 0 || column.empty()) return;
    // The lines close up first, each gap by its share of the slack, so that lines evenly spaced stay so and the last
    // keeps its place on the card; the whole column goes down by what that leaves.
    const std::vector<float> slacks = slacksOf(column);
    const float slack = std::accumulate(slacks.begin(), slacks.end(), 0.f);
    const float closing = slack > 0 ? std::min(1.f, by / slack) : 0;
    float way = std::min(by - slack * closing, roomAbove(column.back().ink, groundTop()));
    for (std::size_t line = column.size(); line-- > 0;) {
        move(column_[column[line].index], {0, -way});
        way += slacks[line] * closing;
    }
}

// The badge

float BadgeWay::roomUnderCeilings(const Rect& badge) const {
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

// The groups and lines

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

}  // namespace plumvale

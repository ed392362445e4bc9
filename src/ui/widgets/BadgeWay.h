#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class BadgeLettering;

/// Makes way on a card for its badge where the badge grows with its words (`BadgeLettering`).
///
/// What the card holds about the badge is of four kinds. Groups lie beside it, as a coin pile with its amount, and
/// move down as one. A column of lines stands under them, as the goods, whose lines may close up. The ground stays
/// where it is: the price's button under the column, and the foot of the card's face. Ceilings stand above the badge,
/// as the dialog's words.
///
/// The badge grows no further past the card's sides than it stands at its own size. Each time that it fits, the way
/// is made afresh, in three steps:
/// 1. Each group wants to go down as far as the grown badge reaches further into it than the badge at its own size
///    does, and a gap. Where the column's top leaves a group too little room for that, the column gives way: its lines
///    close up, never nearer than a small gap, and then it goes down, as far as the ground leaves room.
/// 2. The badge rises by what the groups still lack, as far as the ceilings leave room.
/// 3. Each group goes down as far as the risen badge still wants of it, and its room above the column allows.
class BadgeWay {
public:
    BadgeWay() = default;
    // The badge calls back into it where it stands.
    BadgeWay(const BadgeWay&) = delete;
    BadgeWay& operator=(const BadgeWay&) = delete;

    /// Keeps the badge on `card`, which holds it, and outlives it; what is given here stands over the card.
    void keep(BadgeLettering& badge, Node& card);
    /// Nodes that the card holds, which move as one, such as a coin pile and its amount set on the card.
    void addGroup(std::vector<Node*> nodes) { groups_.push_back({std::move(nodes)}); }
    /// A line of the column under the groups, as one of the goods; the lines may be added in any order.
    void addLine(Node* line) { column_.push_back({{line}}); }
    /// Ground under the column, as the price's button.
    void addFloor(Node* floor) { floors_.push_back(floor); }
    /// A height on the card, in its points, that the groups and the column reach no lower than: the foot of the face
    /// that they stand on, where the card's picture ends it above the button.
    void addFoot(float height) { foot_ = std::max(foot_, height); }
    /// What the badge, risen, keeps under, as the dialog's words above the cards; it outlives the badge.
    void addCeiling(const Node* ceiling) { ceilings_.push_back(ceiling); }

private:
    struct Group {
        std::vector<Node*> nodes;
        /// In the card's points.
        Vec2 moved;
    };
    /// The badge's picture at its own size and place, and grown, in the card's points.
    struct Reach {
        Rect own;
        Rect grown;
    };
    /// A line of the column that has ink, with its ink in the card's points.
    struct Line {
        std::size_t index;
        Rect ink;
    };

    void makeWay(BadgeLettering& badge);
    void undoWay();

    /// How far something whose ink lies there wants to go down, for the badge's reach.
    float wanted(const Reach& reach, const Rect& ink) const;
    /// How far something whose ink lies there may go down and keep the gap above a top.
    float roomAbove(const Rect& ink, float top) const;
    /// How much further down than their room above the top the groups want to go.
    float shortfall(const Reach& reach, float top) const;

    // The column, step 1.
    std::vector<Line> lines() const;
    /// The highest top of the ground, in the card's points.
    float groundTop() const;
    /// The highest top of the column's lines, or of the ground under a column of none: what the groups stand above.
    float columnTop() const;
    /// How far the column's top may go down: closed up, and then as far as the ground leaves room.
    float columnRoom() const;
    /// Moves the column's top down by so much, within its room: closed up first, and then the whole column.
    void giveWay(float by);

    // The badge, step 2.
    /// How far the badge may rise and keep the gap under the ceilings, in the card's points.
    float roomUnderCeilings(const Rect& badge) const;
    void rise(BadgeLettering& badge, float by) const;

    std::optional<Rect> inkOf(const Group& group) const;
    void move(Group& group, Vec2 by);

    Node* card_ = nullptr;
    std::vector<Group> groups_;
    std::vector<Group> column_;
    std::vector<Node*> floors_;
    float foot_ = 0;
    std::vector<const Node*> ceilings_;
};

}  // namespace plumvale

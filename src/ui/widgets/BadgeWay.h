#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class BadgeLettering;

/// What lies beside a card's badge, as a coin pile with its amount, makes way where the badge grows with its words
/// (`BadgeLettering`). The badge grows no further past the card's sides than it stands at its own size, and each
/// group beside it moves down, as one, as far as the grown badge reaches further into it than the badge does at its
/// own size, and a gap; never below the top of what stands under the groups, less the gap. What stands under them as
/// a column of lines, as the goods, gives way where the groups lack room: its lines close up, never nearer than a small
/// gap, and it moves down as far as the floors under it, as the price's button, and the foot of the card's face leave
/// room, less the gap. Where the groups still have no room to go so far, the badge rises by what is left, as far as
/// what stands above it leaves room.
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
    /// What the groups and the column keep above, as the price's button.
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

    void makeWay(BadgeLettering& badge);
    /// How far a group goes down, given how far the badge has grown and risen.
    float wayFor(const Rect& grown, const Rect& own, const Rect& ink, float floor) const;
    float roomBelow(const Rect& ink, float floor) const;
    /// How much further down than their room below the groups would go, given how far the badge has grown.
    float lacking(const Rect& grown, const Rect& own, float floor) const;
    std::optional<Rect> inkOf(const Group& group) const;
    void move(Group& group, Vec2 by);
    /// The column's lines that have ink, from the top down, with their ink in the card's points.
    std::vector<std::pair<Group*, Rect>> lines();
    /// How far the column's top may go down: to the floors under it, and closed up.
    float columnRoom();
    /// Moves the column's top down by so much, within its room: closed up first, and then the whole column.
    void giveWay(float by);
    /// The highest top of the floors and the column, in the card's points; the card's foot without them.
    float floorTop() const;
    /// The highest top of the floors and the face's foot.
    float fixedFloorTop() const;
    /// How far the badge may rise under the ceilings, in the card's points.
    float roomAbove(const Rect& badge) const;
    void rise(BadgeLettering& badge, float by) const;

    Node* card_ = nullptr;
    std::vector<Group> groups_;
    std::vector<Group> column_;
    std::vector<Node*> floors_;
    float foot_ = 0;
    std::vector<const Node*> ceilings_;
};

}  // namespace plumvale

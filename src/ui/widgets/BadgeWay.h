#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class BadgeLettering;

/// What lies beside a card's badge, as a coin pile with its amount, makes way where the badge grows with its words
/// (`BadgeLettering`). The badge grows no further past the card's sides than it stands at its own size, and each
/// group beside it moves down, as one, as far as the grown badge reaches further into it than the badge does at its
/// own size, and a gap; never below the top of what stands under the groups, as the goods' first line or the price's
/// button, less the gap. Where a group has no room to go so far, the badge rises by what is left, as far as what
/// stands above it leaves room.
class BadgeWay {
public:
    BadgeWay() = default;
    // The badge calls back into it where it stands.
    BadgeWay(const BadgeWay&) = delete;
    BadgeWay& operator=(const BadgeWay&) = delete;

    /// Keeps the badge on `card`, which holds it and everything given here, and outlives it.
    void keep(BadgeLettering& badge, Node& card);
    /// Nodes that the card holds, which move as one, such as a coin pile and its amount set on the card.
    void addGroup(std::vector<Node*> nodes) { groups_.push_back({std::move(nodes)}); }
    /// What the groups keep above.
    void addFloor(Node* floor) { floors_.push_back(floor); }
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
    std::optional<Rect> inkOf(const Group& group) const;
    void move(Group& group, Vec2 by);
    /// The highest top of the floors, in the card's points; the card's foot without them.
    float floorTop() const;
    /// How far the badge may rise under the ceilings, in the card's points.
    float roomAbove(const Rect& badge) const;
    void rise(BadgeLettering& badge, float by) const;

    Node* card_ = nullptr;
    std::vector<Group> groups_;
    std::vector<Node*> floors_;
    std::vector<const Node*> ceilings_;
};

}  // namespace plumvale

#pragma once

#include <functional>
#include <optional>

#include "board/BusyLedger.h"

namespace plumvale {

class TarpRopeData;
class TarpRopeNode;

/// The elements that a thrower may aim at, in tiers: each is drawn at random from the best tier that has one left.
///
///     TargetPool pool(board, canBePainted, {paint.getTargetPoints(), level.getWindowCells()});
///     for (ElementNode* piece : pool.take(count)) ...
class TargetPool {
public:
    /// Only idle, uncovered elements are offered to `accepts`. One that stands in several tiers counts in the first.
    TargetPool(const Board& board, const std::function<bool(const ElementData&)>& accepts,
               const std::vector<TilePoints>& tiers);

    /// Null when none is left.
    ElementNode* take();
    /// So many, or all that are left.
    ElementNodes take(int count);

private:
    std::vector<ElementNodes> tiers_;
};

/// What a butterfly, a windmill or a firework flies at. From `reserve` to `land` nothing else takes it, and the board
/// is busy. Copies share the reservation.
class FlightTarget {
public:
    /// The topmost thing on the cell: tarp ropes, louvers, a cloud or the element. Nothing when there is none or it is
    /// not idle. The colours are those of `handOverHit`.
    static std::optional<FlightTarget> reserve(Board& board, TilePoint cell, ColorValue color,
                                               ColorValue doughnutColor = ColorValue::Unset);

    /// Where to fly: for a platter or a fish box, any one of its cells.
    TilePoint cell() const { return cell_; }
    ColorValue color() const { return color_; }

    /// Ends the reservation, and gives a new group that holds the target and scores on its cell.
    MatchingGroup* land(Board& board) const;
    /// The target if it is an element.
    ElementNode* element() const { return element_; }

private:
    bool reserveTopmost(Board& board, ColorValue doughnutColor);

    TilePoint cell_;
    ColorValue color_ = ColorValue::Unset;
    Retained<TarpRopeNode> ropes_;
    std::vector<Retained<TarpRopeData>> reservedRopes_;
    Retained<LouversNode> louvers_;
    Retained<CoverNode> topCover_;
    Retained<ElementNode> element_;
    BusyToken token_;
};

}  // namespace plumvale

#pragma once

#include <array>
#include <functional>

#include "board/BoardFwd.h"

namespace plumvale {

/// How much a butterfly likes a cell.
enum class Tier { First, Second, Third, None };

constexpr Tier tierIf(bool wanted, Tier tier = Tier::First) {
    return wanted ? tier : Tier::None;
}

/// The cells that a flight may aim at, by preference. Only those whose topmost thing is idle are ever taken in.
class TargetTiers {
public:
    using Sorter = std::function<Tier(const ElementData&)>;

    /// How to sort a cell by whatever lies on top of it.
    struct Screen {
        Tier louvers;
        Tier cloud;
        Sorter element;
    };

    explicit TargetTiers(const Board& board) : board_(board) {}

    TargetTiers& add(TilePoint cell, Tier tier);
    /// Sorts the idle, uncovered elements of the window; a large one once for each of its cells.
    TargetTiers& addElements(const Sorter& sort);
    /// A cell under a blanket, a tarp or a coffer is left out.
    TargetTiers& addScreened(TilePoint cell, const Screen& screen);

    /// The first tier that is not empty.
    TilePoints best() const;

private:
    bool isIdleOnTop(TilePoint cell) const;

    const Board& board_;
    std::array<TilePoints, 3> tiers_;
};

/// It is in the way, and a hit wears it down.
bool checkButterflyTargetIsBarrier(const Board& board, const ElementData& data);
/// Locked elements and barriers in one tier, pieces in another.
TargetTiers::Sorter obstaclesAndPieces(const Board& board, Tier obstacles, Tier pieces);

/// A cracker box that no hit opens just now.
bool isClosedCrackerBox(const ElementData& data);

}  // namespace plumvale

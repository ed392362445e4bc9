#pragma once

#include "board/matching/MatchShapes.h"

namespace plumvale {

/// Finds the match that a swapped piece makes on its new cell. The cell that it came from never counts.
class MatchMatrix {
public:
    MatchMatrix(Board& board, ElementNode* piece, MatchDirection move) : board_(board), piece_(piece), move_(move) {}

    /// The way that a piece went when it traded places with one that now stands on `partner`.
    static MatchDirection directionOfSwap(TilePoint piece, TilePoint partner);

    /// Claims the match for a new group; null when there is none.
    MatchingGroup* checkMatching() const;
    /// Only the special that the match would make.
    EffectType checkEffectMatching() const;

private:
    std::optional<Match> findMatch() const;

    Board& board_;
    ElementNode* piece_;
    MatchDirection move_;
};

}  // namespace plumvale

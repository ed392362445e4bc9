#pragma once

#include "board/matching/MatchShapes.h"

namespace plumvale {

/// One match of a cascade. Its pieces are gathered, so that no other match takes them, until it becomes a group or is
/// revoked.
class MatchingGroupRepair {
public:
    explicit MatchingGroupRepair(Match match);

    /// Null while one of its pieces is still falling.
    MatchingGroup* createMatchingGroup(Board& board);
    void revokeMatching();

private:
    Match match_;
};

/// Finds the matches around a piece that has landed: it takes the whole patch of that colour, and carves it up,
/// strongest shapes first and with any of its pieces as the centre.
class MatchMatrixGroup {
public:
    MatchMatrixGroup(const Board& board, ElementNode* piece);

    std::vector<MatchingGroupRepair> checkMatching() const;

private:
    ShapeTest testAround(ElementNode* piece) const { return {board_, piece, RotateAngle::None, false}; }
    void checkNearMatchMatrix(ElementNode* piece);

    const Board& board_;
    std::vector<ElementNode*> patch_;
};

}  // namespace plumvale

#pragma once

#include <span>

#include "board/BoardFwd.h"
#include "level/hints/MatrixPoint.h"

namespace plumvale {

/// A way in which a piece and some of its neighbours match, and the special that it makes.
struct MatchShape {
    EffectType effect;
    std::vector<MatrixPoint::Neighbor> needed;
    /// The first of these that matches is taken along.
    std::vector<MatrixPoint::Neighbor> spare = {};
    bool needsSpare = false;
};

/// The pieces of one match, its centre first.
struct Match {
    EffectType effect = EffectType::None;
    ElementNodes pieces;
};

/// Tries shapes around one piece.
struct ShapeTest {
    const Board& board;
    ElementNode* centre;
    RotateAngle angle;
    /// Otherwise a piece that is still falling counts.
    bool strict;

    /// The first of the shapes that fits.
    std::optional<Match> find(std::span<const MatchShape> shapes) const;
    /// The piece on that cell if it can match with the centre.
    ElementNode* partnerAt(TilePoint cell) const;
};

/// Claims the pieces for a new group with their score and carpet, and picks the one that becomes the special.
MatchingGroup* createMatchingGroup(Board& board, const Match& match);

}  // namespace plumvale

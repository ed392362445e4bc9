/*
 * Tests a swapped piece against shapes written for a move upwards, turned by the angle of its real
 * move. The first shape that fits wins, so the order of the table is the priority. No shape uses a
 * neighbour below the piece, because that is the cell it came from. Both public checks share
 * findMatch, but only checkMatching goes on to build a group.
 */
#include "board/matching/MatchMatrix.h"

namespace plumvale {

namespace {

using enum MatrixPoint::Neighbor;

/// Strongest first, for a piece that moved up.
const MatchShape kShapes[] = {
    {EffectType::Coloring, {LEFT1, RIGHT1, LEFT2, RIGHT2, UP1}, {UP2}},
    {EffectType::Rainbow, {LEFT1, RIGHT1, LEFT2, RIGHT2}},
    {EffectType::Bomb, {UP1, UP2, LEFT1, LEFT2}, {RIGHT1}},
    {EffectType::Bomb, {UP1, UP2, RIGHT1, RIGHT2}, {LEFT1}},
    {EffectType::Bomb, {UP1, UP2, LEFT1, RIGHT1}},
    {EffectType::Column, {LEFT1, RIGHT1}, {LEFT2, RIGHT2}, true},
    {EffectType::Butterfly, {UP1, LEFT1, LEFTUP}, {LEFT2, UP2, RIGHT1}},
    {EffectType::Butterfly, {UP1, RIGHT1, RIGHTUP}, {RIGHT2, UP2, LEFT1}},
    {EffectType::None, {LEFT1, LEFT2}},
    {EffectType::None, {LEFT1, RIGHT1}},
    {EffectType::None, {RIGHT1, RIGHT2}},
    {EffectType::None, {UP1, UP2}},
};

}  // namespace

// The partner stands where the piece came from. A piece in column 3 with its partner in column 4
// has moved left; a smaller row number than the partner's means up.
MatchDirection MatchMatrix::directionOfSwap(TilePoint piece, TilePoint partner) {
    if (piece.getCol() < partner.getCol()) return MatchDirection::Left;
    if (piece.getCol() > partner.getCol()) return MatchDirection::Right;
    return piece.getRow() < partner.getRow() ? MatchDirection::Up : MatchDirection::Down;
}

MatchingGroup* MatchMatrix::checkMatching() const {
    const std::optional<Match> match = findMatch();
    return match ? createMatchingGroup(board_, *match) : nullptr;
}

EffectType MatchMatrix::checkEffectMatching() const {
    return findMatch().value_or(Match()).effect;
}

std::optional<Match> MatchMatrix::findMatch() const {
    if (!piece_) return std::nullopt;
    std::optional<Match> match = ShapeTest{board_, piece_, MatrixPoint::getRotateAngle(move_), true}.find(kShapes);
    // Stripes lie the way that the piece moved.
    const bool sideways = move_ == MatchDirection::Left || move_ == MatchDirection::Right;
    // The table knows only Column, so a sideways move, whose line of pieces stands upright, is
    // renamed here.
    if (match && match->effect == EffectType::Column && sideways) match->effect = EffectType::Row;
    return match;
}

}  // namespace plumvale

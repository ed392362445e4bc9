/*
 * Translates between the ways of naming a direction, and turns them, through one table of eight
 * steps. A lookup finds a row by one field and the caller reads another field from it; a turn
 * rotates the row's offset and looks up the result. Whatever matches no row ends at kNoStep, whose
 * zero offset and None values pass through further lookups unchanged.
 */
#include "level/grid/Directions.h"

#include "level/grid/TilePoint.h"

namespace plumvale {
namespace {

struct Step {
    TileDirection direction;
    DirectionType facing;
    MatchDirection move;
    GravityType fall;
    TilePoint offset;
};

constexpr Step kSteps[] = {
    {TileDirection::Up, DirectionType::Up, MatchDirection::Up, GravityType::Up, {-1, 0}},
    {TileDirection::Left, DirectionType::Left, MatchDirection::Left, GravityType::Left, {0, -1}},
    {TileDirection::Down, DirectionType::Down, MatchDirection::Down, GravityType::Down, {1, 0}},
    {TileDirection::Right, DirectionType::Right, MatchDirection::Right, GravityType::Right, {0, 1}},
    {TileDirection::UpLeft, DirectionType::UpLeft, MatchDirection::None, GravityType::None, {-1, -1}},
    {TileDirection::UpRight, DirectionType::UpRight, MatchDirection::None, GravityType::None, {-1, 1}},
    {TileDirection::DownLeft, DirectionType::DownLeft, MatchDirection::None, GravityType::None, {1, -1}},
    {TileDirection::DownRight, DirectionType::DownRight, MatchDirection::None, GravityType::None, {1, 1}},
};
constexpr Step kNoStep = {TileDirection::None, DirectionType::None, MatchDirection::None, GravityType::None, {0, 0}};

template <class Field>
const Step& stepWith(Field Step::*field, Field value) {
    // Tested first because the diagonal rows hold None as their move and fall: without this,
    // MatchDirection::None would find UpLeft.
    if (value == kNoStep.*field) return kNoStep;
    for (const Step& step : kSteps) {
        if (step.*field == value) return step;
    }
    return kNoStep;
}

const Step& turned(TileDirection direction, RotateAngle angle) {
    // Up by a quarter turn: the offset {-1, 0} becomes {0, 1}, which is the row of Right.
    return stepWith(&Step::offset, stepWith(&Step::direction, direction).offset.rotated(angle));
}

const Step& relativeStep(GravityType gravity, TileDirection relative) {
    // GravityType::None is -1, an angle that rotates nothing, so without this test it would pass
    // for Down.
    if (gravity < GravityType::Down || gravity > GravityType::Right) return kNoStep;
    // The gravities are numbered in clockwise quarter turns.
    return turned(relative, RotateAngle{toInt(gravity)});
}

}  // namespace

void TileUtils::transformDirectionIndex(TileDirection direction, int& row, int& col) {
    const TilePoint offset = stepWith(&Step::direction, direction).offset;
    row += offset.getRow();
    col += offset.getCol();
}

TileDirection TileUtils::transformTileDirection(GravityType gravity, TileDirection relative) {
    return relativeStep(gravity, relative).direction;
}

GravityType TileUtils::transformGravityType(GravityType gravity, TileDirection relative) {
    return relativeStep(gravity, relative).fall;
}

TileDirection TileUtils::opposite(TileDirection direction) {
    return turned(direction, RotateAngle::Half).direction;
}

TileDirection TileUtils::toTileDirection(DirectionType facing) {
    return stepWith(&Step::facing, facing).direction;
}

TileDirection TileUtils::toTileDirection(MatchDirection move) {
    return stepWith(&Step::move, move).direction;
}

}  // namespace plumvale

/*
 * Works out which shape a hose has on a cell and plays the clips that pull it through. One table,
 * kShapes, serves both jobs: getHoseType searches it by the ways to the neighbouring cells, and
 * the sprite searches it by type for its clip names. A sprite remembers its current type, because
 * the clip for a change depends on the old shape as well as the new one.
 */
#include "board/views/obstacles/HoseSprite.h"

#include "board/views/TilePositionUtil.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

using Way = TileDirection;
using Type = HoseType;

// A row of the table. A way of None means that the hose has no cell on that side, so beginnings
// lack toPrevious and ends lack toNext.
struct Shape {
    Type type;
    Way toPrevious;
    Way toNext;
    const char* idle;
    const char* move = "";
    /// What it plays in place of `move` when it becomes the end.
    const char* moveToEnd = "";
    /// The shape that the cell before must have, if that matters.
    Type after = Type::None;
};

/// The first row that fits holds. The hose may run through a corner either way.
constexpr Shape kShapes[] = {
    {Type::BeginLeft, Way::None, Way::Left, "Begin_Left"},
    {Type::BeginRight, Way::None, Way::Right, "Begin_Right"},
    {Type::BeginUp, Way::None, Way::Up, "Begin_Up"},
    {Type::BeginDown, Way::None, Way::Down, "Begin_Down"},

    {Type::RowLeft, Way::Right, Way::Left, "row_idle", "row_move2", "row_move3"},
    {Type::RowRight, Way::Left, Way::Right, "row_idle", "row_move1", "row_move4"},
    {Type::ColUp, Way::Down, Way::Up, "col_idle", "col_move2", "col_move3"},
    {Type::ColDown, Way::Up, Way::Down, "col_idle", "col_move1", "col_move4"},

    {Type::RightDown, Way::Down, Way::Right, "right_down_idle", "right_down_move1", "right_down_move2"},
    {Type::RightDown, Way::Right, Way::Down, "right_down_idle", "right_down_move1", "right_down_move3"},
    {Type::RightUp, Way::Right, Way::Up, "right_up_idle", "right_up_move1", "right_up_move2"},
    {Type::RightUp, Way::Up, Way::Right, "right_up_idle", "right_up_move1", "right_up_move3"},
    {Type::LeftDown, Way::Left, Way::Down, "left_down_idle", "left_down_move1", "left_down_move2"},
    {Type::LeftDown, Way::Down, Way::Left, "left_down_idle", "left_down_move1", "left_down_move3"},
    {Type::LeftUp, Way::Left, Way::Up, "left_up_idle", "left_up_move1", "left_up_move2"},
    {Type::LeftUp, Way::Up, Way::Left, "left_up_idle", "left_up_move1", "left_up_move3"},

    {Type::EndLeftAfterLeftUp, Way::Right, Way::None, "left_idle", "left_move2", "", Type::LeftUp},
    {Type::EndLeftAfterLeftDown, Way::Right, Way::None, "left_idle", "left_move3", "", Type::LeftDown},
    {Type::EndLeft, Way::Right, Way::None, "left_idle", "left_move"},
    {Type::EndRightAfterRightUp, Way::Left, Way::None, "right_idle", "right_move2", "", Type::RightUp},
    {Type::EndRightAfterRightDown, Way::Left, Way::None, "right_idle", "right_move3", "", Type::RightDown},
    {Type::EndRight, Way::Left, Way::None, "right_idle", "right_move"},
    {Type::EndUpAfterLeftUp, Way::Down, Way::None, "up_idle", "up_move2", "", Type::LeftUp},
    {Type::EndUpAfterRightUp, Way::Down, Way::None, "up_idle", "up_move3", "", Type::RightUp},
    {Type::EndUp, Way::Down, Way::None, "up_idle", "up_move"},
    {Type::EndDownAfterLeftDown, Way::Up, Way::None, "down_idle", "down_move2", "", Type::LeftDown},
    {Type::EndDownAfterRightDown, Way::Up, Way::None, "down_idle", "down_move3", "", Type::RightDown},
    {Type::EndDown, Way::Up, Way::None, "down_idle", "down_move"},
};

// Its empty clip names stand for no animation, and updateHoseType leaves the skeleton alone when
// the move is empty.
constexpr Shape kNoShape = {Type::None, Way::None, Way::None, ""};

// Returns a row of static storage even when nothing fits, so callers can read its fields without a
// null check.
const Shape& findShape(auto&& fits) {
    const Shape* shape = std::ranges::find_if(kShapes, fits);
    return shape == std::end(kShapes) ? kNoShape : *shape;
}

// A corner type has two rows and this finds the first. That is enough for idle and move, which are
// the same in both, but not for the ways or for moveToEnd.
const Shape& shapeOf(Type type) {
    return findShape([type](const Shape& shape) { return shape.type == type; });
}

// A cell that turns into an end needs its own clip. One that keeps its type, changes to a shape
// that goes on, or is left by the hose plays the plain move of its old shape.
std::string_view getMoveAnimationName(Type from, Type to) {
    const Shape& next = shapeOf(to);
    const bool becomesEnd = to != from && to != Type::None && next.toNext == Way::None;
    if (!becomesEnd) return shapeOf(from).move;
    // The way back to the previous cell tells the two rows of a corner apart. For RightDown
    // turning into EndUp, whose previous cell lies Down, the first row gives right_down_move2;
    // turning into EndLeft, with Right, the second gives right_down_move3.
    return findShape([&](const Shape& shape) { return shape.type == from && shape.toPrevious == next.toPrevious; })
        .moveToEnd;
}

}  // namespace

// With the previous cell to the Right and no next one, a previous LeftUp gives EndLeftAfterLeftUp,
// while a previous RowLeft passes over both special rows and gives EndLeft. The plain end fits
// after any shape, so it must stay below the special ones in the table.
HoseType getHoseType(TileDirection toPrevious, TileDirection toNext, HoseType previousType) {
    const auto fits = [&](const Shape& shape) {
        return shape.toPrevious == toPrevious && shape.toNext == toNext &&
               (shape.after == Type::None || shape.after == previousType);
    };
    return findShape(fits).type;
}

bool HoseSprite::init(HoseType type) {
    type_ = type;
    setContentSize(tileArea());
    setCascadeOpacity(true);
    setCascadeColor(true);
    skeleton_ = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::Hose), this);
    if (skeleton_) skeleton_->setAnimation(getIdleAnimationName(type), false);
    return true;
}

std::string_view HoseSprite::getIdleAnimationName(HoseType type) {
    return shapeOf(type).idle;
}

void HoseSprite::updateHoseType(HoseType type) {
    // Must come before type_ changes, since the clip starts from the old shape.
    const std::string_view move = getMoveAnimationName(type_, type);
    // The type is kept up to date even without a skeleton, because HoseNode reads it to shape the
    // next cell. None leaves the last shape in place.
    if (type != Type::None) type_ = type;
    if (!skeleton_ || move.empty()) return;
    skeleton_->setAnimation(move, false);
    skeleton_->addAnimation(getIdleAnimationName(type), false);
}

void HoseSprite::updateBeginSprite() {
    if (skeleton_) skeleton_->setAnimation("Begin", false);
}

}  // namespace plumvale

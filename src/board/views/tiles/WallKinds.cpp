/*
 * Chooses the frame, anchor and position of each piece of a pipe or a rope; the base class asks
 * for them and shows the sprites. End pieces are looked up by the arms that meet at the grid
 * corner, so a wall's ends depend on its neighbours. A rope also picks its centre frame by its
 * remaining strength.
 */
#include "board/views/tiles/WallKinds.h"

#include <span>

#include "board/views/TilePositionUtil.h"
#include "core/text/Format.h"
#include "engine/graphics/Sprite.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

using enum TileDirection;

/// The picture for a grid corner, by the arms that meet there.
struct Joint {
    TileDirection arms;
    const char* picture;
};

// Holds just the pairs at a right angle: a straight pair or three arms find no elbow and end in a
// cap.
constexpr Joint kPipeElbows[] = {{Down | Right, "3_1"}, {Down | Left, "3_2"}, {Up | Left, "3_3"}, {Up | Right, "3_4"}};
/// Wherever there is no elbow, by the pipe's own arm.
constexpr Joint kPipeCaps[] = {{Down, "2_1"}, {Up, "2_3"}, {Right, "1_1"}, {Left, "1_3"}};

// Lists all 15 combinations of one to four arms. The wall's own arm is among those passed in, so
// the search for a knot finds one.
constexpr Joint kKnots[] = {
    {Down, "2_1"},
    {Up, "2_2"},
    {Right, "1_1"},
    {Left, "1_2"},
    {Up | Left, "0_1"},
    {Up | Left | Right, "0_2"},
    {Up | Down | Left | Right, "0_3"},
    {Up | Down | Left, "0_4"},
    {Down | Left | Right, "0_5"},
    {Down | Left, "0_6"},
    {Up | Down | Right, "0_7"},
    {Up | Right, "0_8"},
    {Down | Right, "0_9"},
    {Left | Right, "0_10"},
    {Up | Down, "0_11"},
};

// The arms must match exactly; a joint with some of them does not count.
const char* pictureOf(std::span<const Joint> joints, TileDirection arms) {
    const auto joint = std::ranges::find(joints, arms, &Joint::arms);
    return joint == joints.end() ? nullptr : joint->picture;
}

}  // namespace

void PipeNode::prepare() {
    ResourceManager::loadTextureForKey("Element/Pipe");
    setContentSize(tileArea());
}

WallNode::Piece PipeNode::centerPiece() const {
    return {isVertical() ? "Pipe/pipe_2_2.png" : "Pipe/pipe_1_2.png", anchor::kCenter, center()};
}

WallNode::Piece PipeNode::endPiece(TileDirection end, TileDirection arms) const {
    const char* elbow = pictureOf(kPipeElbows, arms);
    // Of the two pipes at an elbow, the upright one draws it.
    if (elbow && !isVertical()) return {};
    // With a step of (1, 0) for the right end, the anchor becomes (0, 0.5) and the position lies
    // half the centre sprite's width to the right of the middle, so the end starts where the
    // centre stops. That is why the centre sprite must exist by now.
    const Vec2 outwards = screenStep(end) / 2;
    return {util::Format("Pipe/pipe_{0}.png", elbow ? elbow : pictureOf(kPipeCaps, TileUtils::opposite(end))),
            anchor::kCenter - outwards, center() + centerSprite()->getContentSize().at(outwards)};
}

void RopeNode::prepare() {
    ResourceManager::loadTextureForKey("Element/RopeNode");
    setContentSize((isVertical() ? Size(30, 230) : Size(198, 60)) * tileUnits(1));
}

WallNode::Piece RopeNode::centerPiece() const {
    const std::string frame =
        util::Format("RopeNode/rope_{0}_{1}.png", isVertical() ? 2 : 1, getTileWall()->getWallValue());
    if (isVertical()) return {frame, anchor::kBottomLeft, {0, tileUnits(59)}};
    return {frame, anchor::kTop, getContentSize().at(anchor::kTop)};
}

WallNode::Piece RopeNode::endPiece(TileDirection end, TileDirection arms) const {
    const std::string frame = util::Format("RopeNode/knot_{0}.png", pictureOf(kKnots, arms));
    // A horizontal rope has only left and right ends, so Down means an upright one. Its upper end
    // shares the top left corner with the left end.
    if (end == Down) return {frame, anchor::kBottomLeft, {0, tileUnits(25)}};
    const Vec2 corner = end == Right ? anchor::kTopRight : anchor::kTopLeft;
    return {frame, corner, getContentSize().at(corner)};
}

float RopeNode::runBreakAction() {
    if (isClearAll()) {
        getTileWall()->clearAll();
    } else {
        getTileWall()->reduceWallValue();
    }
    // The record has changed already, but the sprites follow after the delay: a rope of strength 3
    // shows its frame for 2 only then.
    nowOrAfter(*this, getActioningDeleyTime(), [this] { updateWallNode(); });
    return getActioningDeleyTime() + kElementBaseActionTime;
}

}  // namespace plumvale

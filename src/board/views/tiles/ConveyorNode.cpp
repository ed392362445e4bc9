/*
 * Lays a belt from its record, one turned picture per cell, and puts two endlessly gliding arrows
 * on each. An arrow covers half a cell and then jumps back to its start, just where the arrow
 * behind it has arrived, so the stream looks unbroken. Straight cells and ends slide and fade
 * their arrows; curves swing them around a corner.
 */
#include "board/views/tiles/ConveyorNode.h"

#include "board/views/ViewParts.h"
#include "board/views/tiles/Track.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "ui/motion/MotionActions.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

/// For half a tile, after which an arrow stands where the next one began.
constexpr float kGlideTime = 1.5f;
constexpr int kArrowZ = 1;

/// An arrow that glides, jumps back, and glides again.
void addArrow(Node* belt, Vec2 start, float heading, Action* glide, int opacity = kOpaque) {
    Sprite* arrow = placeTurned("Conveyor/arrow.png", belt, start, heading, kArrowZ);
    arrow->setOpacity(opacity);
    // The reset has to undo all that a glide may change, which is position, rotation and opacity,
    // or the next round would start from where the last one ended.
    arrow->run(act::forever(act::sequence(glide, act::call([=] {
                                              arrow->setPosition(start);
                                              arrow->setRotation(heading);
                                              arrow->setOpacity(opacity);
                                          }))));
}

/// They rise at the belt's start and fade at its end.
void addStraightArrows(Node* belt, const TrackCell& step, Vec2 middle) {
    const bool isStart = step.in == TileDirection::None;
    const bool isEnd = step.out == TileDirection::None;
    // The last cell has no way out, so its arrows keep the direction in which they came.
    const TileDirection way = isEnd ? step.in : step.out;
    const Vec2 half = screenStep(way) * tileSize() / 2;
    const auto glide = [half](Action* fade) { return act::group(act::moveBy(kGlideTime, half), fade); };

    addArrow(belt, middle, headingOf(way), glide(isEnd ? act::sineOut(act::fadeOut(kGlideTime)) : nullptr));
    // On a tile 80 wide, running right, this arrow goes from x -40 to 0 and the one above from 0
    // to 40, measured from the middle.
    addArrow(belt, middle - half, headingOf(way), glide(isStart ? act::sineIn(act::fadeIn(kGlideTime)) : nullptr),
             isStart ? 0 : kOpaque);
}

/// Each takes one half of a quarter circle around the corner between the two open sides.
void addCurveArrows(Node* belt, const TrackCell& step, Vec2 middle) {
    const Vec2 in = screenStep(step.in);
    const Vec2 out = screenStep(step.out);
    const float radius = tileSize() / 2;
    const Vec2 pivot = middle + (out - in) * radius;
    // Running right and then down, `in` is (1, 0) and `out` is (0, -1). The pivot is then the
    // lower left corner, the cross product is -1 and the turn is 45, half of the bend.
    const float turn = in.cross(out) < 0 ? 45 : -45;
    const auto glide = [=] {
        return act::group(ArcByAction::create(kGlideTime, pivot, toRadians(turn)), act::rotateBy(kGlideTime, turn));
    };

    // Starts halfway along the arc with half of the turn already made, which is where the arrow
    // from the entry side ends.
    addArrow(belt, pivot + (in - out).normalized() * radius, headingOf(step.in) + turn, glide());
    addArrow(belt, middle - in * radius, headingOf(step.in), glide());
}

}  // namespace

bool ConveyorNode::init(ConveyorDataCfg* cfg) {
    if (!cfg) return false;
    cfg_ = cfg;
    ResourceManager::loadTextureForKey("Element/Conveyor");
    fitTiles();
    for (const TrackCell& step : layTrack(cfg->getTilePoints(), cfg->isLoop())) createConveyorSprite(step);
    return true;
}

void ConveyorNode::createConveyorSprite(const TrackCell& step) {
    const Vec2 middle = positionOf(step.cell);
    placeTurned(util::Format("Conveyor/conveyor_{0}.png", toInt(step.shape())), this, middle, step.rotation());
    if (step.shape() == TrackCell::Shape::Curve) {
        addCurveArrows(this, step, middle);
    } else {
        addStraightArrows(this, step, middle);
    }
}

}  // namespace plumvale

/*
 * Shows louvers that reach out from a housing in one or two layers of slats, and rolls them up
 * into it. Each layer is a group that moves as a whole inside a clipping rectangle, with its slats
 * queued from the housing outwards. A normal move shifts one layer by a cell and then drops its
 * front slat, while clearing all shifts both layers by their full lengths. The record decides
 * direction, lengths and which layer moves.
 */
#include "board/views/overlays/LouversNode.h"

#include "board/views/TilePositionUtil.h"
#include "board/views/ViewParts.h"
#include "board/views/tiles/Track.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "ui/pictures/ClippingRectangleNodeExt.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kCellTime = 0.45f;
constexpr float kLongestRollUp = 1.2f;
constexpr float kDismissTime = 0.2f;
constexpr int kHousingZ = 10;

/// The way in which they reach out from the housing.
TileDirection reachOf(const LouversData& data) {
    const DirectionType facing = data.getDirectionType();
    return isHorizontal(facing) || isVertical(facing) ? TileUtils::toTileDirection(facing) : TileDirection::None;
}

/// The pictures are of louvers that hang down.
float rotationOf(const LouversData& data) {
    // Louvers that reach down are not turned at all.
    return headingOf(reachOf(data)) - headingOf(TileDirection::Down);
}

/// One cell towards the housing.
Vec2 rollStep(const LouversData& data) {
    return -screenStep(reachOf(data)) * tileSize();
}

/// The upper slats go through four patterns along their run, and neighbouring columns alternate between two sets.
std::string upperSlatFrame(const LouversData& data, int index) {
    // Even columns use set 2 and odd ones set 3. From row 2 the patterns run 3, 4, 1, 2.
    return util::Format("Louvers/louvers_{0}_{1}.png", 2 + data.getCol() % 2, 1 + (data.getRow() + index) % 4);
}

}  // namespace

bool LouversNode::init(LouversData* data) {
    if (!data) return false;
    data_ = data;
    ResourceManager::loadTextureForKey("Element/Louvers");
    setCascadeOpacity(true);
    const int length = data->getLouversSize_1();
    if (isHorizontal(data->getDirectionType())) setContentSize(tileArea(1, length));
    if (isVertical(data->getDirectionType())) setContentSize(tileArea(length, 1));
    // The anchor is the middle of the edge at the housing: for louvers that reach down, half a
    // step down is taken off the centre, which gives the top edge. `placeOnBoard` counts on this.
    setAnchorPoint(anchor::kCenter - screenStep(reachOf(*data)) / 2);

    clip_ = ClippingRectangleNodeExt::create({{}, getContentSize()});
    clip_->setCascadeOpacity(true);
    clip_->setClippingEnabled(false);
    addChild(clip_);
    addSlats(lower_, length);
    // A single layer gets no upper slats, but its group is still made, because `rollUpWhole` runs
    // an action on both.
    addSlats(upper_, data->getLouversType() == LouversType::Double ? length : 0);

    housing_ = place("Louvers/louvers_start.png", this, housingPosition(), {anchor::kTop, kHousingZ});
    housing_->setRotation(rotationOf(*data));
    return true;
}

void LouversNode::addSlats(Slats& slats, int count) {
    // The layer is told by its address, so the member itself has to be passed, not a copy.
    const bool isUpper = &slats == &upper_;
    slats.layer = makeGroup();
    clip_->addChild(slats.layer);
    for (int i = 0; i < count; ++i) {
        const std::string frame = isUpper ? upperSlatFrame(*data_, i) : "Louvers/louvers_1.png";
        // Slat centres lie 0.5, 1.5, 2.5 cells out from the housing, so the front of the queue is
        // the slat that goes in first.
        const Vec2 position = housingPosition() - rollStep(*data_) * (i + 0.5f);
        slats.sprites.emplace_back(placeTurned(frame, slats.layer, position, rotationOf(*data_)));
    }
    if (slats.sprites.empty()) return;
    // The end piece is a child of the outermost slat, so it travels and disappears with it.
    place(isUpper ? "Louvers/louvers_end_2.png" : "Louvers/louvers_end_1.png", slats.sprites.back(), {kMid, 0},
          anchor::kBottom);
}

void LouversNode::placeOnBoard() {
    // Half a cell back from the centre of the first cell is its edge at the housing, where the
    // anchor goes.
    setPosition(TilePositionUtil::getTilePosition(data_->getTilePoint()) + rollStep(*data_) / 2);
}

float LouversNode::runMoveAction() {
    // What passes the housing is cut off. At rest nothing does, and the clip would only cost a draw call.
    clip_->setClippingEnabled(true);
    if (isClearAll()) return rollUpWhole();

    // With lengths 3 and 3 the upper layer moves, with 3 and 2 the lower one. A single layer is
    // always the lower.
    const bool upperIsLevel =
        data_->getLouversType() == LouversType::Double && data_->getLouversSize_1() == data_->getLouversSize_2();
    Slats& slats = upperIsLevel ? upper_ : lower_;
    const float delay = data_->getActioningDeleyTime();
    // The slat is dropped only after the move, when it is past the housing and cut off. The time
    // returned is 0.1 seconds longer, which leaves room for that step.
    slats.layer->run(act::sequence(act::delay(delay), act::moveBy(kCellTime, rollStep(*data_)),
                                   act::call([this, &slats] { endMoveAction(slats); })));
    return delay + kCellTime + 0.1f;
}

float LouversNode::rollUpWhole() {
    const int lower = data_->getLouversSize_1();
    const int upper = data_->getLouversSize_2();
    const float delay = data_->getActioningDeleyTime();
    // Lengths 2 and 3 would take 1.35 seconds and are held to 1.2. Both layers share this time, so
    // the shorter one moves more slowly and they finish together.
    const float time = std::min(std::max(lower, upper) * kCellTime, kLongestRollUp);
    lower_.layer->run(act::sequence(act::delay(delay), act::moveBy(time, rollStep(*data_) * lower)));
    upper_.layer->run(act::sequence(act::delay(delay), act::moveBy(time, rollStep(*data_) * upper)));
    // Clipping stays on after this, since the slats are only moved out of sight and not removed.
    return delay + time;
}

void LouversNode::endMoveAction(Slats& moved) {
    if (!moved.sprites.empty()) {
        discard(moved.sprites.front());
        moved.sprites.pop_front();
    }
    clip_->setClippingEnabled(false);
}

void LouversNode::runDismissAction() {
    // Only the housing fades; the slats go when the whole node is removed.
    housing_->run(act::fadeOut(kDismissTime));
    run(act::sequence(act::delay(kDismissTime), act::removeSelf()));
}

void LouversNode::beginLevelSnapshoot() {
    // The state is kept so that a snapshot taken during a move turns clipping back on afterwards.
    // Calls have to come in pairs, as a second begin would store the state that the first one set.
    clippedBeforeSnapshot_ = clip_->isClippingEnabled();
    clip_->setClippingEnabled(false);
}

void LouversNode::endLevelSnapshoot() {
    clip_->setClippingEnabled(clippedBeforeSnapshot_);
}

}  // namespace plumvale

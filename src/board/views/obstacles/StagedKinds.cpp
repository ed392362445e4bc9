/*
 * Adds to the staged obstacles what their base class does not cover: a frame name, the turning of
 * the firecracker, the fish's arrival, and the changes that the cracker box and the rabbit go
 * through between moves. Stages are read through `stagesLeft`, and clips are chosen to match them.
 * The methods that return a float give a duration in seconds.
 */
#include "board/views/obstacles/StagedKinds.h"

#include "core/text/Format.h"
#include "level/elements/CountingElements.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

/// The firecracker is drawn pointing right.
float firecrackerRotation(DirectionType way) {
    // Angles run clockwise from Right, which takes the default of 0: Down is 90 and Up is -90.
    switch (way) {
        case DirectionType::Up: return -90;
        case DirectionType::Left: return 180;
        case DirectionType::Down: return 90;
        case DirectionType::UpLeft: return -135;
        case DirectionType::UpRight: return -45;
        case DirectionType::DownLeft: return 135;
        case DirectionType::DownRight: return 45;
        default: return 0;
    }
}

}  // namespace

std::string ColoredBoxNode::getIconSpriteFrameName() const {
    // With no stage left there is no picture, and the name is empty.
    if (stagesLeft() < 1) return {};
    return util::Format("ColoredBox/{0}_{1}.png", toInt(getElementData()->getColorValue()), stagesLeft());
}

bool FirecrackerNode::initWithData(ElementData* data) {
    if (!StagedNode::initWithData(data)) return false;
    Node* turntable = place(makeGroup(), contentNode_);
    turntable->setScale(0.85f);
    turntable->setRotation(firecrackerRotation(getDirectionType()));
    // The base class has to set up the skeleton first. The offset is in the turntable's space, so
    // it turns along with the firecracker.
    place(getSpineAnimation(), turntable, {-6, 0});
    return true;
}

float FirecrackerNode::runExplodeAction() {
    play("Launch");
    return kElementBaseActionTime;
}

void SmallFishBoxNode::runFlyFishInAction() {
    // The record takes the fish at once, before the clip has played.
    getElementData()->setElementValue(kWithFish);
    playThenLoop("FlyFishIn", "IdleFish");
}

Vec2 SmallFishBoxNode::getFishInPosition() const {
    return contentNode_->toWorld(center() + units(-3, 63));
}

float RestlessNode::runBreakLockedAction() {
    markMatched();
    return StagedNode::runBreakLockedAction();
}

bool CrackerBoxNode::initWithData(ElementData* data) {
    if (!dynamic_cast<CrackerBoxData*>(data) || !StagedNode::initWithData(data)) return false;
    if (getCrackerBoxData()->getStatus() == CrackerBoxStatus::Closed) play("Closed");
    return true;
}

CrackerBoxData* CrackerBoxNode::getCrackerBoxData() const {
    return static_cast<CrackerBoxData*>(getElementData());
}

float CrackerBoxNode::switchStatus() {
    constexpr ElementValue kMostCrackers = 3;
    // A status other than Open counts as closed. It flips even when the stage lies outside 1 to 3
    // and no clip plays. A closed box with two stages left plays Open_2 and returns 0.66.
    const bool opens = getCrackerBoxData()->getStatus() != CrackerBoxStatus::Open;
    getCrackerBoxData()->setStatus(opens ? CrackerBoxStatus::Open : CrackerBoxStatus::Closed);
    if (stagesLeft() >= 1 && stagesLeft() <= kMostCrackers) {
        play(util::Format(opens ? "Open_{0}" : "Close_{0}", stagesLeft()));
    }
    return opens ? 0.66f : 0.4f;
}

float RabbitNode::runBreakAction() {
    markMatched();
    stopGestures();
    return takeHit();
}

// Looks at cover, lock and stage alone. The marks of `RestlessNode` are not checked here, so a
// caller that wants them respected has to ask for them itself.
bool RabbitNode::isAutoRecover() const {
    return !getElementData()->isCovered() && !getElementData()->isLocked() && stagesLeft() == 1;
}

float RabbitNode::runAutoRecoverAction() {
    // One stage left becomes two, in step with the Idle_2 loop. With two or more the value stays
    // as it is.
    if (stagesLeft() <= 1) getElementData()->setElementValue(stagesLeft() + 1);
    stopGestures();
    playThenLoop("Rollback", "Idle_2");
    return 0.4f;
}

}  // namespace plumvale

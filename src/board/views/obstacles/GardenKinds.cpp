/*
 * Shows a flower and a birdhouse as skeletons, where each action starts a named clip and returns a
 * time in seconds.
 */
#include "board/views/obstacles/GardenKinds.h"

namespace plumvale {

bool FlowerNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, SpineAnimationType::Flower, {0, -4})) return false;
    if (skeleton_) {
        skeleton_->setScale(0.97f);
        skeleton_->setSkin(data->getColorValue() == ColorValue::Red ? "White" : "Pink");
    }
    play(getElementType() == ElementType::FlowerBud ? "Idle" : "Flower", true);
    return true;
}

// The data becomes a flower at once, while the bud is still opening on screen, so code that reads
// the element type during the clip already sees Flower.
float FlowerNode::runBreakAction() {
    getElementData()->setElementType(ElementType::Flower);
    playThenLoop("Grow", "Flower");
    return 0.7f;
}

bool BirdhouseNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, UISpineFileID::Birdhouse)) return false;
    play("Idle");
    return true;
}

float BirdhouseNode::collectAction() {
    play("Collect");
    queue("Idle", false);
    return kElementBaseActionTime;
}

float BirdhouseNode::explodeAction() {
    play("Explode");
    return 0.6f;
}

}  // namespace plumvale

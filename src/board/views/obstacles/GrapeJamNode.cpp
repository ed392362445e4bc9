/*
 * Draws jam with a looping armature instead of an icon, and takes it away after a hit.
 */
#include "board/views/obstacles/GrapeJamNode.h"

#include "board/views/ViewParts.h"
#include "engine/action/Actions.h"

namespace plumvale {

GrapeJamNode* GrapeJamNode::createNewGrapeJamNode(ElementData* data) {
    GrapeJamNode* jam = buildElement<GrapeJamNode>(data);
    // Init has already started Normal, so this clip replaces it, and the callback set there brings
    // the loop back.
    if (jam && jam->armature_) jam->armature_->play("CreateGrapeJam");
    return jam;
}

bool GrapeJamNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    armature_ = placeArmature(GameAnimationType::GrapeJam, contentNode_, kCentered, "Normal", true,
                              [this](const std::string&) { armature_->play("Normal", true); });
    return true;
}

float GrapeJamNode::runBreakBarrierAction() {
    // The value is zero at once, though the armature stays until the actioning delay is over.
    getElementData()->setElementValue(0);
    run(act::after(getActioningDeleyTime(), [this] { discard(armature_); }));
    return getActioningDeleyTime() + 0.5f;
}

}  // namespace plumvale

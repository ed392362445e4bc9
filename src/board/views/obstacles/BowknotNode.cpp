/*
 * Shows a knot through an armature chosen by its layer count. Breaking lowers the value first and
 * plays a clip on the old armature; the clip's callback then builds the armature for the new
 * count.
 */
#include "board/views/obstacles/BowknotNode.h"

#include "board/views/ViewParts.h"

namespace plumvale {

bool BowknotNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    updateBowknotNode();
    return true;
}

float BowknotNode::runBreakAction() {
    getElementData()->setElementValue(wornDown(getElementData()->getElementValue()));
    if (armature_) armature_->play("Clear");
    return kElementBaseActionTime;
}

float BowknotNode::runBreakAllAction() {
    getElementData()->setElementValue(0);
    // Only "Clear" triggers the rebuild. When it stands in for "ClearAll", the rebuild finds the
    // value 0 and leaves no armature.
    if (armature_) armature_->play(armature_->hasAnimation("ClearAll") ? "ClearAll" : "Clear");
    return kElementBaseActionTime;
}

void BowknotNode::updateBowknotNode() {
    constexpr ElementValue kMostLayers = 5;
    discard(armature_);
    const ElementValue layers = getElementData()->getElementValue();
    // The old armature is already gone here, so a count outside 1 to 5 shows nothing.
    if (layers < 1 || layers > kMostLayers) return;
    armature_ = placeArmature(nthOf(GameAnimationType::TieClear1, layers), contentNode_, kCentered, "Wait", true,
                              [this](const std::string& movement) {
                                  if (movement == "Clear") updateBowknotNode();
                              });
}

}  // namespace plumvale

/*
 * Holds a row's selected state and shows it by fading a background child between zero and the
 * opacity it came with.
 */
#include "ui-lib/scroll/VTTableLayerCell.h"

#include "engine/action/Actions.h"

namespace vantor2d {

bool VTTableLayerCell::init(std::string identifier) {
    reuseIdentifier_ = std::move(identifier);
    return true;
}

void VTTableLayerCell::setSelected(bool selected, bool animated) {
    selected_ = selected;
    if (!selectedBackground_) return;
    // A fade still under way would otherwise go on changing the opacity set below.
    selectedBackground_->stopAllActions();
    const int opacity = selected ? backgroundOpacity_ : 0;
    if (animated) {
        selectedBackground_->run(act::fadeTo(0.5f, opacity));
    } else {
        selectedBackground_->setOpacity(opacity);
    }
}

void VTTableLayerCell::setSelectedBGNode(Node* node) {
    // Setting the same node again must stop here, or its faded opacity would be remembered as the
    // full one.
    if (node == selectedBackground_) return;
    removeChild(std::exchange(selectedBackground_, node));
    if (!node) return;

    node->setIgnoreAnchorForPosition(false);
    node->setAnchorPoint(anchor::kBottomLeft);
    node->setPosition({});
    // Read before the node is hidden, as `setSelected` returns to this value.
    backgroundOpacity_ = node->getOpacity();
    if (!selected_) node->setOpacity(0);
    addChild(node, -1);
}

void VTTableLayerCell::setContentSize(Size size) {
    Node::setContentSize(size);
    if (selectedBackground_) selectedBackground_->setContentSize(size);
}

}  // namespace vantor2d

#include "ui/layout/Fitting.h"

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

float swingOfButtons(const engine::Node& node) {
    float swing = 1;
    for (const engine::Node* up = &node; up; up = up->getParent()) {
        const auto* button = dynamic_cast<const MenuItemSpriteExt*>(up);
        if (button && button->getOriginalScale() > 0) swing *= button->getScaleY() / button->getOriginalScale();
    }
    return swing;
}

float shownScaleOfParents(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    if (!node.isOnStage() || !parent) return 1;
    const float swing = swingOfButtons(*parent);
    const float scale = swing > 0 ? parent->toWorldTransform().yAxis.length() / swing * phonePointsPerPoint() : 0;
    return scale > 0 ? scale : 1;
}

}  // namespace plumvale

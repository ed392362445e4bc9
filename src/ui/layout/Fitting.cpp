/*
 * Works out how large a node's parents show it, leaving out the passing scale of buttons and
 * dialogs in motion. One walk up the parents multiplies what each swinging node adds to its rest,
 * and the shown scale divides that product out of the world transform.
 */
#include "ui/layout/Fitting.h"

#include <optional>

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

/// The scale about which a node swings: a button's, and a dialog's container's; none for what does not swing.
std::optional<float> restingScale(const engine::Node& node) {
    if (const auto* button = dynamic_cast<const MenuItemSpriteExt*>(&node)) return button->getOriginalScale();
    const auto* dialog = dynamic_cast<const AlertBoard*>(node.getParent());
    if (dialog && dialog->getLayerContainer() == &node) return dialog->alertContainerScale();
    return std::nullopt;
}

}  // namespace

float swingAboutRest(const engine::Node& node) {
    float swing = 1;
    for (const engine::Node* up = &node; up; up = up->getParent()) {
        const std::optional<float> rest = restingScale(*up);
        // A button that rests at 0.8 and now stands at 0.88 adds a factor of 1.1; a rest of zero
        // cannot divide and is passed over.
        if (rest && *rest > 0) swing *= up->getScaleY() / *rest;
    }
    return swing;
}

float shownScaleOfParents(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    if (!node.isOnStage() || !parent) return 1;
    const float swing = swingAboutRest(*parent);
    // A parent at scale zero makes the swing zero, which must not divide; the zero taken instead
    // becomes 1 below.
    const float scale = swing > 0 ? parent->toWorldTransform().yAxis.length() / swing * phonePointsPerPoint() : 0;
    return scale > 0 ? scale : 1;
}

}  // namespace plumvale

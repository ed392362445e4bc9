/*
 * Lends one element at a time to an overlay: `remember` notes its parent, order and scales before
 * the move changes them, and `putBack` restores them.
 */
#include "merge-ui/guide/GuideLift.h"

#include "merge-ui/guide/GuideBaseLayer.h"
#include "ui/layout/Reparent.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

void GuideLift::remember(Node* element) {
    element_ = element;
    home_ = element->getParent();
    zOrder_ = element->getZOrder();
    scale_ = element->getScale();
    if (const auto* button = dynamic_cast<MenuItemSpriteExt*>(element)) originalScale_ = button->getOriginalScale();
}

void GuideLift::lift(MenuItemSpriteExt* button, GuideBaseLayer* overlay) {
    if (!button || !overlay || element_) return;
    remember(button);
    overlay->addMenuItem(button);
}

void GuideLift::lift(Node* card, GuideBaseLayer* overlay, int zOrder) {
    if (!card || !overlay || element_ || !card->getParent()) return;
    remember(card);
    const float scale = card->getParent()->toWorldTransform().xAxis.length() * scale_;
    reparent(card, overlay, zOrder);
    card->setScale(scale);
}

bool GuideLift::putBack() {
    // Emptied first, so a second call answers false; the local `Retained` holds the element while
    // it changes parents.
    const Retained<Node> element = std::exchange(element_, nullptr);
    if (!element) return false;
    const Retained<Node> home = std::exchange(home_, nullptr);
    auto* button = dynamic_cast<MenuItemSpriteExt*>(element.get());
    // A zoom still running would overwrite the scale set below.
    if (button) button->stopActionByTag(kMenuItemZoomActionTag);
    // An element that has no parent by now is not added anywhere; only its scales are restored.
    if (element->getParent() && home && element->getParent() != home) reparent(element, home, zOrder_);
    if (button) button->setOriginalScale(originalScale_);
    element->setScale(scale_);
    return true;
}

}  // namespace plumvale

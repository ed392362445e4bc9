/*
 * Stacks two face nodes on one menu item and shows whichever matches its on state.
 */
#include "ui/menus/RadioMenuItem.h"

#include "ui/layout/Place.h"

namespace plumvale {

bool RadioMenuItem::init(Face off, Face on, MenuCallback callback) {
    MenuItemSprite::init(Node::create(off.node ? off.node->getContentSize() : Size()), nullptr, nullptr,
                         std::move(callback));
    offNode_ = place(off.node, this);
    onNode_ = place(on.node, this);
    switchMenuItem(isOn_);
    return true;
}

void RadioMenuItem::switchMenuItem(bool on) {
    isOn_ = on;
    // The state is stored first, so `isOn` answers correctly even when a face is null.
    if (!offNode_ || !onNode_) return;
    offNode_->setVisible(!on);
    onNode_->setVisible(on);
}

}  // namespace plumvale

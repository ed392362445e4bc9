#include "hub/buttons/MessageMenuItem.h"

#include "ui/Kit.h"

namespace plumvale {

bool MessageMenuItem::initMenuItem() {
    // The letter sits in a box as large as the other buttons, so that it lines up with them in a column.
    Node* base = Node::create();
    base->setContentSize(unitSize(285, 265));
    place("MainMenuLayer/Button/button_message.png", base, {kMid, kMid});
    return initWithImage(base, nullptr);
}

}  // namespace plumvale

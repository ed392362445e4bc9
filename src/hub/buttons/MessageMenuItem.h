#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// A letter for a message to the player, with neither caption nor badge. No hub puts it in a column yet.
class MessageMenuItem : public MainMenuItem {
public:
    static MessageMenuItem* create() { return createItem<MessageMenuItem>(); }

    bool initMenuItem() override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

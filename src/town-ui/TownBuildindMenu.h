#pragma once

#include <vector>

#include "ui-lib/scroll/VTScrollMenu.h"

namespace plumvale {

/// A menu that finds its items as the town's map finds its buildings, but in the order in which they were added: a
/// building takes a touch only inside its outline, and a touch beside it goes on to the next item. A finger that slides
/// onto another item presses that one instead, until it has travelled the move-to-cancel distance. The map routes its
/// own touches, so no screen of the town shows one.
class TownBuildindMenu : public VTScrollMenu {
public:
    static TownBuildindMenu* create() { return make<TownBuildindMenu>(); }

    /// Also a child, with that z-order, which does not change the order in which it is tried.
    void addMenuItem(MenuItem* item, int zOrder);
    /// It stays a child, but takes no more touches.
    void removeMenuItem(MenuItem* item);

protected:
    MenuItem* itemAt(Vec2 worldPoint) const override;

private:
    std::vector<Retained<MenuItem>> touchItems_;
};

}  // namespace plumvale

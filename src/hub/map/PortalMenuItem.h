#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

/// The swirl at either end of a map section that leads to the neighbouring one.
class PortalMenuItem : public MenuItemSpriteExt {
public:
    static PortalMenuItem* create(int sectionID) { return build<PortalMenuItem>(sectionID); }
    bool init(int sectionID);

    /// The section it leads to.
    int getSectionID() const { return sectionID_; }

private:
    int sectionID_ = 0;
};

}  // namespace plumvale

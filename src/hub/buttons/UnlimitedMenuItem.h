#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The way from the map to the unlimited levels. While new main levels close the edition, it turns and counts down
/// the days that are left to play it; the hub hides it when they have run out.
class UnlimitedMenuItem : public MainMenuItem {
public:
    static UnlimitedMenuItem* create() { return createItem<UnlimitedMenuItem>(); }

    bool initMenuItem() override;
    int getRemainSeconds() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

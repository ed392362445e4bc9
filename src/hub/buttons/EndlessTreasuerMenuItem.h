#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The way to the mysterious treasure, with the time left in its edition; the hub hides it when that runs out.
class EndlessTreasuerMenuItem : public MainMenuItem {
public:
    static EndlessTreasuerMenuItem* create() { return createItem<EndlessTreasuerMenuItem>(); }

    bool initMenuItem() override;
    void initTimerLabel() override;
    int getRemainSeconds() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

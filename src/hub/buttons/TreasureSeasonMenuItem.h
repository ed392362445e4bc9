#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The season pass: the season's countdown, and a badge with the reached cards not yet claimed. Before the pass
/// unlocks, a grey preview without them.
class TreasureSeasonMenuItem : public MainMenuItem {
public:
    static TreasureSeasonMenuItem* create() { return createItem<TreasureSeasonMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    Vec2 getReminderPosition() const override;
    bool isPreview() const { return preview_; }

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    bool preview_ = false;
};

}  // namespace plumvale

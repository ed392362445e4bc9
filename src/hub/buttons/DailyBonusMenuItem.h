#pragma once

#include "core/events/Subscription.h"
#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The daily bonus: a badge and a swing while today's gift waits, otherwise the time to the next one.
class DailyBonusMenuItem : public MainMenuItem {
public:
    static DailyBonusMenuItem* create() { return createItem<DailyBonusMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    Vec2 getReminderPosition() const override;

    void onEnter() override;
    void onExit() override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    Subscription serverTime_;
};

}  // namespace plumvale

#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// The crown rush: the time left in its week, and a badge with the steps reached and not yet claimed.
class VaridAridMenuItem : public MainMenuItem {
public:
    static VaridAridMenuItem* create() { return createItem<VaridAridMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    Vec2 getReminderPosition() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

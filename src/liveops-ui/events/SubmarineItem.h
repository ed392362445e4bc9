#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class SubmarineData;

/// The submarine's button on the hubs: the time left in the day, and a badge whenever a video may be watched for the
/// next storey and one has loaded.
class SubmarineItem : public MainMenuItem {
public:
    static SubmarineItem* create() { return createItem<SubmarineItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    Vec2 getReminderPosition() const override;
    bool canWatchVideoAd() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    Retained<SubmarineData> submarineData_;
};

}  // namespace plumvale

#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class SpinVideoAdData;
class SpriteExt;

/// The way to the lucky wheel: its disc turns now and then, and it counts down the cool-down between videos.
class VideoSpinMenuItem : public MainMenuItem {
public:
    static VideoSpinMenuItem* create() { return createItem<VideoSpinMenuItem>(); }
    VideoSpinMenuItem();

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    bool canWatchVideoAd() const override;

    void setRepeatDiskAction(bool on);

private:
    void runDiskAction();

    ScopedSheet sheet_{kMergeCommonSheet};
    Retained<SpinVideoAdData> spinVideoAdData_;
    SpriteExt* diskSprite_ = nullptr;
    bool repeatDiskAction_ = false;
};

/// The paid lucky wheel's button: the wheel's face, standing still, under its title, with no action of its own. No hub
/// has a place for it, since the paid wheel's product is also the first piggy bank's.
class PaidSpineMenuItem : public MainMenuItem {
public:
    static PaidSpineMenuItem* create() { return createItem<PaidSpineMenuItem>(); }

    bool initMenuItem() override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

#pragma once

#include "hub/buttons/MainMenuItem.h"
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
    SpriteExt* getDiskSprite() const { return diskSprite_; }

private:
    void runDiskAction();

    ScopedSheet sheet_{"MainMenuLayer/MainMenuLayer"};
    Retained<SpinVideoAdData> spinVideoAdData_;
    SpriteExt* diskSprite_ = nullptr;
    bool repeatDiskAction_ = false;
};

}  // namespace plumvale

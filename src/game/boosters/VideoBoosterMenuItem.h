#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class SpriteExt;

/// The button that offers a booster for a video. The boosters that can be won take turns on its badge.
class VideoBoosterMenuItem : public MenuItemSpriteExt {
public:
    static VideoBoosterMenuItem* createWithTitle(const std::string& title, MenuCallback callback) {
        return build<VideoBoosterMenuItem>(title, std::move(callback));
    }
    bool init(const std::string& title, MenuCallback callback);

private:
    void updateRewardIcon();

    ScopedSheet sheet_{"Alert/VideoBoosterMenuItem"};
    SpriteExt* rewardIconSprite_ = nullptr;
    int rewardIconIndex_ = 1;
};

}  // namespace plumvale

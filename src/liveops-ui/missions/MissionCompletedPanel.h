#pragma once

#include "game/LevelExtras.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class ProgressNode;
class SpriteExt;

/// The banner that slides down from the top edge when a mission of the week reaches its target, over a level or on a
/// hub: its bar fills from what the player saw last, turns into a tick, and the banner slides away. It takes no
/// touches.
class MissionCompletedPanel : public MissionBannerBase {
public:
    static MissionCompletedPanel* create(Mission* mission, float scale) {
        return build<MissionCompletedPanel>(mission, scale);
    }
    bool init(Mission* mission, float scale);

    void showAction() override;
    void showActionDone();
    void dismissAction();
    virtual Mission* getMission() const { return completedMission_; }

private:
    float hiddenY() const;

    ScopedSheet sheet_{"Alert/MissionAlert/MissionAlert"};
    Retained<Mission> completedMission_;
    ProgressNode* bannerProgress_ = nullptr;
    SpriteExt* completedMark_ = nullptr;
};

}  // namespace plumvale

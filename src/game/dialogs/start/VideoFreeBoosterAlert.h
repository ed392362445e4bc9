#pragma once

#include "level/LevelTypes.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Presents the booster that a video has won. Play is the only way on, and the owner then leaves for the level.
class VideoFreeBoosterAlert : public AlertBoard {
public:
    SenderCallback<VideoFreeBoosterAlert> didClickPlayCallback;

    static VideoFreeBoosterAlert* create(BoosterType type) { return buildAlert<VideoFreeBoosterAlert>(type); }
    explicit VideoFreeBoosterAlert(BoosterType type) : boosterType_(type) {}

    bool createView() override;
    void onKeyBackClicked() override {}

private:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void createBooster();
    void playMenuItemAction();

    ScopedSheet sheet_{"Alert/VideoFreeBoosterAlert"};
    BoosterType boosterType_;
};

}  // namespace plumvale

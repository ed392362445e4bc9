#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/VideoSpinMenuItem.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

AdData* adData() {
    return DataManager::currentUser()->getAdData();
}

/// The lucky wheel, on the left while its videos are open to the player; now and then it opens by itself when a video
/// is ready, and always when a prize that it drew waits for its claim.
class VideoSpinEntry : public ButtonEntry<VideoSpinMenuItem, HubButtonSlot::VideoSpin, PopupCheck::VideoSpin> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        if (!adData()->isVideoActive(VideoAdType::Spin)) return nullptr;
        return createButton([this] { showVideoSpinAlert(); });
    }

private:
    bool checkFeaturePopup() override {
        SpinVideoAdData* counter = adData()->getSpinVideoAdData();
        // A prize that a video won and that was left before its claim is offered at once.
        if (counter->getOwedSegment()) return showVideoSpinAlert();
        if (!adData()->canWatchVideoAd(VideoAdType::Spin) || !RewardedVideo::isReady()) return false;
        if (!counter->checkAutoPop()) return false;
        counter->didAutoPop();
        return showVideoSpinAlert();
    }

    bool showVideoSpinAlert() {
        return hub_.openAlert(
            VideoSpinAlert::create(),
            {.hideSides = true, .restart = HubAlertOptions::Restart::Always, .selling = true, .closed = [this] {
                 if (item_) item_->updateMenuItem();
             }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeVideoSpinEntry(MainLayerBoard& hub) {
    return std::make_unique<VideoSpinEntry>(hub);
}

}  // namespace plumvale

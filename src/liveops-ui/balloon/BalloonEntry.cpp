/*
 * Runs a check every 10 seconds that sends a balloon across the hub when a video is left, its wait
 * is over and an ad is loaded. A tap on the balloon opens its dialog and stops the checks; closing
 * the dialog starts them again, at once or after a pause if the video was watched. The one balloon
 * button is made on the first flight and used again for later ones.
 */
#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/NavigationButtons.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/balloon/BalloonVideoAlert.h"
#include "platform/ads/AdManager.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr std::string_view kCheckKey = "balloonCheck";
constexpr std::string_view kResumeKey = "balloonResume";
constexpr float kCheckSeconds = 10;
/// After a gift, the next balloon waits this long at least.
constexpr float kPauseAfterGift = 60;
constexpr int kFlightTag = 10000;
/// In units a second.
constexpr float kFlightSpeed = 100;

VideoAdData* balloonCounter() {
    return DataManager::currentUser()->getAdData()->getVideoAdData(VideoAdType::Balloon);
}

/// Once the hub's chain has ended, a balloon crosses the screen whenever a video for its gift is ready.
class BalloonEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    void onPopupsDone() override { checkBalloonVideo(); }

private:
    void checkBalloonVideo() {
        if (!DataManager::currentUser()->getAdData()->isVideoActive(VideoAdType::Balloon)) return;
        balloonCounter()->checkResetVideoAdsCount();
        balloonMenu_ = hub_.createBalloonMenu();
        // Its skeleton is read on another thread now, rather than by the frame of its first flight.
        if (balloonCounter()->getVideoAdsRemainCount() >= 1)
            UISpineLoader::sharedInstance()->readAhead(UISpineFileID::BalloonVideoAd);
        startChecks();
    }

    void startChecks() {
        hub_.schedule(kCheckKey, kCheckSeconds, [this] { scheduleCheckBalloonVideo(); });
        // The first check runs at once instead of 10 seconds later. It has to follow the
        // scheduling, because it may cancel the timer when no videos are left; the other way
        // round, the timer would be set after that.
        scheduleCheckBalloonVideo();
    }

    void scheduleCheckBalloonVideo() {
        // A balloon in flight is known by the tag on its action, so a check that falls in
        // mid-flight doesn't send it back to the start.
        if (balloonVideoItem_ && balloonVideoItem_->getActionByTag(kFlightTag)) return;
        if (dynamic_cast<BalloonVideoAlert*>(hub_.getAlert())) return;
        VideoAdData* counter = balloonCounter();
        // With none left there is nothing to wait for, so the timer ends. The two cases below are
        // only a matter of time: they leave it running and the next check tries again.
        if (counter->getVideoAdsRemainCount() < 1) {
            hub_.unschedule(kCheckKey);
            return;
        }
        if (counter->getVideoAdsRemainSeconds() > 0) return;
        if (!RewardedVideo::isReady()) {
            AdManager::prepareAdVideo();
            return;
        }
        if (balloonMenu_) fly();
    }

    void fly() {
        if (!balloonVideoItem_) {
            balloonVideoItem_ = place(BalloonVideoAdMenuItem::create(), balloonMenu_);
            balloonVideoItem_->setCallback(withClick([this] { balloonVideoAdMenuItem(); }));
        }
        const auto [from, to] = hub_.getBalloonFlyPosition();
        balloonVideoItem_->setPosition(from);
        balloonVideoItem_->setVisible(true);
        // A path of 1500 units takes 1500 / 100 = 15 s, which outlasts the 10 s between checks;
        // the tag test above covers that.
        const float seconds = from.distanceTo(to) / units(kFlightSpeed);
        balloonVideoItem_->run(act::sequence(act::moveTo(seconds, to), act::delay(0), act::hide()), kFlightTag);
    }

    void balloonVideoAdMenuItem() {
        BalloonVideoAlert* alert = BalloonVideoAlert::create();
        // The dialog is held weakly, since it may be gone by the time this runs; it then counts as
        // not watched.
        hub_.openAlert(alert, {.hideSides = true, .closed = [this, alert = Weak(alert)] {
                                   const bool watched = alert && alert->isVideoAdCompleted();
                                   resumeChecks(watched);
                               }});
        // The tag covers the whole sequence, so stopping it also drops the hide at its end. The
        // balloon is therefore hidden by hand.
        balloonVideoItem_->stopActionByTag(kFlightTag);
        balloonVideoItem_->setVisible(false);
        hub_.unschedule(kCheckKey);
    }

    void resumeChecks(bool afterGift) {
        if (afterGift) {
            // Waits under a key of its own, apart from the repeating check. When it fires, the
            // first check follows at once, so a balloon can fly 60 s after the dialog closed.
            hub_.scheduleOnce(kResumeKey, kPauseAfterGift, [this] { startChecks(); });
        } else {
            startChecks();
        }
    }

    Menu* balloonMenu_ = nullptr;
    BalloonVideoAdMenuItem* balloonVideoItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeBalloonEntry(MainLayerBoard& hub) {
    return std::make_unique<BalloonEntry>(hub);
}

}  // namespace plumvale

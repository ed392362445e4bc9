/*
 * Keeps a button's badge in step with whether a video can be watched, through a repeated check and
 * advert events that both end in `updateVideoReminder`. The check runs while the badge is off and
 * stops once it is on; after that an event or a caller takes it off. `displayVideoRemind_` holds
 * what was last drawn.
 */
#include "ui/video/VideoReminderItem.h"

#include "engine/action/Actions.h"
#include "platform/ads/AdManager.h"

namespace plumvale {
namespace {

constexpr std::string_view kCheckKey = "videoReminder";
// The game needs a few frames to settle after an advert has given the screen back.
constexpr float kEventDelay = 0.1f;

}  // namespace

void VideoReminderItem::updateVideoReminder() {
    if (!isVideoReminderOffered()) return hiddenVideoReminder();
    if (canWatchVideoAd() && AdManager::isAdVideoCached(true)) return showVideoReminder();
    hiddenVideoReminder();
    startUpdateVideoReminder();
}

void VideoReminderItem::showVideoReminder() {
    // Draws only on a change, so calls that find the badge already on leave it alone.
    if (!std::exchange(displayVideoRemind_, true)) drawVideoReminder(true);
    stopUpdateVideoReminder();
}

void VideoReminderItem::hiddenVideoReminder() {
    if (std::exchange(displayVideoRemind_, false)) drawVideoReminder(false);
}

void VideoReminderItem::startUpdateVideoReminder() {
    // A check that finds no video comes through here again, and the running timer is kept rather
    // than restarted.
    if (!isVideoReminderOffered() || isScheduled(kCheckKey)) return;
    schedule(kCheckKey, checkSeconds_, [this] { updateVideoReminder(); });
}

void VideoReminderItem::stopUpdateVideoReminder() {
    unschedule(kCheckKey);
}

void VideoReminderItem::drawVideoReminder(bool shown) {
    if (shown) {
        showReminder();
    } else {
        hiddenReminder();
    }
}

void VideoReminderItem::listenToVideoEvents() {
    for (const std::string_view event :
         {kAdVideoCallbackEventDidCache, kAdVideoCallbackEventDidDismiss, kAdVideoCallbackEventDidShowFailed}) {
        listen(event, [this] { run(act::after(kEventDelay, [this] { updateVideoReminder(); })); });
    }
}

}  // namespace plumvale

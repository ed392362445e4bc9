#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace plumvale {

/// A button that wears a badge while a rewarded video can be watched for it. While the badge is off it looks again
/// every few seconds, so that a video that loads late or a cool-down that ends puts it on.
class VideoReminderItem : public Listening<MenuItemSpriteExt> {
public:
    void updateVideoReminder();
    void showVideoReminder();
    void hiddenVideoReminder();
    void startUpdateVideoReminder();
    void stopUpdateVideoReminder();
    bool isDisplayVideoRemind() const { return displayVideoRemind_; }

    /// Whether the button's placement allows a video now, whether or not one has loaded.
    virtual bool canWatchVideoAd() const { return false; }

protected:
    explicit VideoReminderItem(float checkSeconds) : checkSeconds_(checkSeconds) {}

    /// When not, the badge stays off and nothing is looked for.
    virtual bool isVideoReminderOffered() const { return true; }
    /// Puts the badge on or takes it off; by default the button's own reminder.
    virtual void drawVideoReminder(bool shown);
    /// Looks again a moment after a video has loaded, closed or failed to show.
    void listenToVideoEvents();

private:
    float checkSeconds_;
    bool displayVideoRemind_ = false;
};

}  // namespace plumvale

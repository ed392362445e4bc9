#pragma once

#include "ui/video/VideoReminderItem.h"

namespace plumvale {

class AnimateLabel;
class SpriteExt;

/// The coin counter of dialogs and event screens. It follows the player's coins, and while it shows its plus sign it
/// wears a badge whenever a video for free coins can be watched.
class CoinStoreMenuItem : public VideoReminderItem {
public:
    static CoinStoreMenuItem* create() { return build<CoinStoreMenuItem>(); }
    CoinStoreMenuItem();
    /// A subclass with other art has an `init` of its own, which sets the three nodes and calls `updateMenuItem`.
    bool init();

    void updateMenuItem(bool animated);
    void showAddIconSprite() { setAddIconShown(true); }
    void hiddenAddIconSprite() { setAddIconShown(false); }

    bool canWatchVideoAd() const override;
    /// Where coins fly to: in world space, or else in the counter's own.
    Vec2 getCoinIconPosition(bool world) const;

protected:
    bool isVideoReminderOffered() const override;
    void drawVideoReminder(bool shown) override;
    virtual Vec2 getVideoReminderPosition() const;

    SpriteExt* coinIconSprite_ = nullptr;
    SpriteExt* addIconSprite_ = nullptr;
    AnimateLabel* coinsLabel_ = nullptr;

private:
    void setAddIconShown(bool shown);

    Node* videoReminderArmature_ = nullptr;
    bool isShowAddIcon_ = true;
};

}  // namespace plumvale

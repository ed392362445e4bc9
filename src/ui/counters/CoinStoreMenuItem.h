#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class AnimateLabel;
class SpriteExt;

/// The coin counter of dialogs and event screens. It follows the player's coins, and while it shows its plus sign it
/// wears a badge whenever a video for free coins can be watched.
class CoinStoreMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static CoinStoreMenuItem* create() { return build<CoinStoreMenuItem>(); }
    CoinStoreMenuItem();
    /// A subclass with other art has an `init` of its own, which sets the three nodes and calls `updateMenuItem`.
    bool init();

    void updateMenuItem(bool animated);
    void showAddIconSprite() { setAddIconShown(true); }
    void hiddenAddIconSprite() { setAddIconShown(false); }
    /// Where collected coins fly to.
    Vec2 getCoinIconPosition(bool inWorld) const;

    void updateVideoReminder();
    void showVideoReminder();
    void hiddenVideoReminder();
    void startUpdateVideoReminder();
    void stopUpdateVideoReminder();
    bool isDisplayVideoRemind() const { return displayVideoRemind_; }

protected:
    virtual Vec2 getVideoReminderPosition() const;

    SpriteExt* coinIconSprite_ = nullptr;
    SpriteExt* addIconSprite_ = nullptr;
    AnimateLabel* coinsLabel_ = nullptr;

private:
    void setAddIconShown(bool shown);

    Node* videoReminderArmature_ = nullptr;
    bool isShowAddIcon_ = true;
    bool displayVideoRemind_ = false;
};

}  // namespace plumvale

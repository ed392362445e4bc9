#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class SpriteExt;

/// A step of the dream ladder on its map. Only the current one can be tapped, and it carries the gift that its win
/// offers.
class DreamlandLevelMenuItem : public MenuItemSpriteExt {
public:
    enum class Status { Locked = 1, Current = 2, Passed = 3 };

    static DreamlandLevelMenuItem* createWithLevelID(int levelID, Status status) {
        return build<DreamlandLevelMenuItem>(levelID, status);
    }
    bool init(int levelID, Status status) { return initWithLevelID(levelID, status); }
    bool initWithLevelID(int levelID, Status status);

    /// Of a step, with the current step of the ladder.
    static Status statusOf(int levelID, int currentLevelID);

    int getLevelID() const { return levelID_; }
    Status getStatus() const { return status_; }
    SpriteExt* getGiftBadge() const { return giftBadge_; }
    /// Redraws it, awake exactly when current.
    void updateStatus(Status status);
    void updateLevelMenuItem();
    /// The burst of opening, after which it is current.
    void runUnlockAction();

private:
    bool isFlipped() const;
    void updateLevelBgSprite();
    void updateLevelLabel();
    void updateGiftSprite();

    ScopedSheet sheet_{"DreamlandLayer/DreamlandLayer"};
    int levelID_ = 1;
    Status status_ = Status::Locked;
    SpriteExt* levelBgSprite_ = nullptr;
    VTLabelSpriteFrame* levelLabel_ = nullptr;
    SpriteExt* giftBadge_ = nullptr;
};

}  // namespace plumvale

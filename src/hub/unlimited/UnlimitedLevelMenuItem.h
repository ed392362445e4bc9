#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace engine {
class Armature;
}
namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class SpriteExt;

/// The stone of one of the fifteen unlimited levels: its number, open or locked.
class UnlimitedLevelMenuItem : public MenuItemSpriteExt {
public:
    enum class Status { Open = 1, Locked = 2 };

    static UnlimitedLevelMenuItem* createWithLevelID(int index, Status status) {
        return build<UnlimitedLevelMenuItem>(index, status);
    }
    bool init(int index, Status status);

    int getLevelID() const { return levelID_; }
    Status getStatus() const { return status_; }
    void updateStatus(Status status);
    /// The burst of opening now, the glow of the current level a moment later.
    void runUnlockAction();
    void showUnlockLevelEffect();
    void showCurrentLevelEffect();

private:
    void updateLook();

    int levelID_ = 1;
    Status status_ = Status::Locked;
    SpriteExt* background_ = nullptr;
    VTLabelSpriteFrame* numberLabel_ = nullptr;
    Weak<Armature> currentLevelEffect_;
    /// It removes itself when it has played.
    Weak<Armature> unlockEffect_;
};

}  // namespace plumvale

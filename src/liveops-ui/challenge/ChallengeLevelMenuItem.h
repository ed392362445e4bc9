#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class LabelExt;
class SpriteExt;

/// A level of a challenge on its stage's map, numbered within the stage. Only the current one can be tapped; the
/// enabled state is the one it was made with, so that an unlock redraws it without waking it.
class ChallengeLevelMenuItem : public MenuItemSpriteExt {
public:
    enum class Status { Passed = 1, Current = 2, Locked = 3 };

    static ChallengeLevelMenuItem* createWithLevelID(int levelID, Status status) {
        return build<ChallengeLevelMenuItem>(levelID, status);
    }
    bool init(int levelID, Status status) { return initWithLevelID(levelID, status); }
    bool initWithLevelID(int levelID, Status status);

    int getLevelID() const { return levelID_; }
    Status getStatus() const { return status_; }
    void updateStatus(Status status);
    void updateLevelMenuItem();
    /// The burst of opening, after which it shows as current.
    void runUnlockAction();

    /// Of a level, with the current level of the challenge.
    static Status statusOf(int levelID, int currentLevelID);

private:
    void updateLevelBgSprite();
    void updateLevelLabel();

    ScopedSheet sheet_{"ChallengeLevels/ChallengeLevelMenuItem"};
    int levelID_ = 1;
    Status status_ = Status::Locked;
    SpriteExt* background_ = nullptr;
    LabelExt* numberLabel_ = nullptr;
};

}  // namespace plumvale

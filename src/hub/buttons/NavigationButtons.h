#pragma once

#include "ui/counters/MainBasePanel.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

// The buttons that lead from a hub to another screen, or fly across it.

namespace plumvale {

class LabelExt;

/// The way to the town, locked with the level that opens it until the merge game is open. Its look is chosen once:
/// the hub makes its buttons anew whenever it is shown.
class TownMapMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static TownMapMenuItem* create() { return build<TownMapMenuItem>(); }
    bool init();
    void createLockedLabel();

protected:
    Vec2 getReminderPosition() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    LabelExt* lockedLabel_ = nullptr;
};

/// The way into the merge game, locked with the level that opens it until then. While its energy is full, a plate
/// with a bolt says that producers are waiting.
class MergeMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static MergeMenuItem* create() { return build<MergeMenuItem>(); }
    bool init() { return initMenuItem(); }
    bool initMenuItem();
    void createLockedLabel();
    void updateEnergyReminder();
    void showEnergyReminder();
    void hiddenEnergyReminder();
    bool isEnergyReminderShown() const;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    LabelExt* lockedLabel_ = nullptr;
    Node* energyReminder_ = nullptr;
};

/// The balloon that offers a video for a gift. The hub flies it across the screen.
class BalloonVideoAdMenuItem : public MenuItemSpriteExt {
public:
    static BalloonVideoAdMenuItem* create() { return build<BalloonVideoAdMenuItem>(); }
    bool init();
};

/// The way to the album of merge items, counting the rewards that wait there.
class MergeCollectionMenuItem : public MenuItemSpriteExt {
public:
    static MergeCollectionMenuItem* create() { return build<MergeCollectionMenuItem>(); }
    bool init();
    void checkReminder();

protected:
    Vec2 getReminderPosition() const override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale

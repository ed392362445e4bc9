#pragma once

#include "ui/counters/MainBasePanel.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace engine {
class ProgressView;
}

namespace vantor2d {
class VTLabelSpriteFrame;
}

// The buttons of the top bar beside its counters.

namespace plumvale {

/// A gear, with a dot while the profile has a new avatar or frame to show.
class MainSettingsMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static MainSettingsMenuItem* create() { return build<MainSettingsMenuItem>(); }
    bool init();

    void onEnter() override;

protected:
    Vec2 getReminderPosition() const override;
    float getReminderScale() const override { return 0.8f; }

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    void showReminderIfNew();
};

/// The town's level, with a ring of its progress to the next one. It takes no taps.
class MainTownLevelMenuItem : public MenuItemSpriteExt {
public:
    static MainTownLevelMenuItem* create() { return build<MainTownLevelMenuItem>(); }
    bool init();

    void updateMenuItem(bool animated);
    ProgressView* getProgress() const { return progress_; }

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    VTLabelSpriteFrame* levelLabel_ = nullptr;
    ProgressView* progress_ = nullptr;
};

/// The merge store, with a badge while its shelf has something new. Until then it asks again every minute.
class MainShopMenuItem : public MenuItemSpriteExt {
public:
    static MainShopMenuItem* create() { return build<MainShopMenuItem>(); }
    bool init();

    void updateReminder();
    /// The player has looked: the badge goes until the next `updateReminder`.
    void didReminder();
    void startUpdateReminder();
    void stopUpdateReminder();
    bool isDisplayReminder() const { return displayReminder_; }
    bool isUpdatingReminder() const { return updatingReminder_; }

protected:
    Vec2 getReminderPosition() const override;
    float getReminderScale() const override { return 0.8f; }

private:
    void doUpdatingReminder() { updateReminder(); }

    ScopedSheet sheet_{kMergeCommonSheet};
    bool updatingReminder_ = false;
    bool displayReminder_ = false;
};

}  // namespace plumvale

#pragma once

#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// What tells one event mode's button on the level map from another's.
struct EventModeButton {
    const char* picture;
    /// Before the mode unlocks: no title and no countdown.
    const char* previewPicture;
    /// The mode is open to players above this level.
    int unlockLevel;
    /// False while the player has no such record.
    bool (*isActive)();
    /// Of the edition under way; 0 or less when none is.
    int (*remainSeconds)();
};

/// The way from the level map to an event mode, counting down its edition; before the mode unlocks, a preview. The
/// picture is chosen when the button is built.
class EventModeMenuItem : public MainMenuItem {
public:
    explicit EventModeMenuItem(const EventModeButton& row) : row_(row) {}

    bool initMenuItem() override;
    int getRemainSeconds() const override;
    bool isPreview() const { return preview_; }

private:
    const EventModeButton& row_;
    ScopedSheet sheet_{kMergeCommonSheet};
    bool preview_ = false;
};

}  // namespace plumvale

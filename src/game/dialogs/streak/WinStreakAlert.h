#pragma once

#include "game/dialogs/streak/WinStreakArt.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Explains the win streak, with its three boxes and what each holds.
class WinStreakAlert : public AlertBoard {
public:
    static WinStreakAlert* create() { return buildAlert<WinStreakAlert>(); }
    WinStreakAlert();

    bool createView() override;
    /// For the opener's `didDismissCallback`: the dialog was left by Play.
    bool didClickPlay() const { return didClickPlay_; }

private:
    void playMenuItemAction();

    ScopedSheet sheet_{kWinStreakSheet};
    bool didClickPlay_ = false;
};

}  // namespace plumvale

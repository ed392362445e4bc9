#pragma once

#include <functional>

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Tells a player who has passed every level that a new edition of the unlimited levels is open, and leads there.
class UnlimitedLevelOpenAlert : public AlertBoard {
public:
    /// Set by the hub: the way to the unlimited levels.
    std::function<void()> playCallback;

    static UnlimitedLevelOpenAlert* create() { return buildAlert<UnlimitedLevelOpenAlert>(); }
    UnlimitedLevelOpenAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_9.webp"}) {}

    void load() override;
    void unload() override;
    bool createView() override;

private:
    void playMenuItemAction();
};

}  // namespace plumvale

#pragma once

#include "core/Prelude.h"
#include "engine/system/Application.h"

namespace plumvale {

/// The first game object that runs: it readies the engine, shows the splash, and saves whenever the app leaves the
/// screen.
class GameApplication : public ApplicationDelegate {
public:
    /// A developer start shows the developer menu in place of the game.
    explicit GameApplication(bool developer) : developer_(developer) {}
    ~GameApplication() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onEnd() override;

private:
    bool developer_;
};

}  // namespace plumvale

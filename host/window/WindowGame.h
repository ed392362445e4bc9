#pragma once

#include <memory>

#include "host/common/Installation.h"
#include "host/common/Options.h"
#include "host/java/JavaSide.h"

namespace engine {
class Surface;
}

namespace host {

/// The game in a desktop window, as a player runs it: its data folder held, the window open, the phone's side started
/// and the game launched. A process can launch one.
class WindowGame {
public:
    /// Null when it cannot start; what keeps it from its data folder is said in a box too, for a player who started it
    /// from a launcher, whose standard error nobody reads.
    static std::unique_ptr<WindowGame> launch(const Options& options);
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;
    ~WindowGame();

    /// Steps and draws the game as real time passes, until the window is closed or the process is told to end. Then
    /// the game goes to the background, which saves, and ends in what is left of the way out's time.
    void play();

private:
    WindowGame() = default;

    // First made and last destroyed: the data folder's lock outlasts the game, which stops its writers as it goes.
    std::unique_ptr<Installation> installation_;
    std::unique_ptr<engine::Surface> surface_;
    std::unique_ptr<JavaSide> javaSide_;
};

}  // namespace host

#pragma once

#include <functional>

namespace engine {

/// The one thread that runs the game, and the way to reach it from any other.
class EngineThread {
public:
    static bool isCurrent();

    /// Runs `work` on the engine thread at the start of the next step. Safe from any thread.
    static void post(std::function<void()> work);
    /// Runs what has been posted so far. The stage calls this.
    static void runPosted();

    /// Blocks until no `BackgroundWork` exists.
    static void waitForBackgroundWork();
    /// The real seconds that `waitForBackgroundWork` has blocked, in all: what a virtual clock costs, which the window
    /// never spends.
    static double secondsWaitedForBackgroundWork();
};

/// Marks work under way on another thread. On the virtual clock the next step waits until all of it is done, so that a
/// run can be repeated. Post the result before letting go of the mark.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();
};

}  // namespace engine

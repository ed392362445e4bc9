#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/system/FileFaults.h"

namespace engine {

/// Stops the first change of a file from now on that it is given, in the thread that makes it, until `letGo` or the
/// end of this object. Hold only another thread than the test's: the held change holds up every other.
class HeldChange {
public:
    using Picks = std::function<bool(const FileFaults::Step&)>;
    explicit HeldChange(Picks picks = [](const FileFaults::Step&) { return true; });
    HeldChange(const HeldChange&) = delete;
    HeldChange& operator=(const HeldChange&) = delete;
    ~HeldChange();

    /// Waits until a thread stands in that change.
    void waitUntilHeld();
    void letGo();

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace engine

#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace plumvale {

/// Stops the save writer, at its own pace, in the first change of a file that it makes from now on, until `letGo` or
/// the end of this object: what the game commits meanwhile waits, and joins into one commit.
class HeldWriter {
public:
    HeldWriter();
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;
    ~HeldWriter();

    /// Waits until the writer stands in that change.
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

}  // namespace plumvale

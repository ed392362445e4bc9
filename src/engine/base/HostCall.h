#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// One call of the host into the game, run in one go: a step of the stage, or one input event. Work that the game puts
/// off with `atEnd` runs when the outermost call ends, before the host goes on. Engine thread only.
class HostCall {
public:
    HostCall();
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;
    ~HostCall();

    static bool isUnderWay();
    /// The number of the outermost call under way, counted from 1 in each process; 0 between calls.
    static std::uint64_t number();
    /// Runs the work once the call under way ends, after the work put off before it; at once between calls.
    static void atEnd(std::function<void()> work);
};

}  // namespace engine

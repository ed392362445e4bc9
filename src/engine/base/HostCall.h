#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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
    /// The number of the outermost call under way, counted from 1 in each process; 0 between calls. Any thread.
    static std::uint64_t number();
    /// Runs the work once the call under way ends, after the work put off before it; at once between calls.
    static void atEnd(std::function<void()> work);

    /// While it lives, `number` gives this thread the number of the call that its work was made by, as a thread that
    /// writes a call's saves after the call has ended. Any thread.
    class WorkOf {
    public:
        explicit WorkOf(std::uint64_t call);
        WorkOf(const WorkOf&) = delete;
        WorkOf& operator=(const WorkOf&) = delete;
        ~WorkOf();

    private:
        std::optional<std::uint64_t> outer_;
    };
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The running actions of one node. Lists advance in the order in which they got their first action, and each list in
/// start order; the board relies on this to decide ties.
class ActionList {
public:
    explicit ActionList(Node& owner) : owner_(owner) {}
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList();

    void start(Action& action);
    void stop(Action* action);
    void stopAll();
    Action* find(int tag) const;
    int count() const { return running_; }

    /// Advances every list by one step.
    static void stepAll();
    /// Whether the action now being advanced has been stopped by one of its own callbacks.
    static bool currentWasStopped();

private:
    struct Slot {
        Retained<Action> action;  ///< Null once it has ended.
        std::uint64_t startedInStep = 0;
        int steps = 0;
    };

    void step();
    void advance(std::size_t slot);
    void end(std::size_t slot);
    void leaveQueue();

    static constexpr std::size_t kNotQueued = static_cast<std::size_t>(-1);

    Node& owner_;
    std::vector<Slot> slots_;
    std::size_t queueIndex_ = kNotQueued;
    int running_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string_view>

namespace engine {

class Node;

/// Timers, keyed by a target and a key. They tick in the order in which they were first scheduled, after the actions.
/// Nodes use `Node::schedule`; anything else holds a `Timer`.
class Scheduler {
public:
    enum class Repeat { Once, Forever };

    /// The first tick comes after one interval; 0 is every step. Scheduling again restarts the timer. With a `node`
    /// it waits while that node is off stage or paused, and keeps the node alive during a tick.
    static void schedule(const void* target, std::string_view key, float interval, Repeat repeat,
                         std::function<void()> tick, Node* node = nullptr);
    static void unschedule(const void* target, std::string_view key);
    static void unscheduleAll(const void* target);
    static bool isScheduled(const void* target, std::string_view key);

    static void step();
};

/// A timer that ends with its owner. It may be stopped, restarted or destroyed from its own tick.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void every(float interval, std::function<void()> tick) {
        Scheduler::schedule(this, {}, interval, Scheduler::Repeat::Forever, std::move(tick));
    }
    void after(float delay, std::function<void()> tick) {
        Scheduler::schedule(this, {}, delay, Scheduler::Repeat::Once, std::move(tick));
    }
    void stop() { Scheduler::unscheduleAll(this); }
    bool isRunning() const { return Scheduler::isScheduled(this, {}); }
};

}  // namespace engine

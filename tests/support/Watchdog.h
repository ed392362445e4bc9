#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace plumvale {

/// Ends the process with a line that names what hangs, unless it is dismissed within that many seconds of real time.
/// A long run of many cases in one process then stops at the case that hangs and names it, where it would otherwise
/// wait for the timeout of the whole run.
///
///     const Watchdog watchdog("level 2340", 600);
class Watchdog {
public:
    /// The process's exit code when it fires.
    static constexpr int kHung = 124;

    Watchdog(std::string what, double seconds);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    std::mutex mutex_;
    std::condition_variable dismissal_;
    bool dismissed_ = false;
    std::thread thread_;
};

}  // namespace plumvale

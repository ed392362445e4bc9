/*
 * A thread sleeps on a condition variable until the destructor dismisses it or the time runs out,
 * and in the latter case ends the whole process.
 */
#include "support/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace plumvale {

Watchdog::Watchdog(std::string what, double seconds)
    : thread_([this, what = std::move(what), seconds] {
          std::unique_lock lock(mutex_);
          if (dismissal_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return dismissed_; })) return;
          std::fprintf(stderr, "%s hangs: it has run for more than %g seconds\n", what.c_str(), seconds);
          std::fflush(stderr);
          // _Exit runs no destructors or exit handlers, so whatever hangs cannot hold up the end.
          std::_Exit(kHung);
      }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        dismissed_ = true;
    }
    dismissal_.notify_one();
    thread_.join();
}

}  // namespace plumvale

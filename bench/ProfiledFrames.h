#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <set>

namespace bench {

/// Has a profiler record only some frames of a run: those numbered in `PLUMVALE_PROFILE_FRAMES` ("7527,8190"), which
/// it switches on for through the pipes named in `PLUMVALE_PERF_CONTROL` ("CONTROL,ACK"), those of
/// `perf record --control fifo:CONTROL,ACK --delay -1`. Without both it does nothing.
class ProfiledFrames {
public:
    ProfiledFrames();
    /// Called as each frame ends, numbered from 0: the profiler records the steps and drawing of the listed frames.
    void ended(std::size_t frame);

private:
    void profile(bool on);

    using File = std::unique_ptr<FILE, int (*)(FILE*)>;
    std::set<std::size_t> frames_;
    File control_{nullptr, fclose};
    File ack_{nullptr, fclose};
    bool on_ = false;
};

}  // namespace bench

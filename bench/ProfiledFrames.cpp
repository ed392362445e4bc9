/*
 * Has a profiler record only the listed frames, through a pair of pipes. The constructor sets the
 * state for frame 0, and each ended() call sets it for the frame after.
 */
#include "ProfiledFrames.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>

namespace bench {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ProfiledFrames::ProfiledFrames() {
    std::istringstream frames(environment("PLUMVALE_PROFILE_FRAMES"));
    for (std::string frame; std::getline(frames, frame, ',');) frames_.insert(std::stoul(frame));
    const std::string pipes = environment("PLUMVALE_PERF_CONTROL");
    const std::size_t comma = pipes.find(',');
    if (frames_.empty() || comma == std::string::npos) return;
    // The profiler opens both as it starts, so neither waits.
    control_.reset(fopen(pipes.substr(0, comma).c_str(), "w"));
    ack_.reset(fopen(pipes.substr(comma + 1).c_str(), "r"));
    profile(frames_.contains(0));
}

void ProfiledFrames::ended(std::size_t frame) {
    // With 5 and 6 listed, ended(4) enables, ended(5) sends nothing and ended(6) disables.
    profile(frames_.contains(frame + 1));
}

void ProfiledFrames::profile(bool on) {
    if (!control_ || !ack_ || on == on_) return;
    on_ = on;
    fputs(on ? "enable\n" : "disable\n", control_.get());
    // Unflushed, the command could stay in the buffer while the read below waits for its answer.
    fflush(control_.get());
    // The profiler answers once it has done it.
    char answer[16];
    std::ignore = fgets(answer, sizeof answer, ack_.get());
}

}  // namespace bench

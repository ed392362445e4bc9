/*
 * Keeps the time of the current clip, starts queued ones and blends poses across a change of clip.
 * Advancing finds the end of the current round; when it is reached, the next entry begins with the
 * time left over, and the old one goes on running for the fade. Poses are worked out from these
 * times on request.
 */
#include "engine/animation/Track.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Eighteen steps of 1/60 s must end a clip of 0.3 s, however their sum is rounded.
constexpr float kTimeSlack = 1e-3f;

int roundsPlayed(const Track::Entry& entry) {
    // The duration must be above zero. With 0.3 s, a time of 0.2999 already counts as one round.
    return static_cast<int>((entry.time + kTimeSlack) / entry.clip->duration);
}

}  // namespace

float Track::Entry::timeInClip() const {
    // Also keeps fmod from dividing by zero.
    if (!clip || clip->duration <= 0) return 0;
    return loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration);
}

void Track::set(const Clip& clip, bool loop) {
    queue_.clear();
    begin({&clip, loop});
}

void Track::add(const Clip& clip, bool loop) {
    if (isAtRest()) {
        begin({&clip, loop});
    } else {
        queue_.push_back({&clip, loop});
    }
}

void Track::seek(float time) {
    if (!current_.clip) return;
    current_.time = std::max(time, 0.f);
    // Ends any fade, so that the new time shows unblended.
    fadeSeconds_ = 0;
    if (time < current_.clip->duration) ended_ = false;
}

void Track::setCrossFade(const Clip& from, const Clip& to, float seconds) {
    // begin takes the first match, so an older entry for the pair has to go.
    std::erase_if(crossFades_, [&](const CrossFade& fade) { return fade.from == &from && fade.to == &to; });
    crossFades_.push_back({&from, &to, seconds});
}

void Track::begin(const Entry& entry) {
    const auto fade = std::ranges::find_if(crossFades_, [&](const CrossFade& candidate) {
        return candidate.from == current_.clip && candidate.to == entry.clip;
    });
    fadeSeconds_ = fade == crossFades_.end() ? 0 : fade->seconds;
    // The fade is looked up and the old entry saved before `current_` is overwritten.
    fadingOut_ = current_;
    current_ = entry;
    ended_ = false;
}

std::optional<Track::Entry> Track::advance(float seconds) {
    if (!current_.clip) return std::nullopt;
    const Entry before = current_;
    current_.time += seconds;
    fadingOut_.time += seconds;
    // Time has already moved on, so a finished one-shot still carries a fade forward but is not
    // reported twice.
    if (ended_) return std::nullopt;

    const float duration = current_.clip->duration;
    const bool repeats = current_.loop && duration > 0;
    // Counted from the time before this step: at 0.7 s of a 0.3 s loop, two rounds are done and
    // the next ends at 0.9.
    const float end = repeats ? static_cast<float>(roundsPlayed(before) + 1) * duration : duration;
    if (current_.time + kTimeSlack < end) return std::nullopt;

    const Entry finished = current_;
    ended_ = !repeats;
    if (!queue_.empty()) {
        Entry next = queue_.front();
        queue_.erase(queue_.begin());
        // A 0.3 s clip that reaches 0.35 starts the next at 0.05. The slack can make the
        // difference negative, hence the limit.
        next.time = std::max(finished.time - end, 0.f);
        begin(next);
    }
    return finished;
}

void Track::pose(const Rig& rig, std::vector<BonePose>& pose) const {
    rig.poseAt(current_.clip, current_.timeInClip(), pose);
    // Without a fade this returns before the division by `fadeSeconds_` below.
    if (current_.time >= fadeSeconds_) return;

    // Kept between calls to reuse its memory, and shared by all tracks, so calls must not overlap
    // on different threads.
    static std::vector<BonePose> earlier;
    rig.poseAt(fadingOut_.clip, fadingOut_.timeInClip(), earlier);
    // At 0.05 s of a 0.2 s fade, the new pose counts for a quarter.
    const float share = current_.time / fadeSeconds_;
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
            float& value = pose[bone].values[channel];
            value = std::lerp(earlier[bone].values[channel], value, share);
        }
    }
}

}  // namespace engine

/*
 * Bakes the tweens of a clip into keyframes. Each bone that is revealed or has a tween is sampled
 * over the whole clip, then every channel is thinned out by itself. Channels that stay at their
 * rest value get no curve.
 */
#include "pack/animation/ClipDraft.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/Stage.h"

namespace pack {
namespace {

using engine::BonePose;
using engine::Channel;
using engine::Keyframe;

/// How far a channel may stray from its samples, in the order of `Channel`: well under what the eye can follow.
constexpr std::array<float, engine::kChannelCount> kTolerances = {0.05f, 0.05f, 0.15f, 0.001f, 0.001f, 0.01f, 0.01f};

// Needs samples at two different times at least, or the share divides by zero; `thinOut` passes
// three or more.
bool isStraight(std::span<const Keyframe> samples, float tolerance) {
    const Keyframe first = samples.front();
    const Keyframe last = samples.back();
    return std::ranges::all_of(samples, [&](Keyframe sample) {
        const float share = (sample.time - first.time) / (last.time - first.time);
        // What is hidden has to be hidden outright.
        const float allowed = sample.value == 0 ? 0 : tolerance;
        return std::abs(std::lerp(first.value, last.value, share) - sample.value) <= allowed;
    });
}

// Stretches a line from the last key until some sample strays from it, then sets a key one sample
// earlier. The values 0, 1, 2, 2, 2 keep only the first and third samples: the last is dropped as
// it equals the last key. A constant channel shrinks to one key.
std::vector<Keyframe> thinOut(std::span<const Keyframe> samples, float tolerance) {
    std::vector<Keyframe> keys = {samples.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < samples.size(); ++to) {
        if (isStraight(samples.subspan(from, to - from + 1), tolerance)) continue;
        from = to - 1;
        keys.push_back(samples[from]);
    }
    if (samples.back().value != keys.back().value) keys.push_back(samples.back());
    return keys;
}

std::vector<BonePose> samplePoses(const ClipDraft& clip, int bone, BonePose rest) {
    if (clip.revealed.contains(bone)) rest[Channel::Opacity] = 1;
    // At least one step, so the share below never divides by zero. A clip without duration gets a
    // single pose, at share 0.
    const auto steps =
        static_cast<std::size_t>(std::max(1L, std::lround(clip.duration * engine::Stage::kStepsPerSecond)));
    std::vector<BonePose> poses(clip.duration > 0 ? steps + 1 : 1, rest);
    // Order matters: some tweens add to or multiply the pose, others overwrite it.
    for (const ClipDraft::Tween& tween : clip.tweens) {
        if (tween.bone != bone) continue;
        for (std::size_t step = 0; step < poses.size(); ++step) {
            tween.apply(static_cast<double>(step) / static_cast<double>(steps), poses[step]);
        }
    }
    return poses;
}

}  // namespace

// The tweens hold indices into `bones`, so it must include the loose ones.
engine::Clip ClipDraft::bake(const std::vector<engine::Bone>& bones) const {
    engine::Clip clip{name, static_cast<float>(duration)};
    std::set<int> changed = revealed;
    for (const Tween& tween : tweens) changed.insert(tween.bone);

    for (const int bone : changed) {
        const BonePose& rest = bones[bone].rest;
        const std::vector<BonePose> poses = samplePoses(*this, bone, rest);
        // Stretched so that the last sample falls on the clip's end even when its duration is no
        // whole number of steps.
        const float interval = clip.duration / static_cast<float>(std::max<std::size_t>(poses.size() - 1, 1));
        for (std::size_t channel = 0; channel < engine::kChannelCount; ++channel) {
            std::vector<Keyframe> samples;
            for (const BonePose& pose : poses) {
                samples.push_back({interval * static_cast<float>(samples.size()), pose.values[channel]});
            }
            std::vector<Keyframe> keys = thinOut(samples, kTolerances[channel]);
            const bool staysAtRest = keys.size() == 1 && keys.front().value == rest.values[channel];
            if (!staysAtRest) clip.curves.push_back({bone, static_cast<Channel>(channel), std::move(keys)});
        }
    }
    return clip;
}

}  // namespace pack

/*
 * Looks up a rig's parts by name and works out its pose at a given time.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
const T* findNamed(const std::vector<T>& things, std::string_view name) {
    const auto found = std::ranges::find(things, name, &T::name);
    // An empty name finds nothing, even if some part is itself unnamed.
    return found == things.end() || name.empty() ? nullptr : &*found;
}

}  // namespace

float Curve::valueAt(float time) const {
    // The first key later than `time`, so the divisor below is above zero even when keys share a
    // time. Keys (0, 10) and (2, 20) give 12.5 at 0.5. Without keys, `next` would be the end and
    // could not be read.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

const Clip* Rig::findClip(std::string_view clipName) const {
    return findNamed(clips, clipName);
}

const Skin* Rig::findSkin(std::string_view skinName) const {
    return findNamed(skins, skinName);
}

const Bone* Rig::findBone(std::string_view boneName) const {
    return findNamed(bones, boneName);
}

void Rig::poseAt(const Clip* clip, float time, std::vector<BonePose>& pose) const {
    pose.resize(bones.size());
    // Starting from rest clears what an earlier clip left in the reused vector.
    std::ranges::transform(bones, pose.begin(), &Bone::rest);
    if (!clip) return;
    for (const Curve& curve : clip->curves) pose[curve.bone][curve.channel] = curve.valueAt(time);
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// What a clip can change about a bone. Opacity and glow run from 0 to 1; glow makes the picture brighter.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Glow };
constexpr std::size_t kChannelCount = 7;

/// One bone's value in every channel, relative to its parent.
struct BonePose {
    std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 0};

    bool operator==(const BonePose&) const = default;
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
};

/// The frame that a bone shows; none when the name is empty.
struct Slot {
    std::string frame;
    Color tint;
    /// Where the frame's centre lies in the bone's space.
    Vec2 offset;
    /// Adds its light to what is behind it, as sparks and flashes do.
    bool additive = false;

    bool operator==(const Slot&) const = default;
};

struct Bone {
    static constexpr int kNoParent = -1;

    std::string name;
    /// Always an earlier bone.
    int parent = kNoParent;
    /// Slots are drawn by rising z, and among equals in the order of the bones.
    int z = 0;
    BonePose rest;
    Slot slot;
};

/// Other slots for some of the bones.
struct Skin {
    struct Entry {
        int bone = 0;
        Slot slot;
    };

    std::string name;
    std::vector<Entry> entries;
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

/// One channel of one bone through a clip: straight lines between keys, level before the first and after the last.
struct Curve {
    int bone = 0;
    Channel channel = Channel::X;
    /// At least one, by rising time.
    std::vector<Keyframe> keys;

    float valueAt(float time) const;
};

/// A named motion. Whatever it has no curve for is at rest.
struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Curve> curves;
};

/// All that an animation file says, in points and seconds. The packer writes it and the player reads it.
struct Rig {
    std::string name;
    /// The sheet with the slots' frames, beside the file.
    std::string sheet;
    /// An armature's bounds, centred on the origin.
    Size size;
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    const Clip* findClip(std::string_view clipName) const;
    const Skin* findSkin(std::string_view skinName) const;
    const Bone* findBone(std::string_view boneName) const;

    /// Fills `pose` with every bone at that time of the clip, or at rest for no clip.
    void poseAt(const Clip* clip, float time, std::vector<BonePose>& pose) const;
};

}  // namespace engine

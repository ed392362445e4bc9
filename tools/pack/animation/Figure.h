#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "pack/animation/FrameSet.h"
#include "pack/animation/Measures.h"

namespace pack {

/// The bones of one animation in one skin: the body, the parts that hang from it, and loose sprites for effects.
class Figure {
public:
    /// Its bone has the same index.
    struct Part {
        std::optional<Drawing> drawing;
        /// In points from the middle of its picture.
        engine::Vec2 pivot;
    };

    static constexpr int kBody = 0;
    /// The options of a part's key; any other is a loop.
    static inline const std::vector<std::string_view> kPartSettings = {"at",    "pivot", "on",  "turn",
                                                                       "scale", "z",     "tint"};

    /// `pivot` is in points.
    Figure(const Studio& studio, FrameSet& frames, engine::Vec2 pivot);

    /// All parts come before the first loose bone. Throws PhraseError.
    void addPart(RowKey key, const std::optional<Drawing>& drawing);
    int addLooseBone(engine::Bone bone);

    const std::vector<engine::Bone>& bones() const { return bones_; }
    const std::vector<Part>& parts() const { return parts_; }
    std::optional<int> findPart(std::string_view name) const;
    /// The part of that name, or all that start as "lid*" does. Throws PhraseError when there is none.
    std::vector<int> partsMatching(const std::string& pattern) const;
    /// Whether the part is the other one or hangs from it.
    bool isWithin(int part, int ancestor) const;

    /// From the middle of a part's picture at rest to the animation's own space.
    engine::Transform restPlacement(int part) const;
    /// The box around the parts at rest, centred on the origin.
    engine::Size restSize() const;

    const Studio& studio() const { return studio_; }
    FrameSet& frames() { return frames_; }

private:
    const Studio& studio_;
    FrameSet& frames_;
    std::vector<engine::Bone> bones_;
    std::vector<Part> parts_;
};

}  // namespace pack

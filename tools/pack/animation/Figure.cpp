/*
 * Builds the skeleton of an animation and answers where its parts lie at rest. Bones and parts
 * share indices: the body, then the parts, then loose bones, which have no entry among the parts.
 * Bones sit at pivots, pictures around their middles, and the methods convert between the two.
 */
#include "pack/animation/Figure.h"

#include <algorithm>

namespace pack {

using engine::Bone;
using engine::Transform;
using engine::Vec2;
using enum engine::Channel;

Figure::Figure(const Studio& studio, FrameSet& frames, Vec2 pivot)
    : studio_(studio), frames_(frames), bones_(1), parts_{{.pivot = pivot}} {
    // The body's bone lies at its pivot, which cancels out in `restPlacement`: the middle of the
    // body is the origin.
    bones_[kBody].rest[X] = pivot.x;
    bones_[kBody].rest[Y] = pivot.y;
}

void Figure::addPart(RowKey key, const std::optional<Drawing>& drawing) {
    if (findPart(key.name)) throw PhraseError("the part \"" + key.name + "\" is repeated");
    Phrase& options = key.rest;
    const auto parent = options.take("on");
    // The parent must have been added already, so a parent's index is below its child's and no
    // cycle can form. A pattern takes its first match.
    Bone bone{key.name, parent ? partsMatching(*parent).front() : kBody, static_cast<int>(takeNumber(options, "z", 0))};

    const Vec2 pivot = takePair(options, "pivot") * kPointsPerUnit;
    // "at" runs from the middle of the parent's picture to the middle of this one, but a bone's
    // position runs from pivot to pivot. With "at" 10, pivot 4 and a parent's pivot of 3, the bone
    // goes to 11.
    const Vec2 position = takePair(options, "at") * kPointsPerUnit + pivot - parts_[bone.parent].pivot;
    const Vec2 scale = takePair(options, "scale", {1, 1});
    bone.rest[X] = position.x;
    bone.rest[Y] = position.y;
    bone.rest[Rotation] = takeNumber(options, "turn", 0);
    bone.rest[ScaleX] = scale.x;
    bone.rest[ScaleY] = scale.y;
    bone.rest[Opacity] = options.takeFlag("hidden") ? 0 : 1;
    bone.slot = {drawing ? frames_.add(*drawing) : "",
                 parseColors(studio_, options.take("tint").value_or("white")).front(), -pivot, options.takeFlag("add")};
    requireAllTaken(options, "a part");

    // Both lists grow together, and only after the last check that can throw, so their indices
    // stay in step.
    bones_.push_back(std::move(bone));
    parts_.push_back({drawing, pivot});
}

int Figure::addLooseBone(Bone bone) {
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

std::optional<int> Figure::findPart(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? std::nullopt : std::optional(static_cast<int>(found - bones_.begin()));
}

std::vector<int> Figure::partsMatching(const std::string& pattern) const {
    const std::string start = pattern.substr(0, pattern.size() - 1);
    std::vector<int> matches;
    // Neither the body nor loose bones can match, so "*" means every added part.
    for (int part = kBody + 1; part < std::ssize(parts_); ++part) {
        const std::string& name = bones_[part].name;
        if (pattern.ends_with('*') ? name.starts_with(start) : name == pattern) matches.push_back(part);
    }
    if (matches.empty()) throw PhraseError("there is no part \"" + pattern + "\"");
    return matches;
}

bool Figure::isWithin(int part, int ancestor) const {
    return part == ancestor || (part != Bone::kNoParent && isWithin(bones_[part].parent, ancestor));
}

Transform Figure::restPlacement(int part) const {
    // Starts with the step from the picture's middle to the pivot, then puts each bone's rest pose
    // in front, from the part up to the root.
    Transform placement{.origin = -parts_[part].pivot};
    for (int bone = part; bone != Bone::kNoParent; bone = bones_[bone].parent) {
        const engine::BonePose& rest = bones_[bone].rest;
        placement = Transform::compose({rest[X], rest[Y]}, rest[Rotation], {rest[ScaleX], rest[ScaleY]}) * placement;
    }
    return placement;
}

engine::Size Figure::restSize() const {
    Vec2 reach;
    for (int part = kBody; part < std::ssize(parts_); ++part) {
        if (!parts_[part].drawing) continue;
        const engine::Size size = sizeOf(parts_[part].drawing->size) * kPointsPerUnit;
        const engine::Rect box = restPlacement(part).applyToRect({-size.center(), size});
        // The farther side counts for both, as the box is centred: a part from -10 to 30 makes it
        // 60 wide. Hidden parts count too.
        reach = {std::max({reach.x, box.right(), -box.left()}), std::max({reach.y, box.top(), -box.bottom()})};
    }
    return {reach.x * 2, reach.y * 2};
}

}  // namespace pack

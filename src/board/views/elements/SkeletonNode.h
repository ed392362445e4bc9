#pragma once

#include <string_view>
#include <variant>

#include "board/views/elements/ElementNode.h"
#include "engine/animation/Skeleton.h"
#include "ui/animation/UISpineFileID.h"
#include "ui/effects/EffectIds.h"

namespace plumvale {

/// A skeleton of either catalogue.
using SkeletonFile = std::variant<UISpineFileID, SpineAnimationType>;

/// An element whose picture is one skeleton. Should its file be missing it shows nothing, and plays on all the same.
class SkeletonNode : public ElementNode {
public:
    /// Null when the file is missing.
    Skeleton* getSpineAnimation() const { return skeleton_; }

protected:
    /// Initialises the element and puts the skeleton on it, so many units from its centre.
    bool initWithSkeleton(ElementData* data, SkeletonFile file, Vec2 offset = {});

    // The empty name does nothing.
    void play(std::string_view clip, bool loops = false);
    void queue(std::string_view clip, bool loops);
    /// Plays a clip once and then repeats another.
    void playThenLoop(std::string_view clip, std::string_view idle);
    /// Wears the skin of the element's colour, out of one for each of the six.
    void wearColor(const std::array<const char*, kPieceColors.size()>& skins);

    Retained<Skeleton> skeleton_;
};

}  // namespace plumvale

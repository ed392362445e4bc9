#pragma once

#include <vector>

#include "board/views/elements/SkeletonNode.h"

namespace plumvale {

/// What the animal does for one step of a walk.
enum class AnimalAnimationType {
    IdleRight = 1,
    IdleLeft,
    IdleTop,
    IdleBottom,
    RunRight = 5,
    RunLeft,
    RunTop,
    RunBottom,
    // At the obstacle on the next cell.
    AttackRight = 9,
    AttackLeft,
    AttackTop,
    AttackBottom,
};

/// The dog that walks its path for paws. The rules move it; it only shows its gait.
class AnimalNode : public SkeletonNode {
public:
    static AnimalNode* createWithData(ElementData* data) { return buildElement<AnimalNode>(data); }
    bool initWithData(ElementData* data) override;

    // Empty for a value that has no clip.
    static std::string_view getAnimationName(AnimalAnimationType type);
    static std::string_view getIdleAnimationName(TileDirection direction);

    /// Plays them in turn. The last of several repeats.
    void runTrackAnimations(const std::vector<AnimalAnimationType>& steps);
    /// Stands facing that way.
    void runIdleAction(TileDirection direction = TileDirection::Right) { play(getIdleAnimationName(direction), true); }
    void runBreakAction();
};

}  // namespace plumvale

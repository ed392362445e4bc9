#pragma once

#include "engine/scene/Node.h"
#include "ui/effects/EffectIds.h"

namespace plumvale {

/// Where the board's effects play, above all its tiles.
class AnimationLayer : public Node {
public:
    enum class ZOrder {
        Cover = 100,
        Item = 201,
        Crate = 202,
        Coconut = 203,
        Normal = 500,  ///< Breaking obstacles, thrown things and markers.
        Effect = 600,  ///< Blasts and things in flight.
        Rainbow = 700,
        Top = 800,  ///< Boosters and explosions of the whole board.
    };

    static AnimationLayer* create() { return build<AnimationLayer>(); }
    bool init();

    /// Plays an effect once; it then removes itself.
    void createGameAnimation(Vec2 position, GameAnimationType type, ZOrder zOrder);
    /// Adds an effect that the caller plays and removes. Null is ignored.
    void addGameAnimation(Vec2 position, Node* animation, ZOrder zOrder);
};

}  // namespace plumvale

#pragma once

#include <vector>

#include "core/Prelude.h"
#include "level/grid/TilePoint.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace plumvale {

class GameLayer;

/// The coins that fly from the specials of the bonus time to the HUD. They are only show: the board credits the level.
class BonusCoinFlights {
public:
    explicit BonusCoinFlights(GameLayer& scene) : scene_(scene) {}

    void launch(TilePoint cell, int coins);
    /// Ends the flights that are under way.
    void fadeAway();

private:
    /// Each removes itself when it is done.
    struct Flight {
        Weak<Node> coin;
        Weak<ParticleEmitter> trail;
    };

    void addCollectCoinsAnimation();

    GameLayer& scene_;
    std::vector<Flight> flights_;
    Weak<Node> burst_;
};

}  // namespace plumvale

#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "level/LevelTypes.h"

namespace engine {
class Node;
}

namespace plumvale {

class GameLayer;
class PopsicleNode;

/// Flies what the board has collected to the HUD. A goal is booked in the level at once, and on its counter when it
/// arrives; a watch's moves count only on arrival.
class CollectFlights {
public:
    explicit CollectFlights(GameLayer& scene) : scene_(scene) {}

    /// Without a node, the goal is counted and nothing flies.
    void onRunCollectAction(Node* node, GoalType goal, int count);
    void onRunCollectPopsicleAction(PopsicleNode* popsicle);
    bool isFlying() const { return collectActionCount_ > 0; }

private:
    void takeFromBoard(Node* node);
    /// Both give the seconds until the arrival.
    float flyPiece(Node* node, GoalType goal);
    float flyPopsicle(PopsicleNode* popsicle);
    void book(GoalType goal, int count, int score);
    void arriveAfter(float seconds, std::function<void()> arrive);

    GameLayer& scene_;
    int collectActionCount_ = 0;
};

}  // namespace plumvale

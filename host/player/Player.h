#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// A player's hands and patience, on the virtual clock: real touches, and steps for the time that they take.
namespace player {

void wait(double seconds);
/// Steps until the condition holds; false when it still does not after that many seconds.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 30);

/// Points are in world space.
void tap(engine::Vec2 point);
/// Taps the middle of the node, whatever lies over it.
void tap(const engine::Node& node);
/// Lets go at full speed, which flings; with `holdSeconds` the finger rests first.
void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2, double holdSeconds = 0);
/// Two fingers either side of `center` go from one distance apart to another.
void pinch(engine::Vec2 center, float fromDistance, float toDistance, double seconds = 0.2);
void pressBack();

/// What the player's touches and back key go through: the game's input itself, unless a test puts a window between.
class Hand {
public:
    virtual ~Hand() = default;
    virtual void down(int finger, engine::Vec2 point) = 0;
    virtual void move(int finger, engine::Vec2 point) = 0;
    virtual void up(int finger, engine::Vec2 point) = 0;
    virtual void back() = 0;
};

/// From now on the player uses that hand, which must live as long; null gives the game's input back.
void useHand(Hand* hand);

}  // namespace player

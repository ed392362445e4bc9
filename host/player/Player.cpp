/*
 * Turns gestures into touches and stage steps, so that virtual time passes only as the stage is
 * stepped. Touches and the back key go through the current hand, which hands them to the engine's
 * input unless another is set. Each gesture ends with a step after its last event.
 */
#include "host/player/Player.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace player {
namespace {

constexpr int kFinger = 0;
constexpr int kThumb = 1;

class InputHand final : public Hand {
public:
    void down(int finger, Vec2 point) override { Input::touchDown(finger, point); }
    void move(int finger, Vec2 point) override { Input::touchMove(finger, point); }
    void up(int finger, Vec2 point) override { Input::touchUp(finger, point); }
    void back() override { Input::backKey(); }
};

InputHand inputHand;
Hand* hand = &inputHand;

// Rounds up to whole steps; the small subtraction keeps a product such as 12.0000001 at 12 steps
// rather than 13.
int stepsIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * Stage::kStepsPerSecond - 1e-3));
}

/// Calls `moveTo` after each step with the share of the way, ending on 1.
void glide(double seconds, const std::function<void(float)>& moveTo) {
    // At least one step, so that a glide of no time still reaches its end and never divides by
    // zero.
    const int steps = std::max(stepsIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Stage::step();
        moveTo(static_cast<float>(step) / static_cast<float>(steps));
    }
}

}  // namespace

void wait(double seconds) {
    for (int steps = stepsIn(seconds); steps > 0; --steps) Stage::step();
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last, so zero seconds
    // tests it once.
    for (int steps = stepsIn(seconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Stage::step();
    }
    return true;
}

void tap(Vec2 point) {
    hand->down(kFinger, point);
    Stage::step();
    hand->up(kFinger, point);
    Stage::step();
}

void tap(const Node& node) {
    tap(node.getWorldBox().center());
}

void drag(Vec2 from, Vec2 to, double seconds, double holdSeconds) {
    hand->down(kFinger, from);
    glide(seconds, [&](float share) { hand->move(kFinger, lerp(from, to, share)); });
    wait(holdSeconds);
    hand->up(kFinger, to);
    Stage::step();
}

void pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    // A distance of 100 puts the fingers 50 left and 50 right of the centre.
    const auto both = [&](void (Hand::*touch)(int, Vec2), float distance) {
        (hand->*touch)(kFinger, center - Vec2(distance / 2, 0));
        (hand->*touch)(kThumb, center + Vec2(distance / 2, 0));
    };
    both(&Hand::down, fromDistance);
    glide(seconds, [&](float share) { both(&Hand::move, std::lerp(fromDistance, toDistance, share)); });
    both(&Hand::up, toDistance);
    Stage::step();
}

void pressBack() {
    hand->back();
    Stage::step();
}

void useHand(Hand* newHand) {
    hand = newHand ? newHand : &inputHand;
}

}  // namespace player

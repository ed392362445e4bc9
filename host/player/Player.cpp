#include "host/player/Player.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace player {
namespace {

constexpr int kFinger = 0;
constexpr int kThumb = 1;

int stepsIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * Stage::kStepsPerSecond - 1e-3));
}

/// Calls `moveTo` after each step with the share of the way, ending on 1.
void glide(double seconds, const std::function<void(float)>& moveTo) {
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
    for (int steps = stepsIn(seconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Stage::step();
    }
    return true;
}

void tap(Vec2 point) {
    Input::touchDown(kFinger, point);
    Stage::step();
    Input::touchUp(kFinger, point);
    Stage::step();
}

void tap(const Node& node) {
    tap(node.getWorldBox().center());
}

void drag(Vec2 from, Vec2 to, double seconds, double holdSeconds) {
    Input::touchDown(kFinger, from);
    glide(seconds, [&](float share) { Input::touchMove(kFinger, lerp(from, to, share)); });
    wait(holdSeconds);
    Input::touchUp(kFinger, to);
    Stage::step();
}

void pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    const auto both = [&](void (*touch)(int, Vec2), float distance) {
        touch(kFinger, center - Vec2(distance / 2, 0));
        touch(kThumb, center + Vec2(distance / 2, 0));
    };
    both(Input::touchDown, fromDistance);
    glide(seconds, [&](float share) { both(Input::touchMove, std::lerp(fromDistance, toDistance, share)); });
    both(Input::touchUp, toDistance);
    Stage::step();
}

void pressBack() {
    Input::backKey();
    Stage::step();
}

}  // namespace player

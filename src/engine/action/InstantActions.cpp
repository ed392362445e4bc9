/*
 * Wraps single effects on a node as actions without duration. For such an action Action::onSeek
 * passes a progress of 1, so the first seek runs the effect, and isDoneAt then holds at once.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

template <class Effect>
class Instant : public Action {
public:
    explicit Instant(Effect effect) : effect_(std::move(effect)) {}

private:
    // Runs the effect on every seek, so whoever drives it has to stop it after the first.
    void onUpdate(float) override { effect_(*target()); }

    Effect effect_;
};

template <class Effect>
Action* instant(Effect effect) {
    return make<Instant<Effect>>(std::move(effect));
}

}  // namespace

Action* delay(float seconds) {
    // A plain Action has empty hooks and merely takes up time.
    return make<Action>(seconds);
}

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

}  // namespace engine::act

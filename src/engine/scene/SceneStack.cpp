/*
 * Holds a list of wanted scenes and the one on stage, and reconciles the two when told to. Edits
 * touch the list alone, so a scene pushed and popped between two calls of `applyChange` is never
 * entered. A transition that leaves is taken apart first, and its incoming scene can carry on
 * without entering again.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transition.h"

namespace engine {

SceneStack& SceneStack::shared() {
    static auto* instance = new SceneStack;
    return *instance;
}

void SceneStack::replace(Scene* scene) {
    if (!scene) return;
    // The scene may already be the top, with no other owner than the stack.
    const Retained<Scene> alive = scene;
    pop();
    push(scene);
}

void SceneStack::push(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void SceneStack::pop() {
    if (!isEmpty()) stack_.pop_back();
}

void SceneStack::applyChange() {
    if (top() == running_) return;
    Input::cancelTouches();

    // The old scene is destroyed last, when this goes out of scope.
    const Retained<Scene> old = running_;
    auto* oldTransition = dynamic_cast<Transition*>(old.get());
    Scene* onStage = oldTransition ? leave(*oldTransition) : old.get();

    const Retained<Scene> next = top();
    if (auto* transition = dynamic_cast<Transition*>(next.get())) {
        transition->outgoing_ = onStage;
    } else if (next != onStage) {
        retire(onStage);
    }

    running_ = next;
    if (!next) return;
    if (!next->isOnStage()) next->onEnter();
    next->onEnterTransitionFinished();
}

Scene* SceneStack::leave(Transition& transition) {
    // The transition T may lie under a pushed scene B: [T, B] becomes [I, B], so popping B returns
    // to the incoming scene I.
    std::replace(stack_.begin(), stack_.end(), static_cast<Scene*>(&transition), transition.incomingScene());
    retire(&transition);
    retire(transition.outgoingScene());
    return transition.incomingScene();
}

void SceneStack::retire(Scene* scene) {
    if (!scene) return;
    scene->onExit();
    // A scene still in the stack may come back, so it keeps its actions and timers.
    const bool pushedOver = std::find(stack_.begin(), stack_.end(), scene) != stack_.end();
    if (!pushedOver) scene->cleanup();
}

void SceneStack::clear() {
    const auto waiting = std::exchange(stack_, {});
    applyChange();
    for (const auto& scene : waiting) scene->cleanup();
}

}  // namespace engine

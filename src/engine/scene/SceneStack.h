#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Transition;

/// The stage's scenes. The stack changes at once; the running scene follows it in `applyChange`.
class SceneStack {
public:
    static SceneStack& shared();

    void replace(Scene* scene);
    void push(Scene* scene);
    void pop();
    bool isEmpty() const { return stack_.empty(); }
    Scene* top() const { return isEmpty() ? nullptr : stack_.back().get(); }
    Scene* running() const { return running_; }

    void applyChange();
    void clear();

private:
    /// Takes the transition and its outgoing scene off the stage; returns the incoming one, which stays on.
    Scene* leave(Transition& transition);
    void retire(Scene* scene);

    std::vector<Retained<Scene>> stack_;
    Retained<Scene> running_;
};

}  // namespace engine

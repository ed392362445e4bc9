/*
 * Carries two scenes as members, not children, so entering and drawing are forwarded to them by
 * hand. `SceneStack` sets the outgoing one before `onEnter` and retires it when the transition
 * leaves. `swapScenes` changes visibility alone, `finish` the stack.
 */
#include "engine/scene/Transition.h"

#include "engine/scene/SceneStack.h"

namespace engine {

bool Transition::init(Scene* incoming) {
    if (!incoming) return false;
    incoming_ = incoming;
    incoming_->setVisible(false);
    return true;
}

void Transition::swapScenes() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish() {
    // Somebody may have asked for yet another scene meanwhile; that wish stands.
    if (SceneStack::shared().top() == this) SceneStack::shared().replace(incoming_);
}

void Transition::onEnter() {
    Scene::onEnter();
    incoming_->onEnter();
}

void Transition::onExit() {
    Scene::onExit();
    // A transition may be cut short before the swap, and an outgoing scene that was pushed over
    // may be shown again.
    incoming_->setVisible(true);
    if (outgoing_) outgoing_->setVisible(true);
}

void Transition::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (outgoing_) outgoing_->visit(renderer, parentToWorld);
    incoming_->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

}  // namespace engine

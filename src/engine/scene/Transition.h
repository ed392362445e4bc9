#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A scene that covers the change from one scene to the next. Both are on stage meanwhile, and input is off.
/// It draws the outgoing scene, then the incoming one, each only while visible, then its own children.
class Transition : public Scene {
public:
    /// The incoming scene starts hidden.
    bool init(Scene* incoming);

    Scene* incomingScene() const { return incoming_; }
    /// Null before the transition enters, and when it shows the very first scene.
    Scene* outgoingScene() const { return outgoing_; }

    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Makes the incoming scene the running one.
    void finish();

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    friend class SceneStack;

    Retained<Scene> incoming_;
    Retained<Scene> outgoing_;
};

/// Fades to black and back.
class FadeTransition : public Transition {
public:
    static FadeTransition* create(float seconds, Scene* incoming) { return build<FadeTransition>(seconds, incoming); }
    bool init(float seconds, Scene* incoming);
};

}  // namespace engine

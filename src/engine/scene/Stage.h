#pragma once

#include <cstdint>

namespace engine {

class Node;
class Renderer;
class Scene;

/// The loop and the scene stack. Scene changes take effect at the end of the step, after the callback that asked.
class Stage {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

    /// Shows the first scene, or replaces the running one. The scene may be a `Transition`.
    static void replaceScene(Scene* scene);
    static void pushScene(Scene* scene);
    /// Popping the last scene ends the game.
    static void popScene();
    static Scene* runningScene();

    /// One fixed step: posted work, actions, timers, the scene change, and the release of what nobody kept.
    static void step();
    /// As many steps as fit into the real time that has passed. A stall is not caught up beyond a few steps.
    static void advance(double seconds);
    static std::uint64_t stepCount();
    static void visit(Renderer& renderer);

    /// While paused, steps still run posted work and move the virtual clock, but game time stands still.
    static void pause();
    static void resume();
    static bool isPaused();

    /// Something of the host's that covers the game, as an advert does on a phone. It alone takes input, and game time
    /// stands still, for its own actions too. Null takes it away.
    static void setOverlay(Node* overlay);
    static Node* overlay();

    /// Asks the host to leave the loop.
    static void end();
    static bool hasEnded();
    /// Takes every scene off the stage and destroys it.
    static void clear();
};

}  // namespace engine

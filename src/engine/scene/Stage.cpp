/*
 * Cuts real time into fixed steps and runs each in a set order. Posted work comes before the test
 * for pause or overlay, so it can lift either and let game time move in the same step. The scene
 * change follows actions and timers, and the release pool is drained even in a paused step.
 */
#include "engine/scene/Stage.h"

#include "engine/base/EngineThread.h"
#include "engine/base/HostCall.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Clock.h"

namespace engine {
namespace {

constexpr int kMostStepsCaughtUp = 4;

std::uint64_t steps = 0;
double secondsOwed = 0;
bool paused = false;
bool ended = false;

Retained<Node>& cover() {
    static auto* node = new Retained<Node>;
    return *node;
}

}  // namespace

void Stage::replaceScene(Scene* scene) {
    SceneStack::shared().replace(scene);
}

void Stage::pushScene(Scene* scene) {
    SceneStack::shared().push(scene);
}

void Stage::popScene() {
    SceneStack::shared().pop();
    if (SceneStack::shared().isEmpty()) end();
}

Scene* Stage::runningScene() {
    return SceneStack::shared().running();
}

void Stage::step() {
    if (Clock::isVirtual()) EngineThread::waitForBackgroundWork();
    {
        const HostCall call;
        Clock::advance(kStepSeconds);
        EngineThread::runPosted();
        if (!paused && !overlay()) {
            // Counted before the actions: a timer that an action schedules bears this step's
            // number and waits for the next, while one from posted work bears the previous number
            // and may advance at once.
            ++steps;
            ActionList::stepAll();
            Scheduler::step();
            SceneStack::shared().applyChange();
        }
    }
    ReleasePool::drain();
}

void Stage::advance(double seconds) {
    // After a stall of one second, 4/60 s is owed and four steps run; the rest is dropped. A
    // remainder shorter than a step is kept for the next call.
    secondsOwed = std::min(secondsOwed + seconds, kMostStepsCaughtUp * kStepSeconds);
    for (; secondsOwed >= kStepSeconds - Action::kTolerance && !ended; secondsOwed -= kStepSeconds) step();
}

std::uint64_t Stage::stepCount() {
    return steps;
}

void Stage::visit(Renderer& renderer) {
    if (Scene* scene = runningScene()) scene->visit(renderer, {});
    if (overlay()) overlay()->visit(renderer, {});
}

void Stage::pause() {
    paused = true;
}

void Stage::resume() {
    paused = false;
}

bool Stage::isPaused() {
    return paused;
}

void Stage::setOverlay(Node* overlay) {
    Input::cancelTouches();
    // The new overlay is in place before the old one hears `onExit`, and `old` keeps that one
    // alive through the call.
    if (const Retained<Node> old = std::exchange(cover(), overlay)) old->onExit();
    if (overlay) overlay->onEnter();
}

Node* Stage::overlay() {
    return cover();
}

void Stage::end() {
    ended = true;
}

bool Stage::hasEnded() {
    return ended;
}

void Stage::clear() {
    setOverlay(nullptr);
    SceneStack::shared().clear();
    ReleasePool::drain();
}

}  // namespace engine

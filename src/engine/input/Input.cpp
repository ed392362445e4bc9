#include "engine/input/Input.h"

#include <algorithm>
#include <map>

#include "engine/base/HostCall.h"
#include "engine/input/Listener.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

struct Finger {
    Retained<Touch> touch;
    std::vector<Retained<TouchListener>> claimers;
};

std::map<int, Finger>& fingers() {
    static auto* down = new std::map<int, Finger>;
    return *down;
}

TextReceiver* focus = nullptr;

template <class Kind>
void collectFrontToBack(const Node& node, std::vector<Retained<Kind>>& found) {
    const NodeList& children = node.ownChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) collectFrontToBack(**child, found);
    for (const auto& listener : node.listeners()) {
        if (auto* ofKind = dynamic_cast<Kind*>(listener.get())) found.emplace_back(ofKind);
    }
    for (; child != children.rend(); ++child) collectFrontToBack(**child, found);
}

/// A copy, so that listeners can come and go during the dispatch. Empty while a transition runs.
template <class Kind>
std::vector<Retained<Kind>> listenersOfScene() {
    std::vector<Retained<Kind>> found;
    const Node* root = Stage::overlay() ? Stage::overlay() : Stage::runningScene();
    if (root && !dynamic_cast<const Transition*>(root)) collectFrontToBack(*root, found);
    return found;
}

/// Calls a copy of the handler, which may clear the original or remove the node.
template <class Result, class... Args>
Result tell(const Listener& listener, std::function<Result(Args&...)> handler, Args&... args) {
    const Retained<Node> node = listener.node();
    if (!handler || !listener.enabled || !node || !node->isOnStage()) return Result();
    return handler(args...);
}

void tellClaimers(const Finger& finger, std::function<void(Touch&)> TouchListener::*handler) {
    for (const auto& listener : finger.claimers) tell(*listener, (*listener).*handler, *finger.touch);
}

void cancelTouch(int id) {
    if (const auto lifted = fingers().extract(id)) tellClaimers(lifted.mapped(), &TouchListener::onCancelled);
}

}  // namespace

void Input::touchDown(int id, Vec2 point) {
    const HostCall call;
    cancelTouch(id);
    auto listeners = listenersOfScene<TouchListener>();
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](const TouchListener* a, const TouchListener* b) { return a->priority < b->priority; });

    Finger finger{make<Touch>(id, point)};
    for (const auto& listener : listeners) {
        if (!tell(*listener, listener->onBegan, *finger.touch)) continue;
        finger.claimers.push_back(listener);
        if (listener->swallows) break;
    }
    fingers()[id] = std::move(finger);
}

void Input::touchMove(int id, Vec2 point) {
    const HostCall call;
    const auto down = fingers().find(id);
    if (down == fingers().end()) return;
    const Finger finger = down->second;
    finger.touch->moveTo(point);
    tellClaimers(finger, &TouchListener::onMoved);
}

void Input::touchUp(int id, Vec2 point) {
    const HostCall call;
    const auto lifted = fingers().extract(id);
    if (!lifted) return;
    lifted.mapped().touch->moveTo(point);
    tellClaimers(lifted.mapped(), &TouchListener::onEnded);
}

void Input::cancelTouches() {
    const HostCall call;
    while (!fingers().empty()) cancelTouch(fingers().begin()->first);
}

void Input::backKey() {
    const HostCall call;
    if (focus) return editKey(EditKey::Escape);
    for (const auto& listener : listenersOfScene<KeyListener>()) tell(*listener, listener->onBack);
}

void Input::typeText(std::string_view utf8) {
    const HostCall call;
    if (focus) focus->onText(utf8);
}

void Input::editKey(EditKey key) {
    const HostCall call;
    if (focus) focus->onEditKey(key);
}

void Input::setTextFocus(TextReceiver* receiver) {
    TextReceiver* previous = std::exchange(focus, receiver);
    if (previous && previous != receiver) previous->onFocusLost();
}

TextReceiver* Input::textFocus() {
    return focus;
}

}  // namespace engine

#include "core/events/VTEventCenter.h"

#include "core/MakeRetained.h"

// Counts are not atomic, so listeners and handlers are only ever made, copied and dropped under the lock.

namespace vantor2d {

using HandleAction = VTEventListenerHandler::HandleAction;

VTEventCenter* VTEventCenter::sharedInstance() {
    // Never destroyed: objects that go at exit still remove their listeners.
    static auto* const center = new VTEventCenter;
    return center;
}

Subscription VTEventCenter::subscribe(std::string_view name, Callback callback) {
    const Retained<Object> target = makeRetained<Object>();
    sharedInstance()->addListener(name, target, std::move(callback));
    return Subscription([name = std::string(name), target] { sharedInstance()->removeListener(name, target); });
}

Subscription VTEventCenter::subscribe(std::string_view name, std::function<void()> callback) {
    return subscribe(name, [callback = std::move(callback)](VTEvent*) { callback(); });
}

void VTEventCenter::addListener(std::string_view name, const Object* target, Callback callback) {
    if (target && !name.empty()) request(HandleAction::Add, name, target, std::move(callback));
}

void VTEventCenter::removeListener(std::string_view name, const Object* target) {
    if (target) request(HandleAction::Remove, name, target, nullptr);
}

void VTEventCenter::removeAllListeners() {
    request(HandleAction::Remove, {}, nullptr, nullptr);
}

void VTEventCenter::postEvent(std::string_view name, Object* userData) {
    postEvent(makeRetained<VTEvent>(name, userData));
}

void VTEventCenter::postEvent(VTEvent* event) {
    if (!event) return;
    std::unique_lock lock(mutex_);
    const auto found = listeners_.find(event->getName());
    if (found == listeners_.end()) return;
    const Listeners audience = found->second;

    ++busyDepth_;
    lock.unlock();
    for (const VTEventListener* listener : audience) listener->callback(event);
    lock.lock();
    --busyDepth_;
    checkHandleListeners();
}

void VTEventCenter::forceAddListener(VTEventListener* listener) {
    if (!listener || !listener->getTarget() || listener->getEventName().empty()) return;
    const std::lock_guard lock(mutex_);
    listeners_[listener->getEventName()].emplace_back(listener);
}

void VTEventCenter::forceRemoveListenerForTarget(std::string_view name, const Object* target) {
    const std::lock_guard lock(mutex_);
    if (target || name.empty()) silence(name, target);
    sweep(name);
}

void VTEventCenter::addListenerHandler(VTEventListenerHandler* handler) {
    const std::lock_guard lock(mutex_);
    if (handler) pending_.emplace_back(handler);
}

void VTEventCenter::checkHandleListeners() {
    const std::lock_guard lock(mutex_);
    if (busyDepth_ > 0) return;
    ++busyDepth_;
    while (!pending_.empty()) {
        for (const VTEventListenerHandler* change : std::exchange(pending_, {})) apply(*change);
    }
    --busyDepth_;
}

void VTEventCenter::request(HandleAction action, std::string_view name, const Object* target, Callback callback) {
    const std::lock_guard lock(mutex_);
    if (action == HandleAction::Remove) silence(name, target);
    addListenerHandler(makeRetained<VTEventListenerHandler>(action, name, target, std::move(callback)));
    checkHandleListeners();
}

void VTEventCenter::apply(const VTEventListenerHandler& change) {
    VTEventListener* listener = change.getListener();
    if (change.getAction() == HandleAction::Add) {
        forceAddListener(listener);
    } else if (!listener) {
        forceRemoveListenerForTarget({}, nullptr);
    } else if (listener->getTarget()) {
        forceRemoveListenerForTarget(listener->getEventName(), listener->getTarget());
    } else {
        // The target went while its removal waited. Passing null on would remove everybody.
        sweep(listener->getEventName());
    }
}

void VTEventCenter::silence(std::string_view name, const Object* target) {
    for (const auto& [listName, list] : listsNamed(name)) {
        for (VTEventListener* listener : list) {
            if (!target || listener->getTarget() == target) listener->isSilenced_ = true;
        }
    }
}

void VTEventCenter::sweep(std::string_view name) {
    // Dropped only after the walk, because what a callback has captured may change the table as it goes.
    Listeners dropped;
    for (auto& [listName, list] : listsNamed(name)) {
        const auto gone = std::stable_partition(
            list.begin(), list.end(), [](const VTEventListener* listener) { return listener->isListening(); });
        dropped.insert(dropped.end(), gone, list.end());
        list.erase(gone, list.end());
    }
}

VTEventCenter::Lists VTEventCenter::listsNamed(std::string_view name) {
    if (name.empty()) return {listeners_.begin(), listeners_.end()};
    const auto [first, last] = listeners_.equal_range(name);
    return {first, last};
}

}  // namespace vantor2d

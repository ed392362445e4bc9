#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "core/events/VTEventListener.h"

namespace vantor2d {

/// The game's named-event bus. A post calls its listeners at once, in the order in which they registered.
/// A listener added during a post first hears the next outermost one; a listener removed during a post hears no more.
/// Any thread may add and remove; one thread posts.
class VTEventCenter {
public:
    using Callback = VTEventListener::Callback;

    static VTEventCenter* sharedInstance();

    /// Listens until the subscription ends: `coins_ = VTEventCenter::subscribe(kName, [this] { refresh(); });`
    static Subscription subscribe(std::string_view name, Callback callback);
    static Subscription subscribe(std::string_view name, std::function<void()> callback);
    static void post(std::string_view name, Object* userData = nullptr) { sharedInstance()->postEvent(name, userData); }

    /// Listens until the target is removed or destroyed. Adding twice gives two calls.
    void addListener(std::string_view name, const Object* target, Callback callback);
    /// An empty name stands for every name. A null target does nothing.
    void removeListener(std::string_view name, const Object* target);
    void removeListener(const Object* target) { removeListener({}, target); }
    void removeAllListeners();

    void postEvent(std::string_view name, Object* userData = nullptr);
    void postEvent(VTEvent* event);

    /// These change the table at once, even during a post. An empty name with a null target removes all.
    void forceAddListener(VTEventListener* listener);
    void forceRemoveListenerForTarget(std::string_view name, const Object* target);
    /// Queues a change; `checkHandleListeners` applies the queue unless a post is running.
    void addListenerHandler(VTEventListenerHandler* handler);
    void checkHandleListeners();

private:
    using Listeners = std::vector<Retained<VTEventListener>>;
    using Table = std::map<std::string, Listeners, std::less<>>;

    VTEventCenter() = default;

    void request(VTEventListenerHandler::HandleAction action, std::string_view name, const Object* target,
                 Callback callback);
    void apply(const VTEventListenerHandler& change);
    // An empty name stands for every name in these, and a null target for every target.
    void silence(std::string_view name, const Object* target);
    /// Drops the listeners that are silenced or whose target is gone.
    void sweep(std::string_view name);
    /// A pair of iterators, which clang 14 compiles where it cannot compile a `std::ranges::subrange`.
    struct Lists {
        Table::iterator first;
        Table::iterator last;
        Table::iterator begin() const { return first; }
        Table::iterator end() const { return last; }
    };
    Lists listsNamed(std::string_view name);

    // Recursive, because dropping a callback can destroy an object that then removes its own listeners.
    std::recursive_mutex mutex_;
    Table listeners_;
    std::vector<Retained<VTEventListenerHandler>> pending_;
    int busyDepth_ = 0;
};

}  // namespace vantor2d

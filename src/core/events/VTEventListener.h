#pragma once

#include <atomic>
#include <functional>

#include "core/events/VTEvent.h"

namespace vantor2d {

/// One callback under one event name. Its target says whose it is and is not kept alive.
class VTEventListener : public Object {
public:
    using Callback = std::function<void(VTEvent*)>;

    VTEventListener(std::string_view name, const Object* target, Callback callback);
    static VTEventListener* create(std::string_view name, const Object* target, Callback callback);

    const std::string& getEventName() const { return name_; }
    const Object* getTarget() const { return target_; }

    /// False once the listener has been removed or its target is gone; `callback` then does nothing.
    bool isListening() const { return !isSilenced_ && getTarget(); }
    void callback(VTEvent* event) const;

private:
    friend class VTEventCenter;

    std::string name_;
    Callback callback_;
    Weak<const Object> target_;
    std::atomic<bool> isSilenced_ = false;
};

/// A change to the centre's listeners that waits for the end of a dispatch.
class VTEventListenerHandler : public Object {
public:
    enum class HandleAction { Add, Remove };

    /// Without a name and a target there is no listener, and a removal takes everything.
    VTEventListenerHandler(HandleAction action, std::string_view name, const Object* target,
                           VTEventListener::Callback callback);

    VTEventListener* getListener() const { return listener_; }
    HandleAction getAction() const { return action_; }

private:
    Retained<VTEventListener> listener_;
    HandleAction action_;
};

}  // namespace vantor2d

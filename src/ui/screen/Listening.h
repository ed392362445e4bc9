#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "ui/screen/SenderCallback.h"

namespace vantor2d {
class VTEvent;
}

namespace plumvale {

/// Event subscriptions that are switched on and off together.
class SubscriptionGroup {
public:
    /// `name` is one of the event constants, which outlive the group.
    void add(std::string_view name, SenderCallback<VTEvent> callback);
    void setActive(bool active);

private:
    struct Entry {
        std::string_view name;
        SenderCallback<VTEvent> callback;
        Subscription subscription;
    };

    void refresh(Entry& entry) const;

    std::vector<Entry> entries_;
    bool active_ = false;
};

/// Gives a node class events that it hears only while on stage: `class CoinCounter : public Listening<Node>`.
template <class Base>
class Listening : public Base {
public:
    using Base::Base;

    /// Call it once, while building: `listen(kCustomEvent_UpdatedCoinsCount, [this] { refresh(); });`
    void listen(std::string_view event, SenderCallback<VTEvent> callback) { events_.add(event, std::move(callback)); }

    void onEnter() override {
        Base::onEnter();
        events_.setActive(true);
    }
    void onExit() override {
        events_.setActive(false);
        Base::onExit();
    }

private:
    SubscriptionGroup events_;
};

}  // namespace plumvale

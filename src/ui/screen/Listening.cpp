/*
 * Subscribes each entry while the group is active and swaps in an empty Subscription when it is
 * not; an entry added to an active group is live at once.
 */
#include "ui/screen/Listening.h"

#include "core/events/VTEventCenter.h"

namespace plumvale {

void SubscriptionGroup::add(std::string_view name, SenderCallback<VTEvent> callback) {
    entries_.push_back({name, std::move(callback), {}});
    refresh(entries_.back());
}

void SubscriptionGroup::setActive(bool active) {
    active_ = active;
    for (Entry& entry : entries_) refresh(entry);
}

void SubscriptionGroup::refresh(Entry& entry) const {
    entry.subscription =
        active_ ? VTEventCenter::subscribe(entry.name, VTEventCenter::Callback(entry.callback)) : Subscription();
}

}  // namespace plumvale

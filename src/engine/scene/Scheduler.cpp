#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

struct Entry {
    const void* target;  ///< Null once it has been cancelled.
    std::string key;
    Node* node = nullptr;
    Scheduler::Repeat repeat = Scheduler::Repeat::Once;
    double interval = 0;
    double elapsed = 0;
    std::uint64_t scheduledInStep = 0;
    /// Shared, so that a tick can replace or cancel itself.
    std::shared_ptr<std::function<void()>> tick;
};

/// Entries are only appended or blanked, except by the sweep at the end of a step, so indices hold during ticks.
std::vector<Entry>& entries() {
    static auto* list = new std::vector<Entry>;
    return *list;
}

Entry* find(const void* target, std::string_view key) {
    for (Entry& entry : entries()) {
        if (entry.target == target && entry.key == key) return &entry;
    }
    return nullptr;
}

void cancel(Entry& entry) {
    entry.target = nullptr;
    // What the tick captured may own other timers; let it die only once the entry is left alone.
    const auto tick = std::move(entry.tick);
}

bool isWaiting(const Entry& entry) {
    return !entry.target || entry.scheduledInStep == Stage::stepCount() ||
           (entry.node && (!entry.node->isOnStage() || entry.node->isPaused()));
}

void advance(Entry& entry) {
    entry.elapsed += Stage::kStepSeconds;
    if (entry.elapsed < entry.interval - Action::kTolerance) return;
    entry.elapsed = std::min(entry.elapsed - entry.interval, entry.interval);

    const Retained<Node> alive = entry.node;
    const auto tick = entry.tick;
    if (entry.repeat == Scheduler::Repeat::Once) cancel(entry);
    (*tick)();
}

}  // namespace

void Scheduler::schedule(const void* target, std::string_view key, float interval, Repeat repeat,
                         std::function<void()> tick, Node* node) {
    if (!tick) return;
    Entry* entry = find(target, key);
    if (!entry) entry = &entries().emplace_back(Entry{target, std::string(key)});
    entry->node = node;
    entry->repeat = repeat;
    entry->interval = std::max(interval, 0.f);
    entry->elapsed = 0;
    entry->scheduledInStep = Stage::stepCount();
    const auto replaced = std::exchange(entry->tick, std::make_shared<std::function<void()>>(std::move(tick)));
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    if (Entry* entry = find(target, key)) cancel(*entry);
}

void Scheduler::unscheduleAll(const void* target) {
    for (std::size_t i = 0; i < entries().size(); ++i) {
        if (entries()[i].target == target) cancel(entries()[i]);
    }
}

bool Scheduler::isScheduled(const void* target, std::string_view key) {
    return find(target, key) != nullptr;
}

void Scheduler::step() {
    auto& list = entries();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!isWaiting(list[i])) advance(list[i]);
    }
    std::erase_if(list, [](const Entry& entry) { return !entry.target; });
}

}  // namespace engine

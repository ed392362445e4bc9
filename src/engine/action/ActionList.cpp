/*
 * Drives the running actions of nodes in fixed steps. A list joins a shared queue with its first
 * action and leaves it when its last one ends; stepAll walks the queue, step walks the slots of
 * one list, and advance moves a single action on. Callbacks may start or stop actions at any point
 * in this walk, so ended entries are only blanked, and are erased after the loops.
 */
#include "engine/action/ActionList.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Lists and their slots are only appended or blanked while callbacks can run, so that indices hold.
std::vector<ActionList*>& queue() {
    static auto* lists = new std::vector<ActionList*>;
    return *lists;
}

Action* current = nullptr;
bool currentStopped = false;

}  // namespace

ActionList::~ActionList() {
    leaveQueue();
}

void ActionList::start(Action& action) {
    if (queueIndex_ == kNotQueued) {
        queueIndex_ = queue().size();
        queue().push_back(this);
    }
    slots_.push_back({&action, Stage::stepCount()});
    ++running_;
    action.start(owner_);
}

void ActionList::stop(Action* action) {
    if (!action) return;
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.action == action; });
    if (slot != slots_.end()) end(slot - slots_.begin());
}

void ActionList::stopAll() {
    // The count is taken first, so actions started by a stop callback are left running.
    for (std::size_t slot = 0, count = slots_.size(); slot < count; ++slot) end(slot);
}

Action* ActionList::find(int tag) const {
    for (const Slot& slot : slots_) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

void ActionList::end(std::size_t slot) {
    const Retained<Action> action = std::move(slots_[slot].action);
    if (!action) return;
    if (--running_ == 0) leaveQueue();
    // The action may hold the last reference to the node that is stopping it.
    ReleasePool::hold(action);
    // An action that stops itself is still inside its seek, so it is only marked here, and advance
    // stops it once the seek has returned.
    if (action == current) {
        currentStopped = true;
    } else {
        action->stop();
    }
}

void ActionList::leaveQueue() {
    if (queueIndex_ != kNotQueued) queue()[std::exchange(queueIndex_, kNotQueued)] = nullptr;
}

void ActionList::advance(std::size_t slot) {
    const Retained<Action> action = slots_[slot].action;
    // Time is the step count times the step length, so rounding errors do not add up. The slot is
    // reached by index because a callback may grow slots_ and move its contents.
    const double seconds = ++slots_[slot].steps * Stage::kStepSeconds;

    current = action;
    currentStopped = false;
    action->seek(seconds >= action->duration() - Action::kTolerance ? action->duration() : seconds);
    current = nullptr;

    if (std::exchange(currentStopped, false)) {
        action->stop();
    } else if (action->isDoneAt(seconds)) {
        end(slot);
    }
}

void ActionList::step() {
    const Retained<Node> alive = &owner_;
    // An action started during this step waits for the next one. The checks on the owner are
    // repeated for each slot because a callback may remove or pause the node halfway through.
    for (std::size_t slot = 0; slot < slots_.size() && owner_.isOnStage() && !owner_.isPaused(); ++slot) {
        if (slots_[slot].action && slots_[slot].startedInStep != Stage::stepCount()) advance(slot);
    }
    std::erase_if(slots_, [](const Slot& slot) { return !slot.action; });
}

void ActionList::stepAll() {
    auto& lists = queue();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]) lists[i]->step();
    }
    std::erase(lists, nullptr);
    // Erasing shifts the lists, and leaveQueue blanks by index, so every index has to be set anew.
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->queueIndex_ = i;
}

bool ActionList::currentWasStopped() {
    return currentStopped;
}

}  // namespace engine

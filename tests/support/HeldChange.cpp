/*
 * Parks the first matching file change on a gate, where one condition variable serves both the
 * held thread and the waiting test.
 */
#include "support/HeldChange.h"

namespace engine {

HeldChange::HeldChange(Picks picks) {
    // The hook shares ownership of the gate, so a thread that is still waking keeps it alive after
    // this object ends.
    FileFaults::killWhen([gate = gate_, picks = std::move(picks)](const FileFaults::Step& step) {
        std::unique_lock lock(gate->mutex);
        if (!gate->held && picks(step)) {
            gate->held = true;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->open; });
        }
        // False lets the change go ahead: the hook delays it and kills nothing.
        return false;
    });
}

HeldChange::~HeldChange() {
    letGo();
    FileFaults::killWhen(nullptr);
}

void HeldChange::waitUntilHeld() {
    std::unique_lock lock(gate_->mutex);
    gate_->changed.wait(lock, [&] { return gate_->held; });
}

void HeldChange::letGo() {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->changed.notify_all();
}

}  // namespace engine

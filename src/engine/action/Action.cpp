/*
 * Keeps the target set while onStart and onStop run, so both can use it.
 */
#include "engine/action/Action.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    onStart();
}

void Action::stop() {
    if (!target_) return;
    onStop();
    target_ = nullptr;
}

}  // namespace engine

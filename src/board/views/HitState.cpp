/*
 * Runs a callback on the spot for a zero or negative delay, and otherwise through a delayed action
 * on the node.
 */
#include "board/views/HitState.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace plumvale {

void nowOrAfter(Node& node, float delay, std::function<void()> function) {
    if (delay > 0) {
        node.run(act::after(delay, std::move(function)));
    } else {
        function();
    }
}

}  // namespace plumvale

#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Warns, above the buttons of the quit and play-on dialogs, that giving up the level costs race progress.
class RaceQuitNode : public Node {
public:
    static RaceQuitNode* create() { return build<RaceQuitNode>(); }
    bool init();
};

}  // namespace plumvale

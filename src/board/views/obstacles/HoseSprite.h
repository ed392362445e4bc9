#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// One cell of a hose.
class HoseSprite : public Node {
public:
    void updateBeginSprite();
};

}  // namespace plumvale

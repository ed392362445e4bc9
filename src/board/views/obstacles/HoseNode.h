#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class HoseSprite;

/// A hose along a path, which shortens from its tail.
class HoseNode : public ElementNode {
public:
    void runBreakAction();
    HoseSprite* getFirstHoseSprite() const;
};

}  // namespace plumvale

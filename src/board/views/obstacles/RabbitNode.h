#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A rabbit, which hits drive out of its hat and which creeps back between moves.
class RabbitNode : public ElementNode {
public:
    float runBreakAction();
    bool isAutoRecover() const;
    /// True when it has begun to.
    bool runAutoRecoverAction();

    // Either mark makes it sit out the end of this move.
    bool isMatched() const;
    void clearMatched();
    bool isNewCreation() const;
    void markNewCreation();
    void clearNewCreation();
};

}  // namespace plumvale

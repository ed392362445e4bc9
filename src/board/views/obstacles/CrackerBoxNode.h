#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A box of crackers, which opens and closes between moves.
class CrackerBoxNode : public ElementNode {
public:
    void markNewCreation();
    bool isNewCreation() const;
    void clearNewCreation();
    bool isMatched() const;
    void clearMatched();
    float runBreakAction();
    float switchStatus();
};

}  // namespace plumvale

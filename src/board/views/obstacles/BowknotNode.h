#pragma once

#include "board/views/elements/ElementNode.h"
#include "engine/animation/Armature.h"

namespace plumvale {

/// A ribbon knot of up to five layers, with an armature for each number of them. The board draws its ribbons.
class BowknotNode : public ElementNode {
public:
    bool initWithData(ElementData* data) override;

    /// Loses one layer, whatever the hit.
    float runBreakAction();
    /// Comes undone whole, with the chain that it is tied into.
    float runBreakAllAction();

    /// Keeps a chain from undoing it again through another of its ribbons.
    bool isDidClearAll() const { return didClearAll_; }
    void markDidClearAll() { didClearAll_ = true; }

private:
    void updateBowknotNode();

    Retained<Armature> armature_;
    bool didClearAll_ = false;
};

}  // namespace plumvale

#pragma once

#include "core/Prelude.h"
#include "engine/graphics/ClipNodes.h"

namespace plumvale {

/// Clips its children to a rectangle, also inside other clipping: for pieces that slide into or out of a tile.
class ClippingRectangleNodeExt : public ScissorClip {
public:
    static ClippingRectangleNodeExt* create(const Rect& region = {}) {
        auto* node = make<ClippingRectangleNodeExt>();
        node->setClippingRegion(region);
        return node;
    }

    Rect getWorldClipBoundRect() const { return getWorldClippingRegion(); }
};

}  // namespace plumvale

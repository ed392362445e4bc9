#pragma once

#include "ui-lib/scroll/VTScrollLayer.h"

namespace plumvale {

/// The strip of the orders bar that scrolls sideways.
class MergeOrderContainer : public VTScrollLayer {
public:
    static MergeOrderContainer* create(Size viewSize) { return create(viewSize, viewSize); }
    static MergeOrderContainer* create(Size viewSize, Size scrollSize) {
        return build<MergeOrderContainer>(viewSize, scrollSize);
    }
};

}  // namespace plumvale

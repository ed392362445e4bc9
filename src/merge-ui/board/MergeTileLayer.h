#pragma once

#include "core/Prelude.h"
#include "engine/scene/Layer.h"

namespace plumvale {

/// The board's frame and its checkerboard of tiles, the size of the page.
class MergeTileLayer : public Layer {
public:
    MergeTileLayer();
};

}  // namespace plumvale

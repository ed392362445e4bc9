#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts as large as the window, pivots around its centre and is placed by its lower left corner.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what the stage shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine

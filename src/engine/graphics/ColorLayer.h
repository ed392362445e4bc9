#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity. As large as the window unless a size is given.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

    explicit ColorLayer(Color color = color::kClear);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine

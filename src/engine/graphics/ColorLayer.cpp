/*
 * Draws a layer as one quad over its content size, in the displayed colour.
 */
#include "engine/graphics/ColorLayer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    // The paint keeps its defaults, and the box starts at the origin of the layer's own space.
    renderer.drawQuad({}, toWorld, {.box = {{}, getContentSize()}}, displayedColor());
}

}  // namespace engine

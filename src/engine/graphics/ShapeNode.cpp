/*
 * Turns lines, rectangles and polygons into one growing list of coloured triangles, which is
 * handed to the renderer whole at each draw.
 */
#include "engine/graphics/ShapeNode.h"

#include <array>

#include "engine/graphics/Renderer.h"

namespace engine {

void ShapeNode::addLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = (to - from).normalized();
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    addPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void ShapeNode::addRect(const Rect& rect, Color color) {
    addPolygon(cornersOf(rect), color);
}

void ShapeNode::addPolygon(std::span<const Vec2> corners, Color color) {
    // A fan around the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) vertices_.push_back({corner, {}, color});
    }
}

void ShapeNode::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawTriangles({}, toWorld, vertices_, displayedColor());
}

}  // namespace engine

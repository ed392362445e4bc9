#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Material;
class Texture;

enum class Blend { Normal, Additive };

/// What triangles are filled with. Draws of equal paints share one draw call when they follow each other, or when
/// nothing drawn between them overlaps the later one.
struct Paint {
    /// Null is plain white, so that the vertex colours show.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    /// Null is texture times colour.
    Material* material = nullptr;

    constexpr bool operator==(const Paint&) const = default;
};

struct Vertex {
    Vec2 position;
    /// (0, 0) is the texture's top left corner and (1, 1) its bottom right.
    Vec2 texCoord;
    /// Straight, as `Node::displayedColor` gives it.
    Color color;
};

/// Anticlockwise from the lower left.
constexpr std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
}

/// An upright rectangle with a piece of a texture on it, given by the texture coordinates of two of its corners.
struct Quad {
    Rect box;
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    /// The texture coordinate that falls on a point of the box.
    constexpr Vec2 texCoordAt(Vec2 point) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * (point.x - box.left()) / box.size.width,
                topLeft.y + (bottomRight.y - topLeft.y) * (box.top() - point.y) / box.size.height};
    }

    /// What lies inside `area`; of size zero when nothing does.
    constexpr Quad cropped(const Rect& area) const {
        const Rect part = box.intersection(area);
        if (part.size.width == 0 || part.size.height == 0) return {};
        return {part, texCoordAt({part.left(), part.top()}), texCoordAt({part.right(), part.bottom()})};
    }
};

}  // namespace engine

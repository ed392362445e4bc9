#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes in the node's own space, kept until `clear`. They take the node's tint and opacity.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    /// `width` is in points.
    void addLine(Vec2 from, Vec2 to, float width, Color color = color::kWhite);
    void addRect(const Rect& rect, Color color = color::kWhite);
    /// The polygon must be convex.
    void addPolygon(std::span<const Vec2> corners, Color color = color::kWhite);
    void clear() { vertices_.clear(); }

    /// Three to a triangle.
    const std::vector<Vertex>& vertices() const { return vertices_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Vertex> vertices_;
};

}  // namespace engine

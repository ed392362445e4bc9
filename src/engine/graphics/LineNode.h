#pragma once

#include "engine/graphics/ShapeNode.h"

namespace engine {

/// Strokes in the node's own space: segments with round ends, circles and curves, kept until `clear`.
class LineNode : public ShapeNode {
public:
    static LineNode* create() { return make<LineNode>(); }

    /// The width of lines, circles and curves, in points.
    void setLineWidth(float width) { lineWidth_ = width; }

    /// A stroke `radius` thick on either side of the line, rounded at both ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// A stroke of the line width, with square ends.
    void drawLine(Vec2 from, Vec2 to, Color color) { addLine(from, to, lineWidth_, color); }
    void drawSolidCircle(Vec2 centre, float radius, int segments, Color color);
    /// From `origin` towards `control`, bending to end at `destination`, in so many straight pieces.
    void drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, Color color);

private:
    float lineWidth_ = 1;
};

/// `point` turned about `pivot` by `radians`, anticlockwise.
Vec2 rotateAround(Vec2 point, Vec2 pivot, float radians);

}  // namespace engine

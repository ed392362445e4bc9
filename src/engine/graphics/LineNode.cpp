/*
 * Builds strokes, discs and curves out of the lines and polygons that the node collects. A
 * round-ended segment is a square-ended line with a disc laid over each end, and a curve is a
 * chain of straight lines in the current line width.
 */
#include "engine/graphics/LineNode.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kCapSegments = 12;

// With 12 segments, index 3 is a quarter turn and gives `centre + (0, radius)`.
Vec2 onCircle(Vec2 centre, float radius, int index, int segments) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
    return centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace

Vec2 rotateAround(Vec2 point, Vec2 pivot, float radians) {
    const Vec2 offset = point - pivot;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return pivot + Vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

void LineNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    // Equal ends give a line no direction, so only the discs are added and a dot remains.
    if (from != to) addLine(from, to, radius * 2, color);
    drawSolidCircle(from, radius, kCapSegments, color);
    drawSolidCircle(to, radius, kCapSegments, color);
}

void LineNode::drawSolidCircle(Vec2 centre, float radius, int segments, Color color) {
    // Fewer than three corners enclose no area.
    if (radius <= 0 || segments < 3) return;
    std::vector<Vec2> corners;
    for (int i = 0; i < segments; ++i) corners.push_back(onCircle(centre, radius, i, segments));
    addPolygon(corners, color);
}

void LineNode::drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, Color color) {
    Vec2 last = origin;
    for (int i = 1; i <= segments; ++i) {
        // The three weights below add up to 1. With 2 segments the first step has t = 0.5 and
        // weights 0.25, 0.5 and 0.25. Zero segments never get here, so nothing is divided by zero.
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        const Vec2 next = origin * (u * u) + control * (2 * u * t) + destination * (t * t);
        drawLine(last, next, color);
        last = next;
    }
}

}  // namespace engine

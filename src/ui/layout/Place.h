#pragma once

#include <concepts>
#include <string>

#include "engine/scene/Node.h"
#include "ui/layout/Units.h"

namespace plumvale {

class SpriteExt;

/// One coordinate of a layout: units from the parent's left or bottom edge, plus a share of the parent's extent.
/// `230`, `kMid - 340`, `kTopEdge - 60` and `kRightEdge * 0.25` all are.
struct Coordinate {
    float offset = 0;
    float share = 0;

    constexpr Coordinate(Arithmetic auto offset, float share = 0) : offset(static_cast<float>(offset)), share(share) {}

    constexpr Coordinate operator+(Arithmetic auto more) const { return {offset + more, share}; }
    constexpr Coordinate operator-(Arithmetic auto less) const { return {offset - less, share}; }
    constexpr Coordinate operator*(float factor) const { return {offset * factor, share * factor}; }

    constexpr float along(float extent) const { return extent * share + units(offset); }
};

constexpr Coordinate kMid{0, 0.5f};
constexpr Coordinate kRightEdge{0, 1};
constexpr Coordinate kTopEdge{0, 1};

/// A place in a parent. Braces hold units; a `Vec2`, such as another node's position, is in points as it always is.
struct Spot {
    Coordinate x;
    Coordinate y;

    constexpr Spot(Coordinate x, Coordinate y) : x(x), y(y) {}
    constexpr Spot(Vec2 points) : x(inUnits(points.x)), y(inUnits(points.y)) {}

    /// In points.
    constexpr Vec2 in(Size parent) const { return {x.along(parent.width), y.along(parent.height)}; }
};

constexpr Spot kCentered{kMid, kMid};

/// Which point of a node goes onto its spot, and its z-order. Either may be given alone.
struct Placement {
    Vec2 anchorPoint = anchor::kCenter;
    /// Zero keeps the node's own.
    int zOrder = 0;

    constexpr Placement() = default;
    constexpr Placement(int zOrder) : zOrder(zOrder) {}
    constexpr Placement(Vec2 anchorPoint, int zOrder = 0) : anchorPoint(anchorPoint), zOrder(zOrder) {}
};

void placeNode(Node* node, Node* parent, Spot spot, Placement placement);

/// Adds a node to a parent, by its centre unless told otherwise, and returns it. A null node is passed through.
///
///     place(title, panel, {kMid, kTopEdge - 60});
///     place(row, this, {kMid, 390}, anchor::kBottom);
///     place(badge, icon, {kRightEdge, 0}, {anchor::kBottomRight, kBadgeZ});
template <std::derived_from<Node> T>
T* place(T* node, Node* parent, Spot spot = kCentered, Placement placement = {}) {
    placeNode(node, parent, spot, placement);
    return node;
}

/// The same for a picture, by its frame or file name. Whatever is put on it fades with it.
SpriteExt* place(const std::string& picture, Node* parent, Spot spot = kCentered, Placement placement = {});

/// An empty node of so many units, whose children fade and tint with it.
Node* makeGroup(float width = 0, float height = 0);

}  // namespace plumvale

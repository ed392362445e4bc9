#pragma once

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

// Layouts are written in units, of which the screen is 1620 wide. The engine measures in points, 480 across.

namespace plumvale {

constexpr float kScreenWidthInUnits = 1620;
constexpr float kUnitsPerPoint = kScreenWidthInUnits / 480;

/// So many units, in points: `node->setPosition(units(750, 900))`, `label->setPerfectWidth(units(860))`.
constexpr float units(Arithmetic auto length) {
    return static_cast<float>(length) / kUnitsPerPoint;
}
constexpr Vec2 units(Arithmetic auto x, Arithmetic auto y) {
    return {units(x), units(y)};
}
constexpr Size unitSize(Arithmetic auto width, Arithmetic auto height) {
    return {units(width), units(height)};
}
constexpr Rect unitRect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height) {
    return {units(x, y), unitSize(width, height)};
}
constexpr Vec2 units(Vec2 point) {
    return point / kUnitsPerPoint;
}
constexpr Size units(Size size) {
    return size / kUnitsPerPoint;
}

/// The way back, for a measured length that joins a layout: `{kMid, inUnits(icon->height()) + 20}`.
constexpr float inUnits(float points) {
    return points * kUnitsPerPoint;
}

}  // namespace plumvale

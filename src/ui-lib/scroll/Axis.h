#pragma once

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {

/// Lets the horizontal and the vertical half of a rule be one piece of code.
enum class Axis { X, Y };

constexpr Axis kAxes[] = {Axis::X, Axis::Y};

constexpr float& along(Axis axis, Vec2& vector) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr float along(Axis axis, const Vec2& vector) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr float along(Axis axis, Size size) {
    return axis == Axis::X ? size.width : size.height;
}

constexpr Vec2 with(Axis axis, float value, Vec2 vector) {
    along(axis, vector) = value;
    return vector;
}

}  // namespace vantor2d

/*
 * Supplies the plane geometry: vectors, sizes, upright rectangles and affine maps, as small values
 * that are computed without shared state. `Rect` is built from `Vec2` and `Size`, and `Transform`
 * maps points, directions and rectangles with `Vec2` arithmetic. The y axis points up throughout,
 * so a top edge has the larger y. Comparisons are exact, with no tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

// Each constructor parameter takes its own number type, so `Vec2{1, 0.5}` compiles where plain
// float parameters would reject a narrowing inside braces.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

/// A point or a direction; y points up. Braces take any kind of number.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Arithmetic auto x, Arithmetic auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies anticlockwise of this: (1, 0) with (0, 1) gives 1.
    // `Transform::inverse` uses it as the determinant.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const { return *this == Vec2() ? *this : *this / length(); }
    /// Radians, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

// `t` is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 goes past the end to
// (15, 30).
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

namespace anchor {
// Shares of a width and a height, meant for `Size::at`: a size of 200 by 100 at `kTop` gives (100,
// 100).
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto width, Arithmetic auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return {width * share.x, height * share.y}; }
    constexpr Vec2 center() const { return at(anchor::kCenter); }
};

/// An upright rectangle, given by its lower left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height)
        : origin(x, y), size(width, height) {}

    /// The smallest rectangle that holds both points.
    static constexpr Rect spanning(Vec2 a, Vec2 b) {
        // The points may be any two opposite corners: (5, 1) and (2, 4) give the origin (2, 1) and
        // the size 3 by 3. So the size never comes out negative, which `contains` and `intersects`
        // rely on.
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, Size(std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y)};
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Touching is enough: spans 0 to 10 and 10 to 20 intersect, although their `intersection` has
    // no width.
    constexpr bool intersects(const Rect& other) const {
        return other.left() <= right() && other.right() >= left() && other.bottom() <= top() && other.top() >= bottom();
    }
    /// The shared area; of size zero when there is none.
    constexpr Rect intersection(const Rect& other) const {
        // For spans 0 to 4 and 6 to 9 the low end is 6 and the width 4 - 6 = -2, which is raised
        // to 0. The origin of an empty result may thus lie outside one of the two.
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {low, Size(std::max(0.f, std::min(right(), other.right()) - low.x),
                          std::max(0.f, std::min(top(), other.top()) - low.y))};
    }
    // A rectangle of size zero still counts as a point, so uniting with a default `Rect` stretches
    // the result to (0, 0).
    constexpr Rect united(const Rect& other) const {
        return spanning({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                        {std::max(right(), other.right()), std::max(top(), other.top())});
    }
};

/// An affine map: a point (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr bool operator==(const Transform&) const = default;

    // Leaves `origin` out, because moving the plane does not change a direction.
    constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The upright box around the mapped rectangle.
    constexpr Rect applyToRect(const Rect& rect) const {
        // Both diagonals are needed. Turned by 45 degrees anticlockwise, the unit square has one
        // diagonal from (0, 0) to about (0, 1.41), a box without width; the other, from (-0.71,
        // 0.71) to (0.71, 0.71), supplies it.
        return Rect::spanning(apply(rect.origin), apply({rect.right(), rect.top()}))
            .united(Rect::spanning(apply({rect.left(), rect.top()}), apply({rect.right(), rect.bottom()})));
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The order matters: a scale by 2 times a move by (5, 0) puts the origin at (10, 0), the
        // other way round at (5, 0). The axes are directions, so only the origin takes up this
        // map's own move.
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; then every point goes far outside any node.
    constexpr Transform inverse() const {
        constexpr float kNowhere = -1e9f;
        const float determinant = xAxis.cross(yAxis);
        // Both axes are zero here, so whatever point is applied lands on `kNowhere`, and there is
        // no division by zero.
        if (determinant == 0) return {{}, {}, {kNowhere, kNowhere}};
        // The linear part is inverted first, since the new origin is the old one sent back through
        // it. For a scale by 2 with origin (10, 0) the determinant is 4, the x axis becomes (0.5,
        // 0) and the origin (-5, 0), so (10, 0) returns to (0, 0).
        Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        result.origin = -result.applyToDirection(origin);
        return result;
    }

    /// Scales, then turns clockwise, then moves.
    static Transform compose(Vec2 position, float clockwiseDegrees, Vec2 scale) {
        // The direction of the turned x axis, of length 1. The angle is negated because
        // `fromAngle` counts anticlockwise: 90 degrees clockwise gives about (0, -1).
        const Vec2 turn = clockwiseDegrees == 0 ? Vec2(1, 0) : Vec2::fromAngle(-toRadians(clockwiseDegrees));
        // The y axis is the x axis turned a quarter anticlockwise, here about (1, 0) for those 90
        // degrees. Each scale multiplies its own axis, so it acts before the turn.
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }
};

}  // namespace engine

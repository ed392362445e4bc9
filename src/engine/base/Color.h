#pragma once

#include <cstdint>

namespace engine {

constexpr int kOpaque = 255;

/// Straight (not premultiplied) 8-bit colour: `{255, 240, 200}` is opaque, `{0, 0, 0, 128}` half transparent.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    /// Channel by channel, as a tint works.
    constexpr Color operator*(Color other) const {
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    /// Rounded, so that the shaders see what they would have computed themselves.
    constexpr Color premultiplied() const {
        constexpr auto times = [](int x, int alpha) { return static_cast<std::uint8_t>((x * alpha + 127) / 255); };
        return {times(r, a), times(g, a), times(b, a), a};
    }
};

constexpr Color lerp(Color from, Color to, float t) {
    const auto mix = [t](int x, int y) {
        const float value = static_cast<float>(x) + static_cast<float>(y - x) * t + 0.5f;
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace color {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};
}  // namespace color

}  // namespace engine

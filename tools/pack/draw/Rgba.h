#pragma once

#include <algorithm>
#include <cmath>

namespace pack {

/// A straight colour with channels from 0 to 1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    Rgba mixed(Rgba other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
    }

    Rgba lighter(double amount) const { return mixed({1, 1, 1}, std::min(amount, 1.0)); }

    /// Gains saturation as it loses light, as a painter would shade it; mixing in black looks muddy.
    Rgba darker(double amount) const {
        const double peak = std::max({r, g, b, 1e-6});
        const double light = std::max(0.0, 1 - 0.85 * amount);
        // A pale colour has little saturation to start from, so it gains more.
        const double richness = 1 + amount * (3 + 8 * std::pow(std::min({r, g, b}) / peak, 3));
        const auto shade = [&](double channel) { return peak * light * std::pow(channel / peak, richness); };
        return {shade(r), shade(g), shade(b), a};
    }
};

}  // namespace pack

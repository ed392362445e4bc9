// An outline that keeps a share of each piece's ink narrows for a mark that it would drown, and for no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pack/draw/Bitmap.h"
#include "pack/draw/Filters.h"

namespace pack {
namespace {

struct Disc {
    double x, y, radius;
};

/// White discs on nothing, in pixels, each pixel covered as far as a grid of samples in it lies within one.
Bitmap discs(const std::vector<Disc>& shapes) {
    constexpr int kSamples = 8;
    constexpr std::uint32_t kGreyStep = 0x010101;
    Bitmap bitmap(120, 60);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int inside = 0;
            for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                const double sx = x + (sample % kSamples + 0.5) / kSamples,
                             sy = y + (sample / kSamples + 0.5) / kSamples;
                inside += std::ranges::any_of(
                    shapes, [&](const Disc& disc) { return std::hypot(sx - disc.x, sy - disc.y) < disc.radius; });
            }
            const auto alpha = static_cast<std::uint32_t>(255 * inside / (kSamples * kSamples));
            // Premultiplied: white at that coverage is that grey.
            bitmap.at(x, y) = alpha << 24 | alpha * kGreyStep;
        }
    }
    return bitmap;
}

TEST(OutlineKeeping, NarrowsOnlyWhereAPieceWouldKeepLessThanItsShare) {
    constexpr double kWidth = 6, kShare = 0.3;
    const Disc letter{40, 30, 20};
    // A ring of width w about a disc of radius r leaves it (r / (r + w))² of the two.
    const struct {
        const char* what;
        std::vector<Disc> shapes;
        double least, most;
    } kCases[] = {
        {"a letter alone keeps the whole width", {letter}, kWidth, kWidth},
        {"a dot that keeps 0.33 at the whole width", {letter, {95, 30, 8}}, kWidth, kWidth},
        {"a dot of 3 pixels, which keeps 0.11", {letter, {95, 30, 3}}, 1.9, 2.9},
        {"the dot alone, as the only piece", {{95, 30, 3}}, 1.9, 2.9},
    };
    for (const auto& [what, shapes, least, most] : kCases) {
        SCOPED_TRACE(what);
        const double width = filter::outlineKeeping(discs(shapes), kWidth, kShare);
        EXPECT_GE(width, least);
        EXPECT_LE(width, most);
    }
}

}  // namespace
}  // namespace pack

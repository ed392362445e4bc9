/*
 * Reads the ink of a text as points and finds the colour of the plate beneath them. The points are
 * given in whatever space the caller's transform leads to; for the plate's colour that must be the
 * plate's own. The remaining helpers offer places to sample round a point, and compare or restore
 * colours.
 */
#include "host/player/InkPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <tuple>

#include "host/player/PictureInk.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// A clearance, whose soft edges fill the pixels between what it parts, is read halfway and at its whole length in so
/// many ways round each pixel.
constexpr int kClearanceWays = 8;
/// Colours fall into buckets of this many steps a channel, of which the fullest is the face's.
constexpr int kBucketShift = 5;

using Bucket = std::tuple<int, int, int>;

// The members of one bucket, summed by channel so that their mean can be taken at the end.
struct Tally {
    int count = 0;
    int r = 0, g = 0, b = 0, a = 0;
};

}  // namespace

std::vector<Vec2> inkPixelsOf(const Label& label, const Label::GlyphInk& glyph, const Transform& fromWorld) {
    const Transform labelToWorld = label.toWorldTransform();
    const float pixelsPerPoint = plumvale::kInkPixelsPerPoint * labelToWorld.xAxis.length();
    const Label::GlyphPicture picture = label.glyphPicture(glyph, pixelsPerPoint);
    // Applied right to left: picture to label, label to world, world to the caller's space.
    const Transform toSpace = fromWorld * labelToWorld * picture.toLabel;
    std::vector<Vec2> ink;
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
            // Soft edges below the threshold are left out, as they would add points that hardly
            // show ink. A glyph without pixels adds no points.
            if (picture.image.at(x, y).a < plumvale::kHalfCovered) continue;
            ink.push_back(toSpace.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    return ink;
}

std::vector<Vec2> inkPixelsOf(const Label& label, const Transform& fromWorld) {
    std::vector<Vec2> ink;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const std::vector<Vec2> own = inkPixelsOf(label, glyph, fromWorld);
        ink.insert(ink.end(), own.begin(), own.end());
    }
    return ink;
}

// Gives two offsets a direction, 16 in all: with a reach of 4, the first direction gives (2, 0)
// and (4, 0). The centre itself is not among them.
std::vector<Vec2> clearanceOffsets(float reach) {
    std::vector<Vec2> around;
    for (int way = 0; way < kClearanceWays; ++way) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(way) / kClearanceWays;
        const Vec2 step(std::cos(angle), std::sin(angle));
        around.push_back(step * (reach / 2));
        around.push_back(step * reach);
    }
    return around;
}

// Cover is not compared: (200, 10, 0) and (190, 40, 0) are 30 apart, whatever their alpha.
int colourDistance(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

Color straight(Color colour) {
    // With no cover there is nothing to divide by, so the colour is returned as it is.
    if (colour.a == 0) return colour;
    const auto undo = [&](std::uint8_t channel) {
        // A channel of 64 under a cover of 128 becomes 127. One above its cover would pass 255, as
        // 130 gives 258, and wrap round to 2 without the cap.
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / colour.a));
    };
    return {undo(colour.r), undo(colour.g), undo(colour.b), colour.a};
}

// Averages only the fullest bucket, so that an ornament or edge under some of the points does not
// tint the result.
std::optional<Color> faceColourUnder(const std::vector<Vec2>& points, const Sprite& plate) {
    std::map<Bucket, Tally> buckets;
    std::ptrdiff_t onPicture = 0;
    for (const Vec2& point : points) {
        const std::optional<Color> colour = colourOfPictureAt(plate, point);
        if (!colour) continue;
        ++onPicture;
        // The shift leaves 8 buckets a channel: 200 falls in bucket 6, which holds 192 to 223.
        // Cover is averaged but does not choose the bucket.
        Tally& tally = buckets[{colour->r >> kBucketShift, colour->g >> kBucketShift, colour->b >> kBucketShift}];
        ++tally.count;
        tally.r += colour->r;
        tally.g += colour->g;
        tally.b += colour->b;
        tally.a += colour->a;
    }
    // Exactly half is not enough: of 10 points, 6 must be on the picture. No points at all also
    // end here, so past this line there is at least one bucket to choose.
    if (2 * onPicture <= std::ssize(points)) return std::nullopt;
    // Among equally full buckets the first in the map's order wins, the one lowest in red, then
    // green, then blue.
    const auto fullest = std::ranges::max_element(buckets, {}, [](const auto& bucket) { return bucket.second.count; });
    const Tally& face = fullest->second;
    const auto mean = [&face](int sum) { return static_cast<std::uint8_t>(sum / face.count); };
    return Color{mean(face.r), mean(face.g), mean(face.b), mean(face.a)};
}

}  // namespace player

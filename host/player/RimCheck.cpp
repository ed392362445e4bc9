#include "host/player/RimCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "host/player/PictureInk.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// How far a channel may stray from the face's colour, as a panel's shading does, before it is another colour.
constexpr int kRimContrast = 64;
/// Colours fall into buckets of this many steps a channel, of which the fullest is the face's.
constexpr int kBucketShift = 5;
/// A plate is mostly its face: at least this share of its picture, read on a grid of this many points a side, is of
/// the face's colour. A badge's burst or an icon, which a count is set over, is of many.
constexpr float kFaceShareOfPlate = 0.5f;
constexpr int kPlateSamples = 24;
/// Of a text's ink, how many pixels off the face cross the rim: two square points, more than a glyph's rounded edge
/// on the face's own rounding.
constexpr int kLeastPixelsAcross = 32;

using Bucket = std::tuple<int, int, int>;

struct Tally {
    int count = 0;
    int r = 0, g = 0, b = 0;
};

/// The colours of the picture under each inked pixel of the text's glyphs, none where the picture has no ink there.
std::vector<std::optional<Color>> coloursUnder(const Label& label, const Sprite& ground) {
    const Transform labelToWorld = label.toWorldTransform();
    const Transform worldToGround = ground.toWorldTransform().inverse();
    const float pixelsPerPoint = plumvale::kInkPixelsPerPoint * labelToWorld.xAxis.length();
    std::vector<std::optional<Color>> under;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Label::GlyphPicture picture = label.glyphPicture(glyph, pixelsPerPoint);
        const Transform toGround = worldToGround * labelToWorld * picture.toLabel;
        for (int y = 0; y < picture.image.height(); ++y) {
            for (int x = 0; x < picture.image.width(); ++x) {
                if (picture.image.at(x, y).a < plumvale::kHalfCovered) continue;
                const Vec2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                under.push_back(colourOfPictureAt(ground, toGround.apply(middle)));
            }
        }
    }
    return under;
}

/// The colour that most of the ink stands on.
Color faceOf(const std::vector<std::optional<Color>>& under) {
    std::map<Bucket, Tally> buckets;
    for (const std::optional<Color>& colour : under) {
        if (!colour) continue;
        Tally& tally = buckets[{colour->r >> kBucketShift, colour->g >> kBucketShift, colour->b >> kBucketShift}];
        ++tally.count;
        tally.r += colour->r;
        tally.g += colour->g;
        tally.b += colour->b;
    }
    const auto fullest = std::ranges::max_element(buckets, {}, [](const auto& bucket) { return bucket.second.count; });
    const Tally& face = fullest->second;
    const auto mean = [&face](int sum) { return static_cast<std::uint8_t>(sum / face.count); };
    return {mean(face.r), mean(face.g), mean(face.b)};
}

bool isOffFace(const std::optional<Color>& colour, Color face) {
    if (!colour) return true;
    return std::max({std::abs(colour->r - face.r), std::abs(colour->g - face.g), std::abs(colour->b - face.b)}) >
           kRimContrast;
}

/// Whether most of the picture is of the face's colour, where it has ink.
bool isPlateOf(const Sprite& ground, Color face) {
    const Size size = ground.getContentSize();
    int inked = 0;
    int ofFace = 0;
    for (int row = 0; row < kPlateSamples; ++row) {
        for (int column = 0; column < kPlateSamples; ++column) {
            const Vec2 point(size.width * (static_cast<float>(column) + 0.5f) / kPlateSamples,
                             size.height * (static_cast<float>(row) + 0.5f) / kPlateSamples);
            const std::optional<Color> colour = colourOfPictureAt(ground, point);
            if (!colour) continue;
            ++inked;
            if (!isOffFace(colour, face)) ++ofFace;
        }
    }
    return inked > 0 && static_cast<float>(ofFace) >= kFaceShareOfPlate * static_cast<float>(inked);
}

}  // namespace

std::optional<std::string> crossingOfRim(const Label& label, const Sprite& ground) {
    const std::vector<std::optional<Color>> under = coloursUnder(label, ground);
    const auto onPicture = std::ranges::count_if(under, [](const auto& colour) { return colour.has_value(); });
    if (2 * onPicture <= std::ssize(under)) return std::nullopt;
    const Color face = faceOf(under);
    if (!isPlateOf(ground, face)) return std::nullopt;
    const auto across = std::ranges::count_if(under, [face](const auto& colour) { return isOffFace(colour, face); });
    if (across < kLeastPixelsAcross) return std::nullopt;
    const double pixelsPerSquarePoint = plumvale::kInkPixelsPerPoint * plumvale::kInkPixelsPerPoint;
    return formatText("%.0f square points of its ink off the face", static_cast<double>(across) / pixelsPerSquarePoint);
}

}  // namespace player
